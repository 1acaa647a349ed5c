/*
 * Tests component lookups by class or interface: on one object, down through children, up through
 * parents, and over a scene or world. The fixture builds the tree drawn below afresh for each
 * test, with a labelled component on each object. Labels() joins a result into one string, so a
 * single comparison checks both which components were found and in what order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Core.h"

namespace engine {
namespace {

// Has no tie to Component, so the lookups must also accept plain interfaces that a component
// merely implements.
struct IDamageable {
  virtual ~IDamageable() = default;
  virtual const std::string& Label() const = 0;
};

// Tags each object of the test tree with its name so that results read as a string.
class Marker : public Behaviour, public IDamageable {
 public:
  explicit Marker(std::string label) : _label(std::move(label)) {}
  const std::string& Label() const override { return _label; }

 private:
  std::string _label;
};
// The fixture's tree has none of these, so a test that adds some knows exactly how many there are.
class Other : public Component {};

// Labels are joined without a separator: "RAA1B" reads as R, A, A1, B.
std::string Labels(const std::vector<IDamageable*>& found) {
  std::string out;
  for (IDamageable* d : found) out += d->Label();
  return out;
}
std::string Labels(const std::vector<Marker*>& found) {
  std::string out;
  for (Marker* d : found) out += d->Label();
  return out;
}

// R
// +- A (inactive)
// |  +- A1
// +- B
//    +- B1 (Marker disabled)
//    +- B2
class ComponentQueryTest : public ::testing::Test {
 protected:
  ComponentQueryTest() {
    r = Make("R", nullptr);
    a = Make("A", r);
    a1 = Make("A1", a);
    b = Make("B", r);
    b1 = Make("B1", b);
    b2 = Make("B2", b);
    // Done after the whole tree exists. A1 is not switched off itself but counts as inactive
    // through its parent.
    a->SetActive(false);
    b1->GetComponent<Marker>()->SetEnabled(false);
  }
  GameObject* Make(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    go->AddComponent<Marker>(name);
    return go;
  }
  World world;
  GameObject *r, *a, *a1, *b, *b1, *b2;
};

TEST_F(ComponentQueryTest, InterfaceLookupsOnOneObjectInComponentOrder) {
  GameObject* go = GameObject::Create("Go");
  go->AddComponent<Other>();
  go->AddComponent<Marker>("x");
  go->AddComponent<Marker>("y");
  EXPECT_EQ(go->GetComponent<IDamageable>()->Label(), "x");
  EXPECT_EQ(Labels(go->GetComponents<IDamageable>()), "xy");
  EXPECT_TRUE(go->HasComponent<Other>());
  // Other was added first but derives from Component directly, so the first Behaviour is the
  // Marker "x".
  EXPECT_EQ(go->GetComponent<Behaviour>(), go->GetComponent<Marker>());
  // The transform, one Other and two Markers make 4.
  EXPECT_EQ(go->GetComponents<Component>().size(), 4u) << "the transform counts";

  Ref<IDamageable> handle(go->GetComponent<IDamageable>());
  EXPECT_EQ(handle->Label(), "x");
  // The handle refers to the object through an interface and must still turn empty when the object
  // is destroyed.
  Object::DestroyImmediate(go);
  EXPECT_FALSE(handle);
}

TEST_F(ComponentQueryTest, InChildrenIsPreOrderBySiblingAndSkipsInactiveUnlessAsked) {
  EXPECT_EQ(r->GetComponentInChildren<IDamageable>()->Label(), "R") << "self first";
  EXPECT_EQ(Labels(r->GetComponentsInChildren<IDamageable>()), "RBB1B2");
  EXPECT_EQ(Labels(r->GetComponentsInChildren<IDamageable>(true)), "RAA1BB1B2");
  EXPECT_EQ(a->GetComponentInChildren<Marker>(), nullptr) << "an inactive object finds nothing below itself";
  EXPECT_EQ(a->GetComponentInChildren<Marker>(true)->Label(), "A");
  EXPECT_EQ(b1->GetComponentInChildren<Marker>(), b1->GetComponent<Marker>()) << "a disabled behaviour is found";

  // Results follow the current sibling order and not the order of creation, so moving B2 to the
  // front puts it before B1.
  b2->transform()->SetAsFirstSibling();
  EXPECT_EQ(Labels(b->GetComponentsInChildren<Marker>()), "BB2B1");
  a->transform()->SetAsLastSibling();
  EXPECT_EQ(Labels(r->GetComponentsInChildren<Marker>(true)), "RBB2B1AA1");

  // First match only below: the object itself has none.
  GameObject* holder = GameObject::Create("Holder");
  GameObject::Create("Empty", holder->transform());
  // Off is placed before On: the plain search has to pass over it and go on to On, while the
  // search that includes inactive objects stops at it.
  GameObject* off = GameObject::Create("Off", holder->transform());
  off->AddComponent<Other>();
  off->SetActive(false);
  GameObject* on = GameObject::Create("On", holder->transform());
  Other* onOther = on->AddComponent<Other>();
  EXPECT_EQ(holder->GetComponentInChildren<Other>(), onOther);
  EXPECT_EQ(holder->GetComponentInChildren<Other>(true), off->GetComponent<Other>());
}

TEST_F(ComponentQueryTest, InParentIsSelfThenAncestors) {
  GameObject* leaf = GameObject::Create("Leaf", b2->transform());
  EXPECT_EQ(leaf->GetComponentInParent<Marker>()->Label(), "B2");
  EXPECT_EQ(Labels(leaf->GetComponentsInParent<Marker>()), "B2BR");
  EXPECT_EQ(b2->GetComponentInParent<IDamageable>()->Label(), "B2");

  // Inactive objects are skipped unless asked; the search goes on past them.
  GameObject* deep = GameObject::Create("Deep", a1->transform());
  // Deep, A1 and A are all inactive because of A, so R is the first ancestor that counts.
  EXPECT_EQ(deep->GetComponentInParent<Marker>()->Label(), "R");
  EXPECT_EQ(deep->GetComponentInParent<Marker>(true)->Label(), "A1");
  EXPECT_EQ(Labels(deep->GetComponentsInParent<Marker>(true)), "A1AR");
  EXPECT_EQ(leaf->GetComponentInParent<Other>(), nullptr);
}

TEST_F(ComponentQueryTest, FindSingleNamesTheTypeWhenThereIsNoneOrMoreThanOne) {
  Scene* scene = SceneManager::GetActiveScene();
  struct Case {
    int count;
    const char* found;
  };
  for (const Case& c : {Case{0, "found 0"}, Case{2, "found 2"}}) {
    // Becomes the current world while it lives, so the active scene asked for below is its empty
    // one; scene still refers to the fixture's.
    World caseWorld;
    for (int i = 0; i < c.count; ++i) GameObject::Create("O")->AddComponent<Other>();
    try {
      SceneManager::GetActiveScene()->FindSingle<Other>();
      ADD_FAILURE() << "no error for " << c.count;
    } catch (const EngineError& e) {
      std::string what = e.what();
      // The message must name the type and how many were found, so that "none" and "too many" can
      // be told apart.
      EXPECT_NE(what.find("Other"), std::string::npos) << what;
      EXPECT_NE(what.find(c.found), std::string::npos) << what;
    }
  }
  // Back in the fixture's world: six Markers, the inactive ones counted, and then one Other.
  EXPECT_THROW(scene->FindSingle<Marker>(), EngineError);
  // The one match sits below an inactive object, so FindSingle has to count inactive objects both
  // for finding it and for ruling out a second.
  Other* only = a1->AddComponent<Other>();  // on an inactive object
  EXPECT_EQ(scene->FindSingle<Other>(), only);
}

TEST_F(ComponentQueryTest, WorldSearchesSkipHiddenScenesAndInactiveObjects) {
  // A hidden scene stays out of world searches even when inactive objects are asked for, so "T"
  // appears in neither string.
  Scene* templates = world.CreateHiddenScene("Templates");
  GameObject::CreateInScene("Template", templates)->AddComponent<Marker>("T");
  EXPECT_EQ(Labels(world.FindObjectsOfType<Marker>()), "RBB1B2");
  EXPECT_EQ(Labels(world.FindObjectsOfType<Marker>(true)), "RAA1BB1B2");
  EXPECT_EQ(world.FindObjectOfType<Marker>()->Label(), "R");
  EXPECT_EQ(GameObject::Find("Template"), nullptr);
  EXPECT_EQ(GameObject::Find("A1"), nullptr) << "inactive";
  EXPECT_EQ(GameObject::Find("B2"), b2);
}

TEST_F(ComponentQueryTest, GetOrAddComponentAddsOnce) {
  GameObject* go = GameObject::Create("Go");
  Other* first = go->GetOrAddComponent<Other>();
  // The second call must return the component the first one added; the count below rules out a
  // duplicate.
  EXPECT_EQ(go->GetOrAddComponent<Other>(), first);
  EXPECT_EQ(go->GetComponents<Other>().size(), 1u);
}

}  // namespace
}  // namespace engine
