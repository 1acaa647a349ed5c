#pragma once
// Forward declarations of the renderer's types, so that headers stay light.
namespace engine {
class Surface;
class Font;
class FrameDrawer;
class GameWindow;
}  // namespace engine
