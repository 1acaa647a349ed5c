#include "Scripts/Markers/MarkersManager.h"

#include <algorithm>
#include <string>

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"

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
  if (engine::Transform* view = arrow->ViewTransform()) view->SetLocalScale(engine::Vector3::zero);

  engine::Ref<Marker> handle(arrow);
  _allMarkers.push_back(handle);
  _connections += arrow->MarkerDisposed.Subscribe([this, handle] { std::erase(_allMarkers, handle); });
  return arrow;
}

std::vector<Marker*> MarkersManager::AllMarkers() const {
  std::vector<Marker*> markers;
  for (const engine::Ref<Marker>& marker : _allMarkers)
    if (Marker* m = marker.Get()) markers.push_back(m);
  return markers;
}

void MarkersManager::HideAndDestroyAllMarkers() {
  for (Marker* marker : AllMarkers()) marker->HideAndDestroy();
}

}  // namespace Scripts::Markers
