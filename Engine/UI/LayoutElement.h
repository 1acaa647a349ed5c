#pragma once
// Layout sizes. A layout group asks each child for its minimum, preferred and flexible size per axis:
// among the child's active ILayoutElement components (its LayoutElement, its own layout group) the
// highest layoutPriority that gives a value (>= 0) wins, the largest value on a tie; none gives 0.
// The preferred size is at least the minimum. A LayoutElement with ignoreLayout takes its object out
// of its parent's layout. Graphics report no sizes of their own.
#include "Engine/Core/Component.h"

namespace engine {

class RectTransform;

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float minWidth() const = 0;
  virtual float preferredWidth() const = 0;
  virtual float flexibleWidth() const = 0;
  virtual float minHeight() const = 0;
  virtual float preferredHeight() const = 0;
  virtual float flexibleHeight() const = 0;
  virtual int layoutPriority() const = 0;
};

class LayoutElement : public Behaviour, public ILayoutElement {
 public:
  bool ignoreLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool value) { _ignoreLayout = value; }
  // -1 leaves a size to the other elements.
  float minWidth() const override { return _minWidth; }
  float preferredWidth() const override { return _preferredWidth; }
  float flexibleWidth() const override { return _flexibleWidth; }
  float minHeight() const override { return _minHeight; }
  float preferredHeight() const override { return _preferredHeight; }
  float flexibleHeight() const override { return _flexibleHeight; }
  int layoutPriority() const override { return _layoutPriority; }
  void SetMinWidth(float v) { _minWidth = v; }
  void SetPreferredWidth(float v) { _preferredWidth = v; }
  void SetFlexibleWidth(float v) { _flexibleWidth = v; }
  void SetMinHeight(float v) { _minHeight = v; }
  void SetPreferredHeight(float v) { _preferredHeight = v; }
  void SetFlexibleHeight(float v) { _flexibleHeight = v; }
  void SetLayoutPriority(int v) { _layoutPriority = v; }

  template <class V>
  void Fields(V& v) {
    v("_ignoreLayout", _ignoreLayout);
    v("_minWidth", _minWidth);
    v("_minHeight", _minHeight);
    v("_preferredWidth", _preferredWidth);
    v("_preferredHeight", _preferredHeight);
    v("_flexibleWidth", _flexibleWidth);
    v("_flexibleHeight", _flexibleHeight);
    v("_layoutPriority", _layoutPriority);
  }

 private:
  bool _ignoreLayout = false;
  float _minWidth = -1;
  float _minHeight = -1;
  float _preferredWidth = -1;
  float _preferredHeight = -1;
  float _flexibleWidth = -1;
  float _flexibleHeight = -1;
  int _layoutPriority = 1;
};

class LayoutUtility {
 public:
  // axis 0 is the width, 1 the height.
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  // True when an enabled LayoutElement on the object asks to be left out.
  static bool IgnoresLayout(const RectTransform* rect);
};

}  // namespace engine
