#pragma once
// What the upgrade windows show for one weapon level; no game value is taken from it.
namespace Scripts::Weapons::Data {

class FakeUpgradeWeaponValues {
 public:
  float FakeDamage() const { return _fakeDamage; }
  float FakeSpeed() const { return _fakeSpeed; }
  float FakeRange() const { return _fakeRange; }

  template <class V>
  void Fields(V& v) {
    v("_fakeDamage", _fakeDamage);
    v("_fakeSpeed", _fakeSpeed);
    v("_fakeRange", _fakeRange);
  }

 private:
  float _fakeDamage = 0;
  float _fakeSpeed = 0;
  float _fakeRange = 0;
};

}  // namespace Scripts::Weapons::Data
