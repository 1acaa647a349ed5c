#pragma once
// Base of the on-screen markers: raises MarkerDisposed when its object is destroyed, so that whoever
// keeps a list of markers can drop it.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Scripts::Markers {

class Marker : public engine::Behaviour {
 public:
  ~Marker() override = 0;

  engine::Event<> MarkerDisposed;

  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void HideAndDestroy() = 0;

  void OnDestroy() override {
    OnDestroyed();
    MarkerDisposed.Invoke();
  }

 protected:
  virtual void OnDestroyed() {}
};

inline Marker::~Marker() = default;

}  // namespace Scripts::Markers
