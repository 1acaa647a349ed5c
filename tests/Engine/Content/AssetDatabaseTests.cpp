/*
 * Checks how a world's content database hands out assets and templates by id: one shared instance
 * per id, references that may form cycles, and exact error texts for failed lookups. Assets come
 * either from the test content folder or from Add, and both are then found through the same Load.
 * The database decides how long an asset lives: scene loads and Destroy calls leave it alone, and
 * the end of the world disables it. The last tests cover references in the other direction,
 * written out as ids or set on a field from an object.
 */
#include "Engine/Content/AssetDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "Engine/Prefs/JsonUtility.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using AssetDatabaseTest = ContentTest;

TEST_F(AssetDatabaseTest, AssetIsLoadedOnceAndShared) {
  Ref<TestSettings> first = database().Load<TestSettings>("settings-main");
  Ref<TestSettings> again = database().Load<TestSettings>("settings-main");
  ASSERT_TRUE(first);
  // Both lookups must give the same instance, and the counters below confirm that the second one
  // ran no further OnLoad or OnEnable.
  EXPECT_EQ(first, again);
  EXPECT_EQ(first->id(), "settings-main");
  EXPECT_EQ(first->name(), "Test Settings");
  EXPECT_EQ(first->_count, 3);
  EXPECT_EQ(first->loads, 1);
  EXPECT_EQ(first->enables, 1);

  // The two assets refer to each other; each is loaded once.
  ASSERT_EQ(first->_others.size(), 1u);
  Ref<TestSettings> alt = first->_others[0];
  // settings-alt was already loaded as a reference of settings-main, so asking for it by id must
  // find that instance and leave its loads at 1.
  EXPECT_EQ(alt, database().Load<TestSettings>("settings-alt"));
  EXPECT_EQ(alt->name(), "AltSettings") << "no name in the file: the file name";
  EXPECT_THAT(alt->_others, ElementsAre(first));
  EXPECT_EQ(alt->loads, 1);

  // Its template reference is the template's root Turret, loaded once as well.
  EXPECT_EQ(first->_turretTemplate, database().LoadTemplate<Turret>("turret"));
  // Closes a second cycle: the settings refer to the turret template, whose Turret refers back to
  // the same settings.
  EXPECT_EQ(first->_turretTemplate->_settings, first);
}

TEST_F(AssetDatabaseTest, AssetsSurviveSceneLoads) {
  Ref<TestSettings> settings = database().Load<TestSettings>("settings-main");
  Ref<GameObject> tpl = database().LoadTemplate("turret");
  // The references are taken before an empty scene replaces the current one, and both must still
  // be valid afterwards.
  SceneManager::SetBuildList({SceneSource{"Empty", {}}});
  SceneManager::LoadScene(0);
  EXPECT_TRUE(settings);
  EXPECT_TRUE(tpl);
}

TEST_F(AssetDatabaseTest, AssetsBuiltInCode) {
  auto made = std::make_unique<TestSettings>();
  ASSERT_TRUE(SetField(*made, "_count", "12").Ok());
  // Add takes ownership, so the test continues with the returned reference; made is empty after
  // the move. With no name set, the asset is named after its id.
  Ref<TestSettings> added = database().Add("code-made", std::move(made));
  EXPECT_EQ(added, database().Load<TestSettings>("code-made"));
  EXPECT_EQ(added->name(), "code-made");
  EXPECT_EQ(added->_count, 12);
  EXPECT_EQ(added->enables, 1);
  // An id can be added once; a second Add with it throws instead of replacing the asset.
  EXPECT_THROW(database().Add("code-made", std::make_unique<TestSettings>()), EngineError);

  // A field may be set from JSON text that refers to it by id.
  TestSettings plain;
  // The null entry keeps its place in the list as an empty reference.
  ASSERT_TRUE(SetField(plain, "_others", R"([{"asset": "code-made"}, null])").Ok());
  EXPECT_THAT(plain._others, ElementsAre(added, Ref<TestSettings>()));
}

TEST_F(AssetDatabaseTest, AssetsAreDisabledWhenTheirWorldEnds) {
  // Declared outside the inner scope so that it outlives the world. The asset's own counters could
  // not be read once the asset is gone.
  int disables = 0;
  {
    World inner;
    // Goes through inner explicitly, because database() would use the fixture's world, which does
    // not end here.
    Ref<TestSettings> settings = inner.Service<AssetDatabase>().Add("inner", std::make_unique<TestSettings>());
    settings->disables = &disables;
    EXPECT_EQ(disables, 0);
  }
  EXPECT_EQ(disables, 1);
}

TEST_F(AssetDatabaseTest, LookupFailuresAreClearErrors) {
  struct Case {
    const char* what;
    std::function<void()> load;
    const char* error;
  };
  const Case cases[] = {
      {"missing id", [&] { (void)database().Load("nope"); }, "no asset or template with id 'nope' under Content/"},
      {"wrong type", [&] { (void)database().Load<OtherSettings>("settings-main"); },
       "asset 'settings-main' is a TestSettings, not a OtherSettings"},
      {"template as asset", [&] { (void)database().Load("turret"); }, "'turret' is a template, not an asset"},
      {"asset as template", [&] { (void)database().LoadTemplate("settings-alt"); },
       "'settings-alt' is an asset, not a template"},
      {"root lacks the type", [&] { (void)database().LoadTemplate<Stray>("turret"); },
       "template 'turret' has no Stray on its root"},
  };
  // Just ContentError is caught; an exception outside that type leaves the loop and GoogleTest
  // reports it as a failure of the test. The text is compared in full, so rewording a message
  // means updating the table.
  for (const Case& c : cases) {
    try {
      c.load();
      ADD_FAILURE() << c.what << ": no error";
    } catch (const ContentError& e) {
      EXPECT_STREQ(e.what(), c.error) << c.what;
    }
  }
}

TEST_F(AssetDatabaseTest, DestroyingAnAssetIsRefused) {
  LogCapture log;
  Ref<TestSettings> settings = database().Load<TestSettings>("settings-main");
  Object::Destroy(settings.Get());
  // Destroy may take effect later, so a frame runs before DestroyImmediate is tried as well. Each
  // call logs one error, which makes two.
  world.Tick(0.02f);
  Object::DestroyImmediate(settings.Get());
  EXPECT_TRUE(settings);
  EXPECT_FALSE(settings->IsDestroying());
  EXPECT_EQ(log.Count(LogType::Error), 2);
  EXPECT_TRUE(log.Contains(LogType::Error, "Assets are unloaded with their database, not destroyed"));
}

TEST_F(AssetDatabaseTest, ReferencesWriteAsAssetAndTemplateIds) {
  Ref<TestSettings> settings = database().Load<TestSettings>("settings-main");
  // A default record keeps _count at 1, which tells its output apart from the loaded settings with
  // their 3.
  TestSettings record;
  record._turretTemplate = settings->_turretTemplate;
  record._others = {settings, Ref<TestSettings>()};
  // The keys come in the order in which TestSettings::Fields visits them, and the run-time
  // counters are left out. The Turret reference is written as the id of its template.
  EXPECT_EQ(JsonUtility::ToJson(record),
            R"({"_count":1,"_turretTemplate":{"template":"turret"},"_others":[{"asset":"settings-main"},null]})");
}

TEST_F(AssetDatabaseTest, SetFieldRefChecksTheTargetType) {
  // Has no Probe, so there is nothing on it that _sibling could refer to.
  GameObject* go = GameObject::Create("Plain");
  Turret turret;
  Result<void> wrong = SetFieldRef(turret, "_sibling", go);
  EXPECT_EQ(wrong.Error(), "field '_sibling': expected reference to Probe, got object 'Plain'");
  EXPECT_EQ(SetFieldRef(turret, "_points", go).Error(), "field '_points' is a list of references");
  EXPECT_EQ(SetFieldRef(turret, "_range", go).Error(), "field '_range' is not a reference");
  EXPECT_EQ(SetFieldRef(turret, "_nope", go).Error(), "no field '_nope' in Turret");
}

}  // namespace
}  // namespace engine::test
