/*
 * AddExperience is the single path that changes the progress: it clamps the sum, derives bar and
 * label from it, upgrades the node on reaching the total, and saves. Start runs it with 0 to
 * publish the stored state.
 */
#include "ZorrelCommons/Runtime/Progression/ModelLevelProgressBar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Engine/Prefs/PlayerPrefs.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableUtils.h"

namespace ZorrelCommons::Runtime::Progression {

using ZorrelCore::DependencyManagement::Locator;

void ModelLevelProgressBar::Awake() { Locator::Single<ModelLevelProgressBar>().Attach(this); }

void ModelLevelProgressBar::OnDestroy() { Locator::Single<ModelLevelProgressBar>().Detach(this); }

void ModelLevelProgressBar::Start() {
  // The stored value must be connected first, since the next call computes from it.
  ZorrelCore::MVVM::ObservableUtils::ConnectPref(_progress, saveId, 0);
  AddExperience(0);
}

void ModelLevelProgressBar::AddExperience(int amount) {
  const int64_t total = std::max(totalExperience, 0);
  // Kept to detect the crossing: with a total of 100, 90 plus 25 clamps to 100 and upgrades; a
  // further 5 starts at 100 and does not.
  const int before = _progress.Value();
  // 64 bits so that a large reward cannot wrap; a stored value out of range is brought back into it.
  const int64_t sum = static_cast<int64_t>(before) + std::max(amount, 0);
  _progress.SetValue(static_cast<int>(std::clamp<int64_t>(sum, 0, total)));

  const float bar = total > 0 ? static_cast<float>(_progress.Value()) / static_cast<float>(total) : 0.0f;
  _barValue.SetValue(bar);
  // Rounded up, so 999 of 1000 already reads 100% although the node is not yet upgraded.
  _counterLabel.SetValue(std::to_string(static_cast<int>(std::ceil(bar * 100))) + "%");

  if (total > 0 && before < total && _progress.Value() == total)
    if (ProgressionNode* node = upgradeOnComplete.Get()) node->Upgrade();
  engine::PlayerPrefs::Save();
}

}  // namespace ZorrelCommons::Runtime::Progression
