/*
 * Scales single crates in and out, and gives the palette's user its list of crates. A crate needs
 * Init before its first Enable, since Init stores the scale that the animations grow back to. The
 * animated and the immediate calls share one flag, which changes when an animation starts.
 */
#include "Scripts/Buildings/Warehouses/ResourcePalette.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"

namespace Scripts::Buildings::Warehouses {

using Animations::AnimationShortCuts;

void PaletteElement::Init() {
  _regularScale = transform()->localScale();
  // The flag is true by default, so without this reset the first Enable would return early.
  _isEnabled = false;
  gameObject()->SetActive(false);
}

void PaletteElement::Enable() {
  if (_isEnabled) return;
  engine::Tween::Kill(transform());
  AnimationShortCuts::EnableAnimation(transform(), _regularScale, 0.4f);
  _isEnabled = true;
}

void PaletteElement::Disable() {
  if (!_isEnabled) return;
  engine::Tween::Kill(transform());
  AnimationShortCuts::DisableAnimation(transform(), 0.3f);
  _isEnabled = false;
}

// There is no early return here: the flag can already be set while a scale-in is still running,
// and this call must finish it at full size.
void PaletteElement::EnableImmediate() {
  engine::Tween::Kill(transform());
  transform()->SetLocalScale(_regularScale);
  gameObject()->SetActive(true);
  _isEnabled = true;
}

void PaletteElement::DisableImmediate() {
  engine::Tween::Kill(transform());
  gameObject()->SetActive(false);
  _isEnabled = false;
}

// Empty entries stay in as null, so indexes match the stored list and callers must check each one.
std::vector<PaletteElement*> ResourcePalette::Elements() const {
  std::vector<PaletteElement*> elements;
  elements.reserve(_elements.size());
  for (const engine::Ref<PaletteElement>& element : _elements) elements.push_back(element.Get());
  return elements;
}

void ResourcePalette::FindElements() {
  _elements.clear();
  for (PaletteElement* element : GetComponentsInChildren<PaletteElement>(true)) _elements.emplace_back(element);
}

void ResourcePalette::FitLayers() {
  engine::Transform* root = transform();
  for (int i = 0; i < root->childCount(); ++i)
    root->GetChild(i)->SetLocalPosition({0, _spacingY * static_cast<float>(i), 0});
}

}  // namespace Scripts::Buildings::Warehouses
