#pragma once
// Holds the scene's enemy path, so scenes can carry it in one known place.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Spline.h"

namespace Scripts::Splines {

class SceneSplines : public engine::Behaviour {
 public:
  engine::SplineContainer* EnemySpline() const { return _enemySpline.Get(); }

  template <class V>
  void Fields(V& v) {
    v("_enemySpline", _enemySpline);
  }

 private:
  engine::Ref<engine::SplineContainer> _enemySpline;
};

}  // namespace Scripts::Splines
