#pragma once
// A target search: the nearest fitting unit, if any.
namespace Scripts::Units::UnitFinders {

template <class T>
class IUnitFinder {
 public:
  virtual ~IUnitFinder() = default;
  // unit is set to the unit found, or to none.
  virtual bool TryFindUnit(T*& unit) = 0;
};

}  // namespace Scripts::Units::UnitFinders
