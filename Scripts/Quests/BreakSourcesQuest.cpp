/*
 * Counts wear-out events from the listed sources and completes the quest when the count equals the
 * list's length; regeneration is switched off in Prepare and back on in DisposeQuest.
 */
#include "Scripts/Quests/BreakSourcesQuest.h"

namespace Scripts::Quests {

void BreakSourcesQuest::Prepare() {
  SetMarkers();
  SubscribeToLevel();
  if (!_wearOutConnections.empty()) return;
  for (const engine::Ref<Sources::Source>& ref : _sourcesToDrain) {
    Sources::Source* source = ref.Get();
    if (!source) continue;
    source->SetCanRegenerate(false);
    _wearOutConnections.emplace_back(source->WearOut.Subscribe(this, &BreakSourcesQuest::OnSourceWearOut));
  }
}

void BreakSourcesQuest::OnSourceWearOut() {
  ++_drainCount;
  // With three listed sources, the third event makes _drainCount 3 and completes the quest.
  if (_drainCount == static_cast<int>(_sourcesToDrain.size())) CompleteQuest();
}

void BreakSourcesQuest::DisposeQuest() {
  UnsetMarkers();
  UnsubscribeFromLevel();
  _wearOutConnections.clear();
  for (const engine::Ref<Sources::Source>& ref : _sourcesToDrain)
    if (Sources::Source* source = ref.Get()) source->SetCanRegenerate(true);
}

}  // namespace Scripts::Quests
