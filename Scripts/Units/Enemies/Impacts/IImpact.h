#pragma once
// Marks the timed effects a tower can put on an enemy.
namespace Scripts::Units::Enemies::Impacts {

class IImpact {
 public:
  virtual ~IImpact() = default;
};

}  // namespace Scripts::Units::Enemies::Impacts
