#pragma once
// The animator parameter and state names that the hero, enemy and worker controllers must define,
// hashed once; animators are driven by these hashes, never by the names.
#include "Engine/Rendering/Animator.h"

namespace Scripts::Animations {

class AnimatorHashes {
 public:
  static inline const int Idle = engine::Animator::StringToHash("Idle");
  static inline const int Movement = engine::Animator::StringToHash("Movement");
  static inline const int Attack = engine::Animator::StringToHash("Attack");
  static inline const int Upgrade = engine::Animator::StringToHash("Upgrade");
  static inline const int Reloading = engine::Animator::StringToHash("Reloading");
  static inline const int ReloadingSpeed = engine::Animator::StringToHash("ReloadingSpeed");
  static inline const int State = engine::Animator::StringToHash("State");
  static inline const int Death = engine::Animator::StringToHash("Death");
  static inline const int Aim = engine::Animator::StringToHash("Aim");
  static inline const int HoldWeapon = engine::Animator::StringToHash("HoldWeapon");
  static inline const int OverrideTorso = engine::Animator::StringToHash("OverrideTorso");
  static inline const int AttackSpeed = engine::Animator::StringToHash("AttackSpeed");
  static inline const int ToolAttackSpeed = engine::Animator::StringToHash("ToolAttackSpeed");
  static inline const int Mining = engine::Animator::StringToHash("Mining");
};

}  // namespace Scripts::Animations
