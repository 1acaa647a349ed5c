/*
 * Starts forgotten tasks as roots of the current world's scheduler, and ends them by removing the
 * root, destroying the frame and logging what escaped.
 */
#include "Engine/Async/Task.h"

#include <string>

#include "Engine/Async/AsyncScheduler.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"

namespace engine::detail {

namespace {
// Rethrowing is how the stored exception's type is told apart; the last handler keeps everything
// inside, as the noexcept caller requires.
void LogEscaped(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceledException&) {
    // a cancelled routine ends silently
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Unhandled exception in a forgotten task: ") + e.what());
  } catch (...) {
    Debug::LogError("Unhandled exception in a forgotten task: unknown exception");
  }
}
}  // namespace

std::coroutine_handle<> TaskPromiseBase::FinishRoot(std::coroutine_handle<> h, TaskPromiseBase& p) noexcept {
  // Moved out first, because p lives inside the frame that h.destroy() frees.
  std::exception_ptr error = std::move(p._error);
  p._scheduler->RemoveRoot(p._rootSlot);
  h.destroy();
  if (error) LogEscaped(error);
  // Gives control back to whoever resumed the task.
  return std::noop_coroutine();
}

void StartRoot(std::coroutine_handle<> h, TaskPromiseBase* p) {
  if (!h || !p) {
    Debug::LogError("Forget() was called on an empty Task");
    return;
  }
  World* world = World::CurrentOrNull();
  if (!world) {
    h.destroy();
    throw EngineError("A task was forgotten with no world running: create an engine::World first");
  }
  AsyncScheduler& scheduler = world->Service<AsyncScheduler>();
  if (scheduler.shuttingDown()) {
    h.destroy();
    return;
  }
  p->_scheduler = &scheduler;
  p->_root = true;
  p->_rootSlot = scheduler.AddRoot(h);
  // Must come last: a task that finishes without suspending destroys its own frame in here, so p
  // is no longer usable, and FinishRoot needs the fields set above.
  h.resume();
}

void ThrowEmptyTask() { throw EngineError("Awaited an empty Task (default-made or already awaited)"); }

}  // namespace engine::detail
