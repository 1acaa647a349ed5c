#pragma once
// One temporary upgrade offered when the hero's experience bar fills: a picture, a title, a
// description and one arithmetic step on a value of the hero or of his weapon. The step lasts until
// the hero's temporary upgrades are cancelled at the end of the level or siege.
#include <memory>
#include <string>

#include "Engine/Content/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Sprite.h"
#include "Scripts/Abilities/Modifiers/Modifier.h"
#include "Scripts/Core/Enumerations/MathOperation.h"

namespace Scripts::Units::Player {
class PlayerUnit;
}

namespace Scripts::Upgrades {

class PlayerUpgrade : public engine::Asset {
 public:
  ~PlayerUpgrade() override = 0;

  engine::Sprite* Icon() const { return _icon.Get(); }
  const std::string& Title() const { return _title; }
  const std::string& Description() const { return _description; }
  Core::Enumerations::MathOperation MathOperation() const { return _mathOperation; }
  float Value() const { return _value; }

  // Applied once per choice; choosing the same upgrade again applies it again.
  virtual void UpgradePlayer(Units::Player::PlayerUnit& player) = 0;

  // A fresh modifier for the operation, holding the value. Throws std::out_of_range for an operation
  // outside Plus .. Divide.
  std::shared_ptr<Abilities::Modifiers::Modifier> CreateModifier() const;

  template <class V>
  void Fields(V& v) {
    engine::Asset::Fields(v);
    v("_icon", _icon);
    v("_title", _title);
    v("_description", _description);
    v("_mathOperation", _mathOperation);
    v("_value", _value);
  }

 private:
  engine::Ref<engine::Sprite> _icon;
  std::string _title;
  std::string _description;
  Core::Enumerations::MathOperation _mathOperation = Core::Enumerations::MathOperation::Plus;
  float _value = 1;
};

inline PlayerUpgrade::~PlayerUpgrade() = default;

}  // namespace Scripts::Upgrades
