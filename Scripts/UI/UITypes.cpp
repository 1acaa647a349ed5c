#include "Scripts/UI/UITypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/TowerDefence/Triggers/SkipTimerTrigger.h"
#include "Scripts/UI/UiApplicationPauseButton.h"
#include "Scripts/UI/UiEnemyHealthDisplay.h"
#include "Scripts/UI/UiFillPlayerHealthDisplay.h"
#include "Scripts/UI/UiLevelCompletedWindow.h"
#include "Scripts/UI/UiLevelLoseWindow.h"
#include "Scripts/UI/UiPlayerExperienceDisplay.h"
#include "Scripts/UI/UiPlayerResourceDisplay.h"
#include "Scripts/UI/UiResourceCostDisplay.h"
#include "Scripts/UI/UiRewardDisplay.h"
#include "Scripts/UI/UiSiegeCompletedWindow.h"
#include "Scripts/UI/UiTemporaryUpgradeButton.h"
#include "Scripts/UI/UiTemporaryUpgradesWindow.h"
#include "Scripts/UI/UiTextValueDisplay.h"
#include "Scripts/UI/UiTimerDisplay.h"
#include "Scripts/UI/UiTutorialMessage.h"
#include "Scripts/UI/UiWaveCompletedWindow.h"
#include "Scripts/UI/Upgrades/UiUpgradeWindow.h"
#include "Scripts/UI/Upgrades/UpgradesCanvas.h"

namespace Scripts::UI {

// One line per type: its class and the name content files give it.
void RegisterTypes(engine::TypeRegistry& registry) {
  registry.Component<Upgrades::UpgradesCanvas>("UpgradesCanvas");
  registry.Component<UiFillPlayerHealthDisplay>("UiFillPlayerHealthDisplay");
  registry.Component<UiPlayerResourceDisplay>("UiPlayerResourceDisplay");
  registry.Component<UiTemporaryUpgradesWindow>("UiTemporaryUpgradesWindow");
  registry.Component<UiTutorialMessage>("UiTutorialMessage");
  registry.Component<UiPlayerExperienceDisplay>("UiPlayerExperienceDisplay");
  registry.Component<UiRewardDisplay>("UiRewardDisplay");
  registry.Component<UiLevelCompletedWindow>("UiLevelCompletedWindow");
  registry.Component<UiLevelLoseWindow>("UiLevelLoseWindow");
  registry.Component<UiWaveCompletedWindow>("UiWaveCompletedWindow");
  registry.Component<UiSiegeCompletedWindow>("UiSiegeCompletedWindow");
  registry.Component<UiTimerDisplay>("UiTimerDisplay");
  registry.Component<Upgrades::UiUpgradeWindow>("UiUpgradeWindow");
  registry.Component<UiTextValueDisplay>("UiTextValueDisplay");
  registry.Component<UiEnemyHealthDisplay>("UiEnemyHealthDisplay");
  registry.Component<UiResourceCostDisplay>("UiResourceCostDisplay");
  registry.Component<UiTemporaryUpgradeButton>("UiTemporaryUpgradeButton");
  registry.Component<UiApplicationPauseButton>("UiApplicationPauseButton");
}

}  // namespace Scripts::UI
