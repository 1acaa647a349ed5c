#pragma once
// A mesh asset as data: its name, its local bounds and the names of its blend shapes (the game
// drives blend-shape weights by index). Geometry is the viewer's business.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Math/Bounds.h"

namespace engine {

class Mesh : public Asset {
 public:
  const Bounds& bounds() const { return _bounds; }
  int blendShapeCount() const { return static_cast<int>(_blendShapes.size()); }
  // -1 when the mesh has no blend shape of that name.
  int GetBlendShapeIndex(std::string_view name) const {
    for (size_t i = 0; i < _blendShapes.size(); ++i)
      if (_blendShapes[i] == name) return static_cast<int>(i);
    return -1;
  }
  const std::string& GetBlendShapeName(int index) const { return _blendShapes.at(static_cast<size_t>(index)); }

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_bounds", _bounds);
    v("_blendShapes", _blendShapes);
  }

 private:
  Bounds _bounds;
  std::vector<std::string> _blendShapes;
};

}  // namespace engine
