#pragma once
// ServiceInputKey: the key table, registered in the locator under IKeyInput while its object lives.
// In a frame in which keys went down, only the first entry (in registration order) whose key went
// down runs.
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "ZorrelCommons/Runtime/Input/IKeyInput.h"

namespace ZorrelCommons::Runtime::Input {

class ServiceInputKey : public engine::Behaviour, public IKeyInput {
 public:
  void Register(engine::KeyCode key, Callback<> callback) override;
  void Release(engine::KeyCode key, Callback<> callback) override;

  const std::vector<std::pair<engine::KeyCode, Callback<>>>& Listeners() const { return _listeners; }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  std::vector<std::pair<engine::KeyCode, Callback<>>> _listeners;
};

}  // namespace ZorrelCommons::Runtime::Input
