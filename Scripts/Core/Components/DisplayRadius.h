/*
 * Holds drawing settings as plain data: Fields hands each one to a visitor under a fixed name, and
 * the class has no other method.
 */
#pragma once
// An editor drawing aid that scenes may carry; it does nothing in a build.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Gradient.h"
#include "Scripts/TowerDefence/Towers/Tower.h"


namespace Scripts::Core::Components {

class DisplayRadius : public engine::Behaviour {
 public:
  // The explicit numbers keep each enumerator's value fixed when the lists are reordered.
  enum class Entity { None = 0, Tower = 1 };
  enum class DisplayType { Sphere = 0, WireSphere = 1, Circle = 2 };
  enum class DrawGizmosType { Always = 0, OnSelected = 1 };

  // The strings identify the values to the visitor, so renaming a member does not require changing
  // its string.
  template <class V>
  void Fields(V& v) {
    v("_entity", _entity);
    v("_displayType", _displayType);
    v("_drawGizmosType", _drawGizmosType);
    v("_radius", _radius);
    v("_color", _color);
    v("_tower", _tower);
    v("_gradient", _gradient);
  }

 private:
  // These defaults stand for whatever a visitor leaves untouched: a circle of radius 5, on
  // selection.
  Entity _entity = Entity::None;
  DisplayType _displayType = DisplayType::Circle;
  DrawGizmosType _drawGizmosType = DrawGizmosType::OnSelected;
  float _radius = 5;
  engine::Color _color{0, 1, 1, 1};
  engine::Ref<TowerDefence::Towers::Tower> _tower;
  engine::Gradient _gradient;
};

}  // namespace Scripts::Core::Components
