#pragma once
// Layout groups place the active children of their RectTransform (those not ignoring layout).
//
// Every frame in the AfterLate phase (after the canvas update) the world's LayoutSystem computes the
// sizes bottom-up and places children top-down, width first, then height. A group only rewrites its
// children when something it depends on changed since it last placed them (its own size or settings,
// the set of children, their layout sizes, or SetDirty), so a child moved by hand or by a tween keeps
// its place until then. LayoutRebuilder::ForceRebuildLayoutImmediate places everything at once.
//
// Horizontal and vertical groups line children up along their axis from the padding, spacing apart.
// With childControlWidth/Height a child's size on that axis is set from its min/preferred/flexible
// sizes (and any room left over when childForceExpand makes every child flexible); without it the
// child keeps its size and only moves. Children are aligned within the group (and within their cell
// across the axis) by childAlignment. Defaults: no control, no force expand, upper left. Child scale is
// not taken into account.
// Grid groups place children in cells of cellSize, spacing apart, filling rows (startAxis Horizontal)
// or columns from startCorner; the constraint fixes the column or row count, else as many columns fit
// in the width.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/LayoutElement.h"

namespace engine {

class RectTransform;

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }

  template <class V>
  void Fields(V& v) {
    v("left", left);
    v("right", right);
    v("top", top);
    v("bottom", bottom);
  }
};

enum class TextAnchor {
  UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
  MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
  LowerLeft = 6, LowerCenter = 7, LowerRight = 8
};

class LayoutGroup : public Behaviour, public ILayoutElement {
 public:
  const RectOffset& padding() const { return _padding; }
  void SetPadding(const RectOffset& padding) {
    _padding = padding;
    SetDirty();
  }
  TextAnchor childAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAnchor alignment) {
    _childAlignment = alignment;
    SetDirty();
  }
  void SetDirty() { _dirty = true; }
  RectTransform* rectTransform() const;

  // The sizes this group asks of its parent (valid after a layout pass).
  float minWidth() const override { return _totalMin[0]; }
  float preferredWidth() const override { return _totalPreferred[0]; }
  float flexibleWidth() const override { return _totalFlexible[0]; }
  float minHeight() const override { return _totalMin[1]; }
  float preferredHeight() const override { return _totalPreferred[1]; }
  float flexibleHeight() const override { return _totalFlexible[1]; }
  int layoutPriority() const override { return 0; }

  virtual void CalculateLayoutInputHorizontal();
  virtual void CalculateLayoutInputVertical() = 0;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;

  template <class V>
  void Fields(V& v) {
    v("_padding", _padding);
    v("_childAlignment", _childAlignment);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  std::vector<RectTransform*> rectChildren() const;
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float TotalMin(int axis) const { return _totalMin[axis]; }
  float TotalPreferred(int axis) const { return _totalPreferred[axis]; }
  float TotalFlexible(int axis) const { return _totalFlexible[axis]; }
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);

 private:
  friend class LayoutSystem;
  // Places the children on the axis unless nothing they depend on changed.
  void PlaceIfChanged(int axis);

  RectOffset _padding;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
  std::vector<Ref<RectTransform>> _children;  // gathered by CalculateLayoutInputHorizontal
  float _totalMin[2] = {0, 0};
  float _totalPreferred[2] = {0, 0};
  float _totalFlexible[2] = {0, 0};
  bool _dirty = true;
  std::vector<double> _placed[2];
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return _spacing; }
  void SetSpacing(float spacing) {
    _spacing = spacing;
    SetDirty();
  }
  bool childForceExpandWidth() const { return _childForceExpandWidth; }
  bool childForceExpandHeight() const { return _childForceExpandHeight; }
  bool childControlWidth() const { return _childControlWidth; }
  bool childControlHeight() const { return _childControlHeight; }
  void SetChildForceExpandWidth(bool v) {
    _childForceExpandWidth = v;
    SetDirty();
  }
  void SetChildForceExpandHeight(bool v) {
    _childForceExpandHeight = v;
    SetDirty();
  }
  void SetChildControlWidth(bool v) {
    _childControlWidth = v;
    SetDirty();
  }
  void SetChildControlHeight(bool v) {
    _childControlHeight = v;
    SetDirty();
  }

  template <class V>
  void Fields(V& v) {
    LayoutGroup::Fields(v);
    v("_spacing", _spacing);
    v("_childForceExpandWidth", _childForceExpandWidth);
    v("_childForceExpandHeight", _childForceExpandHeight);
    v("_childControlWidth", _childControlWidth);
    v("_childControlHeight", _childControlHeight);
  }

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                     float& flexible) const;
  float _spacing = 0;
  bool _childForceExpandWidth = false;
  bool _childForceExpandHeight = false;
  bool _childControlWidth = false;
  bool _childControlHeight = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Vector2 cellSize() const { return _cellSize; }
  void SetCellSize(Vector2 size) {
    _cellSize = size;
    SetDirty();
  }
  Vector2 spacing() const { return _spacing; }
  void SetSpacing(Vector2 spacing) {
    _spacing = spacing;
    SetDirty();
  }
  Corner startCorner() const { return _startCorner; }
  void SetStartCorner(Corner corner) {
    _startCorner = corner;
    SetDirty();
  }
  Axis startAxis() const { return _startAxis; }
  void SetStartAxis(Axis axis) {
    _startAxis = axis;
    SetDirty();
  }
  Constraint constraint() const { return _constraint; }
  void SetConstraint(Constraint constraint) {
    _constraint = constraint;
    SetDirty();
  }
  // At least 1.
  int constraintCount() const { return _constraintCount; }
  void SetConstraintCount(int count) {
    _constraintCount = count < 1 ? 1 : count;
    SetDirty();
  }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

  template <class V>
  void Fields(V& v) {
    LayoutGroup::Fields(v);
    v("_cellSize", _cellSize);
    v("_spacing", _spacing);
    v("_startCorner", _startCorner);
    v("_startAxis", _startAxis);
    v("_constraint", _constraint);
    v("_constraintCount", _constraintCount);
  }

 private:
  void SetCellsAlongAxis(int axis);
  int FittingColumns() const;
  int FittingRows() const;

  Vector2 _cellSize{100, 100};
  Vector2 _spacing;
  Corner _startCorner = Corner::UpperLeft;
  Axis _startAxis = Axis::Horizontal;
  Constraint _constraint = Constraint::Flexible;
  int _constraintCount = 2;
};

// The per-world layout pass.
class LayoutSystem : public WorldService {
 public:
  explicit LayoutSystem(World& world);
  ~LayoutSystem() override;
  void Rebuild();

 private:
  friend class LayoutGroup;
  World& _world;
  int _hook = 0;
  std::vector<Ref<LayoutGroup>> _groups;
};

class LayoutRebuilder {
 public:
  // Marks every group at or below rect dirty and runs a layout pass now.
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

}  // namespace engine
