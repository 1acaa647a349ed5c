#pragma once
// A gatherable node of one resource (a tree, a rock, a bush) with an ordered series of stages, the
// first intact and the last worn out. Each hit bounces it, moves it one stage on and drops the items
// of the stage reached; at the last stage it can no longer be hit and regrows after a while. It is
// shown only once the warehouse of its resource is bought.
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Tween/Ease.h"
#include "Scripts/Money/ResourceType.h"
#include "Scripts/Sources/SourceView.h"

namespace Scripts::Minions {
class Minion;
}
namespace Scripts::Units::Tools {
class Tool;
}
namespace Scripts::Core {
class GameSettings;
}
namespace Scripts::Core::Services::Haptic {
class HapticService;
}

namespace Scripts::Sources {

class Source : public engine::Behaviour {
 public:
  // How long an item dropped by a worker's hit takes to settle into its stack.
  static constexpr float kMinionPopulateDuration = 0.5f;

  Money::ResourceType ResourceType() const { return _resourceType; }
  // The tool a unit equips to strike this source, and the distance within which the hero does.
  Units::Tools::Tool* ToolTemplate() const;
  float Radius() const { return _radius; }
  int StagesCount() const { return static_cast<int>(_sourceViews.size()); }
  SourceView* View() const { return _view.Get(); }
  float RegenerationTimer() const { return _regenerationTimer; }

  bool CanRegenerate() const { return _canRegenerate; }
  void SetCanRegenerate(bool value) { _canRegenerate = value; }
  bool IsUnlocked() const { return _isUnlocked; }
  bool IsEnabled() const { return _isEnabled; }
  bool CanHit() const { return _canHit; }
  int HitCount() const { return _hitCount; }
  // Kept on a stage (0 .. the last); it can be hit before the last. The collider follows.
  void SetHitCount(int value);

  // Raised by the hit that brings it to its last stage.
  engine::Event<> WearOut;

  // Called by the sources container: shows the stage of HitCount, reads whether the warehouse of its
  // resource is bought (it is active exactly then) and remembers the bounce part's rest rotation.
  void Init(engine::IObjectResolver& resolver);
  // Shown with the 0.4 s scale-in; the tour after a warehouse purchase calls it.
  void Unlock();
  void HitAsPlayer() { HitSource(nullptr); }
  void HitAsMinion(Minions::Minion* minion) { HitSource(minion); }
  void UpdateView(SourceView* stage);

  void Update() override;
  void OnEnable() override { _isEnabled = true; }
  void OnDisable() override { _isEnabled = false; }

  std::string Validate() const;

  template <class V>
  void Fields(V& v) {
    v("_resourceType", _resourceType);
    v("_toolTemplate", _toolTemplate);
    v("_collider", _collider);
    v("_radius", _radius);
    v("_regenerationTime", _regenerationTime);
    v("_hitEffectTemplate", _hitEffectTemplate);
    v("_hitEffectOffset", _hitEffectOffset);
    v("_hitEffectDestroyDelay", _hitEffectDestroyDelay);
    v("_resourceSpawnPoint", _resourceSpawnPoint);
    v("_dropResourcesOffsetMultiplier", _dropResourcesOffsetMultiplier);
    v("_dropResourcesJumpPower", _dropResourcesJumpPower);
    v("_dropResourcesJumpDuration", _dropResourcesJumpDuration);
    v("_dropResourcesJumpEase", _dropResourcesJumpEase);
    v("_toBounce", _toBounce);
    v("_bounceForce", _bounceForce);
    v("_bounceVibrato", _bounceVibrato);
    v("_bounceElasticity", _bounceElasticity);
    v("_bounceDuration", _bounceDuration);
    v("_bounceEase", _bounceEase);
    v("_sourceViews", _sourceViews);
  }

 private:
  void HitSource(Minions::Minion* minion);
  void PlayHitEffects();
  void Drop(const SourceView& stage, Minions::Minion* minion);

  Money::ResourceType _resourceType = Money::ResourceType::Wood;
  engine::Ref<Units::Tools::Tool> _toolTemplate;
  engine::Ref<engine::Collider> _collider;
  float _radius = 3;
  float _regenerationTime = 10;
  engine::Ref<engine::ParticleSystem> _hitEffectTemplate;
  engine::Vector3 _hitEffectOffset;
  float _hitEffectDestroyDelay = 5;
  engine::Ref<engine::Transform> _resourceSpawnPoint;
  float _dropResourcesOffsetMultiplier = 2;
  float _dropResourcesJumpPower = 1;
  float _dropResourcesJumpDuration = 0.5f;
  engine::Ease _dropResourcesJumpEase = engine::Ease::OutQuad;
  engine::Ref<engine::Transform> _toBounce;
  engine::Vector3 _bounceForce{10, 10, 10};
  int _bounceVibrato = 10;
  float _bounceElasticity = 1;
  float _bounceDuration = 1;
  engine::Ease _bounceEase = engine::Ease::OutQuad;
  std::vector<engine::Ref<SourceView>> _sourceViews;

  int _hitCount = 0;
  engine::Ref<SourceView> _view;
  bool _canHit = true;
  bool _canRegenerate = true;
  bool _isUnlocked = false;
  bool _isEnabled = false;
  float _regenerationTimer = 0;
  engine::Quaternion _bounceRestRotation = engine::Quaternion::identity;
  // Plain objects of the game scopes, which outlive the scene's sources.
  Core::Services::Haptic::HapticService* _hapticService = nullptr;
  const Core::GameSettings* _gameSettings = nullptr;
};

}  // namespace Scripts::Sources
