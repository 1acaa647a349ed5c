#pragma once
// What the upgrade windows show for one hero level; no game value is taken from it.
namespace Scripts::Weapons::Data {

class FakeUpgradePlayerValues {
 public:
  float FakeSpeed() const { return _fakeSpeed; }
  int FakeInventoryCapacity() const { return _fakeInventoryCapacity; }

  template <class V>
  void Fields(V& v) {
    v("_fakeSpeed", _fakeSpeed);
    v("_fakeInventoryCapacity", _fakeInventoryCapacity);
  }

 private:
  float _fakeSpeed = 0;
  int _fakeInventoryCapacity = 0;
};

}  // namespace Scripts::Weapons::Data
