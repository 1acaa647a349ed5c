/*
 * Tests the way from JSON content files to live objects: scenes, templates, settings assets and
 * the build list, with the exact error text for files that are wrong. The first fixture ticks the
 * world by hand until an asynchronous load has finished. The second derives from it and writes a
 * small content folder of its own, so that a test can rewrite one file and load again. Tests of
 * failing scene loads first activate a good scene and note the object counts, then check that both
 * are unchanged. The build list must be set before a load, because scenes are loaded by their
 * index in it.
 */
#include "Engine/Content/SceneFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ContentTestTypes.h"
#include "Engine/Content/SceneCheck.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::StartsWith;

// The index is not checked here, so a test asserts childCount() before it reaches for a child.
GameObject* Child(GameObject* go, int index) { return go->transform()->GetChild(index)->gameObject(); }

class SceneFileTest : public ContentTest {
 protected:
  // The build list is set by a static call and not on the world member, so it is emptied to keep
  // one test's scenes out of the next.
  void TearDown() override { SceneManager::SetBuildList({}); }

  // Ticks for at most 10 frames, so a load that hangs ends in a failed expectation and not in an
  // endless loop. EXPECT does not leave the function: after a failure the caller still gets
  // whichever scene is active.
  Scene* LoadAsync(int index) {
    auto op = SceneManager::LoadSceneAsync(index);
    EXPECT_FALSE(op->failed()) << op->error();
    for (int i = 0; i < 10 && !op->isDone(); ++i) world.Tick(0.02f);
    EXPECT_TRUE(op->isDone());
    return world.activeScene();
  }
};

TEST_F(SceneFileTest, BuildListSceneLoadsAsynchronouslyWithItsHierarchyFieldsAndReferences) {
  std::vector<SceneSource> list = LoadBuildList(DataRoot());
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "Boot");
  EXPECT_EQ(list[1].name, "Arena");
  // The list is moved away here, so its size and names have to be checked before this line.
  SceneManager::SetBuildList(std::move(list));

  Scene* boot = LoadAsync(0);
  EXPECT_EQ(boot->name(), "Boot");
  // A Ref can be asked later whether its object still lives, which a raw pointer could not tell.
  // It must stay true while Boot waits for its successor and turn false once Arena has replaced
  // it.
  Ref<GameObject> bootstrap(GameObject::Find("Bootstrap"));
  ASSERT_TRUE(bootstrap);
  // Awake and OnEnable belong to the activation, Start to a following frame, so one more tick is
  // run before all three are expected. Arena shows the same split further down.
  world.Tick(0.02f);
  EXPECT_THAT(journal(), ElementsAre("Awake Probe Bootstrap", "OnEnable Probe Bootstrap", "Start Probe Bootstrap"));
  journal().clear();

  auto op = SceneManager::LoadSceneAsync(1);
  // Holding activation back separates preparing from switching. Over the six frames below,
  // progress stops at 0.9 and isDone() stays false, although only the permission is still wanting.
  op->SetAllowSceneActivation(false);
  for (int i = 0; i < 6; ++i) world.Tick(0.02f);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_TRUE(bootstrap) << "the old scene runs until activation";
  EXPECT_TRUE(journal().empty()) << "the prepared scene gets no callbacks while it waits";

  op->SetAllowSceneActivation(true);
  // One tick after the permission has to be enough for the whole switch: Boot's objects are gone
  // and Arena is the active scene.
  world.Tick(0.02f);
  ASSERT_TRUE(op->isDone());
  EXPECT_FALSE(bootstrap);
  Scene* arena = world.activeScene();
  EXPECT_EQ(arena->name(), "Arena");
  EXPECT_EQ(arena->buildIndex(), 1);

  const auto& roots = arena->GetRootGameObjects();
  ASSERT_EQ(roots.size(), 4u);
  EXPECT_EQ(roots[0]->name(), "Ground");
  EXPECT_EQ(roots[1]->name(), "Base");
  EXPECT_EQ(roots[0]->layer(), 8);
  EXPECT_EQ(roots[0]->tag(), "Ground");
  GameObject* base = roots[1];
  EXPECT_EQ(base->transform()->localPosition(), Vector3(1, 0, 0));
  EXPECT_NEAR(base->transform()->eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(base->transform()->localScale(), Vector3(2, 2, 2));
  ASSERT_EQ(base->transform()->childCount(), 2);
  EXPECT_EQ(Child(base, 0)->name(), "Spot B") << "children in file order, parent listed after";
  EXPECT_EQ(Child(base, 1)->name(), "Spot A");
  EXPECT_EQ(Child(base, 0)->transform()->localPosition(), Vector3(0, 0, 3));
  EXPECT_FALSE(roots[2]->activeSelf());
  EXPECT_FALSE(roots[3]->GetComponent<Probe>()->enabled());

  auto* turret = base->GetComponent<Turret>();
  ASSERT_NE(turret, nullptr);
  // Objects are compared by pointer and not by name, since a reference could also lead to a
  // like-named object outside the active scene.
  EXPECT_EQ(turret->_muzzle.Get(), Child(base, 1));
  EXPECT_EQ(turret->_sibling.Get(), roots[0]->GetComponent<EarlyProbe>()) << "a reference across roots";
  EXPECT_THAT(turret->_points, ElementsAre(Ref<Transform>(Child(base, 0)->transform()),
                                           Ref<Transform>(Child(base, 1)->transform())));
  // Settings are shared and not copied for each scene: loading the same id again must give the
  // object the field already refers to.
  EXPECT_EQ(turret->_settings, database().Load<TestSettings>("settings-main"));
  EXPECT_EQ(roots[0]->GetComponent<EarlyProbe>()->_label, "ground");

  // Awake and OnEnable at activation, by ExecutionOrder; the inactive and the disabled ones wait.
  EXPECT_THAT(journal(), ElementsAre("Awake EarlyProbe Ground", "OnEnable Probe Ground", "Awake Turret Base own muzzle",
                                     "Awake Probe Idle"));
  // Idle's Probe is disabled, so it got Awake without OnEnable, and it gets no Start in the next
  // frame either. Clearing the journal lets the next check see that frame alone.
  journal().clear();
  world.Tick(0.02f);
  EXPECT_THAT(journal(), ElementsAre("Start Probe Ground"));

  // The prepared copy is gone: the hidden scene holds only what was loaded as a template.
  for (GameObject* go : database().hiddenScene()->GetRootGameObjects()) EXPECT_EQ(go->name(), "Turret");
}

// A content folder in a temporary directory, one malformed scene per case.
class MalformedSceneTest : public SceneFileTest {
 protected:
  // The base class is set up first, before database() is used. The test's name is part of the
  // folder name, so tests do not overwrite each other's files, and a folder left by an interrupted
  // run is removed before the first write.
  void SetUp() override {
    SceneFileTest::SetUp();
    _dir = fs::path(::testing::TempDir()) /
           ("zorrel-content-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(_dir);
    // Three assets that differ in _count: 2 loads, 2.5 is not an integer, and -1 is read but then
    // refused by the type's own check. References use the id inside the file, such as "good", and
    // not the file name. The two bad ones fail a load only when a scene refers to them.
    Write("Settings/Good.json", R"({"id": "good", "type": "TestSettings", "fields": {"_count": 2}})");
    Write("Settings/Broken.json", R"({"id": "broken", "type": "TestSettings", "fields": {"_count": 2.5}})");
    Write("Settings/Negative.json", R"({"id": "negative", "type": "TestSettings", "fields": {"_count": -1}})");
    // The root is a folder inside _dir and not _dir itself, which leaves room for files that lie
    // beside the content folder.
    database().SetRoot(_dir / "Content");
  }
  // The build list is emptied before the files it names are deleted.
  void TearDown() override {
    SceneFileTest::TearDown();
    fs::remove_all(_dir);
  }
  // Opening an ofstream truncates the file, so writing to the same path again replaces its text;
  // the case loops depend on that. The temporary stream closes at the end of its statement, so a
  // load on the next line reads the full text. A std::string is written by its length, so a NUL
  // byte inside it gets written too.
  void Write(const std::string& relative, const std::string& text) {
    const fs::path file = _dir / "Content" / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  fs::path File(const std::string& relative) const { return _dir / "Content" / relative; }

  fs::path _dir;
};

TEST_F(MalformedSceneTest, ErrorNamesFileObjectAndFieldAndLeavesTheRunningSceneAlone) {
  // A hero with a Probe (id 13) and a Turret; each case swaps in one bad piece.
  auto scene = [](const std::string& heroExtra, const std::string& probeFields, const std::string& turretFields,
                  const std::string& more = "") {
    // heroExtra and more are spliced in after existing entries, so they must start with a comma;
    // the two field arguments stand inside their own braces and must not. With all four empty, the
    // text is Hero (id 12) with both components and its child Gun (id 14).
    return R"({"name": "Bad", "objects": [{"id": 12, "name": "Hero")" + heroExtra +
           R"(, "components": [{"id": 13, "type": "Probe", "fields": {)" + probeFields +
           R"(}}, {"type": "Turret", "fields": {)" + turretFields + R"(}}]}, {"id": 14, "name": "Gun", "parent": 12})" +
           more + "]}";
  };
  // Messages give the path from the content folder's own name on: _dir/Content/Scenes/Bad.json
  // under the root _dir/Content becomes Content/Scenes/Bad.json.
  const std::string prefix = "Content/Scenes/Bad.json: ";
  struct Case {
    // Labels a failed expectation; the loop also compares it with "bad JSON" to choose a looser
    // match, so that label must not be changed alone.
    const char* what;
    std::string text;
    std::string error;
  };
  // Objects and components share one set of ids: Twin's 13 clashes with the Probe's 13, and
  // looking for component 14 finds the object Gun. In the parent loop Hero (12) hangs from 15, 15
  // from 14 and 14 from 12, which closes the ring. A fault inside an asset is reported at the
  // field that refers to it, followed by the asset's own message. The entry at index 1 is used
  // again after the loop, so new cases should not go before it.
  const std::vector<Case> cases = {
      {"bad JSON", R"({"name": "Bad", "objects": [)", prefix + "not valid JSON: parse error at line 1"},
      {"wrong kind", scene("", R"("_speed": "fast")", ""),
       prefix + "object 'Hero' (id 12), component 'Probe', field '_speed': expected number, got string"},
      {"wrong kind in a list", scene("", "", R"("_points": [{"object": 14}, 3])"),
       prefix + "object 'Hero' (id 12), component 'Turret', field '_points[1]': expected reference to Transform "
                "({\"asset\": id}, {\"template\": id}, {\"object\": id} or {\"component\": id}), got 3"},
      {"dangling object", scene("", "", R"("_muzzle": {"object": 99})"),
       prefix + "object 'Hero' (id 12), component 'Turret', field '_muzzle': dangling reference: no object with id 99 "
                "in this file"},
      {"component of the wrong type", scene("", "", R"("_settings": {"component": 13})"),
       prefix + "object 'Hero' (id 12), component 'Turret', field '_settings': expected reference to TestSettings, got "
                "component 'Probe' (id 13) of object 'Hero' (id 12)"},
      {"object used as component", scene("", "", R"("_sibling": {"component": 14})"),
       prefix + "object 'Hero' (id 12), component 'Turret', field '_sibling': id 14 is object 'Gun' (id 14), not a "
                "component"},
      {"missing asset", scene("", "", R"("_settings": {"asset": "nope"})"),
       prefix + "object 'Hero' (id 12), component 'Turret', field '_settings': asset 'nope' could not be loaded: no "
                "asset or template with id 'nope' under Content/"},
      {"malformed asset", scene("", "", R"("_settings": {"asset": "broken"})"),
       prefix + "object 'Hero' (id 12), component 'Turret', field '_settings': asset 'broken' could not be loaded: "
                "Content/Settings/Broken.json: field '_count': expected integer, got 2.5"},
      {"asset failing its own check", scene("", "", R"("_settings": {"asset": "negative"})"),
       prefix + "object 'Hero' (id 12), component 'Turret', field '_settings': asset 'negative' could not be loaded: "
                "Content/Settings/Negative.json: _count must not be negative"},
      {"component failing its own check", scene("", "", R"("_range": -1)"),
       prefix + "object 'Hero' (id 12), component 'Turret': _range must not be negative"},
      {"unknown field", scene("", R"("_sped": 2)", ""),
       prefix + "object 'Hero' (id 12), component 'Probe': unknown field '_sped'"},
      {"unknown key", scene(R"(, "posiiton": [0, 0, 0])", "", ""),
       prefix + "object 'Hero' (id 12): unknown key 'posiiton' (expected id, name, active, layer, tag, parent, "
                "position, rotation, scale, components or rect)"},
      {"unknown type", R"({"objects": [{"id": 12, "name": "Hero", "components": [{"type": "Missing"}]}]})",
       prefix + "object 'Hero' (id 12), components[0]: unknown component type 'Missing'"},
      {"asset type as component", R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "TestSettings"}]}]})",
       prefix + "object 'A' (id 1), components[0]: 'TestSettings' is an asset type, not a component type"},
      {"duplicate id", scene("", "", "", R"(, {"id": 13, "name": "Twin"})"),
       prefix + "object 'Twin' (id 13): duplicate id 13, already used by component 'Probe' of object 'Hero' (id 12)"},
      {"missing id", R"({"objects": [{"name": "Nameless"}]})", prefix + "objects[0]: missing \"id\""},
      {"missing parent", scene("", "", "", R"(, {"id": 20, "name": "Orphan", "parent": 77})"),
       prefix + "object 'Orphan' (id 20): parent 77 is not an object of this file"},
      {"parent loop", scene(R"(, "parent": 15)", "", "", R"(, {"id": 15, "name": "Loop", "parent": 14})"),
       prefix + "object 'Hero' (id 12): its parent chain loops back to it"},
      {"layer out of range", scene(R"(, "layer": 40)", "", ""),
       prefix + "object 'Hero' (id 12), field 'layer': expected integer in [0, 31], got 40"},
  };
  Write("Scenes/Good.json", R"({"name": "Good", "objects": [{"id": 1, "name": "Keeper", "components": [{"type": "Probe"}]}]})");
  // Bad.json has not been written yet when its source is made here. Its text is looked for when a
  // load starts, which is why the loop can rewrite the file without setting the list again.
  SceneManager::SetBuildList({SceneFileSource(File("Scenes/Good.json"), _dir / "Content"),
                              SceneFileSource(File("Scenes/Bad.json"), _dir / "Content")});
  Scene* good = LoadAsync(0);
  Ref<GameObject> keeper(GameObject::Find("Keeper"));
  ASSERT_TRUE(keeper);
  // Taken once, after the good scene is up and before the first bad load, so objects left behind
  // by one case would also show in the cases after it.
  const size_t objects = world.objectCount();
  // The hidden scene is counted separately, because a half-prepared copy could stay there without
  // touching the active scene.
  const size_t hiddenRoots = database().hiddenScene()->rootCount();

  for (const Case& c : cases) {
    Write("Scenes/Bad.json", c.text);
    // A new capture for each case, so an error logged by an earlier case cannot satisfy the check
    // below.
    LogCapture log;
    auto op = SceneManager::LoadSceneAsync(1);
    // The failure must be known as soon as the call returns, before a single tick.
    EXPECT_TRUE(op->failed()) << c.what;
    // The parser's own wording follows the position of a syntax error.
    if (std::string(c.what) == "bad JSON") {
      EXPECT_THAT(op->error(), StartsWith(c.error)) << c.what;
    } else {
      EXPECT_EQ(op->error(), c.error) << c.what;
    }
    EXPECT_TRUE(log.ContainsSubstring(LogType::Error, c.error)) << c.what;
    // Some frames are run after the failure to show that nothing of the bad scene turns up late
    // and replaces the good one.
    for (int i = 0; i < 5; ++i) world.Tick(0.02f);
    EXPECT_EQ(world.activeScene(), good) << c.what;
    EXPECT_TRUE(keeper) << c.what;
    EXPECT_EQ(world.objectCount(), objects) << c.what << ": nothing half-built is left";
    EXPECT_EQ(database().hiddenScene()->rootCount(), hiddenRoots) << c.what;
  }

  // The synchronous load throws the same error and changes nothing either.
  Write("Scenes/Bad.json", cases[1].text);
  // Here the error arrives as an exception and not through an operation object; the line after the
  // load is reached only if nothing was thrown.
  try {
    SceneManager::LoadScene(1);
    ADD_FAILURE() << "no error";
  } catch (const ContentError& e) {
    // One side is a std::string, so the texts are compared and not the addresses.
    EXPECT_EQ(e.what(), cases[1].error);
  }
  EXPECT_TRUE(keeper);
}

// A rule over the whole file: no two turrets share one settings asset.
std::string TurretsShareNoSettings(const PreparedScene& scene) {
  const std::vector<Turret*> turrets = scene.Components<Turret>();
  // Each turret is compared with those before it, so the later one is blamed. With Hero first and
  // Gun second, i = 1 and j = 0 report Gun and name Hero as the other user. Turrets without
  // settings are skipped, since two empty references share nothing.
  for (size_t i = 1; i < turrets.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (turrets[i]->_settings && turrets[i]->_settings == turrets[j]->_settings)
        return scene.Where(*turrets[i]) + ", field '_settings': " + scene.Where(*turrets[i]->_settings) +
               " is also used by " + scene.Where(*turrets[j]);
  // An empty text lets the scene pass; the text returned above becomes the error of the load.
  return {};
}

TEST_F(MalformedSceneTest, ASceneCheckFailsTheLoadNamingWhatItBlamesAndLeavesTheRunningSceneAlone) {
  // Registered before the first load, so the good scene goes through the check as well and passes
  // with its single turret.
  world.Service<TypeRegistry>().AddSceneCheck(&TurretsShareNoSettings);
  // Not used by either scene; it supplies a component from outside the scene file for the end of
  // the test.
  Write("Templates/Fine.json",
        R"({"id": "fine", "type": "Template", "objects": [{"id": 1, "name": "Root", "components": [{"type": "Turret"}]}]})");
  Write("Scenes/Good.json", R"({"name": "Good", "objects": [{"id": 1, "name": "Keeper", "components": [
    {"type": "Turret", "fields": {"_settings": {"asset": "good"}}}]}]})");
  // Gun is inactive, and its turret must still be found and blamed, so the check has to see
  // inactive objects too.
  Write("Scenes/Bad.json", R"({"name": "Bad", "objects": [
    {"id": 12, "name": "Hero", "components": [{"type": "Turret", "fields": {"_settings": {"asset": "good"}}}]},
    {"id": 14, "name": "Gun", "parent": 12, "active": false,
     "components": [{"id": 15, "type": "Turret", "fields": {"_settings": {"asset": "good"}}}]}]})");
  SceneManager::SetBuildList({SceneFileSource(File("Scenes/Good.json"), _dir / "Content"),
                              SceneFileSource(File("Scenes/Bad.json"), _dir / "Content")});
  Scene* good = LoadAsync(0);
  const size_t objects = world.objectCount();
  const size_t hiddenRoots = database().hiddenScene()->rootCount();

  LogCapture log;
  auto op = SceneManager::LoadSceneAsync(1);
  EXPECT_EQ(op->error(),
            "Content/Scenes/Bad.json: object 'Gun' (id 14), component 'Turret', field '_settings': "
            "Content/Settings/Good.json is also used by Content/Scenes/Bad.json: object 'Hero' (id 12), component 'Turret'");
  world.Tick(0.02f);
  EXPECT_EQ(world.activeScene(), good);
  EXPECT_EQ(world.objectCount(), objects) << "the prepared copy is dropped";
  EXPECT_EQ(database().hiddenScene()->rootCount(), hiddenRoots);

  // Outside the file: a template's component by its file and object name, an asset built in code by id.
  const Ref<Turret> templated = database().LoadTemplate<Turret>("fine");
  const Ref<TestSettings> made = database().Add("made", std::make_unique<TestSettings>());
  // A prepared scene without objects, so nothing asked of it belongs to its own file. The
  // template's component is then described by the template's file and the object's name without an
  // id, and the asset made in code, having no file, by its id.
  const PreparedScene none("Content/Scenes/None.json", {}, database(), {});
  EXPECT_EQ(none.Where(*templated), "Content/Templates/Fine.json: object 'Root', component 'Turret'");
  EXPECT_EQ(none.Where(*made), "asset 'made'");
}

TEST_F(MalformedSceneTest, TemplateFileErrors) {
  Write("Templates/TwoRoots.json", R"({"id": "two", "type": "Template", "objects": [{"id": 1}, {"id": 2}]})");
  Write("Templates/BadField.json",
        R"({"id": "bad", "type": "Template", "objects": [{"id": 1, "name": "Root", "components": [{"type": "Probe", "fields": {"_label": 5}}]}]})");
  Write("Templates/Fine.json",
        R"({"id": "fine", "type": "Template", "objects": [{"id": 1, "name": "Root", "components": [{"type": "Turret", "fields": {"_muzzle": {"template": "fine"}}}]}]})");
  // Neither failed template may leave objects in the world, so the count is taken before the first
  // attempt. TryLoadTemplate hands the error back as a value, so no catch is needed.
  const size_t objects = world.objectCount();
  EXPECT_EQ(database().TryLoadTemplate("two").Error(),
            "Content/Templates/TwoRoots.json: a template has exactly one root object, found 2");
  EXPECT_EQ(database().TryLoadTemplate("bad").Error(),
            "Content/Templates/BadField.json: object 'Root' (id 1), component 'Probe', field '_label': expected string, "
            "got 5");
  EXPECT_EQ(world.objectCount(), objects);
  // A template may refer to itself (a pool of its own kind, say).
  Ref<Turret> fine = database().LoadTemplate<Turret>("fine");
  // The reference has to lead back to the template's own object, which means it must be resolvable
  // while "fine" is itself still being loaded.
  EXPECT_EQ(fine->_muzzle.Get(), fine->gameObject());
}

TEST_F(MalformedSceneTest, BuildListErrors) {
  // The named scene is never written, and the error must point to the entry by its index in the
  // list.
  Write("BuildList.json", R"({"scenes": ["Scenes/Nowhere.json"]})");
  try {
    (void)LoadBuildList(_dir / "Content");
    ADD_FAILURE() << "no error";
  } catch (const ContentError& e) {
    // Both sides are C strings here, so EXPECT_STREQ is needed; EXPECT_EQ would compare addresses.
    EXPECT_STREQ(e.what(), "Content/BuildList.json, field 'scenes[0]': no file Scenes/Nowhere.json");
  }
  // A folder that does not exist must give the same error type as a bad list, so callers need only
  // one catch.
  EXPECT_THROW((void)LoadBuildList(_dir / "Elsewhere"), ContentError);
}

TEST_F(MalformedSceneTest, BuildListRefusesPathsOutsideTheFolderAndFilesThatDoNotParse) {
  Write("Scenes/Ok.json", R"({"name": "Ok"})");
  // Outside.json is well-formed and lies beside Content, so it can be refused only for its place.
  std::ofstream(_dir / "Outside.json") << R"({"name": "Outside"})";
  // The link itself lies inside the content folder and only its target is outside, so a check of
  // the written path alone would let it through.
  fs::create_symlink(_dir / "Outside.json", File("Scenes/Link.json"));
  struct Case {
    std::string buildList;
    // Shows that files no scene uses are parsed as well; left empty, the case adds no file.
    std::string extraFile, extraText;  // a file nothing refers to
    std::string error;
  };
  // Joining a root with an absolute path in std::filesystem gives the absolute path alone, so this
  // entry would leave the folder without a single "..".
  const std::string outside = (_dir / "Outside.json").string();
  // In Scenes/../../Outside.json the first ".." only returns to Content and the second leaves it.
  // The unfinished file has 16 characters, so its end is met at column 17. In the NUL case the
  // object takes 13 characters and the NUL stands at column 14; the length is passed explicitly
  // because a string built from the bare literal would end there and look valid.
  const Case cases[] = {
      {R"({"scenes": ["../Outside.json"]})", "", "",
       "Content/BuildList.json, field 'scenes[0]': ../Outside.json lies outside the content folder"},
      {R"({"scenes": ["Scenes/Ok.json", ")" + outside + R"("]})", "", "",
       "Content/BuildList.json, field 'scenes[1]': " + outside + " lies outside the content folder"},
      {R"({"scenes": ["Scenes/../../Outside.json"]})", "", "",
       "Content/BuildList.json, field 'scenes[0]': Scenes/../../Outside.json lies outside the content folder"},
      {R"({"scenes": ["Scenes/Link.json"]})", "", "",
       "Content/BuildList.json, field 'scenes[0]': Scenes/Link.json lies outside the content folder"},
      {R"({"scenes": ["Scenes/Ok.json"]})", "Settings/Unused.json", "{\"id\": \"unused\",",
       "Content/Settings/Unused.json: not valid JSON: parse error at line 1, column 17: syntax error while parsing "
       "object key - unexpected end of input; expected string literal"},
      {R"({"scenes": ["Scenes/Ok.json"]})", "Settings/Nul.json", std::string("{\"id\": \"nul\"}\0trailing text", 28),
       "Content/Settings/Nul.json: not valid JSON: parse error at line 1, column 14: a NUL byte, which JSON text never holds"},
  };
  for (const Case& c : cases) {
    Write("BuildList.json", c.buildList);
    if (!c.extraFile.empty()) Write(c.extraFile, c.extraText);
    try {
      (void)LoadBuildList(_dir / "Content");
      ADD_FAILURE() << "no error for " << c.buildList << " " << c.extraFile;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.what(), c.error);
    }
    // A broken file left in place could fail the cases after it, since unused files are parsed
    // too.
    if (!c.extraFile.empty()) fs::remove(File(c.extraFile));
  }
  // Both entries name the same file, and both are kept: neither a repeated scene nor a "." in the
  // path is refused. Broken.json and Negative.json from SetUp are still in the folder, so this
  // also shows that unused files need only be valid JSON, not fit their type.
  Write("BuildList.json", R"({"scenes": ["Scenes/Ok.json", "Scenes/./Ok.json"]})");
  EXPECT_EQ(LoadBuildList(_dir / "Content").size(), 2u);
}

}  // namespace
}  // namespace engine::test
