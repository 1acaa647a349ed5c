/*
 * Resolves the sizes that layout elements ask for, then sizes and places the children of
 * horizontal, vertical and grid groups. LayoutSystem::Rebuild drives it in four sweeps over the
 * enabled groups: widths computed from the deepest group up, widths placed from the top down, then
 * the same two sweeps for heights. The first sweep also gathers each group's children, and the
 * later ones work from that list. Totals stored by the calculating step are read both by the
 * parent group and by the group's own placing step, so the order of the sweeps matters.
 */
#include "Engine/UI/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Engine/UI/RectTransform.h"

namespace engine {

// ---- LayoutUtility ----

namespace {
// Picks one size from an object's components through get. Highest priority wins, the larger value
// breaks a tie, and a null rect or no value gives 0.
template <class F>
float LayoutProperty(const RectTransform* rect, F&& get) {
  if (!rect) return 0;
  float value = 0;
  int priority = -1000000;
  bool any = false;
  for (const auto& comp : rect->gameObject()->components()) {
    auto* element = dynamic_cast<ILayoutElement*>(comp.get());
    if (!element) continue;
    // Only a Behaviour can be switched off; an element that is not one is counted regardless.
    if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && !b->isActiveAndEnabled()) continue;
    const float v = get(*element);
    // Skipped before the priority is looked at, so an unset size does not block a lower element.
    // With a LayoutElement at priority 1 giving -1 and a layout group at priority 0 giving 150,
    // the result is 150.
    if (v < 0) continue;
    const int p = element->layoutPriority();
    if (!any || p > priority) {
      value = v;
      priority = p;
      any = true;
    } else if (p == priority && v > value) {
      value = v;
    }
  }
  return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); })
                   : LayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  const float pref = axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); })
                               : LayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); });
  // Minimum and preferred may come from different components, so they can disagree: minimum 80
  // with preferred 50 gives 80. The layout code relies on preferred never being below minimum.
  return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); })
                   : LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
  for (LayoutElement* e : rect->gameObject()->GetComponents<LayoutElement>())
    if (e->isActiveAndEnabled() && e->ignoreLayout()) return true;
  return false;
}

// ---- LayoutGroup ----

void LayoutGroup::Awake() { EnsureRectTransform(gameObject()); }

// Registers with the world's LayoutSystem. Dropping any earlier entry for this group first keeps
// it listed once, and dead entries are cleared along the way.
void LayoutGroup::OnEnable() {
  auto& system = World::Current().Service<LayoutSystem>();
  std::erase_if(system._groups, [this](const Ref<LayoutGroup>& g) { return !g.IsAlive() || g.Get() == this; });
  system._groups.emplace_back(this);
  SetDirty();
}

// The world may have no LayoutSystem, in which case there is no list to leave. The children stay
// where they were last placed.
void LayoutGroup::OnDisable() {
  if (auto* system = World::Current().FindService<LayoutSystem>())
    std::erase_if(system->_groups, [this](const Ref<LayoutGroup>& g) { return !g.IsAlive() || g.Get() == this; });
}

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

// Children that can no longer be resolved since the list was gathered are left out, so the result
// can be shorter than _children.
std::vector<RectTransform*> LayoutGroup::rectChildren() const {
  std::vector<RectTransform*> out;
  for (const Ref<RectTransform>& r : _children)
    if (RectTransform* rt = r.Get()) out.push_back(rt);
  return out;
}

// Rebuilds the child list in sibling order. Overrides must call this before they measure anything,
// since rectChildren reads this list for both axes until the next pass.
void LayoutGroup::CalculateLayoutInputHorizontal() {
  _children.clear();
  for (Transform* t : transform()->children()) {
    auto* rt = dynamic_cast<RectTransform*>(t);
    if (!rt || !rt->gameObject()->activeInHierarchy() || LayoutUtility::IgnoresLayout(rt)) continue;
    _children.emplace_back(rt);
  }
}

// Gives 0, 0.5 or 1 for left, centre, right or top, middle, bottom. MiddleRight is 5: 5 % 3 = 2
// gives 1 across, 5 / 3 = 1 gives 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(_childAlignment);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Distance from the left or top edge to the start of the content. With width 300, padding 10 left
// and 20 right, content 200 and centre alignment, the surplus is 70 and the offset 10 + 35 = 45. A
// negative surplus moves centred content out over both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float padding = static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
  const float available = rectTransform()->rect().size()[axis];
  const float surplus = available - (requiredSpaceWithoutPadding + padding);
  return static_cast<float>(axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  _totalMin[axis] = totalMin;
  _totalPreferred[axis] = totalPreferred;
  _totalFlexible[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis]);
}

// The position is an inset from the parent's left or top edge, so on axis 1 larger values lie
// further down.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

// Compares a snapshot of the placement's inputs with the one kept for this axis. Child positions
// are not part of it, which is why moving a child does not trigger a new placement.
void LayoutGroup::PlaceIfChanged(int axis) {
  RectTransform* self = rectTransform();
  if (!self) return;
  std::vector<double> state;
  const Vector2 size = self->rect().size();
  state.push_back(size.x);
  state.push_back(size.y);
  for (RectTransform* c : rectChildren()) {
    // Slot and generation stand for the child's identity, so adding, removing, replacing or
    // reordering children changes the snapshot.
    state.push_back(c->HandleSlot());
    state.push_back(c->HandleGeneration());
    state.push_back(LayoutUtility::GetMinSize(c, axis));
    state.push_back(LayoutUtility::GetPreferredSize(c, axis));
    state.push_back(LayoutUtility::GetFlexibleSize(c, axis));
    state.push_back(c->sizeDelta()[axis]);
  }
  // The flag is left set here, because the other axis still has to see it; Rebuild clears it after
  // both.
  if (!_dirty && state == _placed[axis]) return;
  if (axis == 0) SetLayoutHorizontal();
  else SetLayoutVertical();
  _placed[axis] = std::move(state);
}

// ---- horizontal and vertical ----

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
  // An uncontrolled child counts as rigid at its current size, whatever its layout elements ask
  // for.
  if (!controlSize) {
    min = child->sizeDelta()[axis];
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Raises the weight to at least 1, so each child takes a share of spare room while a larger
  // weight of its own is kept.
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

// Adds children up along the group's own direction and takes the largest across it. With padding
// 10 + 10, spacing 5 and minimums 50 and 70, the total is 20 + 55 + 75 - 5 = 145 along and 70 + 20
// = 90 across.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
  const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
  const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True when the axis runs across the group: height for a horizontal group, width for a vertical
  // one.
  const bool alongOtherAxis = isVertical != (axis == 1);
  const std::vector<RectTransform*> children = rectChildren();
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + _spacing;
      totalPreferred += preferred + _spacing;
      totalFlexible += flexible;
    }
  }
  // The loop adds a gap after each child, so the one after the last is taken off. Without children
  // none was added.
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= _spacing;
    totalPreferred -= _spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Uses the totals CalcAlongAxis stored for the same axis, so that must have run first in the pass.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const float size = rectTransform()->rect().size()[axis];
  const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
  const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
  const float alignmentOnAxis = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical != (axis == 1);
  const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
  const std::vector<RectTransform*> children = rectChildren();
  if (alongOtherAxis) {
    const float innerSize = size - combinedPadding;
    for (RectTransform* child : children) {
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      // Taking the maximum with min keeps the clamp's bounds in order. With size 100, padding 20,
      // minimum 0 and preferred 60, a rigid child gets 60 and a flexible one the inner 80.
      const float most = flexible > 0 ? std::max(min, size) : std::max(min, preferred);
      const float requiredSpace = std::clamp(innerSize, min, most);
      const float startOffset = GetStartOffset(axis, requiredSpace);
      if (controlSize) {
        SetChildAlongAxis(child, axis, startOffset, requiredSpace);
      } else {
        const float offsetInCell = (requiredSpace - child->sizeDelta()[axis]) * alignmentOnAxis;
        SetChildAlongAxis(child, axis, startOffset + offsetInCell);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
  float itemFlexibleMultiplier = 0;
  const float surplus = size - TotalPreferred(axis);
  if (surplus > 0) {
    // Nothing can stretch, so the whole row or column is aligned as a block. The padding is
    // subtracted because GetStartOffset counts it itself.
    if (TotalFlexible(axis) == 0) pos = GetStartOffset(axis, TotalPreferred(axis) - combinedPadding);
    else itemFlexibleMultiplier = surplus / TotalFlexible(axis);
  }
  float minMaxLerp = 0;
  // Between minimum and preferred, each child grows by the same fraction: size 250 with totals 200
  // and 300 gives 0.5. Below the minimum it stays 0 and children overflow. The test avoids
  // dividing by zero when the totals are equal.
  if (TotalMin(axis) != TotalPreferred(axis))
    minMaxLerp = Mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    const float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      // childSize is the cell here; the child keeps its own size and is aligned inside it, while
      // the next child still starts after the full cell.
      const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignmentOnAxis;
      SetChildAlongAxis(child, axis, pos + offsetInCell);
    }
    pos += childSize + _spacing;
  }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}

// ---- grid ----

int GridLayoutGroup::FittingColumns() const {
  const float width = rectTransform()->rect().width;
  const float step = _cellSize.x + _spacing.x;
  // No positive step to divide by, so all children count as fitting.
  if (step <= 0) return std::max(1, static_cast<int>(rectChildren().size()));
  const float room = width - static_cast<float>(padding().horizontal()) + _spacing.x + 0.001f;
  return std::max(1, static_cast<int>(std::floor(room / step)));
}

int GridLayoutGroup::FittingRows() const {
  const float height = rectTransform()->rect().height;
  const float step = _cellSize.y + _spacing.y;
  if (step <= 0) return std::max(1, static_cast<int>(rectChildren().size()));
  const float room = height - static_cast<float>(padding().vertical()) + _spacing.y + 0.001f;
  return std::max(1, static_cast<int>(std::floor(room / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int n = static_cast<int>(rectChildren().size());
  int minColumns, preferredColumns;
  if (_constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = _constraintCount;
  } else if (_constraint == Constraint::FixedRowCount) {
    // Division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns. SetConstraintCount
    // keeps the divisor at 1 or more.
    minColumns = preferredColumns = (n + _constraintCount - 1) / _constraintCount;
  } else {
    minColumns = 1;
    // Aims for a roughly square grid: 10 children prefer 4 columns.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  const float pad = static_cast<float>(padding().horizontal());
  // The -1 flexible size means no value, which LayoutProperty skips.
  SetLayoutInputForAxis(pad + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
                        pad + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int n = static_cast<int>(rectChildren().size());
  int minRows;
  if (_constraint == Constraint::FixedColumnCount) minRows = (n + _constraintCount - 1) / _constraintCount;
  else if (_constraint == Constraint::FixedRowCount) minRows = _constraintCount;
  else minRows = (n + FittingColumns() - 1) / FittingColumns();
  const float space =
      static_cast<float>(padding().vertical()) + (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const std::vector<RectTransform*> children = rectChildren();
  if (axis == 0) {
    // Sizes now; both positions once the height is known.
    for (RectTransform* child : children) {
      // Anchoring to a single point makes the size delta the actual size, so a nested group,
      // placed later in the same sweep, already sees its cell's width.
      child->SetAnchors({0, 1}, {0, 1});
      child->SetSizeDelta(_cellSize);
    }
    return;
  }
  const int n = static_cast<int>(children.size());
  // Also guarantees n is at least 1 for the clamps below, whose upper bound must not fall under 1.
  if (n == 0) return;
  int cellCountX, cellCountY;
  if (_constraint == Constraint::FixedColumnCount) {
    cellCountX = _constraintCount;
    cellCountY = (n + cellCountX - 1) / cellCountX;
  } else if (_constraint == Constraint::FixedRowCount) {
    cellCountY = _constraintCount;
    cellCountX = (n + cellCountY - 1) / cellCountY;
  } else {
    cellCountX = FittingColumns();
    cellCountY = FittingRows();
  }
  // The corner value splits into right (remainder) and lower (quotient): LowerLeft is 2, giving 0
  // and 1.
  const int cornerX = static_cast<int>(_startCorner) % 2;
  const int cornerY = static_cast<int>(_startCorner) / 2;
  // The actual counts cover the cells in use, so a partly filled grid is aligned by its content.
  // Five children at 3 per row, with room for more rows, use 3 by 2.
  int cellsPerMainAxis, actualX, actualY;
  if (_startAxis == Axis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    actualX = std::clamp(cellCountX, 1, n);
    actualY = std::clamp(cellCountY, 1, (n + cellsPerMainAxis - 1) / cellsPerMainAxis);
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, n);
    actualX = std::clamp(cellCountX, 1, (n + cellsPerMainAxis - 1) / cellsPerMainAxis);
  }
  const Vector2 required(static_cast<float>(actualX) * _cellSize.x + static_cast<float>(actualX - 1) * _spacing.x,
                         static_cast<float>(actualY) * _cellSize.y + static_cast<float>(actualY - 1) * _spacing.y);
  const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
  for (int i = 0; i < n; ++i) {
    int posX, posY;
    if (_startAxis == Axis::Horizontal) {
      posX = i % cellsPerMainAxis;
      posY = i / cellsPerMainAxis;
    } else {
      posX = i / cellsPerMainAxis;
      posY = i % cellsPerMainAxis;
    }
    // Mirrors the column for a right-hand start: child 3 at 3 per row is column 0 of row 1 and
    // becomes column 2.
    if (cornerX == 1) posX = actualX - 1 - posX;
    if (cornerY == 1) posY = actualY - 1 - posY;
    RectTransform* child = children[static_cast<size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(posX), _cellSize.x);
    SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(posY), _cellSize.y);
  }
}

// ---- the pass ----

LayoutSystem::LayoutSystem(World& world) : _world(world) {
  _hook = world.AddHook(LoopPhase::AfterLate, [this] { Rebuild(); }, 10);
}

// The hook's callback captures this, so it must not outlive the system.
LayoutSystem::~LayoutSystem() { _world.RemoveHook(_hook); }

void LayoutSystem::Rebuild() {
  std::vector<std::pair<int, LayoutGroup*>> groups;
  for (const Ref<LayoutGroup>& r : _groups) {
    LayoutGroup* g = r.Get();
    if (!g || !g->isActiveAndEnabled() || !g->rectTransform()) continue;
    int depth = 0;
    // Counts all ancestors, not just groups, which is enough to sort a parent group ahead of the
    // groups below it.
    for (Transform* t = g->transform()->parent(); t; t = t->parent()) ++depth;
    groups.emplace_back(depth, g);
  }
  std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Deepest first, so a parent measuring its children finds the totals of nested groups already
  // updated.
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) it->second->CalculateLayoutInputHorizontal();
  // Topmost first, so a nested group has its new width before it places its own children.
  for (auto& entry : groups) entry.second->PlaceIfChanged(0);
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) it->second->CalculateLayoutInputVertical();
  for (auto& entry : groups) entry.second->PlaceIfChanged(1);
  for (auto& entry : groups) entry.second->_dirty = false;
}

// The pass covers every registered group in the current world, not just those under rect; groups
// elsewhere are placed again only if dirty or changed.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (!rect) return;
  for (LayoutGroup* g : rect->gameObject()->GetComponentsInChildren<LayoutGroup>()) g->SetDirty();
  World::Current().Service<LayoutSystem>().Rebuild();
}

}  // namespace engine
