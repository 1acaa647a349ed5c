/*
 * Holds tuning values that are filled through Fields and only read by IdlerInventory. The sizes,
 * offset and spacing are used when slots are made, the wiggle values and the height on each sway
 * step.
 */
#pragma once
// The layout of a carried stack (a grid of width x depth slots per layer) and how the hero's stack sways.
#include "Engine/Content/Asset.h"
#include "Engine/Math/Vector3.h"

namespace Scripts::Idler {

class IdlerInventoryConfig : public engine::Asset {
 public:
  const engine::Vector3& Offset() const { return _offset; }
  const engine::Vector3& Spacing() const { return _spacing; }
  int MaxHeight() const { return _maxHeight; }
  int MaxWidth() const { return _maxWidth; }
  int MaxDepth() const { return _maxDepth; }
  bool ApplyWiggle() const { return _applyWiggle; }
  float WiggleSpeed() const { return _wiggleSpeed; }
  float WiggleOffsetMultiplierX() const { return _wiggleOffsetMultiplierX; }
  float WiggleOffsetMultiplierZ() const { return _wiggleOffsetMultiplierZ; }
  float MaxOffsetX() const { return _maxOffsetX; }
  float MaxRootDeltaAngle() const { return _maxRootDeltaAngleY; }

  // The defaults give 5 * 2 * 1 = 10 slots, five layers of two; a size of 0 gives no slots at all.
  int GetCapacity() const { return _maxHeight * _maxWidth * _maxDepth; }

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_offset", _offset);
    v("_spacing", _spacing);
    v("_maxHeight", _maxHeight);
    v("_maxWidth", _maxWidth);
    v("_maxDepth", _maxDepth);
    v("_applyWiggle", _applyWiggle);
    v("_wiggleSpeed", _wiggleSpeed);
    v("_wiggleOffsetMultiplierX", _wiggleOffsetMultiplierX);
    v("_wiggleOffsetMultiplierZ", _wiggleOffsetMultiplierZ);
    v("_maxOffsetX", _maxOffsetX);
    v("_maxRootDeltaAngleY", _maxRootDeltaAngleY);
  }

 private:
  engine::Vector3 _offset{0, 0, 0};
  // x separates columns, y layers and z rows.
  engine::Vector3 _spacing{0.25f, 0.25f, 0.25f};
  int _maxHeight = 5;
  int _maxWidth = 2;
  int _maxDepth = 1;
  bool _applyWiggle = true;
  float _wiggleSpeed = 5;
  float _wiggleOffsetMultiplierX = 0.01f;
  float _wiggleOffsetMultiplierZ = 0.006f;
  // Limits the sideways lean before it is scaled by layer / MaxHeight. With the defaults, a turn
  // of 4 at layer 4 gives 4 * 16 * 0.01 = 0.64, well inside it.
  float _maxOffsetX = 8;
  // The turn is held to this many degrees either way before it enters the lean.
  float _maxRootDeltaAngleY = 4;
};

}  // namespace Scripts::Idler
