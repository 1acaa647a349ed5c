/*
 * Checks that InjectRandomTemplate puts a copy of one listed variant under its own object on
 * waking and is gone after the next tick. The fixture builds two templates, and the tests get
 * their objects from MakeSpot, so the pick has already been made when that call returns.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Core.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/Helper.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/InjectRandomTemplate.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/UtilsTypes.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Utils {
namespace {

using engine::GameObject;
using engine::Vector3;

class InjectRandomTemplateTest : public ::testing::Test {
 protected:
  InjectRandomTemplateTest() {
    RegisterUtilsTypes(world.Service<engine::TypeRegistry>());
    for (const char* name : {"Oak", "Pine"}) {
      GameObject* root = world.Service<engine::AssetDatabase>().CreateTemplate(name, name);
      // Neither value is a default, so a copy that kept the template's own position or scale would
      // fail the zero and one checks.
      root->transform()->SetLocalPosition({5, 5, 5});
      root->transform()->SetLocalScale({2, 2, 2});
      GameObject::Create("Leaves", root->transform());
      variants.emplace_back(root->transform());
    }
  }

  // The object wakes once its variants are set, as it would when loaded from a file.
  GameObject* MakeSpot(const std::vector<engine::Ref<engine::Transform>>& list) {
    GameObject* spot = GameObject::Create("spot");
    // On an active object the component would wake inside AddComponent, while its list is still
    // empty.
    spot->SetActive(false);
    spot->transform()->SetPosition({10, 0, 0});
    spot->AddComponent<InjectRandomTemplate>()->variants = list;
    spot->SetActive(true);
    return spot;
  }

  // Declared before variants, so it is built first and outlives the refs held there.
  engine::World world;
  std::vector<engine::Ref<engine::Transform>> variants;
};

TEST_F(InjectRandomTemplateTest, PlacesOneVariantAtTheObjectAndRemovesItself) {
  Helper::SeedRandom(3);
  GameObject* spot = MakeSpot(variants);
  ASSERT_EQ(spot->transform()->childCount(), 1);
  engine::Transform* tree = spot->transform()->GetChild(0);
  EXPECT_TRUE(tree->name() == "Oak" || tree->name() == "Pine") << tree->name();
  EXPECT_EQ(tree->localPosition(), Vector3::zero);
  EXPECT_EQ(tree->localScale(), Vector3::one);
  EXPECT_EQ(tree->position(), (Vector3{10, 0, 0}));
  // The one child is Leaves, which the constructor put under each template.
  EXPECT_EQ(tree->childCount(), 1) << "the whole variant is copied";

  world.Tick(0.016f);
  EXPECT_EQ(spot->GetComponent<InjectRandomTemplate>(), nullptr);
  EXPECT_EQ(spot->transform()->childCount(), 1);
}

TEST_F(InjectRandomTemplateTest, EveryVariantCanBePicked) {
  Helper::SeedRandom(1);
  std::set<std::string> seen;
  // If both picks are equally likely, 40 draws miss one of them with a chance of 2 in 2^40.
  for (int i = 0; i < 40; ++i) seen.insert(MakeSpot(variants)->transform()->GetChild(0)->name());
  EXPECT_EQ(seen, (std::set<std::string>{"Oak", "Pine"}));
}

TEST_F(InjectRandomTemplateTest, NoVariantsIsAnErrorButNoCrash) {
  engine::LogCapture log;
  GameObject* spot = MakeSpot({});
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "InjectRandomTemplate has no variants"));
  EXPECT_EQ(spot->transform()->childCount(), 0);
  // The component goes away even when it had nothing to place.
  world.Tick(0.016f);
  EXPECT_EQ(spot->GetComponent<InjectRandomTemplate>(), nullptr);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::Utils
