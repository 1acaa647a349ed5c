#pragma once
// Animator: drives a RuntimeAnimatorController as data. It keeps the parameter values, the current
// state and time of each layer, the layer weights and the inverse-kinematics goals, and logs every
// Play and CrossFade, so tests read back what the game asked for. No pose is computed headless.
//
// Names and hashes: StringToHash is our own stable hash (32-bit FNV-1a over the UTF-8 bytes, read as
// a signed int), so hashes computed once in a static initialiser match in every world and run.
// States are addressed by the hash of their short name ("Idle").
//
// Parameters: SetFloat/SetInt/SetBool/SetTrigger/ResetTrigger by hash or by name, Get* alike. A name
// or hash the controller does not declare, a parameter of another type, or an animator without a
// controller is logged as a warning once per animator and parameter (as engines do) and otherwise
// ignored; reads then give 0 or false. GetBool also reads triggers. There is no state graph:
// a trigger stays set until ResetTrigger (or a controller swap).
//
// States: Play(state, layer, normalizedTime) jumps at once. Layer -1 is the first layer that has the
// state. normalizedTime defaults to "not given": a state that is already current keeps its time,
// any other starts at 0. CrossFade(state, normalizedTransitionDuration, layer, normalizedTimeOffset)
// also makes the state current at once (GetCurrentAnimatorStateInfo shows the target from the call
// on) and IsInTransition is true for normalizedTransitionDuration x the previous state's length in
// seconds of animator time. An unknown state is a warning (once) and changes nothing.
//
// Time: in LoopPhase::Animation each enabled animator advances each layer's normalised time by
// deltaTime x speed x state speed / state length (a non-looping state holds at 1), then runs the
// IK pass: for every layer with ikPass on, in layer order, OnAnimatorIK(layer) on each component of
// its object that implements IAnimatorIK, in component order.
//
// Controller swap: SetRuntimeAnimatorController rebinds: parameters go back to the new controller's
// defaults and layers to their default states and weights. Setting the original back restores it.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/AnimatorController.h"

namespace engine {

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

// Implemented by components that adjust IK goals in the animator's IK pass.
class IAnimatorIK {
 public:
  virtual ~IAnimatorIK() = default;
  virtual void OnAnimatorIK(int layerIndex) = 0;
};

struct AnimatorStateInfo {
  int shortNameHash = 0;
  float normalizedTime = 0;
  float length = 0;  // seconds at speed 1
  float speed = 1;
  bool loop = true;
  bool IsName(std::string_view name) const;
};

enum class AnimatorTransitionKind { Play, CrossFade };

struct AnimatorTransitionRecord {
  AnimatorTransitionKind kind = AnimatorTransitionKind::Play;
  int stateHash = 0;
  int layer = 0;                    // the layer it went to
  float normalizedTransitionDuration = 0;  // 0 for Play
  float normalizedTime = 0;         // where the state started
  float time = 0;                   // scaled time of the call
};

class Animator : public Behaviour {
 public:
  static constexpr float kUnsetTime = -std::numeric_limits<float>::infinity();

  static int StringToHash(std::string_view name);

  RuntimeAnimatorController* runtimeAnimatorController() const { return _controller.Get(); }
  void SetRuntimeAnimatorController(RuntimeAnimatorController* controller);
  // Parameters and layers back to the controller's defaults.
  void Rebind();

  float speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  // ---- parameters ----
  void SetFloat(int hash, float value);
  void SetFloat(std::string_view name, float value);
  void SetInt(int hash, int value);
  void SetInt(std::string_view name, int value);
  void SetBool(int hash, bool value);
  void SetBool(std::string_view name, bool value);
  void SetTrigger(int hash);
  void SetTrigger(std::string_view name);
  void ResetTrigger(int hash);
  void ResetTrigger(std::string_view name);
  float GetFloat(int hash) const;
  float GetFloat(std::string_view name) const;
  int GetInt(int hash) const;
  int GetInt(std::string_view name) const;
  bool GetBool(int hash) const;
  bool GetBool(std::string_view name) const;
  int parameterCount() const;
  const std::vector<AnimatorControllerParameter>& parameters() const;

  // ---- states and layers ----
  void Play(int stateHash, int layer = -1, float normalizedTime = kUnsetTime);
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kUnsetTime);
  void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = kUnsetTime);
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = kUnsetTime);
  // A default info (hash 0) for a layer that does not exist.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  bool HasState(int layer, int stateHash) const;
  int layerCount() const;
  // -1 when there is no such layer.
  int GetLayerIndex(std::string_view name) const;
  std::string GetLayerName(int layer) const;
  float GetLayerWeight(int layer) const;
  // Clamped to 0..1; layer 0 stays at 1. A layer that does not exist is logged as an error.
  void SetLayerWeight(int layer, float weight);
  const std::vector<AnimatorTransitionRecord>& transitionLog() const { return _transitionLog; }
  void ClearTransitionLog() { _transitionLog.clear(); }

  // ---- inverse kinematics ----
  void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
  Vector3 GetIKPosition(AvatarIKGoal goal) const;
  void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
  Quaternion GetIKRotation(AvatarIKGoal goal) const;
  // Weights are clamped to 0..1.
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  float GetIKPositionWeight(AvatarIKGoal goal) const;
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  float GetIKRotationWeight(AvatarIKGoal goal) const;
  void SetLookAtPosition(const Vector3& position);
  const Vector3& lookAtPosition() const { return _lookAt.position; }
  void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float eyesWeight = 0,
                       float clampWeight = 0.5f);
  float lookAtWeight() const { return _lookAt.weight; }
  float lookAtBodyWeight() const { return _lookAt.body; }
  float lookAtHeadWeight() const { return _lookAt.head; }
  float lookAtEyesWeight() const { return _lookAt.eyes; }
  float lookAtClampWeight() const { return _lookAt.clamp; }

  template <class V>
  void Fields(V& v) {
    v("_controller", _controller);
  }

  void OnEnable() override;
  void OnDisable() override;

  // One animation step (the frame loop calls it; tests may too).
  void Advance(float deltaTime);

 private:
  struct Value {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct LayerState {
    int state = -1;  // index into the layer's states
    float normalizedTime = 0;
    float weight = 1;
    float transitionLeft = 0;  // seconds
  };
  struct Goal {
    Vector3 position;
    Quaternion rotation;
    float positionWeight = 0;
    float rotationWeight = 0;
  };
  struct LookAt {
    Vector3 position;
    float weight = 0, body = 0, head = 1, eyes = 0, clamp = 0.5f;
  };

  // Binds to the controller on first use after a change.
  void EnsureBound() const;
  // Index of the parameter, or -1 after the warning; accepts Bool for Trigger and vice versa when
  // reading (allowTriggerAsBool).
  int Param(int hash, std::string_view name, AnimatorControllerParameterType type, bool allowTriggerAsBool,
            const char* operation) const;
  bool StateAt(int layer, int stateHash, int& outLayer, int& outState, const char* operation) const;
  void WarnOnce(int64_t key, const std::string& message) const;
  void GoTo(AnimatorTransitionKind kind, int stateHash, int layer, float duration, float normalizedTime,
            const char* operation);
  const AnimatorLayerDefinition* LayerDef(int layer) const;
  Goal& GoalAt(AvatarIKGoal goal);
  const Goal& GoalAt(AvatarIKGoal goal) const;
  void RunIK();

  Ref<RuntimeAnimatorController> _controller;
  float _speed = 1;

  mutable Ref<RuntimeAnimatorController> _bound;
  mutable bool _isBound = false;
  mutable std::vector<int> _paramHashes;
  mutable std::vector<Value> _values;
  mutable std::vector<std::vector<int>> _stateHashes;
  mutable std::vector<LayerState> _layers;
  mutable std::unordered_set<int64_t> _warned;
  std::vector<AnimatorTransitionRecord> _transitionLog;
  Goal _goals[4];
  LookAt _lookAt;
};

}  // namespace engine
