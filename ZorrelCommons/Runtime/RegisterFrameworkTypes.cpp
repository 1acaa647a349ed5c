/*
 * Registers the framework's types with the registry it is given, each under a text name. Five
 * groups add their own types through functions called from here; every other type has its own
 * line, as a Component or as an Asset. The names on these lines are the class names without their
 * namespaces, so they form one flat set in which two classes with the same short name would ask
 * for the same entry. The function keeps no state of its own: the registry holds the result.
 */
#include "ZorrelCommons/Runtime/RegisterFrameworkTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "ZorrelCommons/Runtime/Ads/ServiceBanner.h"
#include "ZorrelCommons/Runtime/Ads/ServiceInterstitial.h"
#include "ZorrelCommons/Runtime/Ads/ServiceInterstitialRunner.h"
#include "ZorrelCommons/Runtime/Ads/ServiceRewarded.h"
#include "ZorrelCommons/Runtime/Ads/VMRewardedClick.h"
#include "ZorrelCommons/Runtime/Ads/VMRewardedReady.h"
#include "ZorrelCommons/Runtime/Analytics/ServiceAnalytics.h"
#include "ZorrelCommons/Runtime/Fps/ServiceFpsTracker.h"
#include "ZorrelCommons/Runtime/Boosters/Booster.h"
#include "ZorrelCommons/Runtime/Boosters/ModelBoosterCard.h"
#include "ZorrelCommons/Runtime/Boosters/ServiceBoosterOfferEmitter.h"
#include "ZorrelCommons/Runtime/Boosters/ServiceBoosterRunner.h"
#include "ZorrelCommons/Runtime/Roulette/ModelRoulette.h"
#include "ZorrelCommons/Runtime/Roulette/RouletteReward.h"
#include "ZorrelCommons/Runtime/Roulette/VMRotateFloat.h"
#include "ZorrelCommons/Runtime/Roulette/VMSectorBuilder.h"
#include "ZorrelCommons/Runtime/Roulette/VisualSector.h"
#include "ZorrelCommons/Runtime/Camera/CameraState.h"
#include "ZorrelCommons/Runtime/Cars/NpcCar.h"
#include "ZorrelCommons/Runtime/Cars/ServiceNpcCarSystem.h"
#include "ZorrelCommons/Runtime/Cloth/ClothEffector.h"
#include "ZorrelCommons/Runtime/Cloth/ClothHandler.h"
#include "ZorrelCommons/Runtime/Camera/ComponentCameraZoomArea.h"
#include "ZorrelCommons/Runtime/Camera/LookCameraComponent.h"
#include "ZorrelCommons/Runtime/Camera/ServiceCamera.h"
#include "ZorrelCommons/Runtime/Camera/ServiceLookCameraSystem.h"
#include "ZorrelCommons/Runtime/Camera/VMFocusCameraState.h"
#include "ZorrelCommons/Runtime/Cutscene/ModelCutscene.h"
#include "ZorrelCommons/Runtime/Followers/FollowableInteractor.h"
#include "ZorrelCommons/Runtime/Followers/FollowerDefinition.h"
#include "ZorrelCommons/Runtime/Followers/FollowerSpawner.h"
#include "ZorrelCommons/Runtime/Followers/ModelFollowable.h"
#include "ZorrelCommons/Runtime/Followers/ModelFollower.h"
#include "ZorrelCommons/Runtime/Followers/ModelFollowerRecycler.h"
#include "ZorrelCommons/Runtime/Grass/GrassEffector.h"
#include "ZorrelCommons/Runtime/Grass/GrassEntity.h"
#include "ZorrelCommons/Runtime/Grass/ServiceGrassSystem.h"
#include "ZorrelCommons/Runtime/Input/ServiceInputKey.h"
#include "ZorrelCommons/Runtime/Input/ServiceInputTouch.h"
#include "ZorrelCommons/Runtime/Input/VMTouchInputLocker.h"
#include "ZorrelCommons/Runtime/Looting/LootableDefinition.h"
#include "ZorrelCommons/Runtime/Looting/LooterComponent.h"
#include "ZorrelCommons/Runtime/Looting/ModelBalanceLabel.h"
#include "ZorrelCommons/Runtime/Looting/ModelLootPile.h"
#include "ZorrelCommons/Runtime/Looting/ModelLootable.h"
#include "ZorrelCommons/Runtime/Looting/ModelLootableBatch.h"
#include "ZorrelCommons/Runtime/Looting/ServiceInventory.h"
#include "ZorrelCommons/Runtime/Looting/VMLootSpawner.h"
#include "ZorrelCommons/Runtime/LevelFlow/GlobalServices.h"
#include "ZorrelCommons/Runtime/LevelFlow/GlobalServicesLoader.h"
#include "ZorrelCommons/Runtime/LevelFlow/ModelNextLevelBuilding.h"
#include "ZorrelCommons/Runtime/LevelFlow/ModelSplashscreen.h"
#include "ZorrelCommons/Runtime/LevelFlow/ServiceLevelManager.h"
#include "ZorrelCommons/Runtime/Navigation/LookOverrideArea.h"
#include "ZorrelCommons/Runtime/Navigation/NMAgentConveyor.h"
#include "ZorrelCommons/Runtime/Navigation/NMWalkComponent.h"
#include "ZorrelCommons/Runtime/Navigation/ServiceNMSurfaceWrapper.h"
#include "ZorrelCommons/Runtime/Navigation/WalkerQueue.h"
#include "ZorrelCommons/Runtime/PassiveIncome/ModelPassiveIncome.h"
#include "ZorrelCommons/Runtime/PassiveIncome/ModelPassiveIncomeCard.h"
#include "ZorrelCommons/Runtime/Progression/ModelLevelProgressBar.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionBuilding.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionNode.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionTypes.h"
#include "ZorrelCommons/Runtime/QuestQueue/QuestQueueTypes.h"
#include "ZorrelCommons/Runtime/Stacking/ProductionTypes.h"
#include "ZorrelCommons/Runtime/Rope/ModelJointRope.h"
#include "ZorrelCommons/Runtime/Rope/RopeHolderComponent.h"
#include "ZorrelCommons/Runtime/Stacking/AreaHideStack.h"
#include "ZorrelCommons/Runtime/Stacking/BatchWorkerSource.h"
#include "ZorrelCommons/Runtime/Stacking/BatchWorkerTarget.h"
#include "ZorrelCommons/Runtime/Stacking/MergerCell.h"
#include "ZorrelCommons/Runtime/Stacking/MergerConfiguration.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStack.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackWorker.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackable.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableBatch.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableMerger.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableRecycler.h"
#include "ZorrelCommons/Runtime/Stacking/StackInteractor.h"
#include "ZorrelCommons/Runtime/Stacking/StackableBatchStock.h"
#include "ZorrelCommons/Runtime/Stacking/ModelWorkerSpawner.h"
#include "ZorrelCommons/Runtime/Stacking/StackableDefinition.h"
#include "ZorrelCommons/Runtime/TransientLabel/ServiceTransientLabelSystem.h"
#include "ZorrelCommons/Runtime/Triggers/TriggerArea.h"
#include "ZorrelCommons/Runtime/Triggers/TriggerInvoker.h"
#include "ZorrelCommons/Runtime/Vibration/ServiceVibration.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/Commons/EZLoop.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/ViewModelTypes.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/UtilsTypes.h"

namespace ZorrelCommons::Runtime {

// A new type needs its header included above and one call here, matching its kind. The name is
// separate text, so renaming a class leaves its registered name as it was until the string is
// changed too.
void RegisterFrameworkTypes(engine::TypeRegistry& registry) {
  // The same registry is passed on to each group, so a type that belongs to a group is added in
  // that group's function and not repeated here.
  ZorrelCore::Utils::RegisterUtilsTypes(registry);
  // Does not stand for the whole Progression namespace: the node, the building and the level bar
  // have their own lines further down.
  Progression::RegisterProgressionTypes(registry);
  // The quest kinds hold references to types registered only later, such as ProgressionNode,
  // ModelStack and ModelJointRope.
  QuestQueue::RegisterQuestQueueTypes(registry);
  // Stacking is split too: items, stacks, batches and merge stations are listed one by one below.
  Stacking::RegisterProductionTypes(registry);
  // Only the last part of a nested name is kept, so ZorrelCore::EZTween::Commons::EZLoop is
  // entered as EZLoop.
  registry.Component<ZorrelCore::EZTween::Commons::EZLoop>("EZLoop");
  registry.Component<Vibration::ServiceVibration>("ServiceVibration");
  // The general view models come as a group, while those tied to one feature, such as
  // VMFocusCameraState and VMLootSpawner, are listed with that feature.
  ZorrelCore::MVVM::ViewModels::RegisterViewModelTypes(registry);
  // The quest queue has it focus and forget a quest's camera, and the mesh guide arrows ask it
  // whether a target is out of view. Those arrows stand still while it cannot be resolved.
  registry.Component<Camera::ServiceCamera>("ServiceCamera");
  // The rig a quest may name through Camera(); a quest without one leaves the view alone and shows
  // no camera option in the window.
  registry.Component<Camera::CameraState>("CameraState");
  registry.Component<Camera::ComponentCameraZoomArea>("ComponentCameraZoomArea");
  registry.Component<Camera::VMFocusCameraState>("VMFocusCameraState");
  registry.Component<Camera::ServiceLookCameraSystem>("ServiceLookCameraSystem");
  registry.Component<Camera::LookCameraComponent>("LookCameraComponent");
  registry.Component<Cutscene::ModelCutscene>("ModelCutscene");
  registry.Component<TransientLabel::ServiceTransientLabelSystem>("ServiceTransientLabelSystem");
  registry.Component<Input::ServiceInputTouch>("ServiceInputTouch");
  registry.Component<Input::VMTouchInputLocker>("VMTouchInputLocker");
  registry.Component<Input::ServiceInputKey>("ServiceInputKey");
  registry.Component<Triggers::TriggerArea>("TriggerArea");
  registry.Component<Triggers::TriggerInvoker>("TriggerInvoker");
  // An asset, since it describes a kind of loot: QuestLootAmount asks the inventory for the amount
  // of one such kind.
  registry.Asset<Looting::LootableDefinition>("LootableDefinition");
  registry.Component<Looting::ModelLootable>("ModelLootable");
  // Receives the loot of claimed quests and answers QuestLootAmount. When it cannot be resolved,
  // that quest counts 0 and the queue logs the unpaid loot as an error.
  registry.Component<Looting::ServiceInventory>("ServiceInventory");
  registry.Component<Looting::ModelBalanceLabel>("ModelBalanceLabel");
  registry.Component<Looting::LooterComponent>("LooterComponent");
  // QuestLootableBatch compares its Count().
  registry.Component<Looting::ModelLootableBatch>("ModelLootableBatch");
  registry.Component<Looting::ModelLootPile>("ModelLootPile");
  registry.Component<Looting::VMLootSpawner>("VMLootSpawner");
  // An asset, unlike the two Progression components after it. The level quests read its NodeLevel,
  // and QuestNodeUpgrader calls Upgrade on it.
  registry.Asset<Progression::ProgressionNode>("ProgressionNode");
  registry.Component<Progression::ProgressionBuilding>("ProgressionBuilding");
  // Takes the experience of claimed quests. Without it the queue logs an error and goes on to the
  // loot.
  registry.Component<Progression::ModelLevelProgressBar>("ModelLevelProgressBar");
  // The kind of an item. QuestMergerCondition matches an item by identity with its required
  // definition, not by comparing their fields.
  registry.Asset<Stacking::StackableDefinition>("StackableDefinition");
  registry.Component<Stacking::ModelStackable>("ModelStackable");
  // QuestStackComparsion reads the pile's whole count, QuestStackCount only the items of one kind.
  registry.Component<Stacking::ModelStack>("ModelStack");
  registry.Component<Stacking::StackInteractor>("StackInteractor");
  registry.Component<Stacking::AreaHideStack>("AreaHideStack");
  registry.Component<Stacking::ModelStackableRecycler>("ModelStackableRecycler");
  // QuestStackableBatch compares its Amount, not a number of objects.
  registry.Component<Stacking::ModelStackableBatch>("ModelStackableBatch");
  registry.Component<Stacking::StackableBatchStock>("StackableBatchStock");
  registry.Component<Stacking::BatchWorkerSource>("BatchWorkerSource");
  registry.Component<Stacking::BatchWorkerTarget>("BatchWorkerTarget");
  registry.Component<Stacking::ModelStackWorker>("ModelStackWorker");
  registry.Component<Stacking::ModelWorkerSpawner>("ModelWorkerSpawner");
  registry.Asset<Stacking::MergerConfiguration>("MergerConfiguration");
  // A cell may be empty: QuestMergerCondition checks its Content() before asking for the item's
  // kind.
  registry.Component<Stacking::MergerCell>("MergerCell");
  // Hands out its cells through Cells(), which is how the merge quest counts what it holds.
  registry.Component<Stacking::ModelStackableMerger>("ModelStackableMerger");
  registry.Asset<LevelFlow::GlobalServices>("GlobalServices");
  registry.Component<LevelFlow::GlobalServicesLoader>("GlobalServicesLoader");
  // Its Level goes into the event of a completed quest, which carries 0 when no level manager is
  // found.
  registry.Component<LevelFlow::ServiceLevelManager>("ServiceLevelManager");
  registry.Component<LevelFlow::ModelSplashscreen>("ModelSplashscreen");
  registry.Component<LevelFlow::ModelNextLevelBuilding>("ModelNextLevelBuilding");
  registry.Component<PassiveIncome::ModelPassiveIncome>("ModelPassiveIncome");
  registry.Component<PassiveIncome::ModelPassiveIncomeCard>("ModelPassiveIncomeCard");
  registry.Component<Navigation::WalkerQueue>("WalkerQueue");
  registry.Component<Navigation::NMWalkComponent>("NMWalkComponent");
  // No header of this name is included above; the class arrives through another include. The same
  // holds for ConveyorNMAgentComponent and ServiceNMAgentConveyorRunner below, so removing a
  // Navigation include can affect more than the class it is named after.
  registry.Component<Navigation::NMTouchWalkComponent>("NMTouchWalkComponent");
  registry.Component<Navigation::LookOverrideArea>("LookOverrideArea");
  registry.Component<Navigation::ServiceNMSurfaceWrapper>("ServiceNMSurfaceWrapper");
  registry.Component<Navigation::NMAgentConveyor>("NMAgentConveyor");
  registry.Component<Navigation::ConveyorNMAgentComponent>("ConveyorNMAgentComponent");
  registry.Component<Navigation::ServiceNMAgentConveyorRunner>("ServiceNMAgentConveyorRunner");
  registry.Asset<Followers::FollowerDefinition>("FollowerDefinition");
  registry.Component<Followers::ModelFollower>("ModelFollower");
  registry.Component<Followers::ModelFollowable>("ModelFollowable");
  registry.Component<Followers::FollowableInteractor>("FollowableInteractor");
  registry.Component<Followers::FollowerSpawner>("FollowerSpawner");
  registry.Component<Followers::ModelFollowerRecycler>("ModelFollowerRecycler");
  registry.Component<Grass::GrassEffector>("GrassEffector");
  registry.Component<Grass::GrassEntity>("GrassEntity");
  registry.Component<Grass::ServiceGrassSystem>("ServiceGrassSystem");
  registry.Component<Cars::NpcCar>("NpcCar");
  registry.Component<Cars::ServiceNpcCarSystem>("ServiceNpcCarSystem");
  registry.Component<Cloth::ClothEffector>("ClothEffector");
  registry.Component<Cloth::ClothHandler>("ClothHandler");
  // Both rope quests poll it, one for a given anchor and the other for any attachment.
  registry.Component<Rope::ModelJointRope>("ModelJointRope");
  registry.Component<Rope::RopeHolderComponent>("RopeHolderComponent");
  registry.Component<Ads::ServiceRewarded>("ServiceRewarded");
  registry.Component<Ads::ServiceInterstitial>("ServiceInterstitial");
  registry.Component<Ads::ServiceBanner>("ServiceBanner");
  registry.Component<Ads::ServiceInterstitialRunner>("ServiceInterstitialRunner");
  registry.Component<Ads::VMRewardedClick>("VMRewardedClick");
  registry.Component<Ads::VMRewardedReady>("VMRewardedReady");
  // Is sent one EventQuestCompleted per completed quest; the chain goes on without it.
  registry.Component<Analytics::ServiceAnalytics>("ServiceAnalytics");
  registry.Component<Fps::ServiceFpsTracker>("ServiceFpsTracker");
  // Boosters and, below them, the roulette follow one pattern: the asset comes first, then the
  // components of the same namespace.
  registry.Asset<Boosters::Booster>("Booster");
  registry.Component<Boosters::ModelBoosterCard>("ModelBoosterCard");
  registry.Component<Boosters::ServiceBoosterRunner>("ServiceBoosterRunner");
  registry.Component<Boosters::ServiceBoosterOfferEmitter>("ServiceBoosterOfferEmitter");
  registry.Asset<Roulette::RouletteReward>("RouletteReward");
  registry.Component<Roulette::ModelRoulette>("ModelRoulette");
  registry.Component<Roulette::VisualSector>("VisualSector");
  registry.Component<Roulette::VMRotateFloat>("VMRotateFloat");
  registry.Component<Roulette::VMSectorBuilder>("VMSectorBuilder");
}

}  // namespace ZorrelCommons::Runtime
