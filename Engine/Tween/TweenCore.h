#pragma once
// Internals of the tween library: the pooled state of one tween and the drivers that read and write
// its value. Only the Tween module includes this.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Curve.h"
#include "Engine/Tween/Tween.h"

namespace engine::detail {

// Reads and writes one tweened value. Startup reads the start (unless From fixed it); Apply writes
// the value at eased progress t (unclamped: eases may overshoot).
class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  virtual void Startup(bool relative) = 0;
  virtual void Apply(float t) = 0;
  // Distance from start to end for speed-based timing; negative when the kind has none.
  virtual float Distance() const { return -1.0f; }
  virtual void Increment() {}
  // False when the value's type does not fit this kind.
  virtual bool From(const FromValue&, bool /*relative*/) { return false; }
};

// A watched object: the object itself and, for a component, the GameObject that owns it, so that a
// Destroy asked for the owner counts from the moment it was asked.
struct WatchedObject {
  Ref<Object> object;
  Ref<GameObject> owner;
  Ref<Behaviour> behaviour;
  bool set = false;

  void Assign(Object* obj);
  bool Usable() const;
  bool ActiveAndEnabled() const;
};

struct SequenceItem {
  double at = 0;
  uint32_t slot = 0;  // 0 for a callback
  uint32_t generation = 0;
  std::function<void()> callback;
};

struct TweenCore {
  uint32_t slot = 0;
  uint32_t generation = 1;
  bool alive = false;
  bool isSequence = false;
  uint32_t parent = 0;  // slot of the sequence that owns it, 0 at top level

  // settings
  double delay = 0;
  double duration = 0;
  int loops = 1;  // -1 for ever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Unset;
  std::shared_ptr<const AnimationCurve> curve;
  bool relative = false;
  bool speedBased = false;
  bool unscaled = false;
  UpdateType update = UpdateType::Normal;
  WatchedObject target;
  WatchedObject link;
  LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;
  std::string id;

  std::function<void()> onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill;
  std::unique_ptr<TweenDriver> driver;  // none for a sequence

  // sequence
  std::vector<SequenceItem> items;
  double lastPlacement = 0;
  double playhead = -1;  // sequence time last rendered; -1 before the start

  // state
  double time = 0;     // seconds since the start of the delay
  int loop = 0;        // current cycle
  uint32_t epoch = 0;  // bumped by jumps from outside, so that an update interrupted by one stops
  bool startedUp = false;
  bool playFired = false;
  bool paused = false;
  bool reachedEnd = false;

  void Reset();
  double Total() const;  // all cycles, without the delay; infinity for ever
};

}  // namespace engine::detail
