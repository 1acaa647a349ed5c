#pragma once
// Shows the very first theft of the game, once per installation: a camera shot of the thief with a
// message of its own, while the tutorial banner, the markers and the hero's shooting wait.
#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/UI/UiTutorialMessage.h"

namespace Scripts::Core::Services::CameraService {
class CameraService;
}
namespace Scripts::Markers {
class MarkersManager;
}
namespace Scripts::Units {
class EnemyUnit;
}
namespace Scripts::Units::Player {
class PlayerUnit;
}

namespace Scripts::Sieges {

class DemonstrateFirstStealing : public engine::Behaviour {
 public:
  bool IsEnabled() const { return _isEnabled; }
  float ShowTime() const { return _showTime; }
  float Delay() const { return _delay; }
  float BlendTime() const { return _blendTime; }
  bool WasDemonstrated() const { return _wasDemonstrated; }
  // The message shown during the demonstration; none before and once it is gone.
  UI::UiTutorialMessage* CurrentMessage() const { return _currentMessage.Get(); }

  // Keeps the collaborators; once the theft was shown (or when switched off) the component removes
  // itself, otherwise it waits for the first theft.
  void Construct(Core::Services::CameraService::CameraService& cameraService, UI::UiTutorialMessage& uiTutorialMessage,
                 Markers::MarkersManager& markersManager, Units::Player::PlayerUnit& playerUnit);
  void OnDestroy() override { _stealingPerformed.Disconnect(); }

  template <class V>
  void Fields(V& v) {
    v("_isEnabled", _isEnabled);
    v("_showTime", _showTime);
    v("_delay", _delay);
    v("_blendTime", _blendTime);
    v("_cameraFollowOffset", _cameraFollowOffset);
    v("_demonstrationCachedPoint", _demonstrationCachedPoint);
    v("_messageTemplate", _messageTemplate);
    v("_messageRoot", _messageRoot);
  }

 private:
  void OnStealingPerformed(Units::EnemyUnit& enemy);
  engine::Task<void> Demonstrate(engine::CancellationToken token);
  void SetWeaponAttackAllowed(bool allowed);

  bool _isEnabled = true;
  float _showTime = 1;
  float _delay = 0;
  float _blendTime = 1;
  engine::Vector3 _cameraFollowOffset;
  engine::Ref<engine::Transform> _demonstrationCachedPoint;
  engine::Ref<UI::UiTutorialMessage> _messageTemplate;
  engine::Ref<engine::RectTransform> _messageRoot;

  // Plain objects of the game scope and its parent, which outlive the scene's components.
  Core::Services::CameraService::CameraService* _cameraService = nullptr;
  engine::Ref<UI::UiTutorialMessage> _uiTutorialMessage;
  engine::Ref<UI::UiTutorialMessage> _currentMessage;
  Markers::MarkersManager* _markersManager = nullptr;
  engine::Ref<Units::Player::PlayerUnit> _playerUnit;
  engine::CancellationToken _cancellationToken;
  bool _wasDemonstrated = false;
  engine::ScopedConnection _stealingPerformed;
};

}  // namespace Scripts::Sieges
