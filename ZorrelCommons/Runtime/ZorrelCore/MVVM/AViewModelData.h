#pragma once
// AViewModelData<T>: the base of bindings that show one ObservableData<T> of a model. The binding
// holds no model in code: `property`, set in the editor, names the observable on the nearest model
// (its own object first, then its ancestors, inactive ones included).
//
// At Start it looks the observable up and subscribes OnValue, which at once receives the current
// value and then every change; when destroyed it unsubscribes. Disabling the binding does not
// unsubscribe. Without a model nothing happens and nothing is logged; a model that does not publish
// the name logs its warning at Start and again at destruction, and the binding stays inert.
//
// Subclasses override OnValue; one that overrides Start or OnDestroy calls the base's.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableData.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM {

template <class T>
class AViewModelData : public engine::Behaviour {
 public:
  std::string property;

  template <class V>
  void Fields(V& v) {
    v("property", property);
  }

  // Found once and kept; looked for again only while none has been found (or it was destroyed).
  ModelBehaviour* Model() {
    if (ModelBehaviour* model = _model.Get()) return model;
    ModelBehaviour* found = gameObject()->GetComponentInParent<ModelBehaviour>(true);
    _model = found;
    return found;
  }

  // The bound observable; a failed lookup is retried (and warns again) on the next read.
  ObservableData<T>* Data() {
    if (ObservableData<T>* data = _data.Get()) return data;
    ModelBehaviour* model = Model();
    if (!model) return nullptr;
    _data = ObservableHandle<ObservableData<T>>(model->GetData<T>(property));
    return _data.Get();
  }

  void Start() override {
    if (ObservableData<T>* data = Data()) data->AddListener(this, &AViewModelData::Receive);
  }
  void OnDestroy() override {
    if (ObservableData<T>* data = Data()) data->RemoveListener(this, &AViewModelData::Receive);
  }

 protected:
  AViewModelData() = default;
  virtual void OnValue(T) {}

 private:
  void Receive(const T& value) { OnValue(value); }

  engine::Ref<ModelBehaviour> _model;
  ObservableHandle<ObservableData<T>> _data;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM
