/*
 * Paints one frame of a World into a Surface, back to front, without a depth buffer. Draw copies
 * the sizes and the main camera into members, and CollectWorld then turns renderers, unit pointers
 * and labels into projected polygons and texts. The polygons are sorted far to near and filled,
 * and the root canvases follow, with the world labels slipped in before the first overlay. Project
 * and the helpers built on it read _view, so Draw must fill that in before they run.
 */
#include "Engine/Render/FrameDrawer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/Surface.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"

namespace engine {
namespace {
constexpr float kDeg2Rad = 0.017453292f;
// Faces of a box by corner index (bit 0: x max, bit 1: y max, bit 2: z max), each a cycle.
constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
const Vector3 kLight = Vector3(0.35f, 1.0f, -0.55f).normalized();
// World-space labels: a label of font size 36 stands about this many units tall.
constexpr float kLabelUnitsAt36 = 0.8f;

// Alpha is left alone, so shading never changes how transparent a face is.
Color Scaled(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

Color MaterialColor(const Renderer& renderer) {
  const Material* material = renderer.sharedMaterial();
  return material ? material->color() : Color::white;
}

// A skinned renderer carries its own mesh; for others it comes from a MeshFilter on the same
// object. Null is a normal result, and CollectWorld then uses a default box.
const Mesh* MeshOf(const Renderer& renderer) {
  if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) return skinned->sharedMesh();
  if (const MeshFilter* filter = renderer.gameObject()->GetComponent<MeshFilter>()) return filter->sharedMesh();
  return nullptr;
}
}  // namespace

// Screen y grows upwards and surface y downwards, hence the flip. With a 1920x1080 screen and a
// 960x540 surface, (960, 270) becomes (480, 405).
Vector2 FrameDrawer::ScreenToSurface(Vector2 screen, int width, int height) {
  const float sx = static_cast<float>(width) / static_cast<float>(Screen::width());
  const float sy = static_cast<float>(height) / static_cast<float>(Screen::height());
  return {screen.x * sx, static_cast<float>(height) - screen.y * sy};
}

Vector2 FrameDrawer::WorldToSurface(const Camera& camera, const Vector3& world, int width, int height) {
  const Vector3 screen = camera.WorldToScreenPoint(world);
  return ScreenToSurface({screen.x, screen.y}, width, height);
}

Color FrameDrawer::Fogged(const Color& color, float distance) const {
  const float f = RenderSettings::FogFactor(distance);
  if (f >= 1) return color;
  const Color fog = RenderSettings::fogColor();
  return {fog.r + (color.r - fog.r) * f, fog.g + (color.g - fog.g) * f, fog.b + (color.b - fog.b) * f, color.a};
}

// Surface pixels covered by one world unit at this depth. On a 720-pixel surface, orthographicSize
// 5 gives 72, and so does a perspective view at depth 10 with tanHalfFov 0.5. The lower bounds
// keep the divisors above zero.
float FrameDrawer::PixelsPerUnit(float depth) const {
  if (_view.orthographic) return _view.height / (2 * std::max(_view.orthographicSize, 1e-4f));
  return _view.height / (2 * std::max(depth, _view.nearPlane) * _view.tanHalfFov);
}

// Gives surface pixels in out and the largest camera-space depth in farthest, which becomes the
// sort key. Both are valid only when it returns true. To project a single point, callers pass it
// twice, because fewer than two points left after clipping counts as nothing to draw.
bool FrameDrawer::Project(const std::vector<Vector3>& world, std::vector<Vector2>& out, float& farthest) const {
  // Sutherland-Hodgman against the near plane, in camera space (looking down -z).
  std::vector<Vector3> in;
  in.reserve(world.size());
  for (const Vector3& p : world) in.push_back(_view.worldToCamera.MultiplyPoint3x4(p));
  const float nearZ = -_view.nearPlane;
  std::vector<Vector3> clipped;
  clipped.reserve(in.size() + 2);
  for (size_t i = 0; i < in.size(); ++i) {
    const Vector3& a = in[i];
    const Vector3& b = in[(i + 1) % in.size()];
    const bool aIn = a.z <= nearZ, bIn = b.z <= nearZ;
    if (aIn) clipped.push_back(a);
    // An edge that crosses the plane adds the crossing point. With nearZ -0.5, a.z -2 and b.z 1, t
    // is 0.5 and the new z is exactly -0.5. The ends lie on different sides, so b.z - a.z cannot
    // be zero.
    if (aIn != bIn) {
      const float t = (nearZ - a.z) / (b.z - a.z);
      clipped.push_back(a + (b - a) * t);
    }
  }
  if (clipped.size() < 2) return false;
  out.clear();
  farthest = 0;
  for (const Vector3& v : clipped) {
    const Vector4 clip = _view.projection * Vector4(v, 1);
    // Dividing by a w this small would throw the point out to a huge coordinate, so the whole
    // polygon is dropped.
    if (std::abs(clip.w) < 1e-6f) return false;
    // Maps -1..1 to 0..width, and y to height..0 because surface rows run downwards.
    out.push_back({(clip.x / clip.w * 0.5f + 0.5f) * _view.width, (0.5f - clip.y / clip.w * 0.5f) * _view.height});
    farthest = std::max(farthest, -v.z);
  }
  return true;
}

// The sort key is the farthest depth left after clipping, while fog uses the distance from the eye
// to the mean of the unclipped corners. The polygon therefore gets one flat colour.
void FrameDrawer::AddWorldPolygon(const std::vector<Vector3>& world, const Color& color, bool fogged) {
  Poly poly;
  if (!Project(world, poly.points, poly.key)) return;
  if (fogged) {
    Vector3 centre;
    for (const Vector3& p : world) centre = centre + p;
    centre = centre * (1.0f / static_cast<float>(world.size()));
    poly.color = Fogged(color, (centre - _view.position).magnitude());
  } else {
    poly.color = color;
  }
  _polys.push_back(std::move(poly));
}

// min and max are in local space and are transformed corner by corner, so rotated and scaled boxes
// come out right. Corner 5 (bits 0 and 2) is max x, min y, max z.
void FrameDrawer::AddBox(const Matrix4x4& localToWorld, const Vector3& min, const Vector3& max, const Color& color) {
  Vector3 corners[8];
  for (int i = 0; i < 8; ++i)
    corners[i] = localToWorld.MultiplyPoint3x4({(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z});
  const Vector3 centre = localToWorld.MultiplyPoint3x4((min + max) * 0.5f);
  // One sort key for the whole box (its farthest corner), so its faces stay together.
  std::vector<Vector2> ignored;
  float boxKey = 0;
  // This call is made only for the key and to drop a box wholly in front of the near plane. The
  // faces are projected again one by one below.
  if (!Project(std::vector<Vector3>(corners, corners + 8), ignored, boxKey)) return;
  const Color base = Fogged(color, (centre - _view.position).magnitude());
  std::vector<Vector3> face(4);
  for (const auto& f : kFaces) {
    Vector3 faceCentre;
    for (int k = 0; k < 4; ++k) {
      face[static_cast<size_t>(k)] = corners[f[k]];
      faceCentre = faceCentre + corners[f[k]];
    }
    faceCentre = faceCentre * 0.25f;
    // Pointing from the box centre to the face centre gives the outward direction whatever the
    // winding in kFaces, and also under mirrored scales.
    const Vector3 normal = (faceCentre - centre).normalized();
    // An orthographic view sees every face along the same direction; a perspective one needs the
    // line from this face to the eye. Faces turned away are skipped, since nothing else would hide
    // them.
    const Vector3 toEye = _view.orthographic ? _view.forward * -1.0f : _view.position - faceCentre;
    if (Vector3::Dot(normal, toEye) <= 0) continue;
    Poly poly;
    float ignoredKey = 0;
    if (!Project(face, poly.points, ignoredKey)) continue;
    poly.key = boxKey;
    // Brightness runs from 0.55 for faces turned away from the light to 1.0 for those facing it; a
    // dot product of 0.5 gives 0.775.
    poly.color = Scaled(base, 0.55f + 0.45f * std::max(0.0f, Vector3::Dot(normal, kLight)));
    _polys.push_back(std::move(poly));
  }
}

// Each segment becomes its own polygon with one width and one colour, so segments are sorted by
// depth separately. Fewer than two positions draw nothing.
void FrameDrawer::AddLine(const LineRenderer& line, const Color& tint) {
  const int count = line.positionCount();
  if (count < 2) return;
  const Transform* t = line.transform();
  auto point = [&](int i) {
    // The wrap lets the last segment of a loop end at point 0. Four points make four segments when
    // looped and three when open.
    const Vector3 p = line.positions()[static_cast<size_t>(i % count)];
    return line.useWorldSpace() ? p : t->TransformPoint(p);
  };
  const int segments = line.loop() ? count : count - 1;
  for (int i = 0; i < segments; ++i) {
    // The fraction goes by segment index, not by length along the line. With four segments it is
    // 0, 0.25, 0.5 and 0.75.
    const float s = static_cast<float>(i) / static_cast<float>(segments);
    const float width = (line.startWidth() + (line.endWidth() - line.startWidth()) * s) * line.widthMultiplier();
    const Color c = line.startColor() + (line.endColor() - line.startColor()) * s;
    const Vector3 a = point(i), b = point(i + 1);
    // A flat strip on the plane that faces up, so paths on the ground read as paths.
    Vector3 across = Vector3::Cross(b - a, Vector3::up).normalized() * (width * 0.5f);
    // A vertical segment is parallel to up and has no cross product to give it width, so it is
    // widened along world x instead.
    if (across.magnitude() < 1e-5f) across = Vector3::right * (width * 0.5f);
    AddWorldPolygon({a + across, b + across, b - across, a - across}, Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a));
  }
}

// World labels are queued in _texts rather than sorted with the polygons, so boxes never cover
// them.
void FrameDrawer::AddWorldLabel(const TextLabel& label) {
  const std::string text = label.GetParsedText();
  if (text.empty() || label.color().a <= 0) return;
  const Vector3 position = label.transform()->position();
  const Vector3 view = _view.worldToCamera.MultiplyPoint3x4(position);
  if (-view.z < _view.nearPlane) return;
  std::vector<Vector2> pixel;
  float depth = 0;
  if (!Project({position, position}, pixel, depth)) return;
  // Font size 72 at a y scale of 0.5 stands 0.8 units tall; at 72 pixels per unit that rounds to
  // 58 pixels. The absolute value keeps a mirrored label's size positive.
  const float units = label.fontSize() / 36.0f * kLabelUnitsAt36 * std::abs(label.transform()->lossyScale().y);
  _texts.push_back({text, pixel.front(), static_cast<int>(std::lround(units * PixelsPerUnit(depth))), label.color()});
}

// Fills _polys and _texts from active, enabled components only. Lines and sprites have their own
// shapes, and any other renderer is drawn as the box around its mesh.
void FrameDrawer::CollectWorld(World& world) {
  for (Renderer* renderer : world.FindObjectsOfType<Renderer>()) {
    if (!renderer->isActiveAndEnabled()) continue;
    const Color color = MaterialColor(*renderer);
    if (const auto* line = dynamic_cast<const LineRenderer*>(renderer)) {
      AddLine(*line, color);
    } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
      const Transform* t = sprite->transform();
      const Vector3 c = t->position();
      const Vector3 scale = t->lossyScale();
      // The sprite turns about the vertical axis only: its right side follows the camera, but its
      // up stays world up, so it remains upright when the camera tilts.
      const Vector3 right = Vector3::Cross(Vector3::up, _view.forward).normalized() * (0.5f * scale.x);
      const Vector3 up = Vector3::up * (0.5f * scale.y);
      const Color tint = sprite->color();
      AddWorldPolygon({c - right - up, c - right + up, c + right + up, c + right - up},
                      Color(tint.r * color.r, tint.g * color.g, tint.b * color.b, tint.a * color.a));
    } else {
      const Mesh* mesh = MeshOf(*renderer);
      const Bounds bounds = mesh ? mesh->bounds() : Bounds(Vector3(0, 0.5f, 0), Vector3::one);
      AddBox(renderer->transform()->localToWorldMatrix(), bounds.min(), bounds.max(), color);
    }
  }
  // Units: a pointer on the ground along their facing.
  auto facing = [&](const Transform* t, float radius) {
    const Vector3 p = t->position() + Vector3::up * 0.02f;
    Vector3 forward = t->forward();
    forward.y = 0;
    // Something facing straight up or down has no direction on the ground, so it gets no pointer.
    if (forward.magnitude() < 1e-4f) return;
    forward = forward.normalized();
    const Vector3 right = Vector3::Cross(Vector3::up, forward);
    // A triangle starting at the edge of the unit. With radius 0.5 the tip is 1.1 units ahead and
    // the base 0.5 ahead, reaching 0.4 to each side.
    AddWorldPolygon({p + forward * (radius + 0.6f), p + forward * radius + right * (radius * 0.8f), p + forward * radius - right * (radius * 0.8f)},
                    Color(1, 1, 1, 0.85f));
  };
  for (CharacterController* mover : world.FindObjectsOfType<CharacterController>())
    if (mover->isActiveAndEnabled()) facing(mover->transform(), mover->radius());
  for (NavMeshAgent* agent : world.FindObjectsOfType<NavMeshAgent>())
    if (agent->isActiveAndEnabled()) facing(agent->transform(), 0.4f);
  // Labels that belong to a canvas are left out here because DrawGraphic draws them with that
  // canvas.
  for (TextLabel* label : world.FindObjectsOfType<TextLabel>())
    if (label->isActiveAndEnabled() && !label->canvas()) AddWorldLabel(*label);
}

// Overlay corners are in screen pixels and need only scaling and the y flip. Other canvases stand
// in the world and go through the camera.
Vector2 FrameDrawer::CanvasToSurface(const Vector3& point, bool overlay) const {
  if (overlay)
    return {point.x * _surfaceWidth / _screenWidth, _surfaceHeight - point.y * _surfaceHeight / _screenHeight};
  std::vector<Vector2> out;
  float depth = 0;
  // A point that cannot be projected is put far outside the surface.
  if (!Project({point, point}, out, depth)) return {-1e6f, -1e6f};
  return out.front();
}

// Draws one canvas element: a label as text, a filled image as a part of its rectangle, and
// everything else as the full quad. The alpha comes from inheritedAlpha, which replaces the one in
// color().
void FrameDrawer::DrawGraphic(const Graphic& graphic, Surface& target, bool overlay) {
  if (graphic.culled()) return;
  Color color = graphic.color();
  color.a = graphic.inheritedAlpha();
  if (color.a <= 0.001f) return;
  const RectTransform* rect = graphic.rectTransform();
  if (!rect) return;
  const auto corners = rect->GetWorldCorners();  // bottom left, top left, top right, bottom right
  Vector2 q[4];
  for (size_t i = 0; i < 4; ++i) q[i] = CanvasToSurface(corners[i], overlay);

  if (const auto* label = dynamic_cast<const TextLabel*>(&graphic)) {
    if (!_font) return;
    const std::string text = label->GetParsedText();
    if (text.empty()) return;
    const Vector2 centre{(q[0].x + q[2].x) * 0.5f, (q[0].y + q[2].y) * 0.5f};
    const float leftToRight = std::hypot(q[3].x - q[0].x, q[3].y - q[0].y);
    // Surface pixels per canvas unit, measured along the bottom edge so that it also holds for
    // rotated or projected rectangles. A 200-unit label spanning 100 pixels gives 0.5, so font
    // size 36 is drawn at 18. A rectangle without width falls back to the surface to screen ratio.
    const float scale = rect->rect().width > 0 ? leftToRight / rect->rect().width : _surfaceHeight / _screenHeight;
    const int size = static_cast<int>(std::lround(label->fontSize() * scale));
    _font->DrawCentred(target, text, centre, size, color);
    return;
  }
  if (const auto* image = dynamic_cast<const Image*>(&graphic); image && image->type() == Image::Type::Filled) {
    const float f = image->fillAmount();
    if (f <= 0) return;
    auto lerp = [](Vector2 a, Vector2 b, float t) { return Vector2{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; };
    // Origin 1 fills from the right for Horizontal and from the top for Vertical. For a rectangle
    // from x 100 to 300 with f 0.25, the left origin covers 100 to 150 and the right one 250 to
    // 300.
    const bool otherEnd = image->fillOrigin() == 1;
    switch (image->fillMethod()) {
      case Image::FillMethod::Horizontal: {
        const Vector2 part[4] = {otherEnd ? lerp(q[3], q[0], f) : q[0], otherEnd ? lerp(q[2], q[1], f) : q[1],
                                 otherEnd ? q[2] : lerp(q[1], q[2], f), otherEnd ? q[3] : lerp(q[0], q[3], f)};
        target.FillPolygon(part, color);
        return;
      }
      case Image::FillMethod::Vertical: {
        const Vector2 part[4] = {otherEnd ? lerp(q[1], q[0], f) : q[0], otherEnd ? q[1] : lerp(q[0], q[1], f),
                                 otherEnd ? q[2] : lerp(q[3], q[2], f), otherEnd ? lerp(q[2], q[3], f) : q[3]};
        target.FillPolygon(part, color);
        return;
      }
      default: {
        // Radial fills as a pie from the top, in the ellipse the rectangle holds.
        const Vector2 centre = lerp(q[0], q[2], 0.5f);
        // Half-axes of the ellipse, taken from the projected corners so the pie follows a rotated
        // rectangle. Angle 0 is straight up along ay, and positive angles turn towards ax, which
        // is clockwise.
        const Vector2 ax{(q[3].x - q[0].x) * 0.5f, (q[3].y - q[0].y) * 0.5f}, ay{(q[1].x - q[0].x) * 0.5f, (q[1].y - q[0].y) * 0.5f};
        constexpr int kSteps = 32;
        const float sweep = f * 6.2831853f * (image->fillClockwise() ? 1.0f : -1.0f);
        // The polygon is the centre followed by 33 rim points. With f 0.25 clockwise the rim runs
        // from the top to the right-hand side.
        _scratch.assign(1, centre);
        for (int i = 0; i <= kSteps; ++i) {
          const float a = sweep * static_cast<float>(i) / kSteps;
          _scratch.push_back({centre.x + ax.x * std::sin(a) + ay.x * std::cos(a), centre.y + ax.y * std::sin(a) + ay.y * std::cos(a)});
        }
        target.FillPolygon(_scratch, color);
        return;
      }
    }
  }
  target.FillPolygon(q, color);
}

// A parent is drawn before its children, and siblings in child order, so later ones cover earlier
// ones. An inactive object hides its whole subtree. Nested canvases are reached by this walk too,
// which is why Draw starts only from root canvases.
void FrameDrawer::DrawGraphicsUnder(const Transform& node, const Canvas& canvas, Surface& target, bool overlay) {
  const GameObject* object = node.gameObject();
  if (!object->activeInHierarchy()) return;
  for (const Graphic* graphic : object->GetComponents<Graphic>())
    if (graphic->isActiveAndEnabled()) DrawGraphic(*graphic, target, overlay);
  for (int i = 0; i < node.childCount(); ++i) DrawGraphicsUnder(*node.GetChild(i), canvas, target, overlay);
}

void FrameDrawer::DrawCanvas(const Canvas& canvas, Surface& target) {
  const bool overlay = canvas.isOverlay();
  // A canvas in the world needs _view to be projected, and without a camera this frame _view was
  // not filled in. Overlays do not use it.
  if (!overlay && !_hasCamera) return;
  DrawGraphicsUnder(*canvas.transform(), canvas, target, overlay);
}

// The members set here are read by all the steps below, and the lists are emptied first so nothing
// carries over from the previous frame. Without a main camera only the background and the overlay
// canvases are drawn.
void FrameDrawer::Draw(World& world, Surface& target) {
  _surfaceWidth = static_cast<float>(target.width());
  _surfaceHeight = static_cast<float>(target.height());
  _screenWidth = static_cast<float>(Screen::width());
  _screenHeight = static_cast<float>(Screen::height());
  _polys.clear();
  _texts.clear();
  // With fog on, the background takes the fog colour, so distant objects fade into it.
  target.Clear(RenderSettings::fog() ? RenderSettings::fogColor() : kSky);

  const Camera* camera = Camera::main();
  _hasCamera = camera != nullptr;
  if (camera) {
    _view.worldToCamera = camera->worldToCameraMatrix();
    _view.projection = camera->projectionMatrix();
    _view.position = camera->transform()->position();
    _view.forward = camera->transform()->forward();
    // A near plane of zero or less would let points at or behind the eye through the clipping in
    // Project.
    _view.nearPlane = std::max(camera->nearClipPlane(), 1e-3f);
    _view.orthographic = camera->orthographic();
    _view.tanHalfFov = std::tan(camera->fieldOfView() * 0.5f * kDeg2Rad);
    _view.orthographicSize = camera->orthographicSize();
    _view.width = _surfaceWidth;
    _view.height = _surfaceHeight;
    CollectWorld(world);
    // Farthest first, so nearer polygons paint over them. The stable sort keeps polygons with
    // equal keys, such as the faces of one box, in the order they were added.
    std::stable_sort(_polys.begin(), _polys.end(), [](const Poly& a, const Poly& b) { return a.key > b.key; });
    for (const Poly& poly : _polys) target.FillPolygon(poly.points, poly.color);
  }

  // Root canvases: world-space ones first (they sit in the world), then overlays by sorting order,
  // then the order they were enabled.
  std::vector<const Canvas*> roots;
  for (const Canvas* canvas : world.FindObjectsOfType<Canvas>())
    if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) roots.push_back(canvas);
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    if (a->isOverlay() != b->isOverlay()) return !a->isOverlay();
    if (a->sortingLayerID() != b->sortingLayerID()) return a->sortingLayerID() < b->sortingLayerID();
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    return a->renderOrder() < b->renderOrder();
  });
  bool labelsDrawn = false;
  for (const Canvas* canvas : roots) {
    // The first overlay in the sorted list marks the end of the world-space canvases, so the
    // labels go in just before it, and only once.
    if (canvas->isOverlay() && !labelsDrawn) {
      // World labels sit over the world but under the screen's canvases.
      if (_font)
        for (const Text& text : _texts) _font->DrawCentred(target, text.text, text.centre, text.pixelSize, text.color);
      labelsDrawn = true;
    }
    DrawCanvas(*canvas, target);
  }
  // Without any overlay canvas the loop never reached the labels, so they are drawn last.
  if (!labelsDrawn && _font)
    for (const Text& text : _texts) _font->DrawCentred(target, text.text, text.centre, text.pixelSize, text.color);
}

}  // namespace engine
