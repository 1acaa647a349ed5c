#pragma once
// IBanner: the banner facade, switched on and off by its flag.

namespace ZorrelCommons::Runtime::Ads {

class IBanner {
 public:
  virtual ~IBanner() = default;
  virtual bool Enabled() const = 0;
  virtual void Enabled(bool value) = 0;
};

}  // namespace ZorrelCommons::Runtime::Ads
