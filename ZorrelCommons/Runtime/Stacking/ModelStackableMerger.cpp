/*
 * Turns the passes of a pile into merges, drops and picks, and brings out merge results later.
 * OnStack is the entry point and tries the three actions in a fixed order, so a pass does at most
 * one of them. They share the list of cells and _cooldownTime, which a drop or a pick sets but a
 * merge does not. TryMerge reserves the matched cell, consumes both items and starts SpawnResult,
 * which runs on across frames after the pass has ended and finally fills a cell.
 */
#include "ZorrelCommons/Runtime/Stacking/ModelStackableMerger.h"

#include <algorithm>
#include <chrono>

#include "Engine/Async/FrameWait.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Time.h"
#include "ZorrelCommons/Runtime/Stacking/MergerCell.h"
#include "ZorrelCommons/Runtime/Stacking/MergerConfiguration.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStack.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackable.h"
#include "ZorrelCommons/Runtime/Stacking/StackableDefinition.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/Helper.h"

namespace ZorrelCommons::Runtime::Stacking {

using engine::Ref;
using engine::Vector3;
using ZorrelCore::Utils::Helper;

namespace {
// Waited before each result of a chain, so a chain of three results ends 0.9 s after the first
// merge.
constexpr std::chrono::milliseconds kResultDelay{300};
}  // namespace

ModelStackableMerger::ModelStackableMerger() {
  Publish("ChannelStack", _channelStack);
  Publish("MergeFx", _mergeFx);
  _channelStack.AddListener(this, &ModelStackableMerger::OnStack);
}

// Builds a new list of the cells that still exist, so a cell added or removed during a caller's
// loop does not disturb that loop.
std::vector<MergerCell*> ModelStackableMerger::Cells() const {
  std::vector<MergerCell*> cells;
  for (const Ref<MergerCell>& cell : _cells)
    if (MergerCell* c = cell.Get()) cells.push_back(c);
  return cells;
}

// Adding a cell twice keeps its first place, and that order decides which cell the searches find
// first.
void ModelStackableMerger::AddCell(MergerCell* cell) {
  const Ref<MergerCell> ref(cell);
  if (std::find(_cells.begin(), _cells.end(), ref) == _cells.end()) _cells.push_back(ref);
}

void ModelStackableMerger::RemoveCell(MergerCell* cell) { std::erase(_cells, Ref<MergerCell>(cell)); }

MergerCell* ModelStackableMerger::CellWith(const StackableDefinition* kind) const {
  for (MergerCell* cell : Cells()) {
    const ModelStackable* item = cell->Content();
    if (item && item->Definition() == kind) return cell;
  }
  return nullptr;
}

MergerCell* ModelStackableMerger::FirstFree() const {
  for (MergerCell* cell : Cells())
    if (cell->IsFree()) return cell;
  return nullptr;
}

Vector3 ModelStackableMerger::MergePosition() const {
  const engine::Transform* point = mergePoint.Get();
  return point ? point->position() : transform()->position();
}

// The cooldown gates all three actions: with a timeout of 2, a drop at 100 s makes passes before
// 102 s do nothing. Without it the next pass could pick the dropped item straight back.
void ModelStackableMerger::OnStack(ModelStack* const& pile) {
  if (!pile || engine::Time::realtimeSinceStartup() < _cooldownTime) return;
  if (TryMerge(*pile) || TryDrop(*pile)) return;
  TryPick(*pile);
}

// Only the item from the cell passes on the vibrate flag, so one merge does not ask for vibration
// twice.
void ModelStackableMerger::Consume(MergerCell& cell, ModelStackable& item, bool vibrate) {
  if (ModelStackable* lying = cell.Pop()) lying->TweenRemove(MergePosition(), vibrate);
  item.TweenRemove(MergePosition(), false);
}

// Collects the formula sources that already lie in a cell and asks the pile for just those, so an
// item taken from the pile has a partner waiting.
bool ModelStackableMerger::TryMerge(ModelStack& pile) {
  const MergerConfiguration* config = configuration.Get();
  if (!config) return false;
  std::vector<Ref<StackableDefinition>> mergeable;
  for (const MergeFormula& formula : config->formulas)
    if (CellWith(formula.source.Get())) mergeable.push_back(formula.source);
  ModelStackable* item = nullptr;
  if (mergeable.empty() || !pile.TryExtractAny(mergeable, item)) return false;
  const StackableDefinition* kind = item->Definition();
  MergerCell* cell = CellWith(kind);
  const MergeFormula* formula = config->FormulaFor(kind);
  // The freed cell waits for the result, so a drop in the meantime cannot leave the result homeless.
  cell->SetReserved(true);
  Consume(*cell, *item, pile.vibrate);
  // The task outlives this call, so it gets Refs and checks them again after the delay.
  SpawnResult(Ref<ModelStackableMerger>(this), formula->result, Ref<MergerCell>(cell), pile.vibrate).Forget();
  return true;
}

// Looks for a free cell before extracting, so no item leaves the pile without a place to go. Only
// kinds that are the source of some formula are accepted.
bool ModelStackableMerger::TryDrop(ModelStack& pile) {
  const MergerConfiguration* config = configuration.Get();
  MergerCell* cell = FirstFree();
  if (!config || !cell) return false;
  std::vector<Ref<StackableDefinition>> sources;
  for (const MergeFormula& formula : config->formulas) sources.push_back(formula.source);
  ModelStackable* item = nullptr;
  if (!pile.TryExtractAny(sources, item)) return false;
  cell->Push(item);
  _cooldownTime = engine::Time::realtimeSinceStartup() + static_cast<double>(timeout);
  return true;
}

bool ModelStackableMerger::TryPick(ModelStack& pile) {
  for (MergerCell* cell : Cells()) {
    const ModelStackable* item = cell->Content();
    // Reach is measured from the pile to this cell, not to the station.
    if (!item || !Helper::WithinRadius(cell->transform()->position(), pile.transform()->position(), pickDistance)) continue;
    // Asked before Pop, so an item the pile cannot take stays in its cell.
    if (!pile.CanAccept(item->Definition())) continue;
    pile.Append(cell->Pop());
    _cooldownTime = engine::Time::realtimeSinceStartup() + static_cast<double>(timeout);
    return true;
  }
  return false;
}

// Each turn of the loop brings out one result. If it matches an item lying in a cell and has a
// formula of its own, both are consumed and the next turn spawns that formula's result; otherwise
// the item goes to a cell and the task ends.
engine::Task<void> ModelStackableMerger::SpawnResult(Ref<ModelStackableMerger> merger, Ref<StackableDefinition> result,
                                                     Ref<MergerCell> reserved, bool vibrate) {
  while (true) {
    co_await engine::Delay(kResultDelay, engine::DelayType::Scaled);
    ModelStackableMerger* self = merger.Get();
    StackableDefinition* kind = result.Get();
    if (!self || !kind) {
      // Frees the cell when no result will come, or it would stay reserved with nothing on its
      // way.
      if (MergerCell* cell = reserved.Get()) cell->SetReserved(false);
      co_return;
    }
    self->_mergeFx.Invoke();
    ModelStackable* item = kind->Spawn();
    if (!item) co_return;
    const engine::Transform* point = self->mergePoint.Get();
    if (!point) point = self->transform();
    item->CachedTransform()->SetPositionAndRotation(point->position(), point->rotation());

    const MergerConfiguration* config = self->configuration.Get();
    const MergeFormula* next = config ? config->FormulaFor(kind) : nullptr;
    MergerCell* like = next ? self->CellWith(kind) : nullptr;
    if (like) {
      self->Consume(*like, *item, vibrate);
      // The reservation stays on the cell of the first merge, however long the chain gets.
      result = next->result;
      continue;
    }
    MergerCell* home = reserved.Get();
    // The reserved cell may have been disabled or destroyed during the delay; the first free one
    // then takes its place.
    if (!home || !home->isActiveAndEnabled()) home = self->FirstFree();
    if (!home) {
      engine::Debug::LogWarning("ModelStackableMerger: no cell for the merge result; it stays at the merge point", self);
      co_return;
    }
    home->Push(item);
    co_return;
  }
}

}  // namespace ZorrelCommons::Runtime::Stacking
