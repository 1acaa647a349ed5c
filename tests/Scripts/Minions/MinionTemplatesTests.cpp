/*
 * Checks two lookups from a resource type to a template, one for workers and one for carried
 * items, by setting references under their field names and reading them back by type. A value
 * outside the enum must raise an error that names the parameter.
 */
#include "Scripts/Minions/MinionTemplates.h"

#include <gtest/gtest.h>

#include "Engine/Content/References.h"
#include "Engine/Core/Core.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/TowerDefence/Triggers/Data/ResourceTemplates.h"

namespace Scripts::Minions {
namespace {

using Money::ResourceType;

class ResourceTemplatesTest : public ::testing::Test {
 protected:
  template <class T>
  T* Make(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
  }
  // GoogleTest makes a new fixture for each test, so each one starts with its own world.
  engine::World world;
};

TEST_F(ResourceTemplatesTest, EachStoredResourceHasItsWorkerAndCrystalsHaveNone) {
  Minion* wood = Make<Minion>("Wood Minion");
  Minion* gold = Make<Minion>("Gold Minion");
  Minion* berries = Make<Minion>("Berry Minion");
  MinionTemplates templates;
  ASSERT_TRUE(engine::SetFieldRef(templates, "_woodMinion", wood).Ok());
  ASSERT_TRUE(engine::SetFieldRef(templates, "_goldMinion", gold).Ok());
  ASSERT_TRUE(engine::SetFieldRef(templates, "_berryMinion", berries).Ok());

  EXPECT_EQ(templates.GetMinionTemplate(ResourceType::Wood), wood);
  EXPECT_EQ(templates.GetMinionTemplate(ResourceType::Gold), gold);
  EXPECT_EQ(templates.GetMinionTemplate(ResourceType::Berries), berries);
  // Crystals is a valid type without a worker, so the lookup throws rather than returning null.
  EXPECT_THROW(templates.GetMinionTemplate(ResourceType::Crystals), engine::EngineError);
  try {
    // A try block instead of EXPECT_THROW, because the caught exception's parameter name is
    // checked too. ADD_FAILURE is reached only if nothing was thrown.
    templates.GetMinionTemplate(static_cast<ResourceType>(7));
    ADD_FAILURE() << "no error";
  } catch (const engine::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "resourceType");
  }
}

TEST_F(ResourceTemplatesTest, EveryResourceHasItsCarriedItemTemplate) {
  TowerDefence::Triggers::Data::ResourceTemplates templates;
  // The field names do not follow the resource names: _rockTemplate serves Gold and _ironTemplate
  // serves Berries. This table pins those pairs.
  const struct {
    const char* field;
    ResourceType type;
  } cases[] = {{"_moneyTemplate", ResourceType::Crystals},
               {"_woodTemplate", ResourceType::Wood},
               {"_rockTemplate", ResourceType::Gold},
               {"_ironTemplate", ResourceType::Berries}};
  for (const auto& c : cases) {
    Idler::IdlerItem* item = Make<Idler::IdlerItem>(c.field);
    ASSERT_TRUE(engine::SetFieldRef(templates, c.field, item).Ok());
    EXPECT_EQ(templates.GetTemplate(c.type), item) << c.field;
  }
  try {
    // A negative value tests the lower end, which a check against the upper bound alone would let
    // through.
    templates.GetTemplate(static_cast<ResourceType>(-1));
    ADD_FAILURE() << "no error";
  } catch (const engine::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "resourceType");
  }
}

}  // namespace
}  // namespace Scripts::Minions
