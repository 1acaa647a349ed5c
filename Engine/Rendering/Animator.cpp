/*
 * Plays an animator controller as data: it keeps parameter values, the current state and time of
 * each layer, and inverse kinematics goals, but poses nothing itself. EnsureBound copies the
 * controller's defaults into arrays that run parallel to its parameter, layer and state lists, and
 * code that indexes those arrays must bind first. Param and StateAt turn hashes into indices and
 * warn once on a miss. GoTo changes states, and AnimatorSystem calls Advance once per animation
 * phase, which moves time on and then runs the IK callbacks.
 */
#include "Engine/Rendering/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

namespace engine {

// Steps the enabled animators, in the order they were enabled, in LoopPhase::Animation.
class AnimatorSystem : public WorldService {
 public:
  explicit AnimatorSystem(World& world) : _world(world) {
    // The hook captures this, so the destructor has to remove it before the service goes away.
    _hook = world.AddHook(LoopPhase::Animation, [this] { Step(); });
  }
  ~AnimatorSystem() override { _world.RemoveHook(_hook); }

  void Add(Animator* a) { _animators.emplace_back(a); }
  void Remove(Animator* a) {
    // Also sweeps out references whose animator is already gone.
    std::erase_if(_animators, [a](const Ref<Animator>& r) { return r.Get() == a || !r; });
  }

 private:
  void Step() {
    const float dt = Time::deltaTime();
    // A snapshot: IK callbacks may enable, disable or destroy animators.
    const std::vector<Ref<Animator>> snapshot = _animators;
    for (const Ref<Animator>& ref : snapshot) {
      Animator* a = ref.Get();
      // Checked at the moment of its turn, so an animator disabled or destroyed by an earlier one
      // is skipped. One enabled during the step is not in the snapshot and first advances in the
      // next step.
      if (a && a->isActiveAndEnabled()) a->Advance(dt);
    }
  }

  World& _world;
  int _hook = 0;
  std::vector<Ref<Animator>> _animators;
};

namespace {
enum WarningKind : int64_t { kNoController = 1, kMissingParameter, kWrongType, kMissingState, kMissingLayer };
// Packs the kind into the high half and the hash into the low half. The cast to uint32_t stops a
// negative hash from sign-extending over the kind: kWrongType (3) with hash -1 gives 0x3FFFFFFFF.
int64_t Key(WarningKind kind, int hash) { return (static_cast<int64_t>(kind) << 32) | static_cast<uint32_t>(hash); }

std::string Describe(int hash, std::string_view name) {
  return name.empty() ? "with hash " + std::to_string(hash) : "'" + std::string(name) + "'";
}
}  // namespace

int Animator::StringToHash(std::string_view name) {
  // 32-bit FNV-1a over the bytes of the name, so it is case-sensitive and gives the same value in
  // every run. An empty name hashes to the starting value, not to 0.
  uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

bool AnimatorStateInfo::IsName(std::string_view name) const { return Animator::StringToHash(name) == shortNameHash; }

// ---- binding ----

void Animator::SetRuntimeAnimatorController(RuntimeAnimatorController* controller) {
  _controller = controller;
  // Cleared even when the controller is the same one, so setting it again resets parameters,
  // states and layer weights to their defaults.
  _isBound = false;
  EnsureBound();
}

void Animator::Rebind() {
  _isBound = false;
  EnsureBound();
}

void Animator::EnsureBound() const {
  // Cheap when nothing changed, which is why nearly every accessor can call it. It is const
  // because getters bind lazily too.
  if (_isBound && _bound == _controller) return;
  _isBound = true;
  _bound = _controller;
  _paramHashes.clear();
  _values.clear();
  _stateHashes.clear();
  _layers.clear();
  const RuntimeAnimatorController* c = _controller.Get();
  // Without a controller the arrays stay empty, so the index checks elsewhere fail cleanly instead
  // of reading old data.
  if (!c) return;
  for (const auto& p : c->parameters()) {
    // Pushed together with the value, so index i means the same parameter in _paramHashes, _values
    // and the controller's list.
    _paramHashes.push_back(StringToHash(p.name));
    _values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  }
  for (size_t li = 0; li < c->layers().size(); ++li) {
    const AnimatorLayerDefinition& def = c->layers()[li];
    std::vector<int> hashes;
    LayerState state;
    for (size_t si = 0; si < def.states.size(); ++si) {
      hashes.push_back(StringToHash(def.states[si].name));
      if (def.states[si].name == def.defaultState) state.state = static_cast<int>(si);
    }
    // A default name that matches no state falls back to the first one.
    if (state.state < 0 && !def.states.empty()) state.state = 0;
    // The base layer has full weight whatever its definition says; SetLayerWeight keeps it that
    // way.
    state.weight = li == 0 ? 1.0f : std::clamp(def.defaultWeight, 0.0f, 1.0f);
    _stateHashes.push_back(std::move(hashes));
    _layers.push_back(state);
  }
}

void Animator::WarnOnce(int64_t key, const std::string& message) const {
  // insert reports whether the key is new, so a mistake repeated each frame logs one line per
  // animator. Rebinding does not clear the set.
  if (_warned.insert(key).second) Debug::LogWarning("Animator '" + name() + "': " + message, this);
}

// ---- parameters ----

int Animator::Param(int hash, std::string_view name, AnimatorControllerParameterType type, bool allowTriggerAsBool,
                    const char* operation) const {
  // Returns an index into _values, or -1 after a warning. Setters then do nothing and getters
  // return zero or false, so a wrong name never throws.
  EnsureBound();
  if (!_controller) {
    // The key has no hash, so all operations share this one warning and it names whichever came
    // first.
    WarnOnce(Key(kNoController, 0), std::string(operation) + ": the animator has no controller");
    return -1;
  }
  for (size_t i = 0; i < _paramHashes.size(); ++i) {
    if (_paramHashes[i] != hash) continue;
    const auto& p = _controller->parameters()[i];
    // Only GetBool passes allowTriggerAsBool: a trigger can be read as a bool, but SetBool on a
    // trigger is refused as a wrong type.
    const bool boolish = allowTriggerAsBool && (p.type == AnimatorControllerParameterType::Bool ||
                                                 p.type == AnimatorControllerParameterType::Trigger);
    if (p.type != type && !boolish) {
      WarnOnce(Key(kWrongType, hash), std::string(operation) + ": parameter '" + p.name + "' is a " +
                                          AnimatorParameterTypeName(p.type) + ", not a " +
                                          AnimatorParameterTypeName(type));
      return -1;
    }
    return static_cast<int>(i);
  }
  // The operation is not part of the key: after SetFloat has warned about a missing parameter,
  // GetFloat on the same hash stays silent.
  WarnOnce(Key(kMissingParameter, hash),
           std::string(operation) + ": parameter " + Describe(hash, name) + " does not exist");
  return -1;
}

void Animator::SetFloat(int hash, float value) {
  // Callers with only a hash pass an empty name, and the warning then shows the hash instead.
  if (int i = Param(hash, {}, AnimatorControllerParameterType::Float, false, "SetFloat"); i >= 0) _values[i].f = value;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Param(StringToHash(name), name, AnimatorControllerParameterType::Float, false, "SetFloat"); i >= 0)
    _values[i].f = value;
}
void Animator::SetInt(int hash, int value) {
  if (int i = Param(hash, {}, AnimatorControllerParameterType::Int, false, "SetInt"); i >= 0) _values[i].i = value;
}
void Animator::SetInt(std::string_view name, int value) {
  if (int i = Param(StringToHash(name), name, AnimatorControllerParameterType::Int, false, "SetInt"); i >= 0)
    _values[i].i = value;
}
void Animator::SetBool(int hash, bool value) {
  if (int i = Param(hash, {}, AnimatorControllerParameterType::Bool, false, "SetBool"); i >= 0) _values[i].b = value;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Param(StringToHash(name), name, AnimatorControllerParameterType::Bool, false, "SetBool"); i >= 0)
    _values[i].b = value;
}
void Animator::SetTrigger(int hash) {
  // A trigger is stored as a bool. Advance doesn't consume it, so it stays set until ResetTrigger
  // or a rebind.
  if (int i = Param(hash, {}, AnimatorControllerParameterType::Trigger, false, "SetTrigger"); i >= 0)
    _values[i].b = true;
}
void Animator::SetTrigger(std::string_view name) {
  if (int i = Param(StringToHash(name), name, AnimatorControllerParameterType::Trigger, false, "SetTrigger"); i >= 0)
    _values[i].b = true;
}
void Animator::ResetTrigger(int hash) {
  if (int i = Param(hash, {}, AnimatorControllerParameterType::Trigger, false, "ResetTrigger"); i >= 0)
    _values[i].b = false;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = Param(StringToHash(name), name, AnimatorControllerParameterType::Trigger, false, "ResetTrigger"); i >= 0)
    _values[i].b = false;
}
float Animator::GetFloat(int hash) const {
  const int i = Param(hash, {}, AnimatorControllerParameterType::Float, false, "GetFloat");
  return i >= 0 ? _values[i].f : 0.0f;
}
float Animator::GetFloat(std::string_view name) const {
  const int i = Param(StringToHash(name), name, AnimatorControllerParameterType::Float, false, "GetFloat");
  return i >= 0 ? _values[i].f : 0.0f;
}
int Animator::GetInt(int hash) const {
  const int i = Param(hash, {}, AnimatorControllerParameterType::Int, false, "GetInt");
  return i >= 0 ? _values[i].i : 0;
}
int Animator::GetInt(std::string_view name) const {
  const int i = Param(StringToHash(name), name, AnimatorControllerParameterType::Int, false, "GetInt");
  return i >= 0 ? _values[i].i : 0;
}
bool Animator::GetBool(int hash) const {
  const int i = Param(hash, {}, AnimatorControllerParameterType::Bool, true, "GetBool");
  return i >= 0 && _values[i].b;
}
bool Animator::GetBool(std::string_view name) const {
  const int i = Param(StringToHash(name), name, AnimatorControllerParameterType::Bool, true, "GetBool");
  return i >= 0 && _values[i].b;
}

int Animator::parameterCount() const {
  EnsureBound();
  return static_cast<int>(_values.size());
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
  // Static, so that a reference can be returned when there is no controller.
  static const std::vector<AnimatorControllerParameter> none;
  const RuntimeAnimatorController* c = _controller.Get();
  return c ? c->parameters() : none;
}

// ---- states and layers ----

const AnimatorLayerDefinition* Animator::LayerDef(int layer) const {
  // Binding comes first because the range check uses _layers. A non-null result also tells callers
  // that _layers and _stateHashes can be indexed with this layer.
  EnsureBound();
  const RuntimeAnimatorController* c = _controller.Get();
  if (!c || layer < 0 || layer >= static_cast<int>(_layers.size())) return nullptr;
  return &c->layers()[static_cast<size_t>(layer)];
}

bool Animator::StateAt(int layer, int stateHash, int& outLayer, int& outState, const char* operation) const {
  EnsureBound();
  if (!_controller) {
    WarnOnce(Key(kNoController, 0), std::string(operation) + ": the animator has no controller");
    return false;
  }
  // A negative layer means search them all from the base layer up, and the first match wins. The
  // outputs are written only on success.
  const int first = layer < 0 ? 0 : layer;
  const int last = layer < 0 ? static_cast<int>(_layers.size()) - 1 : layer;
  if (layer >= static_cast<int>(_layers.size())) {
    WarnOnce(Key(kMissingLayer, layer), std::string(operation) + ": layer " + std::to_string(layer) + " does not exist");
    return false;
  }
  for (int l = first; l <= last; ++l) {
    const auto& hashes = _stateHashes[static_cast<size_t>(l)];
    for (size_t s = 0; s < hashes.size(); ++s)
      if (hashes[s] == stateHash) {
        outLayer = l;
        outState = static_cast<int>(s);
        return true;
      }
  }
  WarnOnce(Key(kMissingState, stateHash), std::string(operation) + ": state with hash " + std::to_string(stateHash) +
                                              " does not exist" +
                                              (layer < 0 ? std::string() : " in layer " + std::to_string(layer)));
  return false;
}

bool Animator::HasState(int layer, int stateHash) const {
  EnsureBound();
  // Unlike StateAt, a negative layer is not a search of all layers here but simply false, and a
  // miss logs nothing.
  if (layer < 0 || layer >= static_cast<int>(_stateHashes.size())) return false;
  const auto& hashes = _stateHashes[static_cast<size_t>(layer)];
  return std::find(hashes.begin(), hashes.end(), stateHash) != hashes.end();
}

void Animator::GoTo(AnimatorTransitionKind kind, int stateHash, int layer, float duration, float normalizedTime,
                    const char* operation) {
  int l = 0, s = 0;
  if (!StateAt(layer, stateHash, l, s, operation)) return;
  LayerState& ls = _layers[static_cast<size_t>(l)];
  const auto& states = _controller->layers()[static_cast<size_t>(l)].states;
  // Read before the state is replaced, because a cross-fade's duration is a fraction of the state
  // being left.
  const float previousLength = ls.state >= 0 ? states[static_cast<size_t>(ls.state)].length : 0.0f;
  float start = normalizedTime;
  // An infinite or NaN time means "not given": the state already playing carries on from its
  // current time, and another one starts at 0.
  if (std::isinf(start) || std::isnan(start)) start = ls.state == s ? ls.normalizedTime : 0.0f;
  ls.state = s;
  ls.normalizedTime = start;
  // Seconds left: a fade of 0.25 out of a 2 second state lasts 0.5. Play sets 0, which also ends a
  // fade in progress.
  ls.transitionLeft = kind == AnimatorTransitionKind::CrossFade ? std::max(0.0f, duration) * previousLength : 0.0f;
  // Logs the duration as the caller gave it, as a fraction and not in seconds. Requests that
  // StateAt rejects are not logged.
  _transitionLog.push_back({kind, stateHash, l, kind == AnimatorTransitionKind::CrossFade ? duration : 0.0f, start,
                            Time::time()});
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  GoTo(AnimatorTransitionKind::Play, stateHash, layer, 0, normalizedTime, "Play");
}
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Play(StringToHash(stateName), layer, normalizedTime);
}
void Animator::CrossFade(int stateHash, float normalizedTransitionDuration, int layer, float normalizedTimeOffset) {
  GoTo(AnimatorTransitionKind::CrossFade, stateHash, layer, normalizedTransitionDuration, normalizedTimeOffset,
       "CrossFade");
}
void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
  CrossFade(StringToHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  const AnimatorLayerDefinition* def = LayerDef(layer);
  if (!def) return {};
  const LayerState& ls = _layers[static_cast<size_t>(layer)];
  if (ls.state < 0) return {};
  const AnimatorStateDefinition& s = def->states[static_cast<size_t>(ls.state)];
  // During a cross-fade this is already the target state, since GoTo switches at once and only
  // transitionLeft remembers the fade.
  return {_stateHashes[static_cast<size_t>(layer)][static_cast<size_t>(ls.state)], ls.normalizedTime, s.length,
          s.speed, s.loop};
}

bool Animator::IsInTransition(int layer) const {
  return LayerDef(layer) && _layers[static_cast<size_t>(layer)].transitionLeft > 0;
}

int Animator::layerCount() const {
  EnsureBound();
  return static_cast<int>(_layers.size());
}

int Animator::GetLayerIndex(std::string_view name) const {
  EnsureBound();
  const RuntimeAnimatorController* c = _controller.Get();
  if (!c) return -1;
  for (size_t i = 0; i < c->layers().size(); ++i)
    if (c->layers()[i].name == name) return static_cast<int>(i);
  return -1;
}

std::string Animator::GetLayerName(int layer) const {
  const AnimatorLayerDefinition* def = LayerDef(layer);
  return def ? def->name : std::string();
}

float Animator::GetLayerWeight(int layer) const {
  return LayerDef(layer) ? _layers[static_cast<size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (!LayerDef(layer)) {
    Debug::LogError("Animator '" + name() + "': SetLayerWeight: layer " + std::to_string(layer) + " does not exist",
                    this);
    return;
  }
  // The base layer's weight is fixed at 1, so the request is ignored without a message.
  if (layer == 0) return;
  _layers[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// ---- inverse kinematics ----

Animator::Goal& Animator::GoalAt(AvatarIKGoal goal) { return const_cast<Goal&>(std::as_const(*this).GoalAt(goal)); }

const Animator::Goal& Animator::GoalAt(AvatarIKGoal goal) const {
  const int i = static_cast<int>(goal);
  // The goal indexes a fixed array, so a value cast from a bad integer throws here for getters and
  // setters alike.
  if (i < 0 || i > 3) throw ArgumentOutOfRangeException("goal");
  return _goals[i];
}

void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) { GoalAt(goal).position = position; }
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const { return GoalAt(goal).position; }
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) { GoalAt(goal).rotation = rotation; }
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const { return GoalAt(goal).rotation; }
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
  GoalAt(goal).positionWeight = std::clamp(weight, 0.0f, 1.0f);
}
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const { return GoalAt(goal).positionWeight; }
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
  GoalAt(goal).rotationWeight = std::clamp(weight, 0.0f, 1.0f);
}
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const { return GoalAt(goal).rotationWeight; }
void Animator::SetLookAtPosition(const Vector3& position) { _lookAt.position = position; }
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
  _lookAt.weight = std::clamp(weight, 0.0f, 1.0f);
  _lookAt.body = std::clamp(bodyWeight, 0.0f, 1.0f);
  _lookAt.head = std::clamp(headWeight, 0.0f, 1.0f);
  _lookAt.eyes = std::clamp(eyesWeight, 0.0f, 1.0f);
  _lookAt.clamp = std::clamp(clampWeight, 0.0f, 1.0f);
}

// ---- time ----

void Animator::OnEnable() { World::Current().Service<AnimatorSystem>().Add(this); }
void Animator::OnDisable() {
  // Looks the service up without assuming that the world has one.
  if (auto* system = World::Current().FindService<AnimatorSystem>()) system->Remove(this);
}

void Animator::Advance(float deltaTime) {
  EnsureBound();
  const RuntimeAnimatorController* c = _controller.Get();
  if (!c) return;
  // The animator's own speed scales state time and fades alike.
  const float dt = deltaTime * _speed;
  for (size_t l = 0; l < _layers.size(); ++l) {
    LayerState& ls = _layers[l];
    // The absolute value lets a fade run out during reverse playback too.
    ls.transitionLeft = std::max(0.0f, ls.transitionLeft - std::fabs(dt));
    if (ls.state < 0) continue;
    const AnimatorStateDefinition& s = c->layers()[l].states[static_cast<size_t>(ls.state)];
    // Time is in units of the state's length: 0.5 s at speed 1 in a 2 second state adds 0.25. A
    // state without length stays where it is.
    if (s.length > 0) ls.normalizedTime += dt * s.speed / s.length;
    // Looping states are not wrapped: 2.25 means a quarter into the third pass. Others stop at
    // either end.
    if (!s.loop) ls.normalizedTime = std::clamp(ls.normalizedTime, 0.0f, 1.0f);
  }
  RunIK();
}

void Animator::RunIK() {
  // Tells after a callback whether this object still exists, before any member is touched again.
  const Ref<Animator> self(this);
  for (size_t l = 0; l < _layers.size(); ++l) {
    // Fetched again for each layer, because a callback on the previous one may have swapped the
    // controller or left fewer layers.
    const RuntimeAnimatorController* c = _controller.Get();
    if (!c || l >= c->layers().size() || !c->layers()[l].ikPass) continue;
    std::vector<Ref<IAnimatorIK>> handlers;
    // Held as references, because one handler may destroy another before its turn.
    for (IAnimatorIK* handler : gameObject()->GetComponents<IAnimatorIK>()) handlers.emplace_back(handler);
    for (const Ref<IAnimatorIK>& handler : handlers) {
      if (IAnimatorIK* h = handler.Get()) h->OnAnimatorIK(static_cast<int>(l));
      // A handler may destroy the animator or swap its controller.
      if (!self || IsDestroying()) return;
    }
  }
}

}  // namespace engine
