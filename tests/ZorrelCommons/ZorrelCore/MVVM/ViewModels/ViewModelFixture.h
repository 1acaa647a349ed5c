#pragma once
// A model publishing one observable of every kind the ready-made bindings take, and a fixture that
// puts bindings under it and runs frames of a binary-exact length (so tween ends land on a frame).
#include <gtest/gtest.h>

#include <string>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Core.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Sprite.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::vmtest {

class SampleModel : public ModelBehaviour {
 public:
  SampleModel() {
    Publish("Flag", flag);
    Publish("Float", number);
    Publish("Int", count);
    Publish("Color", color);
    Publish("Text", text);
    Publish("Sprite", sprite);
    Publish("Mesh", mesh);
    Publish("Material", material);
    Publish("Target", target);
    Publish("Event", event);
  }
  ObservableData<bool> flag{false};
  ObservableData<float> number{0};
  ObservableData<int> count{0};
  ObservableData<engine::Color> color{engine::Color::white};
  ObservableData<std::string> text;
  ObservableData<engine::Ref<engine::Sprite>> sprite;
  ObservableData<engine::Ref<engine::Mesh>> mesh;
  ObservableData<engine::Ref<engine::Material>> material;
  ObservableData<engine::Ref<engine::Transform>> target;
  ObservableChannel<> event;
};

class ViewModelTest : public ::testing::Test {
 protected:
  static constexpr float Dt = 0.0625f;

  ViewModelTest() {
    root = engine::GameObject::Create("model");
    model = root->AddComponent<SampleModel>();
  }

  // A binding on `on` (a new child of the model when null), bound to property. Its object is
  // switched off while the binding is added, so that it wakes with its fields set, as from content.
  template <class B>
  B* Bind(const std::string& property, engine::GameObject* on = nullptr) {
    if (!on) on = engine::GameObject::Create("view", root->transform());
    const bool active = on->activeSelf();
    on->SetActive(false);
    B* binding = on->AddComponent<B>();
    binding->property = property;
    on->SetActive(active);
    return binding;
  }
  engine::GameObject* View(const std::string& name = "view") {
    return engine::GameObject::Create(name, root->transform());
  }
  void Frame(float dt = Dt) { world.Tick(dt); }
  void Frames(int n, float dt = Dt) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }
  // A particle template, as content would give one to a one-shot binding.
  engine::ParticleSystem* MakeEffect(const std::string& id) {
    auto& registry = world.Service<engine::TypeRegistry>();
    if (!registry.Find("ParticleSystem")) registry.Component<engine::ParticleSystem>("ParticleSystem");
    engine::GameObject* templateRoot = world.Service<engine::AssetDatabase>().CreateTemplate(id, id);
    auto* fx = templateRoot->AddComponent<engine::ParticleSystem>();
    fx->main().duration = 1;
    fx->main().loop = false;
    fx->main().playOnAwake = false;
    return fx;
  }
  // The live instances of a template that are playing.
  int PlayingInstances(const engine::ParticleSystem* prototype) const {
    int n = 0;
    for (engine::ParticleSystem* p : world.FindObjectsOfType<engine::ParticleSystem>())
      if (p != prototype && p->isPlaying() && p->gameObject()->name().rfind(prototype->gameObject()->name(), 0) == 0) ++n;
    return n;
  }
  // Enough frames for any running tween of the bindings to end.
  void Settle() { Frames(40); }

  engine::LogCapture log;
  engine::World world;
  engine::GameObject* root = nullptr;
  SampleModel* model = nullptr;
};

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::vmtest
