#pragma once
// The carried-item template of each resource type: what a paid or produced packet looks like.
#include "Engine/Core/Ref.h"
#include "Scripts/Money/ResourceType.h"

namespace Scripts::Idler {
class IdlerItem;
}  // namespace Scripts::Idler

namespace Scripts::TowerDefence::Triggers::Data {

class ResourceTemplates {
 public:
  // A value outside the enumeration raises ArgumentOutOfRangeException("resourceType").
  Idler::IdlerItem* GetTemplate(Money::ResourceType resourceType) const;

  template <class V>
  void Fields(V& v) {
    v("_moneyTemplate", _moneyTemplate);
    v("_woodTemplate", _woodTemplate);
    v("_rockTemplate", _rockTemplate);
    v("_ironTemplate", _ironTemplate);
  }

 private:
  engine::Ref<Idler::IdlerItem> _moneyTemplate;
  engine::Ref<Idler::IdlerItem> _woodTemplate;
  engine::Ref<Idler::IdlerItem> _rockTemplate;
  engine::Ref<Idler::IdlerItem> _ironTemplate;
};

}  // namespace Scripts::TowerDefence::Triggers::Data
