#pragma once
// A weapon of the hero, made from a weapon template. Its save key keys its stored level and the
// unlocked, purchased and selected flags.
#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Progression/SaveKey.h"

namespace Scripts::Weapons {

class Weapon : public engine::Behaviour {
 public:
  Progression::SaveKey* SaveKey() const { return _saveKey.Get(); }

  template <class V>
  void Fields(V& v) {
    v("_saveKey", _saveKey);
  }

 private:
  engine::Ref<Progression::SaveKey> _saveKey;
};

}  // namespace Scripts::Weapons
