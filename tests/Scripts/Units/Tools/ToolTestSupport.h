/*
 * Supplies a small engine world and makers for the pieces that a tool needs to work: configs, tool
 * templates, holders with a view, and sources to strike. The class does not derive from a test
 * class, so a test fixture inherits it beside the one from GoogleTest. Templates live in a hidden
 * scene, while holders and sources are created outside it and take part in the world that Tick
 * moves on.
 */
#pragma once
// A world with a tool template, sources on their own layer, and makers of tool holders whose view
// holds a weapon point.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Engine/Content/Content.h"
#include "Engine/Core/Core.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Animator.h"
#include "Engine/Rendering/AnimatorController.h"
#include "Engine/Rendering/Renderer.h"
#include "Scripts/Minions/Minion.h"
#include "Scripts/RegisterScriptTypes.h"
#include "Scripts/Sources/Source.h"
#include "tests/Scripts/Sources/SourceTestSupport.h"
#include "Scripts/Units/Base/Configs/UnitConfig.h"
#include "Scripts/Units/Base/Unit.h"
#include "Scripts/Units/Base/UnitView.h"
#include "Scripts/Units/Base/UnitViewManager.h"
#include "Scripts/Units/Tools/Tool.h"
#include "Scripts/Units/Tools/ToolConfig.h"
#include "Scripts/Units/Tools/UnitTools.h"
#include "Scripts/Weapons/WeaponPoint.h"

namespace Scripts::Units::Tools::Testing {

// Adds nothing to the base unit, so tests see the behaviour that any unit gets.
class Holder : public Base::Unit {};

inline constexpr int kSourceLayer = 9;
// Derived from the layer, 1 << 9 = 512, so a tool given this mask searches the same layer on which
// MakeSource puts its sources.
inline constexpr int kSourceMask = 1 << kSourceLayer;


class ToolFixture {
 public:
  ToolFixture() {
    RegisterScriptTypes(world.Service<engine::TypeRegistry>());
    templates = world.CreateHiddenScene("Templates");
    auto& assets = world.Service<engine::AssetDatabase>();
    controller = assets.Add("controller", std::make_unique<engine::RuntimeAnimatorController>()).Get();
    // Starts at 0, so the multiplier of 1.5 from MakeConfig can be seen to arrive when a tool is
    // taken.
    controller->AddParameter({"ToolAttackSpeed", engine::AnimatorControllerParameterType::Float, 0, 0, false});
    controller->AddParameter({"ReloadingSpeed", engine::AnimatorControllerParameterType::Float, 1, 0, false});
    // The order gives the indices: "Base Layer" is 0 and "Hands" is 1. Only the second has a
    // "Mining" state, so a swing must be played on layer 1.
    controller->AddLayer({"Base Layer", 1, false, "Idle", {{"Idle", 1, 1, true}}});
    controller->AddLayer({"Hands", 1, false, "Idle", {{"Idle", 1, 1, true}, {"Mining", 1, 1, true}}});
  }

  // The name becomes the asset id, so each config needs its own.
  ToolConfig* MakeConfig(const std::string& name, float radius = 2) {
    auto& assets = world.Service<engine::AssetDatabase>();
    ToolConfig* config = assets.Add(name, std::make_unique<ToolConfig>()).Get();
    engine::GameObject* model = engine::GameObject::CreateInScene(name + " Model", templates);
    auto* view = model->AddComponent<ToolView>();
    EXPECT_TRUE(engine::SetFieldRef(*config, "_toolViewTemplate", view).Ok());
    EXPECT_TRUE(engine::SetField(*config, "_radius", std::to_string(radius)).Ok());
    EXPECT_TRUE(engine::SetField(*config, "_attackAnimationSpeedMultiplier", "1.5").Ok());
    // Only the minions' cooldown is set; the ordinary one keeps its default, so the two can be
    // told apart.
    EXPECT_TRUE(engine::SetField(*config, "_cooldownAfterMinionAttack", "1").Ok());
    return config;
  }

  Tool* MakeToolTemplate(const std::string& name) {
    engine::GameObject* object = engine::GameObject::CreateInScene(name, templates);
    // A scale other than 1 shows whether a copy returns to its template's scale or is merely
    // reset.
    object->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    Tool* tool = object->AddComponent<Tool>();
    // Must match the name of a state in the controller's "Hands" layer.
    EXPECT_TRUE(engine::SetField(*tool, "_attackAnimationKey", "Mining").Ok());
    EXPECT_TRUE(engine::SetFieldRefs(*tool, "_toolLevels", {MakeConfig(name + " level 1")}).Ok());
    return tool;
  }

  // A holder at the origin, facing +z, with a view that holds a weapon point.
  template <class U = Holder>
  U* MakeHolder(const std::string& name, bool withWeaponPoint = true) {
    // All parts are added while the object is inactive, so that the unit and its view manager wake
    // with the animator, the view and the hand already there. The type must be a unit with a
    // _viewManager field.
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    U* unit = object->AddComponent<U>();
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    auto* views = object->AddComponent<Base::UnitViewManager>();
    EXPECT_TRUE(engine::SetFieldRef(*views, "_animator", animator).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*unit, "_viewManager", views).Ok());
    engine::GameObject* view = engine::GameObject::Create("View", object->transform());
    view->AddComponent<Base::UnitView>();
    // Without the hand there is a view but no place for a tool, which is how a refusal is tested.
    if (withWeaponPoint) engine::GameObject::Create("Hand", view->transform())->AddComponent<Weapons::WeaponPoint>();
    object->SetActive(true);
    return unit;
  }

  Sources::Source* MakeSource(const std::string& name, const engine::Vector3& position, Tool* toolTemplate,
                              float radius = 3) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    object->SetLayer(kSourceLayer);
    object->transform()->SetPosition(position);
    auto* source = object->AddComponent<Sources::Source>();
    // The collider is what a sphere search on the layer can hit; the source component alone would
    // not be found.
    object->AddComponent<engine::SphereCollider>();
    EXPECT_TRUE(engine::SetFieldRef(*source, "_toolTemplate", toolTemplate).Ok());
    EXPECT_TRUE(engine::SetField(*source, "_radius", std::to_string(radius)).Ok());
    object->SetActive(true);
    Sources::Testing::UnlockWithStages(*source);
    return source;
  }

  void Tick(float seconds, float dt = kDt) {
    // Rounds instead of cutting off: 0.35 / 0.05 may come out just below 7 in floating point, and
    // a plain cast would then run 6 frames.
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) world.Tick(dt);
  }

  static constexpr float kDt = 0.05f;
  engine::World world{5};
  engine::Scene* templates = nullptr;
  engine::RuntimeAnimatorController* controller = nullptr;
};

}  // namespace Scripts::Units::Tools::Testing
