/*
 * Keeps the maxima for weapons, towers, the player and minions as plain values, which Fields hands
 * by name to a visitor and the getters give out read-only.
 */
#pragma once
// Display-only maxima that scale the shop's upgrade bars; no game value is ever taken from them.
namespace Scripts::Core {

class FakeUpgradeMaxValues {
 public:
  float FakeMaxWeaponDamage() const { return _fakeMaxWeaponDamage; }
  float FakeMaxWeaponSpeed() const { return _fakeMaxWeaponSpeed; }
  float FakeMaxWeaponRange() const { return _fakeMaxWeaponRange; }
  float FakeMaxTowerDamage() const { return _fakeMaxTowerDamage; }
  float FakeMaxTowerSpeed() const { return _fakeMaxTowerSpeed; }
  float FakeMaxTowerRange() const { return _fakeMaxTowerRange; }
  float FakePlayerMaxSpeed() const { return _fakePlayerMaxSpeed; }
  // Capacities are whole numbers, unlike the float damage, speed and range values.
  int FakePlayerMaxInventoryCapacity() const { return _fakePlayerMaxInventoryCapacity; }
  float FakeMinionMaxSpeed() const { return _fakeMinionMaxSpeed; }
  int FakeMinionMaxCapacity() const { return _fakeMinionMaxCapacity; }

  template <class V>
  void Fields(V& v) {
    // The visitor gets both float and int members, so it must accept either type. Each string is
    // the name the visitor knows the value by; a new maximum needs a line here as well as a member
    // and a getter.
    v("_fakeMaxWeaponDamage", _fakeMaxWeaponDamage);
    v("_fakeMaxWeaponSpeed", _fakeMaxWeaponSpeed);
    v("_fakeMaxWeaponRange", _fakeMaxWeaponRange);
    v("_fakeMaxTowerDamage", _fakeMaxTowerDamage);
    v("_fakeMaxTowerSpeed", _fakeMaxTowerSpeed);
    v("_fakeMaxTowerRange", _fakeMaxTowerRange);
    v("_fakePlayerMaxSpeed", _fakePlayerMaxSpeed);
    v("_fakePlayerMaxInventoryCapacity", _fakePlayerMaxInventoryCapacity);
    v("_fakeMinionMaxSpeed", _fakeMinionMaxSpeed);
    v("_fakeMinionMaxCapacity", _fakeMinionMaxCapacity);
  }

 private:
  // A maximum stays 0 until a visitor sets it, so code that divides by one has to allow for 0.
  float _fakeMaxWeaponDamage = 0;
  float _fakeMaxWeaponSpeed = 0;
  float _fakeMaxWeaponRange = 0;
  float _fakeMaxTowerDamage = 0;
  float _fakeMaxTowerSpeed = 0;
  float _fakeMaxTowerRange = 0;
  float _fakePlayerMaxSpeed = 0;
  int _fakePlayerMaxInventoryCapacity = 0;
  float _fakeMinionMaxSpeed = 0;
  int _fakeMinionMaxCapacity = 0;
};

}  // namespace Scripts::Core
