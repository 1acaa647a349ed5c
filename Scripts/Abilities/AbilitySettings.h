#pragma once
// The editor-set start of an ability: its maximum and the value it starts with. Each kind has its own
// record type so that content names which ability a field configures.
namespace Scripts::Abilities {

class AbilitySettings {
 public:
  float MaxValue() const { return _maxValue; }
  float DefaultValue() const { return _defaultValue; }

  template <class V>
  void Fields(V& v) {
    v("_maxValue", _maxValue);
    v("_defaultValue", _defaultValue);
  }

 private:
  float _maxValue = 100;
  float _defaultValue = 100;
};

class SpeedSettings : public AbilitySettings {};
class ResourceSettings : public AbilitySettings {};
class HealthSettings : public AbilitySettings {};
class DetectionRadiusSettings : public AbilitySettings {};
class DamageSettings : public AbilitySettings {};
class AmmoSettings : public AbilitySettings {};

}  // namespace Scripts::Abilities
