#pragma once
// ModelBehaviour: the base of the framework's models. A model owns observables and publishes each
// under a property name in its constructor; bindings (AViewModelData, AViewModelChannel) find the
// nearest model above them and look an observable up by the name set in the editor:
//
//   class ModelDoor : public ModelBehaviour {
//    public:
//     ModelDoor() { Publish("IsOpen", _isOpen); Publish("Knocked", _knocked); }
//     ObservableData<bool>& IsOpen() { return _isOpen; }
//    private:
//     ObservableData<bool> _isOpen{false};
//     ObservableChannel<> _knocked;
//   };
//
// Names are case-sensitive. A name published again replaces the earlier entry (a derived model's
// constructor runs last, so it wins). One model per scene object.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableBase.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableChannel.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableData.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM {

class ModelBehaviour : public engine::Behaviour {
 public:
  // The ObservableData<T> published under name. A name that is not published logs a warning with
  // this model as context; one published with another kind or type argument (or read as null) gives
  // null without a message.
  template <class T>
  ObservableData<T>* GetData(std::string_view name) {
    bool published = false;
    ObservableBase* found = Find(name, published);
    if (!published) {
      WarnMissing("Observable<" + ObservableTypeName<T>() + "> ", name);
      return nullptr;
    }
    return dynamic_cast<ObservableData<T>*>(found);
  }

  // The ObservableChannel<T> published under name; GetChannel(name) (T = void) the plain channel.
  template <class T = void>
  ObservableChannel<T>* GetChannel(std::string_view name) {
    bool published = false;
    ObservableBase* found = Find(name, published);
    if (!published) {
      if constexpr (std::is_void_v<T>) WarnMissing("ObservableChannel ", name);
      else WarnMissing("Observable<" + ObservableTypeName<T>() + "> ", name);
      return nullptr;
    }
    return dynamic_cast<ObservableChannel<T>*>(found);
  }

 protected:
  ModelBehaviour() = default;

  // The observable must outlive the model (a member of it, usually).
  void Publish(std::string name, ObservableBase& observable);
  // A property that forwards to an observable held elsewhere: read at each lookup, and may give null.
  void Publish(std::string name, std::function<ObservableBase*()> getter);

 private:
  ObservableBase* Find(std::string_view name, bool& published) const;
  void WarnMissing(const std::string& what, std::string_view name) const;

  std::vector<std::pair<std::string, std::function<ObservableBase*()>>> _properties;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM
