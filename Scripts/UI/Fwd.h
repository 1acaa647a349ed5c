#pragma once
// Names of the Scripts/UI types, for headers that need no more than a name.

namespace Scripts::UI {
class IUpgradesWindowAssignable;
class UiApplicationPauseButton;
class UiEnemyHealthDisplay;
class UiFillPlayerHealthDisplay;
class UiFillValueDisplay;
class UiLevelCompletedWindow;
class UiLevelLoseWindow;
class UiMessageWindow;
class UiPlayerExperienceDisplay;
class UiPlayerResourceDisplay;
class UiPlayerResources;
class UiResourceCostDisplay;
class UiResourceDisplay;
class UiResourceLabelDisplay;
class UiRewardDisplay;
class UiSiegeCompletedWindow;
class UiTemporaryUpgradeButton;
class UiTemporaryUpgradesWindow;
class UiTextValueDisplay;
class UiTimerDisplay;
class UiTutorialMessage;
class UiValueDisplay;
class UiWaveCompletedWindow;
}  // namespace Scripts::UI

