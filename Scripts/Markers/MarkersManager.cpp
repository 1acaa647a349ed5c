/*
 * Instantiates arrows from templates under one root and forwards group commands to the markers
 * still alive. SpawnDirectionArrow adds a handle to _allMarkers and subscribes to the marker's
 * disposal event, which takes it out again. The group calls work on a copy from AllMarkers, while
 * enabling and disabling touch only the root object.
 */
#include "Scripts/Markers/MarkersManager.h"

#include <algorithm>
#include <string>

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Markers/DirectionArrow.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Markers {

MarkersManager::MarkersManager(engine::Transform* markersRoot, Data::MarkerTemplates markerTemplates,
                               Units::Player::PlayerUnit* playerUnit)
    : _markersRoot(markersRoot), _markerTemplates(std::move(markerTemplates)), _playerUnit(playerUnit) {
  _allMarkers.reserve(8);
}

DirectionArrow* MarkersManager::SpawnDirectionArrow(Data::ArrowType arrowType) {
  DirectionArrow* arrowTemplate = nullptr;
  switch (arrowType) {
    case Data::ArrowType::Enemy: arrowTemplate = _markerTemplates.EnemiesArrowTemplate(); break;
    case Data::ArrowType::Stealing: arrowTemplate = _markerTemplates.WarehouseArrowTemplate(); break;
    // Any int can be cast to the enum: a value of 7 ends here with "Actual value was 7."
    default:
      throw engine::ArgumentOutOfRangeException(
          "arrowType", "Actual value was " + std::to_string(static_cast<int>(arrowType)) + ".");
  }
  engine::Transform* root = _markersRoot.Get();
  if (arrowTemplate == nullptr || root == nullptr) {
    engine::Debug::LogError(root == nullptr ? "SpawnDirectionArrow: the markers root is gone"
                                            : "SpawnDirectionArrow: no arrow template set");
    return nullptr;
  }
  DirectionArrow* arrow = engine::Instantiate(arrowTemplate, root);
  arrow->Init(_playerUnit.Get());
  // Has to follow Init, which records the graphic's scale for Show; zeroed earlier, the recorded
  // size would be 0 and Show would animate to nothing.
  if (engine::Transform* view = arrow->ViewTransform()) view->SetLocalScale(engine::Vector3::zero);

  // A marker that never woke (made while the root was off and never shown) raises no disposal;
  // drop such leftovers here so the list stays bounded.
  std::erase_if(_allMarkers, [](const engine::Ref<Marker>& marker) { return !marker.IsAlive(); });
  engine::Ref<Marker> handle(arrow);
  _allMarkers.push_back(handle);
  // The callback captures this, so the connection is kept in the manager's own bag.
  _connections += arrow->MarkerDisposed.Subscribe([this, handle] { std::erase(_allMarkers, handle); });
  return arrow;
}

// The vector is a snapshot, so a marker leaving _allMarkers during a loop does not break the
// iteration. Its raw pointers do not track destruction, so use them at once.
std::vector<Marker*> MarkersManager::AllMarkers() const {
  std::vector<Marker*> markers;
  for (const engine::Ref<Marker>& marker : _allMarkers)
    if (Marker* m = marker.Get()) markers.push_back(m);
  return markers;
}

void MarkersManager::ShowAllMarkers() {
  for (Marker* marker : AllMarkers()) marker->Show();
}

void MarkersManager::HideAllMarkers() {
  for (Marker* marker : AllMarkers()) marker->Hide();
}

void MarkersManager::HideAndDestroyAllMarkers() {
  for (Marker* marker : AllMarkers()) marker->HideAndDestroy();
}

void MarkersManager::EnableAllMarkers() { SetRootActive(true); }

void MarkersManager::DisableAllMarkers() { SetRootActive(false); }

void MarkersManager::SetRootActive(bool active) {
  if (engine::Transform* root = _markersRoot.Get()) root->gameObject()->SetActive(active);
}

}  // namespace Scripts::Markers
