#pragma once
// StackableDefinition: one item kind of the economy kit. Items are pooled instances of its template;
// kinds are compared by asset identity. A pile's capacity is counted in units of `weight`, which must
// be above 0 (a weightless kind would let a pile take items without end).
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Sprite.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/SettingsAssetWithGuid.h"

namespace ZorrelCommons::Runtime::Stacking {

class ModelStackable;

class StackableDefinition : public ZorrelCore::Utils::SettingsAssetWithGuid {
 public:
  // "template" in content.
  engine::Ref<ModelStackable> stackableTemplate;
  engine::Ref<engine::Sprite> icon;
  float weight = 1;

  template <class V>
  void Fields(V& v) {
    SettingsAssetWithGuid::Fields(v);
    v("template", stackableTemplate);
    v("icon", icon);
    v("weight", weight);
  }

  std::string Validate() const;

  // A pooled instance, built as this kind; null (logged) without a template.
  ModelStackable* Spawn();
  // Back to the pool, deactivated.
  void Remove(ModelStackable* item);
};

}  // namespace ZorrelCommons::Runtime::Stacking
