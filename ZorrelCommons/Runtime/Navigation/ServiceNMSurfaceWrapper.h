#pragma once
// The navigation-surface service: builds its surface's mesh when it starts and rebuilds it on
// request (SetDirty), at most once a second: a request made more than a second after the last
// rebuild is served in the next frame, closer ones are merged and served when the second is up.
// Registered under INMSurfaceWrapper while its object lives.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Navigation/NavMeshSurface.h"

namespace ZorrelCommons::Runtime::Navigation {

class INMSurfaceWrapper {
 public:
  virtual ~INMSurfaceWrapper() = default;
  virtual void SetDirty() = 0;
};

class ServiceNMSurfaceWrapper : public engine::Behaviour, public INMSurfaceWrapper {
 public:
  static constexpr float RebuildGap = 1.0f;

  void SetDirty() override { _dirty = true; }
  bool Dirty() const { return _dirty; }

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

 private:
  engine::NavMeshSurface* Surface();

  engine::Ref<engine::NavMeshSurface> _surface;
  float _timeout = 0;
  bool _dirty = false;
};

}  // namespace ZorrelCommons::Runtime::Navigation
