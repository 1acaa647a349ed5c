/*
 * Lets callers set off an explosion without knowing its kind.
 */
#pragma once
namespace Scripts::Attacks::Explosions {

class IExplosion {
 public:
  virtual ~IExplosion() = default;
  virtual void PerformExplosion() = 0;
};

}  // namespace Scripts::Attacks::Explosions
