#pragma once
// The content of the upgrade card window: a list asset of titled groups of cards, each card showing
// one node. A group is shown while any of its cards is unlocked; a card while its node is.
#include <string>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Sprite.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionNode.h"

namespace ZorrelCommons::Runtime::Progression {

struct DataProgressionCard {
  engine::Ref<engine::Sprite> icon;
  std::string title;
  std::string description;
  engine::Ref<ProgressionNode> node;

  template <class V>
  void Fields(V& v) {
    v("icon", icon);
    v("title", title);
    v("description", description);
    v("node", node);
  }

  bool IsUnlocked() const {
    const ProgressionNode* n = node.Get();
    return n && n->IsUnlocked();
  }
};

struct DataProgressionCardGroup {
  std::string headerLabel;
  engine::Color headerColor{0, 0, 0, 0};
  std::vector<DataProgressionCard> cards;

  template <class V>
  void Fields(V& v) {
    v("headerLabel", headerLabel);
    v("headerColor", headerColor);
    v("cards", cards);
  }

  bool IsUnlocked() const {
    for (const DataProgressionCard& card : cards)
      if (card.IsUnlocked()) return true;
    return false;
  }
};

class DataProgressionCardList : public engine::Asset {
 public:
  std::string titleLabel;
  engine::Color titleColor{0, 0, 0, 0};
  std::vector<DataProgressionCardGroup> groups;

  template <class V>
  void Fields(V& v) {
    v("titleLabel", titleLabel);
    v("titleColor", titleColor);
    v("groups", groups);
  }
};

}  // namespace ZorrelCommons::Runtime::Progression
