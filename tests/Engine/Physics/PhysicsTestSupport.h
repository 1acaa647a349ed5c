/*
 * Each builder creates a named object, places it, adds one collider and then sizes it through the
 * setters, so a test can build a scene in a few calls. Record attaches a Recorder that turns
 * trigger and collision callbacks into text lines in a log owned by the test. Several recorders
 * may share one log, which then shows the order of events across objects.
 */
#pragma once
// Scene builders and a callback recorder for the physics tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Math/MathTestUtil.h"

namespace engine::physics_test {

inline BoxCollider* MakeBox(const std::string& name, const Vector3& position, const Vector3& size,
                            const Quaternion& rotation = Quaternion::identity) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPositionAndRotation(position, rotation);
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  return box;
}

inline SphereCollider* MakeSphere(const std::string& name, const Vector3& position, float radius) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(position);
  auto* sphere = go->AddComponent<SphereCollider>();
  sphere->SetRadius(radius);
  return sphere;
}

// Direction picks the long axis: 0 is x, 1 is y and 2 is z. Height includes both caps, so radius
// 0.5 and height 3 leave a core 2 long.
inline CapsuleCollider* MakeCapsule(const std::string& name, const Vector3& position, float radius, float height,
                                    int direction = 1) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(position);
  auto* capsule = go->AddComponent<CapsuleCollider>();
  capsule->SetRadius(radius);
  capsule->SetHeight(height);
  capsule->SetDirection(direction);
  return capsule;
}

// Null entries are printed rather than skipped, so a list with holes still compares by position.
inline std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
  std::vector<std::string> out;
  for (Collider* c : colliders) out.push_back(c ? c->name() : "<null>");
  return out;
}

// Writes "<own object> <event> <other object>" lines into a shared log, with the frame number when asked.
class Recorder : public Component {
 public:
  // Not owned: the vector must outlive the recorder. While this is null no lines are written.
  std::vector<std::string>* log = nullptr;
  bool withFrame = false;

  void OnTriggerEnter(Collider* other) override { Write("enter", other); }
  void OnTriggerStay(Collider* other) override { Write("stay", other); }
  void OnTriggerExit(Collider* other) override { Write("exit", other); }
  void OnCollisionEnter(const Collision& collision) override {
    Write("hit", collision.collider.Get());
    // The collision is kept even without a log, for tests that look at its details.
    collisions.push_back(collision);
  }

  std::vector<Collision> collisions;

 private:
  void Write(const char* what, Collider* other) {
    if (!log) return;
    std::string line = name() + " " + what + " " + (other ? other->name() : "<null>");
    // With the frame number a line reads like "3: Ball hit Wall".
    if (withFrame) line = std::to_string(Time::frameCount()) + ": " + line;
    log->push_back(line);
  }
};

inline Recorder* Record(Component* on, std::vector<std::string>& log, bool withFrame = false) {
  auto* r = on->gameObject()->AddComponent<Recorder>();
  r->log = &log;
  r->withFrame = withFrame;
  return r;
}

}  // namespace engine::physics_test
