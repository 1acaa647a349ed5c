/*
 * Keeps the last shown list and turns it into row objects under one parent. Show stores the list,
 * has Refresh build the rows, and only then sets Visible, so the rows exist before the window
 * opens. ProgressionCard calls Refresh again after a purchase, which works without arguments
 * because the list is kept in _content. _cards holds handles to the rows, so that the next Refresh
 * can destroy them.
 */
#include "ZorrelCommons/Runtime/Progression/ModelUILevelProgression.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Object.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionCard.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionHeader.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Progression {

using ZorrelCore::DependencyManagement::Locator;

ModelUILevelProgression::ModelUILevelProgression() {
  Publish("Visible", _visible);
  Publish("TitleLabel", _titleLabel);
  Publish("TitleColor", _titleColor);
  Publish("BtnClose", _btnClose);
  _btnClose.AddListener(this, &ModelUILevelProgression::Hide);
}

void ModelUILevelProgression::Awake() { Locator::Single<ModelUILevelProgression>().Attach(this); }
void ModelUILevelProgression::OnDestroy() { Locator::Single<ModelUILevelProgression>().Detach(this); }

void ModelUILevelProgression::Show(DataProgressionCardList* list) {
  _content = list;
  Refresh();
  _visible.SetValue(true);
}

void ModelUILevelProgression::Hide() { _visible.SetValue(false); }

void ModelUILevelProgression::Refresh() {
  // Handles that no longer resolve are skipped, so rows destroyed elsewhere do no harm here.
  for (const engine::Ref<engine::GameObject>& row : _cards)
    if (engine::GameObject* object = row.Get()) engine::Object::Destroy(object);
  _cards.clear();
  const DataProgressionCardList* list = _content.Get();
  // Without a list the window ends up with no rows, while the title keeps its former text and
  // colour.
  if (!list) return;
  _titleLabel.SetValue(list->titleLabel);
  _titleColor.SetValue(list->titleColor);
  engine::Transform* parent = listParent.Get();
  for (const DataProgressionCardGroup& group : list->groups) {
    // A locked group is skipped whole, including cards in it that are unlocked themselves.
    if (!group.IsUnlocked()) continue;
    // A missing header template costs only the headers; the cards below are still built.
    if (ProgressionHeader* prototype = headerTemplate.Get()) {
      ProgressionHeader* header = engine::Instantiate(prototype, parent);
      header->Init(group);
      _cards.emplace_back(header->gameObject());
    }
    for (const DataProgressionCard& data : group.cards) {
      ProgressionCard* prototype = cardTemplate.Get();
      if (!prototype || !data.IsUnlocked()) continue;
      ProgressionCard* card = engine::Instantiate(prototype, parent);
      card->Init(data);
      _cards.emplace_back(card->gameObject());
    }
  }
}

}  // namespace ZorrelCommons::Runtime::Progression
