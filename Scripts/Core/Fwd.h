#pragma once
// Names of the Scripts/Core types, for headers that need no more than a name.

namespace Scripts::Core {
class ApplicationLifetimeScope;
class Cheats;
class DebugOperations;
class FakeUpgradeMaxValues;
class FpsTracker;
class GameBootstrapper;
class GameSettings;
class HapticSettings;
class MessageData;
class ProgressionTest;
class ZoomPreset;
}  // namespace Scripts::Core

namespace Scripts::Core::Components {
class ChildrenRendererActive;
class DisplayRadius;
class ParticleSystemExtended;
class Timer;
class VisibleStatusCallbacks;
}  // namespace Scripts::Core::Components

namespace Scripts::Core::Enumerations {
enum class MathOperation : int;
enum class RoundType : int;
}  // namespace Scripts::Core::Enumerations


namespace Scripts::Core::Movables {
class CapsuleMovable;
class IMovable;
}  // namespace Scripts::Core::Movables

namespace Scripts::Core::QuestSystem {
class QuestBehaviour;
class QuestLauncher;
class QuestProgression;
class QuestsContainer;
}  // namespace Scripts::Core::QuestSystem

namespace Scripts::Core::Services::AnalyticsService {
class PelmoAnalyticsService;
}  // namespace Scripts::Core::Services::AnalyticsService

namespace Scripts::Core::Services::AnalyticsService::Interfaces {
class IAnalyticsService;
}  // namespace Scripts::Core::Services::AnalyticsService::Interfaces

namespace Scripts::Core::Services::CameraService {
class CameraService;
template <class R> class HandleCallback;
}  // namespace Scripts::Core::Services::CameraService

namespace Scripts::Core::Services::Haptic {
enum class Haptic;
class HapticService;
}  // namespace Scripts::Core::Services::Haptic

namespace Scripts::Core::Services::InputService {
class JoystickInputService;
}  // namespace Scripts::Core::Services::InputService

namespace Scripts::Core::Services::InputService::Interfaces {
class IInputService;
enum class InputBlocker;
}  // namespace Scripts::Core::Services::InputService::Interfaces

namespace Scripts::Core::Stack {
template <class T> class Slot;
template <class T> class Stack;
class StackConfig;
}  // namespace Scripts::Core::Stack
