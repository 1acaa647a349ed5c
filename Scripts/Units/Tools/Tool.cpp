/*
 * Runs a timed swing that finds sources in a sphere and strikes them. Init picks the level's
 * config, Setup binds the holder and the search sphere, and Configure applies the config's values
 * and view; Execute then starts the Swing coroutine. The swing waits, strikes, waits out the
 * cooldown and clears _inProgress, the flag that keeps swings from overlapping.
 */
#include "Scripts/Units/Tools/Tool.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Animator.h"
#include "Scripts/Animations/AnimatorHashes.h"
#include "Scripts/Core/Extensions/DelayExtensions.h"
#include "Scripts/Minions/Minion.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Sources/Source.h"
#include "Scripts/Units/Base/Unit.h"

namespace Scripts::Units::Tools {

using Core::Extensions::DelayExtensions;

void Tool::Init() {
  _cancellationToken = destroyCancellationToken();
  _area.SetShape(engine::OverlapQuery::Shape::Sphere);
  _attackAnimationHash = engine::Animator::StringToHash(_attackAnimationKey);
  _foundSources.reserve(4);
  LoadData();
}

void Tool::LoadData() {
  const Progression::SaveKey* key = _saveKey.Get();
  if (key == nullptr) {
    // Without a key there is no stored level: the first one.
    _currentLevel = 1;
    // An empty level list leaves no config; Execute and Swing then fall back to zero for the fade
    // and the attack moment.
    _config = _toolLevels.empty() ? engine::Ref<ToolConfig>() : _toolLevels.front();
    return;
  }
  _config = Progression::GameProgression::GetLevelConfig(*key, _toolLevels, _currentLevel);
}

void Tool::Setup(engine::LayerMask layerMask, Base::Unit* owner, engine::Transform* centre) {
  _owner = owner;
  _layerMask = layerMask;
  _area.SetOverlapPoint(centre);
  _area.SetLayerMask(layerMask);
}

// A missing owner fails the cast too, so it gets the player's cooldown and, in StrikeSources, the
// player's hit.
bool Tool::OwnerIsMinion() const { return dynamic_cast<const Minions::Minion*>(_owner.Get()) != nullptr; }

void Tool::Configure(ToolConfig& config) {
  if (Base::Unit* owner = _owner.Get())
    if (engine::Animator* animator = owner->Animator())
      animator->SetFloat(Animations::AnimatorHashes::ToolAttackSpeed, config.AttackAnimationSpeedMultiplier());
  _cooldownAfterAttack = OwnerIsMinion() ? config.CooldownAfterMinionAttack() : config.CooldownAfterAttack();
  _area.SetRadius(config.Radius());
  _area.SetOffset(config.Offset());

  // The old view goes first, so configuring again never stacks two models; a config without a
  // template leaves none.
  if (ToolView* view = _view.Get()) engine::Object::Destroy(view->gameObject());
  _view = nullptr;
  if (ToolView* viewTemplate = config.ViewTemplate()) {
    ToolView* view = engine::Instantiate(viewTemplate, transform());
    _view = view;
    if (view) view->Setup(*this);
  }
}

// Searches into its own list, so FoundSources still holds the last swing's result.
Sources::Source* Tool::FindSource() {
  std::vector<Sources::Source*> found;
  _area.Find(found);
  return found.empty() ? nullptr : found.front();
}

void Tool::Execute() {
  // Calls during the cooldown are dropped as well, not queued: with 0.4 to the strike and 0.5
  // after it, the next swing can start after 0.9.
  if (_inProgress) return;
  _inProgress = true;
  if (Base::Unit* owner = _owner.Get())
    if (engine::Animator* animator = owner->Animator()) {
      const ToolConfig* config = _config.Get();
      animator->CrossFade(_attackAnimationHash, config ? config->CrossFadeDuration() : 0.0f, 1);
    }
  // The coroutine outlives this call, so it gets a Ref it can test after each wait instead of a
  // bare this.
  Swing(engine::Ref<Tool>(this), _cancellationToken).Forget();
}

void Tool::StrikeSources() {
  _area.Find(_foundSources);
  Base::Unit* owner = _owner.Get();
  auto* minion = dynamic_cast<Minions::Minion*>(owner);
  // Copied: a strike may change what the sphere holds.
  const std::vector<Sources::Source*> struck = _foundSources;
  for (Sources::Source* source : struck) {
    if (minion != nullptr)
      source->HitAsMinion(minion);
    else
      source->HitAsPlayer();
  }
}

engine::Task<void> Tool::Swing(engine::Ref<Tool> tool, engine::CancellationToken token) {
  const float attackMoment = tool->Config() ? tool->Config()->AttackMomentTime() : 0.0f;
  // The waits run to their end even when the tool goes; the token then tells this swing to stop.
  co_await DelayExtensions::Delay(attackMoment, engine::CancellationToken::None());
  // The tool may have gone during the wait, so this test must come before any use of it.
  if (token.IsCancellationRequested() || !tool.IsAlive()) co_return;
  tool->StrikeSources();

  // Read after the strike, so a Configure call made during the first wait already counts here.
  const float cooldown = tool->CooldownAfterAttack();
  co_await DelayExtensions::Delay(cooldown, engine::CancellationToken::None());
  if (token.IsCancellationRequested() || !tool.IsAlive()) co_return;
  tool->_inProgress = false;
}

Base::Unit* Tool::Owner() const { return _owner.Get(); }

}  // namespace Scripts::Units::Tools
