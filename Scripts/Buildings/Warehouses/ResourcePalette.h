#pragma once
// The crates that show a warehouse's fill: LevelCapacity crates per storage level, each standing for
// an equal share of the capacity.
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"

namespace Scripts::Buildings::Warehouses {

class PaletteElement : public engine::Behaviour {
 public:
  bool IsEnabled() const { return _isEnabled; }

  // Remembers the local scale; not enabled and inactive.
  void Init();
  // 0.4 s scale-in to the regular scale.
  void Enable();
  // 0.3 s scale-out ending inactive.
  void Disable();
  void EnableImmediate();
  void DisableImmediate();

  template <class V>
  void Fields(V&) {}

 private:
  engine::Vector3 _regularScale = engine::Vector3::one;
  bool _isEnabled = true;
};

class ResourcePalette : public engine::Behaviour {
 public:
  int LevelCapacity() const { return _levelCapacity; }
  std::vector<PaletteElement*> Elements() const;

  // Content tools: take every crate among the children, and stack the children _spacingY apart.
  void FindElements();
  void FitLayers();

  template <class V>
  void Fields(V& v) {
    v("_levelCapacity", _levelCapacity);
    v("_elements", _elements);
    v("_spacingY", _spacingY);
  }

 private:
  int _levelCapacity = 4;
  std::vector<engine::Ref<PaletteElement>> _elements;
  float _spacingY = 0;
};

}  // namespace Scripts::Buildings::Warehouses
