#pragma once
// ModelUILevelProgression: the upgrade card window, registered as the single ModelUILevelProgression
// service while it lives. Show(list) rebuilds the rows from the templates under listParent (a header
// per unlocked group, then a card per unlocked node) and opens the window; every purchase rebuilds
// them again. Only BtnClose closes it.
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Color.h"
#include "ZorrelCommons/Runtime/Progression/DataProgressionCardList.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::Progression {

class ProgressionCard;
class ProgressionHeader;

class ModelUILevelProgression : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  engine::Ref<ProgressionCard> cardTemplate;
  engine::Ref<ProgressionHeader> headerTemplate;
  engine::Ref<engine::Transform> listParent;

  template <class V>
  void Fields(V& v) {
    v("cardTemplate", cardTemplate);
    v("headerTemplate", headerTemplate);
    v("listParent", listParent);
  }

  ModelUILevelProgression();

  void Show(DataProgressionCardList* list);
  void Hide();
  void Refresh();

  ZorrelCore::MVVM::ObservableData<bool>& Visible() { return _visible; }
  ZorrelCore::MVVM::ObservableData<std::string>& TitleLabel() { return _titleLabel; }
  ZorrelCore::MVVM::ObservableData<engine::Color>& TitleColor() { return _titleColor; }
  ZorrelCore::MVVM::ObservableChannel<>& BtnClose() { return _btnClose; }
  // Rows of the last refresh, headers and cards, in creation order.
  const std::vector<engine::Ref<engine::GameObject>>& Cards() const { return _cards; }
  DataProgressionCardList* Content() const { return _content.Get(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  ZorrelCore::MVVM::ObservableData<bool> _visible{false};
  ZorrelCore::MVVM::ObservableData<std::string> _titleLabel;
  ZorrelCore::MVVM::ObservableData<engine::Color> _titleColor{engine::Color{0, 0, 0, 0}};
  ZorrelCore::MVVM::ObservableChannel<> _btnClose;
  std::vector<engine::Ref<engine::GameObject>> _cards;
  engine::Ref<DataProgressionCardList> _content;
};

}  // namespace ZorrelCommons::Runtime::Progression
