#pragma once
// SpringJoint: pulls the anchor on its own body towards the connected anchor (on connectedBody, in
// its local space, or a world point when there is none) with force spring * stretch + damper *
// closing speed; the rest length is zero. Applied each fixed step before the bodies move. It adds a
// Rigidbody to its object when it wakes without one.
#include "Engine/Core/Component.h"
#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Fwd.h"
#include "Engine/Physics/Rigidbody.h"

namespace engine {

class SpringJoint : public Component {
 public:
  Rigidbody* connectedBody() const { return _connectedBody.Get(); }
  void SetConnectedBody(Rigidbody* body) { _connectedBody = Ref<Rigidbody>(body); }
  float spring() const { return _spring; }
  void SetSpring(float value) { _spring = value < 0 ? 0 : value; }
  float damper() const { return _damper; }
  void SetDamper(float value) { _damper = value < 0 ? 0 : value; }
  // In the joint's own local space.
  const Vector3& anchor() const { return _anchor; }
  void SetAnchor(const Vector3& a) { _anchor = a; }
  const Vector3& connectedAnchor() const { return _connectedAnchor; }
  void SetConnectedAnchor(const Vector3& a) { _connectedAnchor = a; }

  template <class V>
  void Fields(V& v) {
    v("connectedBody", _connectedBody);
    v("spring", _spring);
    v("damper", _damper);
    v("anchor", _anchor);
    v("connectedAnchor", _connectedAnchor);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<Rigidbody> _connectedBody;
  float _spring = 10.0f;
  float _damper = 0.2f;
  Vector3 _anchor;
  Vector3 _connectedAnchor;
};

}  // namespace engine
