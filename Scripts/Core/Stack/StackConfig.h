#pragma once
// Layout of a slot grid: MaxWidth slots along local x, MaxDepth rows along local z, MaxHeight layers.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"

namespace Scripts::Core::Stack {

class StackConfig {
 public:
  engine::Transform* Point() const { return _point.Get(); }
  const engine::Vector3& Spacing() const { return _spacing; }
  int MaxHeight() const { return _maxHeight; }
  int MaxWidth() const { return _maxWidth; }
  int MaxDepth() const { return _maxDepth; }
  // Zero when any dimension is not positive.
  int Capacity() const {
    if (_maxWidth <= 0 || _maxDepth <= 0 || _maxHeight <= 0) return 0;
    return _maxWidth * _maxDepth * _maxHeight;
  }

  template <class V>
  void Fields(V& v) {
    v("_point", _point);
    v("_spacing", _spacing);
    v("_maxHeight", _maxHeight);
    v("_maxWidth", _maxWidth);
    v("_maxDepth", _maxDepth);
  }

 private:
  engine::Ref<engine::Transform> _point;
  engine::Vector3 _spacing{0.25f, 0.25f, 0.25f};
  int _maxHeight = 5;
  int _maxWidth = 2;
  int _maxDepth = 1;
};

}  // namespace Scripts::Core::Stack
