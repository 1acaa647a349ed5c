#include "Scripts/Units/Player/PlayerUnit.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Progression/GameProgression.h"

namespace Scripts::Units::Player {

using Animations::AnimationShortCuts;

void PlayerUnit::OnAwake() {
  _playerConfig = dynamic_cast<Base::Configs::PlayerConfig*>(Config());
  Base::Configs::PlayerConfig* config = _playerConfig.Get();
  if (config && config->SaveKey()) _playerData = Progression::GameProgression::LoadData<Progression::PlayerData>(*config->SaveKey());
  _playerData.SetPlayer(this, config);
  _resources = std::make_unique<PlayerResources>(_playerData.Money());
  if (config) _speed = std::make_unique<Abilities::Speed>(config->GetCurrentSpeedSettings(_playerData));

  _regularEquipmentData.clear();
  for (const engine::Ref<engine::Transform>& equipment : _towerDefenceEquipment) {
    engine::Transform* t = equipment.Get();
    if (t == nullptr) continue;
    t->gameObject()->SetActive(false);
    _regularEquipmentData.push_back({equipment, t->localScale()});
  }

  // Movement and the view controller feed the sway once they exist; until then the stack holds still.
  _inventory->Setup(_inventoryPoint.Get(), config ? config->GetCurrentInventoryConfig(_playerData) : nullptr,
                    [] { return engine::Vector3::zero; }, [] { return 0.0f; });
}

void PlayerUnit::Construct(engine::IObjectResolver& container, Progression::SaveSystem& saveSystem) {
  _weaponAttack->SetContainer(&container);
  _saveSystem = &saveSystem;
  saveSystem.Register(this);
}

void PlayerUnit::Configure(Base::Configs::PlayerConfig& config) {
  Health().Setup(config.HealthSettings());
  _speed->Setup(config.GetCurrentSpeedSettings(_playerData));
  _inventory->ChangeConfig(config.GetCurrentInventoryConfig(_playerData));
}

void PlayerUnit::UpdateSpeed() {
  if (const Base::Configs::PlayerConfig* config = _playerConfig.Get()) _speed->Setup(config->GetCurrentSpeedSettings(_playerData));
}

void PlayerUnit::UpdateInventory() {
  if (const Base::Configs::PlayerConfig* config = _playerConfig.Get())
    _inventory->ChangeConfig(config->GetCurrentInventoryConfig(_playerData));
}

void PlayerUnit::ResetAbilities() {
  _speed->Reset();
  Health().Reset();
}

void PlayerUnit::SaveData() {
  const Base::Configs::PlayerConfig* config = _playerConfig.Get();
  if (!config || !config->SaveKey()) return;
  _playerData.SetMoney(_resources->Crystals().Value());
  Progression::GameProgression::SaveData(*config->SaveKey(), _playerData);
}

void PlayerUnit::OnDestroy() {
  if (Progression::SaveSystem* saveSystem = _saveSystem.Get()) saveSystem->Unregister(this);
  _saveSystem.Reset();
}

void PlayerUnit::EnableTowerDefenceEquipment() {
  for (const RegularTransformData& data : _regularEquipmentData) {
    engine::Transform* t = data.transform.Get();
    if (t == nullptr) continue;
    engine::Ref<engine::Transform> target = data.transform;
    const engine::Vector3 scale = data.scale;
    AnimationShortCuts::EnableAnimation(t, scale, 0.4f).SetEase(engine::Ease::InOutCirc).OnComplete([target, scale] {
      if (engine::Transform* equipment = target.Get())
        AnimationShortCuts::PopEffect(equipment, scale, 1.1f, 0.1f, true, 8, engine::Ease::InOutCirc);
    });
  }
}

void PlayerUnit::DisableTowerDefenceEquipment() {
  for (const RegularTransformData& data : _regularEquipmentData) {
    engine::Transform* t = data.transform.Get();
    if (t == nullptr) continue;
    engine::Ref<engine::Transform> target = data.transform;
    AnimationShortCuts::PopEffect(t, data.scale, 1.1f, 0.1f, true, 2, engine::Ease::InOutCirc).OnComplete([target] {
      if (engine::Transform* equipment = target.Get()) AnimationShortCuts::DisableAnimation(equipment, 0.3f);
    });
  }
}

}  // namespace Scripts::Units::Player
