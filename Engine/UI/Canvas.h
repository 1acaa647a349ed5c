#pragma once
// Canvas: the root of a tree of UI elements, and how it is placed and sorted.
//
// A root canvas in screen-overlay mode covers the screen: each canvas update sets its RectTransform
// to the screen size divided by scaleFactor, scaled by scaleFactor and centred on the screen, so its
// world units are screen pixels (x right, y up, origin bottom left). ScreenSpaceCamera is treated as
// an overlay. A world-space canvas is placed by its own RectTransform and hit through its worldCamera
// (Camera::main() when unset).
//
// Sorting: overlay canvases are drawn (and hit) by sortingOrder, then renderOrder: root canvases in
// order of sortingOrder, ties by the order they were enabled, later on top. A nested canvas sorts with
// its root unless overrideSorting is set. Within a canvas later siblings and children draw on top.
//
// Canvas updates run in the AfterLate phase each frame: canvas scalers, root rectangles, then layout
// (see LayoutGroup.h). ForceUpdateCanvases runs one at once; the event system refreshes the root
// rectangles before it hit-tests.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Vector2.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
 public:
  RenderMode renderMode() const { return _renderMode; }
  void SetRenderMode(RenderMode mode) { _renderMode = mode; }
  bool isOverlay() const { return rootCanvas()->_renderMode != RenderMode::WorldSpace; }

  // The root's scale factor for nested canvases. Values of 0 or below hide the canvas (scale 0).
  float scaleFactor() const;
  void SetScaleFactor(float factor) { _scaleFactor = factor; }

  // The root's values for a nested canvas that does not override sorting.
  int sortingOrder() const;
  void SetSortingOrder(int order) { _sortingOrder = order; }
  // Higher layers draw on top of lower ones.
  int sortingLayerID() const;
  void SetSortingLayerID(int layer) { _sortingLayerID = layer; }
  bool overrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool value) { _overrideSorting = value; }
  // Among active root canvases; -1 for a canvas that is not a root or not enabled.
  int renderOrder() const;

  int targetDisplay() const { return _targetDisplay; }
  void SetTargetDisplay(int display) { _targetDisplay = display; }
  Camera* worldCamera() const;
  void SetWorldCamera(Camera* camera);
  // The pixel size of the display it renders to (the screen for display 0).
  Vector2 renderingDisplaySize() const;

  bool isRootCanvas() const;
  // This canvas when it is a root; else the outermost enabled canvas above it.
  Canvas* rootCanvas() const;
  // The nearest canvas that sorts itself (a root, or one that overrides sorting).
  Canvas* sortingCanvas() const;
  RectTransform* rectTransform() const;

  static void ForceUpdateCanvases();

  template <class V>
  void Fields(V& v) {
    v("_renderMode", _renderMode);
    v("_scaleFactor", _scaleFactor);
    v("_sortingOrder", _sortingOrder);
    v("_sortingLayerID", _sortingLayerID);
    v("_overrideSorting", _overrideSorting);
    v("_targetDisplay", _targetDisplay);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CanvasRegistry;
  void UpdateRootRect();

  RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
  float _scaleFactor = 1;
  int _sortingOrder = 0;
  int _sortingLayerID = 0;
  bool _overrideSorting = false;
  int _targetDisplay = 0;
  Ref<Camera> _worldCamera;
  uint64_t _enableSequence = 0;
};

// The enabled canvases of a world and the per-frame canvas update.
class CanvasRegistry : public WorldService {
 public:
  explicit CanvasRegistry(World& world);
  ~CanvasRegistry() override;

  // Scalers, then root rectangles (layout runs in its own pass, LayoutGroup.h).
  void UpdateRootRects();
  // Enabled root canvases from the lowest to the highest in drawing order.
  std::vector<Canvas*> RootCanvasesInRenderOrder() const;
  std::vector<Canvas*> canvases() const;

 private:
  friend class Canvas;
  void Add(Canvas* canvas);
  void Remove(Canvas* canvas);

  World& _world;
  int _hook = 0;
  uint64_t _sequence = 0;
  std::vector<Ref<Canvas>> _canvases;
};

}  // namespace engine
