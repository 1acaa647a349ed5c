/*
 * Draws a level's progress as a bar split by wave divisions, with one fill for completed waves and
 * a scrolling one for the current wave. Setup rebuilds the divisions for a level and UpdateDisplay
 * then moves the fills as waves pass. The fill tweens are collected in _tweens, so a new update or
 * the level's completion can stop the earlier ones. ShowDisplay and HideDisplay fade the whole bar
 * through its canvas group.
 */
#include "Scripts/TowerDefence/UI/UiLevelProgression.h"

#include <string>

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/UiTweens.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Progression/GameProgression.h"

namespace Scripts::TowerDefence::UI {

using Animations::AnimationShortCuts;

void UiLevelProgression::Construct() { gameObject()->SetActive(false); }

std::vector<UiWaveDivision*> UiLevelProgression::Divisions() const {
  std::vector<UiWaveDivision*> divisions;
  for (const engine::Ref<UiWaveDivision>& division : _uiWaveDivisions)
    if (UiWaveDivision* d = division.Get(); d && !d->IsDestroying()) divisions.push_back(d);
  return divisions;
}

void UiLevelProgression::Setup(Levels::LevelConfig* levelConfig) {
  _currentLevelConfig = levelConfig;
  SetCurrentWaveWidth(0);
  if (engine::RawImage* fill = _currentWaveFill.Get()) fill->SetUvRect({0, 0, 1, 1});
  if (engine::Image* fill = _completedWaveFill.Get()) fill->SetFillAmount(0);
  Clear();

  const int waves = levelConfig ? static_cast<int>(levelConfig->EnemyWaves().size()) : 0;
  UiWaveDivision* divisionTemplate = _uiWaveDivisionTemplate.Get();
  // Divisions stand between waves: 4 waves give a step of 0.25 and divisions at 0.25, 0.5 and
  // 0.75. One wave, or no config, gives none.
  if (waves > 1 && divisionTemplate != nullptr) {
    const float step = 1.0f / static_cast<float>(waves);
    engine::Transform* root = _displaysRoot.Get();
    for (int i = 1; i < waves; ++i) {
      UiWaveDivision* division = engine::Instantiate(divisionTemplate, root ? root : transform());
      division->Setup(step * static_cast<float>(i));
      _uiWaveDivisions.emplace_back(division);
    }
  }
  UpdateDisplay(0);
}

void UiLevelProgression::Clear() {
  for (UiWaveDivision* division : Divisions()) engine::Object::Destroy(division->gameObject());
  _uiWaveDivisions.clear();
  // Without a current division the next UpdateDisplay starts with nothing completed.
  _currentDivision = nullptr;
}

// With divisions at 0.25, 0.5 and 0.75, wave 0 moves the current fill to 0.25. Wave 1 moves the
// completed fill to 0.25, then the current one to 0.5. Wave 3 has no division of its own, so the
// completed fill goes to 0.75 and the current one to the end.
void UiLevelProgression::UpdateDisplay(int currentWave) {
  if (engine::TextLabel* title = _waveTitle.Get())
    title->SetText(_wavePrefix + " " + std::to_string(Progression::GameProgression::PassedLevelsCount() + 1));
  if (engine::Image* boss = _bossIcon.Get()) {
    const Levels::LevelConfig* level = _currentLevelConfig.Get();
    boss->gameObject()->SetActive(level != nullptr && level->HasBoss());
  }
  // Stops the tweens of an earlier update, which would otherwise compete for the same fills.
  KillFillTweens();

  const std::vector<UiWaveDivision*> divisions = Divisions();
  engine::Ref<UiLevelProgression> self(this);
  // The last wave lands here, as does a level with a single wave, where the current fill goes
  // straight to 1.
  if (currentWave < 0 || static_cast<size_t>(currentWave) >= divisions.size()) {
    const UiWaveDivision* last = CurrentDivision();
    if (last != nullptr && last->AnchorX() != 0) {
      LerpCompletedWaveFill(last->AnchorX()).OnComplete([self] {
        if (UiLevelProgression* bar = self.Get()) bar->LerpCurrentWaveFill(1);
      });
    } else {
      LerpCurrentWaveFill(1);
    }
    return;
  }

  // Read before _currentDivision moves on: the old division's anchor is where the wave just
  // finished ended.
  const float oldAnchor = CurrentDivision() ? CurrentDivision()->AnchorX() : 0;
  UiWaveDivision* next = divisions[static_cast<size_t>(currentWave)];
  _currentDivision = next;
  const float newAnchor = next->AnchorX();
  if (oldAnchor != 0) {
    LerpCompletedWaveFill(oldAnchor).OnComplete([self, newAnchor] {
      // Created only when the first tween completes, so it starts from the width the fill has
      // then.
      if (UiLevelProgression* bar = self.Get()) bar->LerpCurrentWaveFill(newAnchor).SetDelay(0.1f);
    });
  } else {
    LerpCurrentWaveFill(newAnchor);
  }
}

void UiLevelProgression::SnakePopEffect() {
  const std::vector<UiWaveDivision*> divisions = Divisions();
  for (size_t i = 0; i < divisions.size(); ++i)
    AnimationShortCuts::PopEffect(divisions[i]->transform(), 1.1f, 0.1f).SetDelay(0.1f * static_cast<float>(i));
}

void UiLevelProgression::SetLevelCompleted() {
  KillFillTweens();
  LerpCompletedWaveFill(1);
  SnakePopEffect();
}

engine::Tween UiLevelProgression::ShowDisplay() {
  // HideDisplay may have switched this fill off.
  if (engine::RawImage* fill = _currentWaveFill.Get()) fill->gameObject()->SetActive(true);
  gameObject()->SetActive(true);
  engine::CanvasGroup* group = _canvasGroup.Get();
  if (group == nullptr) return {};
  // A fade-out still running would end by switching the object off again.
  engine::Tween::Kill(group);
  group->SetAlpha(0);
  engine::Ref<UiLevelProgression> self(this);
  return engine::DOFade(group, 1, 0.4f).SetLink(gameObject()).OnComplete([self] {
    if (UiLevelProgression* bar = self.Get()) bar->SnakePopEffect();
  });
}

engine::Tween UiLevelProgression::HideDisplay(std::function<void()> onHidden) {
  // Holds the game object, not the component, so the callback can still report onHidden without
  // touching the bar.
  engine::Ref<engine::GameObject> bar(gameObject());
  auto hidden = [bar, onHidden = std::move(onHidden)] {
    if (engine::GameObject* go = bar.Get(); go && !go->IsDestroying()) go->SetActive(false);
    if (onHidden) onHidden();
  };
  engine::CanvasGroup* group = _canvasGroup.Get();
  if (group == nullptr) {
    // With no group to fade, the bar is hidden and onHidden called before this method returns.
    hidden();
    return {};
  }
  engine::Tween::Kill(group);
  // Once the completed fill covers the whole bar, the current one is taken out before the fade.
  if (const engine::Image* completed = _completedWaveFill.Get(); completed && completed->fillAmount() >= 1)
    if (engine::RawImage* fill = _currentWaveFill.Get()) fill->gameObject()->SetActive(false);
  return engine::DOFade(group, 0, 0.4f).SetLink(gameObject()).OnComplete(std::move(hidden));
}

void UiLevelProgression::Update() {
  engine::RawImage* fill = _currentWaveFill.Get();
  if (fill == nullptr) return;
  engine::Rect uv = fill->uvRect();
  uv.x += _tilingSpeed * engine::Time::deltaTime();
  fill->SetUvRect(uv);
}

void UiLevelProgression::KillFillTweens() {
  for (engine::Tween& tween : _tweens) tween.Kill();
  _tweens.clear();
}

void UiLevelProgression::SetCurrentWaveWidth(float width) {
  engine::RawImage* fill = _currentWaveFill.Get();
  if (fill == nullptr) return;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(fill->transform()))
    rect->SetSizeDelta({width, _currentWaveFillDefaultSize.y});
  engine::Rect uv = fill->uvRect();
  // The texture is cropped in step with the width, not squeezed: 50 of a default 200 shows a
  // quarter of it. The scroll offset in uv.x is kept.
  uv.width = _currentWaveFillDefaultSize.x > 0 ? width / _currentWaveFillDefaultSize.x : 0;
  fill->SetUvRect(uv);
}

engine::Tween UiLevelProgression::LerpCurrentWaveFill(float target) {
  engine::RawImage* fill = _currentWaveFill.Get();
  if (fill == nullptr) return {};
  auto* rect = dynamic_cast<engine::RectTransform*>(fill->transform());
  const float from = rect ? rect->sizeDelta().x : 0;
  engine::Ref<UiLevelProgression> self(this);
  // The target is a share of the default width, so 0.5 of 200 ends at 100. The tween starts from
  // the present width, which lets an interrupted fill go on without a jump.
  engine::Tween tween = engine::Tween::Virtual(from, _currentWaveFillDefaultSize.x * target, _lerpFillDuration,
                                               [self](float width) {
                                                 if (UiLevelProgression* bar = self.Get()) bar->SetCurrentWaveWidth(width);
                                               })
                            .SetLink(fill->gameObject());
  _tweens.push_back(tween);
  return tween;
}

engine::Tween UiLevelProgression::LerpCompletedWaveFill(float target) {
  engine::Image* fill = _completedWaveFill.Get();
  if (fill == nullptr) return {};
  engine::Tween tween = engine::DOFillAmount(fill, target, _lerpFillDuration).SetLink(fill->gameObject());
  // Kept so that KillFillTweens can stop it.
  _tweens.push_back(tween);
  return tween;
}

}  // namespace Scripts::TowerDefence::UI
