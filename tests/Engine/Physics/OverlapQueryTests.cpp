/*
 * Runs OverlapQuery against small scenes and compares the names of the objects it finds, in order.
 * The main table gives each case a fresh world, an overlap point under a holder object and a setup
 * function that adds colliders and changes the query. Further tests cover searching by interface,
 * a missing or destroyed overlap point, fields read from JSON, copies made by Instantiate, and an
 * invalid shape. Expected lists rely on colliders being reported in the order they were
 * registered, which here is the order the setup creates them.
 */
#include "Engine/Physics/OverlapQuery.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Content/Content.h"
#include "Engine/Physics/LayerMask.h"
#include "Engine/Serialization/Json.h"
#include "PhysicsTestSupport.h"

namespace engine {
namespace {

using namespace physics_test;

// Not derived from Component, so a search for it shows that the query can match by interface. The
// virtual destructor also makes the type polymorphic, which the dynamic_cast in Names needs.
class IHittable {
 public:
  virtual ~IHittable() = default;
};

class Target : public Component, public IHittable {};

// A component that carries a query as content would set it.
class Striker : public Component {
 public:
  // The starting capacity of 4 differs from the 2 in the JSON below, so the test can see that
  // content replaced it.
  OverlapQuery _area{4};
  template <class V> void Fields(V& v) { v("_area", _area); }
};

// Returns the component rather than the collider; cases go through its gameObject() to add a
// second collider or set a layer.
Target* TargetAt(const std::string& name, const Vector3& position, float radius = 0.5f) {
  SphereCollider* sphere = MakeSphere(name, position, radius);
  return sphere->gameObject()->AddComponent<Target>();
}

template <class T>
std::vector<std::string> Names(const std::vector<T*>& found) {
  std::vector<std::string> out;
  // An IHittable pointer has no static path to Component, so this casts across the object at run
  // time. The result is used unchecked: list entries must be non-null and belong to a Component.
  for (T* t : found) out.push_back(dynamic_cast<Component*>(t)->gameObject()->name());
  return out;
}

TEST(OverlapQuery, FindsComponentsByTheQuerysRules) {
  struct Case {
    const char* label;
    // Builds the scene around an overlap point at the origin and sets the query up.
    std::function<void(OverlapQuery&)> setup;
    std::vector<std::string> found;
  };
  const Case cases[] = {
      {"every target in the sphere, in registration order",
       [](OverlapQuery& q) {
         // B is created before A, so a result sorted by name would fail. Far's surface starts at
         // 4.5, well outside the radius of 1.
         TargetAt("B", {0.5f, 0, 0});
         TargetAt("A", {-0.5f, 0, 0});
         TargetAt("Far", {5, 0, 0});
         q.SetSphere(1);
       },
       {"B", "A"}},
      {"capacity shorter than the hits",
       [](OverlapQuery& q) {
         for (int i = 0; i < 5; ++i) TargetAt("T" + std::to_string(i), {0.1f * static_cast<float>(i), 0, 0});
         q.SetCapacity(3);
       },
       {"T0", "T1", "T2"}},
      {"the capacity counts colliders, not components",
       [](OverlapQuery& q) {
         // Twice's sphere and box use up both places, so Third is never reached. The list still
         // ends up with one entry because repeats are dropped by default.
         Target* twice = TargetAt("Twice", Vector3::zero);
         twice->gameObject()->AddComponent<BoxCollider>();
         TargetAt("Third", Vector3::zero);
         q.SetCapacity(2);
       },
       {"Twice"}},
      {"one component through two colliders is found once",
       [](OverlapQuery&) {
         Target* twice = TargetAt("Twice", Vector3::zero);
         twice->gameObject()->AddComponent<BoxCollider>();
         TargetAt("Other", Vector3::zero);
       },
       {"Twice", "Other"}},
      {"without de-duplication it is found through each collider",
       [](OverlapQuery& q) {
         Target* twice = TargetAt("Twice", Vector3::zero);
         twice->gameObject()->AddComponent<BoxCollider>();
         TargetAt("Other", Vector3::zero);
         q.SetDeduplicate(false);
       },
       {"Twice", "Twice", "Other"}},
      {"layer mask",
       [](OverlapQuery& q) {
         // The name must exist before GetMask looks it up, as an unknown name adds no bit to the
         // mask.
         LayerMask::SetLayerName(8, "Enemy");
         TargetAt("Plain", Vector3::zero);
         TargetAt("Enemy", Vector3::zero)->gameObject()->SetLayer(8);
         q.SetLayerMask(LayerMask::GetMask({"Enemy"}));
       },
       {"Enemy"}},
      {"triggers ignored",
       [](OverlapQuery& q) {
         TargetAt("Zone", Vector3::zero)->GetComponent<Collider>()->SetIsTrigger(true);
         TargetAt("Solid", Vector3::zero);
         q.SetTriggerInteraction(QueryTriggerInteraction::Ignore);
       },
       {"Solid"}},
      {"colliders without the component are passed over",
       [](OverlapQuery&) {
         MakeSphere("Bare", Vector3::zero, 0.5f);
         TargetAt("Marked", Vector3::zero);
       },
       {"Marked"}},
      {"offset turns with the overlap point",
       [](OverlapQuery& q) {
         q.overlapPoint()->SetRotation(Quaternion::Euler(0, 90, 0));
         q.SetOffset({0, 0, 2});  // local forward: world +x
         TargetAt("East", {2, 0, 0});
         // North sits where the offset would land if the point's rotation were ignored.
         TargetAt("North", {0, 0, 2});
         q.SetSphere(0.2f);
       },
       {"East"}},
      {"offset moves with a moved parent",
       [](OverlapQuery& q) {
         // Only the holder moves. The point follows it to x = 10 and the offset lifts the centre
         // to (10, 1, 0); Origin marks the place that a query ignoring the parent would search.
         q.overlapPoint()->parent()->SetPosition({10, 0, 0});
         q.SetOffset({0, 1, 0});
         TargetAt("Above", {10, 1, 0});
         TargetAt("Origin", {0, 1, 0});
         q.SetSphere(0.2f);
       },
       {"Above"}},
      {"box turns with the overlap point",
       [](OverlapQuery& q) {
         q.overlapPoint()->SetRotation(Quaternion::Euler(0, 90, 0));
         q.SetBox({0.2f, 0.2f, 3});  // long along local z: world x
         // AlongX is within the half length of 3, now lying along world x. AlongZ is 2.5 out,
         // where the box reaches only 0.2.
         TargetAt("AlongX", {2.5f, 0, 0}, 0.1f);
         TargetAt("AlongZ", {0, 0, 2.5f}, 0.1f);
       },
       {"AlongX"}},
      {"a collider on a body's child counts for the body's object",
       [](OverlapQuery&) {
         // Limb has the collider but no Target, so the search goes on to the object of the
         // Rigidbody above it.
         GameObject* body = GameObject::Create("Body");
         body->AddComponent<Rigidbody>()->SetUseGravity(false);
         body->AddComponent<Target>();
         GameObject* limb = GameObject::Create("Limb", body->transform());
         limb->AddComponent<SphereCollider>();
       },
       {"Body"}},
      {"the collider's own object comes before the body's",
       [](OverlapQuery&) {
         // Both objects have a Target here. The one beside the collider wins and the body's is not
         // added as well.
         GameObject* body = GameObject::Create("Body");
         body->AddComponent<Rigidbody>()->SetUseGravity(false);
         body->AddComponent<Target>();
         GameObject* limb = GameObject::Create("Limb", body->transform());
         limb->AddComponent<SphereCollider>();
         limb->AddComponent<Target>();
       },
       {"Limb"}},
  };
  for (const Case& c : cases) {
    World world;
    GameObject* holder = GameObject::Create("Holder");
    // The point has a parent because one case moves overlapPoint()->parent().
    GameObject* point = GameObject::Create("Point", holder->transform());
    OverlapQuery query;
    query.SetOverlapPoint(point->transform());
    // Setup runs after the overlap point is set, since some cases turn or move that point.
    c.setup(query);
    std::vector<Target*> found;
    const int count = query.Find(found);
    EXPECT_EQ(Names(found), c.found) << c.label;
    EXPECT_EQ(count, static_cast<int>(found.size())) << c.label;
  }
}

TEST(OverlapQuery, FindsInterfacesAndEmptiesTheListFirst) {
  World world;
  TargetAt("A", Vector3::zero);
  GameObject* point = GameObject::Create("Point");
  OverlapQuery query;
  query.SetOverlapPoint(point->transform());
  std::vector<IHittable*> found;
  ASSERT_EQ(query.Find(found), 1);
  ASSERT_EQ(query.Find(found), 1) << "a second run does not append";
  EXPECT_EQ(Names(found), std::vector<std::string>{"A"});
}

TEST(OverlapQuery, WithoutAnOverlapPointLogsAndFindsNothing) {
  World world;
  TargetAt("A", Vector3::zero);
  OverlapQuery query;
  // The list starts with a null entry, so an empty list afterwards shows that it is cleared on
  // failure too.
  std::vector<Target*> found{nullptr};
  {
    // This capture ends with the block. The second one starts with nothing logged, so its check
    // cannot be met by the first error.
    LogCapture log;
    EXPECT_EQ(query.Find(found), 0);
    EXPECT_TRUE(found.empty());
    EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "OverlapPoint"));
  }
  GameObject* point = GameObject::Create("Point");
  query.SetOverlapPoint(point->transform());
  ASSERT_EQ(query.Find(found), 1);
  // The query still refers to the transform of a destroyed object. It must treat that like having
  // no point: log, find nothing and give zero as its centre.
  Object::DestroyImmediate(point);
  LogCapture log;
  EXPECT_EQ(query.Find(found), 0);
  EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "OverlapPoint"));
  EXPECT_EQ(query.worldCenter(), Vector3::zero);
  // A negative capacity throws at the setter, unlike a missing point, which is only logged when
  // the query runs.
  EXPECT_THROW(query.SetCapacity(-1), ArgumentOutOfRangeException);
}

TEST(OverlapQuery, ContentSetsItsFieldsAndACopyAimsAtItsOwnPoint) {
  World world;
  world.Service<TypeRegistry>().Component<Striker>("Striker");
  LayerMask::SetLayerName(8, "Enemy");

  GameObject* original = GameObject::Create("Striker");
  GameObject* tip = GameObject::Create("Tip", original->transform());
  tip->transform()->SetLocalPosition({0, 0, 1});
  auto* striker = original->AddComponent<Striker>();
  EXPECT_EQ(striker->_area.capacity(), 4);
  // Enums come as numbers: shape 1 is Box and triggerInteraction 1 is Ignore. The layer mask 256
  // is 1 << 8, the Enemy layer named above. The overlap point is absent and is set in code after
  // reading.
  Result<JsonDocument> json = JsonDocument::Parse(
      R"({"shape": 1, "halfExtents": [1, 0.5, 0.5], "offset": [0, 0, 1], "layerMask": 256, "capacity": 2,
          "deduplicate": false, "triggerInteraction": 1})");
  ASSERT_TRUE(json);
  ReadContext ctx;
  ASSERT_TRUE(ReadFields(json.Value().Root(), striker->_area, ctx)) << ctx.Error().ToString();
  striker->_area.SetOverlapPoint(tip->transform());
  EXPECT_EQ(striker->_area.shape(), OverlapQuery::Shape::Box);
  EXPECT_EQ(striker->_area.capacity(), 2);
  EXPECT_EQ(striker->_area.layerMask().value, 256);
  EXPECT_FALSE(striker->_area.deduplicate());
  EXPECT_EQ(striker->_area.triggerInteraction(), QueryTriggerInteraction::Ignore);

  Striker* copy = Instantiate(striker, Vector3(20, 0, 0), Quaternion::identity);
  ASSERT_NE(copy, nullptr);
  // The tip is a child of the copied object, so the reference has to move to the copy's own child.
  // Had it kept the original tip, both queries would search the same place.
  EXPECT_EQ(copy->_area.overlapPoint(), copy->transform()->GetChild(0)) << "the reference points into the copy";
  EXPECT_EQ(copy->_area.shape(), OverlapQuery::Shape::Box);
  EXPECT_EQ(copy->_area.capacity(), 2);
  // Root at x = 20, tip 1 forward and offset 1 more forward give (20, 0, 2).
  EXPECT_TRUE(Near(copy->_area.worldCenter(), {20, 0, 2}));

  // The box spans x 19 to 21, so 20.8 is inside. PlainThere is at the very centre and is dropped
  // by the mask alone; EnemyHere has the same place relative to the original.
  TargetAt("EnemyThere", {20.8f, 0, 2}, 0.1f)->gameObject()->SetLayer(8);
  TargetAt("PlainThere", {20, 0, 2}, 0.1f);
  TargetAt("EnemyHere", {0.8f, 0, 2}, 0.1f)->gameObject()->SetLayer(8);
  std::vector<Target*> found;
  copy->_area.Find(found);
  EXPECT_EQ(Names(found), std::vector<std::string>{"EnemyThere"});
  striker->_area.Find(found);
  EXPECT_EQ(Names(found), std::vector<std::string>{"EnemyHere"});
}

TEST(OverlapQuery, AnUnknownShapeIsAnArgumentError) {
  World world;
  GameObject* point = GameObject::Create("Point");
  OverlapQuery query;
  query.SetOverlapPoint(point->transform());
  // The setter accepts the value; the error comes from Find, which has to choose a shape test.
  // Checking the parameter name makes sure that this argument caused it.
  query.SetShape(static_cast<OverlapQuery::Shape>(7));
  std::vector<Target*> found;
  try {
    query.Find(found);
    ADD_FAILURE() << "no error";
  } catch (const ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "shape");
  }
}

}  // namespace
}  // namespace engine
