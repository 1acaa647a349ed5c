/*
 * Runs pooled tweens. A pass in each of two loop phases advances the top-level cores; Goto turns a
 * time into a loop and a local time, and Render hands these to the driver or, for a sequence, to
 * RenderSequence, which calls Goto on the children. Handles name a core by slot and generation,
 * and a kill changes the generation so that old handles stop resolving. Callbacks may kill or
 * restart their own tween, so steps that fire them return false once that happens and the caller
 * must stop. Slots are reused only after the outermost pass.
 */
#include "Engine/Tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Tween/TweenCore.h"

namespace engine {

namespace detail {

void WatchedObject::Assign(Object* obj) {
  *this = WatchedObject{};
  // A null object leaves set false, which Usable and ActiveAndEnabled treat as no restriction.
  if (!obj) return;
  set = true;
  object = Ref<Object>(obj);
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    owner = Ref<GameObject>(go);
  } else if (auto* component = dynamic_cast<Component*>(obj)) {
    owner = Ref<GameObject>(component->gameObject());
    behaviour = Ref<Behaviour>(dynamic_cast<Behaviour*>(component));
  }
}

bool WatchedObject::Usable() const {
  if (!set) return true;
  const Object* o = object.Get();
  if (!o || o->IsDestroying()) return false;
  // The test is on the slot, not on Get, so a recorded owner that is gone makes this unusable
  // instead of passing as no owner.
  if (owner.Slot() != 0) {
    const GameObject* go = owner.Get();
    if (!go || go->IsDestroying()) return false;
  }
  return true;
}

bool WatchedObject::ActiveAndEnabled() const {
  // The behaviour is asked first because it can be disabled by itself while its game object stays
  // active.
  if (behaviour.Slot() != 0) {
    const Behaviour* b = behaviour.Get();
    return b && b->isActiveAndEnabled();
  }
  if (owner.Slot() != 0) {
    const GameObject* go = owner.Get();
    return go && go->activeInHierarchy();
  }
  return true;
}

// Slot and generation survive the wipe: the slot is the core's index in the pool, and a generation
// that started over could match an old handle again.
void TweenCore::Reset() {
  uint32_t keepSlot = slot;
  uint32_t keepGeneration = generation;
  *this = TweenCore{};
  slot = keepSlot;
  generation = keepGeneration;
}

// Leaves out the delay: a duration of 2 with 3 loops gives 6. Infinity for endless tweens means
// that no elapsed time reaches the end.
double TweenCore::Total() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return duration * loops;
}

}  // namespace detail

namespace {

using detail::TweenCore;

// Skips 0 on wrap-around, since Find takes 0 as no manager.
uint32_t NextSerial() {
  static uint32_t next = 0;
  if (++next == 0) next = 1;
  return next;
}

// Remembers who a tween was when a callback started, to tell afterwards whether it was killed,
// recycled or jumped elsewhere meanwhile.
struct Guard {
  explicit Guard(const TweenCore& c) : core(c), generation(c.generation), epoch(c.epoch) {}
  // Being alive is not enough: the generation shows a kill, and the epoch shows a Restart or
  // CompleteNow, which keep the generation.
  bool Ok() const { return core.alive && core.generation == generation && core.epoch == epoch; }
  const TweenCore& core;
  uint32_t generation;
  uint32_t epoch;
};

}  // namespace

TweenManager::TweenManager(World& world) : _world(world), _serial(NextSerial()) {
  // Fills slot 0 with a dummy, so 0 can mean no parent, and a callback instead of a tween in a
  // sequence item.
  _cores.push_back(std::make_unique<TweenCore>());
  _hooks[0] = world.AddHook(LoopPhase::Tweens, [this] { Pass(UpdateType::Normal); });
  _hooks[1] = world.AddHook(LoopPhase::LateTweens, [this] { Pass(UpdateType::Late); });
}

TweenManager::~TweenManager() {
  _world.RemoveHook(_hooks[0]);
  _world.RemoveHook(_hooks[1]);
  // Handles must stop finding this manager before the callbacks' captures are destroyed.
  _serial = 0;
  _shuttingDown = true;
  // Destroying the cores may run destructors of captured objects. The pool is already empty by
  // then, so Resolve finds nothing, and Create returns an empty handle.
  auto cores = std::move(_cores);
  cores.clear();
}

// The serial must match too, so a handle kept from one world finds nothing while another is
// current.
TweenManager* TweenManager::Find(uint32_t serial) {
  World* world = World::CurrentOrNull();
  if (!world || serial == 0) return nullptr;
  TweenManager* m = world->FindService<TweenManager>();
  return m && m->_serial == serial ? m : nullptr;
}

TweenManager& TweenManager::Current() { return World::Current().Service<TweenManager>(); }

int TweenManager::activeCount() const {
  int n = 0;
  for (uint32_t slot : _topLevel) {
    // The list keeps ended tweens and those moved into a sequence until ReleasePending, so both
    // are filtered out here.
    const TweenCore& c = *_cores[slot];
    if (c.alive && c.parent == 0) ++n;
  }
  return n;
}

TweenCore* TweenManager::Resolve(uint32_t slot, uint32_t generation) const {
  if (slot == 0 || slot >= _cores.size()) return nullptr;
  TweenCore* c = _cores[slot].get();
  return c->alive && c->generation == generation ? c : nullptr;
}

Tween TweenManager::Create(std::unique_ptr<detail::TweenDriver> driver, float duration, Object* target) {
  if (_shuttingDown) return Tween{};
  uint32_t slot;
  if (!_free.empty()) {
    slot = _free.back();
    _free.pop_back();
  } else {
    slot = static_cast<uint32_t>(_cores.size());
    _cores.push_back(std::make_unique<TweenCore>());
    _cores.back()->slot = slot;
  }
  TweenCore& c = *_cores[slot];
  c.alive = true;
  c.driver = std::move(driver);
  // Having no driver is what marks a core as a sequence.
  c.isSequence = c.driver == nullptr;
  // NaN, infinite, zero and negative durations all become 0, which Goto treats as finished as soon
  // as the delay is over.
  c.duration = std::isfinite(duration) && duration > 0 ? duration : 0.0;
  c.target.Assign(target);
  _topLevel.push_back(slot);
  return Tween(_serial, slot, c.generation);
}

Sequence TweenManager::CreateSequence() {
  Tween t = Create(nullptr, 0, nullptr);
  return Sequence(t._manager, t._slot, t._generation);
}

// ---- the pass ----------------------------------------------------------------------------------

void TweenManager::Pass(UpdateType type) {
  const TimeState& time = _world.time();
  const double scaled = time.deltaTime;
  const double unscaled = time.unscaledDeltaTime;
  // A callback may lead to a nested pass. Only the outermost one releases, as erasing from
  // _topLevel earlier would shift the entries an outer loop is still indexing.
  ++_passDepth;
  // The count is fixed first, so tweens added by callbacks wait for the next pass. Indexing is
  // used because such additions may reallocate the vector.
  const size_t count = _topLevel.size();
  for (size_t i = 0; i < count; ++i) UpdateTopLevel(_topLevel[i], type, scaled, unscaled);
  --_passDepth;
  if (_passDepth == 0) ReleasePending();
}

void TweenManager::ReleasePending() {
  // Slots must leave this list before they are reused: Create appends them again, and a slot
  // listed twice would advance twice per pass.
  std::erase_if(_topLevel, [this](uint32_t slot) {
    const TweenCore& c = *_cores[slot];
    return !c.alive || c.parent != 0;
  });
  for (uint32_t slot : _pendingRelease) {
    _cores[slot]->Reset();
    _free.push_back(slot);
  }
  _pendingRelease.clear();
}

void TweenManager::UpdateTopLevel(uint32_t slot, UpdateType type, double scaledDt, double unscaledDt) {
  TweenCore& c = *_cores[slot];
  if (!c.alive || c.parent != 0 || c.update != type) return;
  // Checked before paused, so a paused tween still ends when its target is gone.
  if (!Holds(c)) {
    KillCore(c);
    return;
  }
  if (c.paused) return;
  const double dt = c.unscaled ? unscaledDt : scaledDt;
  // With a time scale of 0 nothing happens, not even onPlay. The negated test also rejects NaN.
  if (!(dt > 0)) return;
  // onPlay fires on the first frame that advances, before the delay has run out.
  if (!c.playFired) {
    c.playFired = true;
    if (!Fire(c, c.onPlay)) return;
  }
  if (!Goto(c, c.time + dt)) return;
  if (c.reachedEnd && c.loops >= 0) Finish(c);
}

bool TweenManager::Holds(const TweenCore& c) const {
  if (!c.target.Usable()) return false;
  if (!c.link.set) return true;
  if (!c.link.Usable()) return false;
  // An inactive link matters only for KillOnDisable; a destroyed one has already failed above.
  return c.linkBehaviour != LinkBehaviour::KillOnDisable || c.link.ActiveAndEnabled();
}

// An empty callback counts as success. False means the tween was killed or jumped, so the caller
// must return without touching it further.
bool TweenManager::Fire(TweenCore& c, const std::function<void()>& fn) {
  if (!fn) return true;
  Guard guard(c);
  std::function<void()> call = fn;  // the callback may replace itself
  call();
  return guard.Ok();
}

float TweenManager::Eased(const TweenCore& c, float linear) const {
  // A curve overrides the ease. With neither set, sequences run linearly and other tweens use the
  // default ease.
  if (c.curve) return c.curve->Evaluate(linear);
  Ease ease = c.ease;
  if (ease == Ease::Unset) ease = c.isSequence ? Ease::Linear : Easing::Default;
  return Easing::Evaluate(ease, linear);
}

bool TweenManager::Goto(TweenCore& c, double time) {
  Guard guard(c);
  const double previous = c.time;
  // Stored before any callback runs, so a Restart from inside one keeps its time of 0.
  c.time = time;
  const double inner = time - c.delay;
  if (inner < 0) {
    // Moved back before its start (a sequence rewinding): show the start value again.
    if (c.startedUp && previous - c.delay >= 0) {
      c.loop = 0;
      c.reachedEnd = false;
      return Render(c, 0, 0);
    }
    return true;
  }
  if (!c.startedUp) {
    c.startedUp = true;
    if (c.driver) {
      c.driver->Startup(c.relative);
      // The duration holds a speed until now: distance 10 at speed 5 becomes 2 seconds. A negative
      // distance leaves it as seconds. Children are excluded because Place has already counted
      // their length into the sequence.
      if (c.speedBased && c.parent == 0) {
        const float distance = c.driver->Distance();
        const double speed = c.duration;
        if (distance >= 0) c.duration = speed > 0 ? distance / speed : 0.0;
      }
    }
    // Fires once per tween, as Restart does not clear startedUp.
    if (!Fire(c, c.onStart)) return false;
  }

  // Read only after startup, which may have changed the duration.
  const double total = c.Total();
  int loop;
  double local;
  if (c.duration <= 0) {
    // With no duration, a finite tween jumps to its last loop while an endless one stays in its
    // current loop and never reaches the end.
    loop = c.loops < 0 ? c.loop : c.loops - 1;
    local = 0;
  } else if (inner >= total) {
    // The end belongs to the last loop, not to the start of another: duration 2 with 3 loops at 6
    // seconds gives loop 2, local 2.
    loop = c.loops - 1;
    local = c.duration;
  } else {
    // With delay 1 and duration 2, time 4.5 gives inner 3.5, so loop 1 and local 1.5. The cap
    // keeps the cast to int in range for endless tweens with tiny durations.
    const double k = std::min(std::floor(inner / c.duration), static_cast<double>(std::numeric_limits<int>::max() - 1));
    loop = static_cast<int>(k);
    local = inner - k * c.duration;
  }

  // A long step closes each loop it skips at its end value and fires onStepComplete for it. With
  // duration 1, going from loop 0 to 2.5 seconds closes loops 0 and 1, then shows loop 2 at 0.5.
  while (c.loop < loop) {
    if (!Render(c, c.loop, c.duration)) return false;
    if (!Fire(c, c.onStepComplete)) return false;
    if (c.loopType == LoopType::Incremental && c.driver) c.driver->Increment();
    ++c.loop;
    // A replayed sequence rewinds its tweens (last first) before they play again.
    if (c.isSequence && c.loopType != LoopType::Yoyo && !RenderSequence(c, -1, false)) return false;
  }
  if (c.loop > loop) c.loop = loop;
  if (!Render(c, loop, local)) return false;
  if (!Fire(c, c.onUpdate)) return false;

  const bool atEnd = c.loops >= 0 && inner >= total;
  // reachedEnd keeps the last step from being reported again while the tween stays at its end.
  if (atEnd && !c.reachedEnd) {
    c.reachedEnd = true;
    if (!Fire(c, c.onStepComplete)) return false;
    // Children complete here because Finish is reached only by top-level tweens.
    if (c.parent != 0 && !Fire(c, c.onComplete)) return false;
  } else if (!atEnd) {
    c.reachedEnd = false;
  }
  return guard.Ok();
}

bool TweenManager::Render(TweenCore& c, int loop, double local) {
  // Yoyo plays odd loops backwards: in loop 1 of a 4 second sequence, local 1 puts the playhead at
  // 3.
  const bool backward = c.loopType == LoopType::Yoyo && loop % 2 == 1;
  if (c.isSequence) {
    // A linear timeline keeps the playhead in exact seconds, so placements land on their times.
    double head = backward ? c.duration - local : local;
    if (c.curve || (c.ease != Ease::Unset && c.ease != Ease::Linear))
      head = c.duration > 0 ? static_cast<double>(Eased(c, static_cast<float>(head / c.duration))) * c.duration : 0.0;
    return RenderSequence(c, head, true);
  }
  // Without a duration the tween shows its end value, or its start value if the last loop runs
  // backwards.
  float linear = c.duration > 0 ? static_cast<float>(local / c.duration) : 1.0f;
  if (backward) linear = 1.0f - linear;
  if (c.driver) c.driver->Apply(Eased(c, linear));
  return true;
}

bool TweenManager::RenderSequence(TweenCore& seq, double playhead, bool fireCallbacks) {
  const double previous = seq.playhead;
  seq.playhead = playhead;
  // A playhead of -1 lies before every item placed at 0 or later, which is how a sequence is
  // rewound completely.
  if (playhead == previous) return true;
  const bool forward = playhead > previous;
  Guard guard(seq);
  const size_t count = seq.items.size();
  for (size_t k = 0; k < count; ++k) {
    // Going back visits the last item first, so where tweens drive the same value the earliest one
    // has the final say.
    const size_t i = forward ? k : count - 1 - k;
    const double at = seq.items[i].at;
    if (seq.items[i].slot == 0) {
      // The interval includes the new playhead but not the old one. Moving 1 to 2 to 3 fires a
      // callback at 2 once, and turning round at exactly 2 does not fire it again.
      const bool crossed = forward ? (previous < at && at <= playhead) : (playhead <= at && at < previous);
      if (fireCallbacks && crossed && seq.items[i].callback) {
        std::function<void()> call = seq.items[i].callback;
        call();
        if (!guard.Ok()) return false;
      }
      continue;
    }
    TweenCore* child = Resolve(seq.items[i].slot, seq.items[i].generation);
    // A child killed by itself is skipped, and its stretch of the timeline stays as a gap.
    if (!child) continue;
    const double local = playhead - at;
    const double previousLocal = previous - at;
    const double span = child->delay + child->Total();
    // Children that lie wholly ahead or wholly behind both before and after the move are left
    // alone.
    if (local < 0 && previousLocal < 0) continue;
    if (local >= span && previousLocal >= span) continue;
    if (!Holds(*child)) {
      KillCore(*child);
      if (!guard.Ok()) return false;
      continue;
    }
    // A child at 2 with span 1 still gets its end when the playhead jumps from 1.5 to 4: local 2
    // is cut to 1. A negative local makes Goto show the start value.
    Goto(*child, std::min(local, span));
    if (!guard.Ok()) return false;
  }
  return true;
}

// ---- ends and jumps ----------------------------------------------------------------------------

void TweenManager::Finish(TweenCore& c) {
  // If onComplete restarts the tween, Fire returns false and the tween lives on.
  if (!Fire(c, c.onComplete)) return;
  KillCore(c);
}

void TweenManager::CompleteNow(TweenCore& c) {
  if (!c.alive || c.parent != 0) return;
  if (!Holds(c)) {
    KillCore(c);
    return;
  }
  // Makes a Goto of this tween that is still running further up the stack stop when control
  // returns to it.
  ++c.epoch;
  if (c.loops < 0) c.loops = c.loop + 1;  // an endless tween ends with the cycle it is in
  c.paused = false;
  Guard guard(c);
  if (!Goto(c, c.delay + c.Total())) return;
  if (!guard.Ok()) return;
  Finish(c);
}

void TweenManager::KillCore(TweenCore& c) {
  if (!c.alive) return;
  // Cleared before any callback, so a kill from within onKill returns at once. The core itself is
  // not reset until ReleasePending, so references held by callers keep pointing at this tween.
  c.alive = false;
  if (++c.generation == 0) c.generation = 1;
  _pendingRelease.push_back(c.slot);
  for (const auto& item : c.items)
    if (TweenCore* child = Resolve(item.slot, item.generation)) KillCore(*child);
  // Moved out so that it runs once, after the children have been killed.
  std::function<void()> onKill = std::move(c.onKill);
  c.onKill = nullptr;
  if (onKill) onKill();
}

int TweenManager::KillWhere(const std::function<bool(const TweenCore&)>& match, bool complete) {
  int killed = 0;
  const size_t count = _topLevel.size();  // tweens made by the callbacks below are not visited
  for (size_t i = 0; i < count; ++i) {
    TweenCore& c = *_cores[_topLevel[i]];
    if (!c.alive || c.parent != 0 || !match(c)) continue;
    if (complete) CompleteNow(c);
    // Does nothing if CompleteNow already ended the tween, but ends one that its own onComplete
    // restarted.
    KillCore(c);
    ++killed;
  }
  return killed;
}

void TweenManager::Restart(TweenCore& c) {
  if (!c.alive || c.parent != 0) return;
  ++c.epoch;
  // A tween still in its delay has shown no value, so there is nothing to rewind.
  if (c.startedUp) {
    c.loop = 0;
    c.reachedEnd = false;
    if (c.isSequence)
      RenderSequence(c, -1, false);
    else
      Render(c, 0, 0);
  }
  // Rewinding a sequence can fire callbacks of its children, and these may kill it.
  if (!c.alive) return;
  c.time = 0;
  c.loop = 0;
  c.reachedEnd = false;
  c.paused = false;
  // Lets onPlay fire again; the delay is also waited out again, as time is back at 0.
  c.playFired = false;
}

void TweenManager::Place(TweenCore& seq, double at, Tween child, bool prepend) {
  TweenCore* c = child._manager == _serial ? Resolve(child._slot, child._generation) : nullptr;
  if (!c) {
    Debug::LogError("Sequence: the tween to add has ended or belongs to another world");
    return;
  }
  if (c == &seq) {
    Debug::LogError("Sequence: a sequence cannot contain itself");
    return;
  }
  // The length must not change once the sequence has started, or once a parent has counted it.
  if (seq.parent != 0 || seq.startedUp || seq.time > 0) {
    Debug::LogError("Sequence: tweens can only be added to a top-level sequence that has not started");
    return;
  }
  if (c->parent != 0) {
    Debug::LogError("Sequence: the tween is already in a sequence");
    return;
  }
  if (c->startedUp || c->time > 0) {
    Debug::LogError("Sequence: the tween has already started");
    return;
  }
  if (c->loops < 0) {
    Debug::LogWarning("Sequence: an endless tween placed in a sequence plays one cycle");
    c->loops = 1;
  }
  if (c->speedBased) {
    Debug::LogWarning("Sequence: a speed-based tween placed in a sequence takes its duration as seconds");
    c->speedBased = false;
  }
  const double span = c->delay + c->Total();
  // From here on the passes skip the child, and only the sequence moves it.
  c->parent = seq.slot;
  detail::SequenceItem item{at, c->slot, c->generation, {}};
  if (prepend) {
    // Makes room at the front: items at 0 and 2 in a 3 second sequence move to 1 and 3 when a 1
    // second tween is prepended, for a length of 4.
    for (auto& existing : seq.items) existing.at += span;
    seq.duration += span;
    item.at = 0;
    seq.items.insert(seq.items.begin(), std::move(item));
  } else {
    seq.items.push_back(std::move(item));
  }
  seq.lastPlacement = prepend ? 0 : at;
  // Grows only when the child sticks out: at 5 with span 1, a length of 3 becomes 6.
  seq.duration = std::max(seq.duration, (prepend ? 0 : at) + span);
}

}  // namespace engine
