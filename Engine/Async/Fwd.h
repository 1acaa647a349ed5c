#pragma once
// Forward declarations of the frame-loop task types.
namespace engine {
template <class T = void> class Task;
template <bool Throws> class BasicFrameWait;
using FrameWait = BasicFrameWait<true>;
class AsyncScheduler;
class OperationCanceledException;
enum class DelayType;
}  // namespace engine
