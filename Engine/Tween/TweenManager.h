#pragma once
// TweenManager: the world's pool of tweens and their per-frame pass (see Tween.h for the rules).
// Made on first use; hooks LoopPhase::Tweens for normal tweens and LoopPhase::LateTweens for late
// ones. Each pass visits the top-level tweens in creation order; a tween made during a pass is first
// visited in the next one. Ended tweens go back to the pool at the end of a pass.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/World.h"
#include "Engine/Tween/Tween.h"

namespace engine {

namespace detail {
struct TweenCore;
class TweenDriver;
}  // namespace detail

class TweenManager : public WorldService {
 public:
  explicit TweenManager(World& world);
  ~TweenManager() override;

  // Top-level tweens and sequences still running.
  int activeCount() const;
  // Slots in the pool, used or free.
  int poolSize() const { return static_cast<int>(_cores.size()) - 1; }

 private:
  friend class Tween;
  friend class Sequence;

  static TweenManager* Find(uint32_t serial);
  static TweenManager& Current();

  Tween Create(std::unique_ptr<detail::TweenDriver> driver, float duration, Object* target);
  Sequence CreateSequence();
  detail::TweenCore* Resolve(uint32_t slot, uint32_t generation) const;
  uint32_t SlotOf(const detail::TweenCore& core) const;

  void Pass(UpdateType type);
  void UpdateTopLevel(uint32_t slot, UpdateType type, double scaledDt, double unscaledDt);
  // Moves a tween to `time` (seconds since the start of its delay), writing its value and firing its
  // callbacks. False when the tween was killed or jumped elsewhere meanwhile.
  bool Goto(detail::TweenCore& core, double time);
  bool Render(detail::TweenCore& core, int loop, double local);
  bool RenderSequence(detail::TweenCore& seq, double playhead, bool fireCallbacks);
  float Eased(const detail::TweenCore& core, float linear) const;
  bool Holds(const detail::TweenCore& core) const;  // target and link still allow it to run
  bool Fire(detail::TweenCore& core, const std::function<void()>& fn);

  void Finish(detail::TweenCore& core);  // completes a top-level tween and ends it
  void CompleteNow(detail::TweenCore& core);
  void KillCore(detail::TweenCore& core);
  void Restart(detail::TweenCore& core);
  void Place(detail::TweenCore& seq, double at, Tween child, bool prepend);
  void ReleasePending();
  // Ends every running top-level tween that matches; returns how many.
  int KillWhere(const std::function<bool(const detail::TweenCore&)>& match, bool complete);

  World& _world;
  uint32_t _serial;
  std::vector<std::unique_ptr<detail::TweenCore>> _cores;  // slot 0 unused
  std::vector<uint32_t> _free;
  std::vector<uint32_t> _topLevel;
  std::vector<uint32_t> _pendingRelease;
  int _passDepth = 0;
  bool _shuttingDown = false;
  int _hooks[2] = {0, 0};
};

}  // namespace engine
