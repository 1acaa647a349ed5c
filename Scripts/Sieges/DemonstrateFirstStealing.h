#pragma once
// Shows the very first theft of the game with a camera shot and a message, once per installation.
// The demonstration arrives with the sieges; until then the component only carries its settings.
#include "Engine/Core/Component.h"

namespace Scripts::Sieges {

class DemonstrateFirstStealing : public engine::Behaviour {
 public:
  bool IsEnabled() const { return _isEnabled; }
  float ShowTime() const { return _showTime; }
  float Delay() const { return _delay; }
  float BlendTime() const { return _blendTime; }

  template <class V>
  void Fields(V& v) {
    v("_isEnabled", _isEnabled);
    v("_showTime", _showTime);
    v("_delay", _delay);
    v("_blendTime", _blendTime);
  }

 private:
  bool _isEnabled = true;
  float _showTime = 1;
  float _delay = 0;
  float _blendTime = 1;
};

}  // namespace Scripts::Sieges
