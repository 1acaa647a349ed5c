#pragma once
// FrameDrawer: draws the current world into a Surface from the scene's own data, the way a person
// would see it: the main camera's view of the world, then the screen-overlay canvases on top.
//
//   renderers        a box of the mesh's bounds (MeshFilter's or the skinned mesh's; a unit cube
//                    without one) in the first material's colour, faces shaded by a fixed light and
//                    faded by the world's fog; sprites as camera-facing squares; line renderers as
//                    strips of their width and colours
//   units            objects that move themselves (character controllers, navigation agents) get a
//                    pointer on the ground along their facing
//   labels           world-space text labels at their position, over the geometry
//   canvases         world-space ones projected through the camera; overlay ones in canvas order,
//                    each object's graphics in component order, children over parents: images as
//                    tinted rectangles (filled ones show their fill), labels centred in their rect
//
// The canvas works in Screen pixels; the surface may be any size and is scaled to it. Drawing only
// reads the scene: a run draws the same events with and without frames.
#include <string>
#include <vector>

#include "Engine/Core/Fwd.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Render/Fwd.h"
#include "Engine/Rendering/Fwd.h"
#include "Engine/UI/Fwd.h"

namespace engine {

class FrameDrawer {
 public:
  // The clear colour when fog is off.
  static constexpr Color kSky{0.55f, 0.74f, 0.88f, 1};

  // font may be null: no text is drawn.
  explicit FrameDrawer(Font* font) : _font(font) {}

  void Draw(World& world, Surface& target);

  // Where a world point lands on a surface of that size through the camera (pixels, origin top left);
  // what tests use to look for an object in a frame.
  static Vector2 WorldToSurface(const Camera& camera, const Vector3& world, int width, int height);
  // A canvas (Screen pixel) point on a surface of that size.
  static Vector2 ScreenToSurface(Vector2 screen, int width, int height);

 private:
  struct Poly {
    float key;  // the farthest depth: drawn far to near
    std::vector<Vector2> points;
    Color color;
  };
  struct Text {
    std::string text;
    Vector2 centre;
    int pixelSize;
    Color color;
  };
  struct View {
    Matrix4x4 worldToCamera;
    Matrix4x4 projection;
    Vector3 position;
    Vector3 forward;
    float nearPlane = 0.3f;
    bool orthographic = false;
    float tanHalfFov = 0.577f;
    float orthographicSize = 5;
    float width = 1, height = 1;
  };

  void CollectWorld(World& world);
  void AddBox(const Matrix4x4& localToWorld, const Vector3& min, const Vector3& max, const Color& color);
  // Clips a world-space polygon at the near plane and projects it; false when nothing is left.
  bool Project(const std::vector<Vector3>& world, std::vector<Vector2>& out, float& farthest) const;
  void AddWorldPolygon(const std::vector<Vector3>& world, const Color& color, bool fogged = true);
  void AddLine(const LineRenderer& line, const Color& tint);
  void AddWorldLabel(const TextLabel& label);
  // Pixels per world unit at that depth.
  float PixelsPerUnit(float depth) const;
  void DrawCanvas(const Canvas& canvas, Surface& target);
  void DrawGraphicsUnder(const Transform& node, const Canvas& canvas, Surface& target, bool overlay);
  void DrawGraphic(const Graphic& graphic, Surface& target, bool overlay);
  Vector2 CanvasToSurface(const Vector3& point, bool overlay) const;
  Color Fogged(const Color& color, float distance) const;

  Font* _font;
  View _view;
  bool _hasCamera = false;
  float _surfaceWidth = 1, _surfaceHeight = 1;
  float _screenWidth = 1, _screenHeight = 1;
  std::vector<Poly> _polys;
  std::vector<Text> _texts;
  std::vector<Vector2> _scratch;
};

}  // namespace engine
