// Objects whose transform is a RectTransform: the "rect" block of scene and template files, and
// Instantiate copying them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ContentTestTypes.h"
#include "Engine/Math/MathTestUtil.h"
#include "Engine/UI/RectTransform.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Gives null for an object with a plain Transform, which ExpectRect turns into a test failure.
RectTransform* RectOf(GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }
GameObject* Child(GameObject* go, int index) { return go->transform()->GetChild(index)->gameObject(); }

void ExpectRect(const RectTransform* rt, Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition,
                Vector2 sizeDelta, Vector2 pivot, const char* what) {
  // ASSERT leaves this helper, not the calling test, and so keeps a null rt from being
  // dereferenced below. The anchored position goes through Near, while the other values must match
  // exactly.
  ASSERT_NE(rt, nullptr) << what;
  EXPECT_EQ(rt->anchorMin(), anchorMin) << what;
  EXPECT_EQ(rt->anchorMax(), anchorMax) << what;
  EXPECT_TRUE(Near(rt->anchoredPosition(), anchoredPosition)) << what;
  EXPECT_EQ(rt->sizeDelta(), sizeDelta) << what;
  EXPECT_EQ(rt->pivot(), pivot) << what;
}

// A content folder in a temporary directory.
class RectContentTest : public ContentTest {
 protected:
  // The base registers the types and sets its own content root, so it has to run first; the root
  // is then replaced. The folder carries the test's name to keep tests apart, and clearing it
  // removes whatever an earlier run left behind.
  void SetUp() override {
    ContentTest::SetUp();
    _dir = fs::path(::testing::TempDir()) /
           ("zorrel-rect-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(_dir);
    database().SetRoot(_dir / "Content");
  }
  // The build list is reached through static calls, so it is emptied here before the files it
  // refers to are deleted.
  void TearDown() override {
    SceneManager::SetBuildList({});
    fs::remove_all(_dir);
  }
  // Creates the folders on demand. The temporary stream closes at the end of the statement, so the
  // text is on disk when Write returns, and a second call with the same path replaces the file.
  void Write(const std::string& relative, const std::string& text) {
    const fs::path file = _dir / "Content" / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  // Replaces the build list with this one scene, which is why the index is 0. The second argument
  // is the content root that the scene belongs to.
  Scene* LoadScene(const std::string& relative) {
    SceneManager::SetBuildList({SceneFileSource(_dir / "Content" / relative, _dir / "Content")});
    return SceneManager::LoadScene(0);
  }

  fs::path _dir;
};

TEST_F(RectContentTest, SceneObjectsWithARectBlockGetARectTransformWithItsValues) {
  Write("Scenes/Hud.json", R"({"name": "Hud", "objects": [
    {"id": 1, "name": "Canvas", "rect": {"sizeDelta": [800, 600]}},
    {"id": 2, "name": "Panel", "parent": 1,
     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20]}},
    {"id": 3, "name": "Badge", "parent": 2, "position": [0, 0, 3], "scale": [2, 2, 2],
     "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-5, -5],
              "sizeDelta": [50, 40]},
     "components": [{"type": "Probe"}]},
    {"id": 4, "name": "Loose", "position": [10, 20, 0], "rect": {}},
    {"id": 5, "name": "Plain", "position": [1, 2, 3]}]})");
  Scene* scene = LoadScene("Scenes/Hud.json");
  ASSERT_NE(scene, nullptr);
  const auto& roots = scene->GetRootGameObjects();
  // Canvas, Loose and Plain. Panel and Badge name a parent by id and therefore hang below Canvas.
  ASSERT_EQ(roots.size(), 3u);
  GameObject* canvas = roots[0];
  GameObject* panel = Child(canvas, 0);
  GameObject* badge = Child(panel, 0);

  // Only sizeDelta is given for the canvas, so these are the defaults: anchors and pivot in the
  // middle, anchored position zero.
  ExpectRect(RectOf(canvas), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 600}, {0.5f, 0.5f}, "canvas");
  ExpectRect(RectOf(panel), {0, 0}, {1, 1}, {0, 0}, {-20, -20}, {0.5f, 0.5f}, "panel");
  ExpectRect(RectOf(badge), {1, 1}, {1, 1}, {-5, -5}, {50, 40}, {1, 1}, "badge");
  // The panel's anchors span its parent, so sizeDelta is added to the parent's size: 800 - 20 by
  // 600 - 20.
  EXPECT_EQ(RectOf(panel)->rect().size(), Vector2(780, 580));
  // The panel's top right corner is (390, 290); the badge's pivot sits 5 in from it, at z 3.
  EXPECT_TRUE(Near(badge->transform()->localPosition(), {385, 285, 3}));
  EXPECT_EQ(badge->transform()->localScale(), Vector3(2, 2, 2));
  EXPECT_NE(badge->GetComponent<Probe>(), nullptr);
  // A rect block without anchoredPosition takes it from the position.
  ExpectRect(RectOf(roots[1]), {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 100}, {0.5f, 0.5f}, "loose");
  // typeid compares the exact dynamic type. A dynamic_cast to Transform would succeed for a
  // RectTransform as well and prove nothing.
  EXPECT_EQ(typeid(*roots[2]->transform()), typeid(Transform)) << "no block, plain transform";
  EXPECT_EQ(roots[2]->transform()->localPosition(), Vector3(1, 2, 3));
}

TEST_F(RectContentTest, TemplateWithARectChildIsInstantiatedTwiceIntoIndependentCopies) {
  Write("Templates/Row.json", R"({"id": "row", "type": "Template", "objects": [
    {"id": 1, "name": "Row", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                      "anchoredPosition": [0, -10], "sizeDelta": [-20, 50]}},
    {"id": 2, "name": "Icon", "parent": 1, "position": [0, 0, -1],
     "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "anchoredPosition": [4, 0],
              "sizeDelta": [40, 40]},
     "components": [{"type": "Probe", "fields": {"_label": "icon"}}]}]})");
  // Found by the "id" inside the file, not by the file's name or path.
  Ref<GameObject> tpl = database().LoadTemplate("row");
  ASSERT_TRUE(tpl);
  // The rows stretch with their anchors, so they need a parent that has a rect itself.
  GameObject* list = CreateUIObject("List");
  RectOf(list)->SetSizeDelta({300, 400});

  GameObject* first = Instantiate(tpl.Get(), list->transform());
  GameObject* second = Instantiate(tpl.Get(), list->transform());
  ASSERT_TRUE(first && second);
  for (GameObject* row : {first, second}) {
    ExpectRect(RectOf(row), {0, 1}, {1, 1}, {0, -10}, {-20, 50}, {0.5f, 1}, "row");
    // The row's anchors span the list's width but share one height: 300 - 20 = 280 wide, and 50
    // high straight from sizeDelta.
    EXPECT_EQ(RectOf(row)->rect().size(), Vector2(280, 50)) << "stretched across the list";
    // The list is 400 high around its centre, so its top edge is at y = 200, and the anchored
    // position of -10 puts the row's pivot at 190.
    EXPECT_TRUE(Near(row->transform()->localPosition(), {0, 190, 0})) << "10 below the list's top edge";
    ASSERT_EQ(row->transform()->childCount(), 1);
    GameObject* icon = Child(row, 0);
    ExpectRect(RectOf(icon), {0, 0.5f}, {0, 0.5f}, {4, 0}, {40, 40}, {0, 0.5f}, "icon");
    // The row's rect is (-140, -50) .. (140, 0): the icon's pivot 4 in from its left edge, mid height.
    EXPECT_TRUE(Near(icon->transform()->localPosition(), {-136, -25, -1}));
    EXPECT_EQ(icon->GetComponent<Probe>()->_label, "icon");
  }
  EXPECT_NE(Child(first, 0), Child(second, 0));

  // Changes the first row and its icon, then checks the second copy and the template, which would
  // have moved too if anything were shared.
  RectOf(first)->SetSizeDelta({-100, 80});
  RectOf(Child(first, 0))->SetAnchoredPosition({10, 10});
  ExpectRect(RectOf(second), {0, 1}, {1, 1}, {0, -10}, {-20, 50}, {0.5f, 1}, "the other copy");
  ExpectRect(RectOf(Child(second, 0)), {0, 0.5f}, {0, 0.5f}, {4, 0}, {40, 40}, {0, 0.5f}, "the other icon");
  ExpectRect(RectOf(tpl.Get()), {0, 1}, {1, 1}, {0, -10}, {-20, 50}, {0.5f, 1}, "the template");
}

TEST_F(RectContentTest, AGivenWorldPoseWinsOverTheAnchoredPosition) {
  GameObject* original = CreateUIObject("Card");
  // The values are anchor min, anchor max, anchored position, size and pivot, in that order.
  RectOf(original)->Set({{0, 0}, {0, 0}, {30, 40}, {60, 80}, {0, 0}});
  GameObject* copy = Instantiate(original, Vector3(7, 8, 9), Quaternion::identity);
  // The copy has no parent, so its anchored position becomes the x and y of the given pose: (7, 8)
  // replaces (30, 40). Size, anchors and pivot are still those of the original.
  ExpectRect(RectOf(copy), {0, 0}, {0, 0}, {7, 8}, {60, 80}, {0, 0}, "a root copy at a world pose");
  EXPECT_EQ(copy->transform()->position(), Vector3(7, 8, 9));
}

// Derives from Transform without being known to the engine, so copying it as a plain Transform
// would lose its type unnoticed.
class OddTransform : public Transform {};

TEST_F(RectContentTest, ATransformOfNoRegisteredKindIsStillRefused) {
  GameObject* odd = GameObject::Create("Odd");
  odd->ReplaceTransform<OddTransform>();
  // Taken after the original is made, so the comparison at the end shows whether the refused copy
  // left an object behind.
  const size_t objects = world.objectCount();
  try {
    Instantiate(odd);
    ADD_FAILURE() << "no error";
  } catch (const EngineError& e) {
    // Searches for a part of the message, so the text around it may change freely.
    EXPECT_NE(std::string(e.what()).find("OddTransform cannot be copied"), std::string::npos) << e.what();
  }
  EXPECT_EQ(world.objectCount(), objects);
}

TEST_F(RectContentTest, AMalformedRectBlockNamesTheObjectAndTheField) {
  // Messages name the file from the content folder on, without the temporary directory, which
  // differs between machines.
  const std::string prefix = "Content/Scenes/Bad.json: object 'Panel' (id 1)";
  struct Case {
    const char* rect;
    std::string error;
  };
  // One case per kind of mistake: a block of the wrong type, a field of the wrong type, and an
  // unknown field beside a valid one. The second text stops at "expected", leaving the rest of
  // that message open.
  const Case cases[] = {
      {"[0, 0]", prefix + ", field 'rect': expected object, got array"},
      {R"({"anchorMin": "left"})", prefix + ", field 'rect.anchorMin': expected"},
      {R"({"sizeDelta": [1, 2], "size": [1, 2]})", prefix + ": unknown field 'rect.size'"},
  };
  for (const Case& c : cases) {
    // The rect text goes into the JSON without quotes, so a case can supply an array as well as an
    // object.
    Write("Scenes/Bad.json", std::string(R"({"objects": [{"id": 1, "name": "Panel", "rect": )") + c.rect + "}]}");
    const size_t objects = world.objectCount();
    try {
      LoadScene("Scenes/Bad.json");
      ADD_FAILURE() << "no error for " << c.rect;
    } catch (const ContentError& e) {
      // rfind with position 0 can match at the very start and nowhere else, which makes this a
      // starts-with check.
      EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
    }
    // A scene that fails to load must not leave some of its objects in the world.
    EXPECT_EQ(world.objectCount(), objects) << c.rect;
  }
}

}  // namespace
}  // namespace engine::test
