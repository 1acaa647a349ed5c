#pragma once
// One step of a level's temporary-upgrade track: the experience to collect before the next choice.
namespace Scripts::Levels {

class PlayerTemporaryUpgradeLevel {
 public:
  PlayerTemporaryUpgradeLevel() = default;
  explicit PlayerTemporaryUpgradeLevel(float experience) : _experience(experience) {}

  float Experience() const { return _experience; }

  template <class V>
  void Fields(V& v) {
    v("_experience", _experience);
  }

 private:
  float _experience = 100;
};

}  // namespace Scripts::Levels
