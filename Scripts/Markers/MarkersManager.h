#pragma once
// Spawns the direction arrows under the HUD's markers root and keeps the list of live markers.
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Fwd.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Markers/Data/ArrowType.h"
#include "Scripts/Markers/Data/MarkerTemplates.h"
#include "Scripts/Markers/Fwd.h"
#include "Scripts/Units/Fwd.h"

namespace Scripts::Markers {

class MarkersManager {
 public:
  MarkersManager(engine::Transform* markersRoot, Data::MarkerTemplates markerTemplates,
                 Units::Player::PlayerUnit* playerUnit);
  MarkersManager(const MarkersManager&) = delete;
  MarkersManager& operator=(const MarkersManager&) = delete;

  // Enemy: the enemies arrow; Stealing: the warehouse arrow. The arrow is made hidden under the
  // markers root and listed until it is destroyed. Another value raises ArgumentOutOfRangeException
  // ("arrowType"); a missing template or root is logged and gives nullptr.
  DirectionArrow* SpawnDirectionArrow(Data::ArrowType arrowType);

  // The live markers in the order they were made.
  std::vector<Marker*> AllMarkers() const;

  // Each marker's own Show, Hide or HideAndDestroy, oldest first. Destruction is deferred, so
  // markers leave the list only once they are gone.
  void ShowAllMarkers();
  void HideAllMarkers();
  void HideAndDestroyAllMarkers();

  // Switch the markers root on or off: every marker is seen or not at once, keeping its own state.
  void EnableAllMarkers();
  void DisableAllMarkers();

 private:
  void SetRootActive(bool active);

  engine::Ref<engine::Transform> _markersRoot;
  Data::MarkerTemplates _markerTemplates;
  engine::Ref<Units::Player::PlayerUnit> _playerUnit;
  std::vector<engine::Ref<Marker>> _allMarkers;
  engine::ConnectionBag _connections;
};

}  // namespace Scripts::Markers
