#pragma once
// VMRewardedClick: a rewarded-ad button. While pressed its canvas renderer is tinted half grey; a
// click asks the registered IRewarded to Show and raises the bound plain channel when the reward is
// granted (with the local facade, within the click). Without an IRewarded the click logs an error and
// grants nothing.
#include "Engine/UI/EventInterfaces.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelChannel.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Image/VMImage.h"

namespace ZorrelCommons::Runtime::Ads {

class VMRewardedClick : public ZorrelCore::MVVM::AViewModelChannel<>,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
 public:
  void OnPointerDown(engine::PointerEventData* eventData) override;
  void OnPointerUp(engine::PointerEventData* eventData) override;
  void OnPointerClick(engine::PointerEventData* eventData) override;

 private:
  ZorrelCore::MVVM::ViewModels::Image::detail::PressTint _renderer;
};

}  // namespace ZorrelCommons::Runtime::Ads
