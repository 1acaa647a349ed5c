#pragma once
// NpcCar: a pooled ambient car that ServiceNpcCarSystem drives along a spline. In the world's set of
// cars while enabled. When made it puts one random visual variant under itself, at zero local
// position and rotation.
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Spline.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableData.h"

namespace ZorrelCommons::Runtime::Cars {

class NpcCar : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  static constexpr float Speed = 10;  // units per second

  std::vector<engine::Ref<engine::GameObject>> visualVariants;

  template <class V>
  void Fields(V& v) {
    v("visualVariants", visualVariants);
  }

  NpcCar();

  NpcCar* Template() const { return _template.Get(); }
  engine::SplineContainer* Path() const { return _path.Get(); }
  float Length() const { return _length; }
  float Progress() const { return _progress; }
  void SetProgress(float progress) { _progress = progress; }
  ZorrelCore::MVVM::ObservableData<bool>& IsRide() { return _isRide; }

  void Init(NpcCar* prototype, engine::SplineContainer* spline);
  // Back to its template's pool.
  void Remove();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<NpcCar> _template;
  engine::Ref<engine::SplineContainer> _path;
  float _length = 0;
  float _progress = 0;
  ZorrelCore::MVVM::ObservableData<bool> _isRide{false};
};

}  // namespace ZorrelCommons::Runtime::Cars
