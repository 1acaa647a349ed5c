#pragma once
// A behaviour that writes every callback it gets to a shared log ("A.Update"), and can run a scripted
// action inside any of them ("A.Update" -> fn). The log must outlive the World: teardown calls back.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"

namespace engine::coretest {

struct CallLog {
  std::vector<std::string> lines;
  std::map<std::string, std::function<void()>> actions;
  std::set<std::string> muted;  // callback names left out of the log ("Update"), actions still run

  void Record(const std::string& id, const std::string& callback) {
    std::string line = id + "." + callback;
    if (!muted.contains(callback)) lines.push_back(line);
    auto it = actions.find(line);
    if (it == actions.end()) return;
    auto fn = it->second;  // an action may replace itself
    fn();
  }
  // Runs fn the first time `line` is logged.
  void Once(const std::string& line, std::function<void()> fn) {
    actions[line] = [this, line, fn = std::move(fn)] {
      auto keep = fn;
      actions.erase(line);
      keep();
    };
  }
  // Everything logged since the last Take, space separated.
  std::string Take() {
    std::string out;
    for (const auto& l : lines) out += (out.empty() ? "" : " ") + l;
    lines.clear();
    return out;
  }
};

class Probe : public Behaviour {
 public:
  Probe(CallLog* log, std::string id, int order = 0) : _log(log), _id(std::move(id)), _order(order) {}

  int ExecutionOrder() const override { return _order; }
  void Awake() override { Rec("Awake"); }
  void OnEnable() override { Rec("OnEnable"); }
  void Start() override { Rec("Start"); }
  void FixedUpdate() override { Rec("FixedUpdate"); }
  void Update() override { Rec("Update"); }
  void LateUpdate() override { Rec("LateUpdate"); }
  void OnDisable() override { Rec("OnDisable"); }
  void OnDestroy() override { Rec("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Rec(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationFocus(bool focused) override { Rec(focused ? "Focus(true)" : "Focus(false)"); }
  void OnApplicationQuit() override { Rec("Quit"); }

  const std::string& id() const { return _id; }

 private:
  void Rec(const char* what) { _log->Record(_id, what); }
  CallLog* _log;
  std::string _id;
  int _order;
};

// A named object carrying one probe with the same id.
inline Probe* MakeProbe(CallLog& log, const std::string& id, Transform* parent = nullptr, int order = 0) {
  GameObject* go = GameObject::Create(id, parent);
  return go->AddComponent<Probe>(&log, id, order);
}

}  // namespace engine::coretest
