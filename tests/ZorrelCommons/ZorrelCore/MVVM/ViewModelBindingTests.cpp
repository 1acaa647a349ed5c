/*
 * Runs view bindings against models in a small object tree. A view is given a property name, finds
 * the nearest model on its own object or an ancestor and, when it starts, subscribes to the
 * observable published under that name; values then arrive in OnValue. Views append their object's
 * name and what they heard to one shared list, so a test sees both who heard and in which order.
 * The tests let a Frame pass after binding or destroying, before they check the effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelChannel.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelData.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM {
namespace {

using engine::GameObject;
using engine::LogType;

// One observable of each kind the views bind to. isOpen starts as true, so the value replayed to
// an OpenView is true unless a test changes it first.
class DoorModel : public ModelBehaviour {
 public:
  DoorModel() {
    Publish("IsOpen", isOpen);
    Publish("Knocks", knocks);
    Publish("Slammed", slammed);
  }
  ObservableData<bool> isOpen{true};
  ObservableChannel<int> knocks;
  ObservableChannel<> slammed;
};

// Every view writes what it hears, with its name, into one shared log.
std::vector<std::string>* g_heard = nullptr;

class OpenView : public AViewModelData<bool> {
 protected:
  void OnValue(bool value) override { g_heard->push_back(name() + ":" + (value ? "true" : "false")); }
};

class KnockView : public AViewModelChannel<int> {
 protected:
  void OnValue(int value) override { g_heard->push_back(name() + ":" + std::to_string(value)); }
};

class SlamView : public AViewModelChannel<> {
 protected:
  void OnValue() override { g_heard->push_back(name() + ":slam"); }
};

class BindingTest : public ::testing::Test {
 protected:
  // The destructor body runs before the members are destroyed, so g_heard is already null while
  // the world is torn down: no view may be sent a value during teardown.
  BindingTest() { g_heard = &heard; }
  ~BindingTest() override { g_heard = nullptr; }

  template <class View>
  View* Bind(GameObject* go, const std::string& property) {
    View* view = go->AddComponent<View>();
    // Set after AddComponent has returned, which works because the name isn't needed until Start
    // in the next frame.
    view->property = property;
    return view;
  }
  GameObject* Child(const std::string& name, GameObject* parent) { return GameObject::Create(name, parent->transform()); }
  void Frame() { world.Tick(0.016f); }

  std::vector<std::string> heard;
  engine::LogCapture log;  // outlives the world, whose teardown destroys the bindings
  engine::World world;
};

TEST_F(BindingTest, DataBindingGetsTheCurrentValueAtStartThenEveryChange) {
  GameObject* door = GameObject::Create("door");
  auto* model = door->AddComponent<DoorModel>();
  Bind<OpenView>(Child("view", door), "IsOpen");
  EXPECT_TRUE(heard.empty()) << "nothing before Start";
  Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"view:true"}));
  model->isOpen.SetValue(false);
  model->isOpen.SetValue(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"view:true", "view:false"}));
}

TEST_F(BindingTest, BindingsOfOnePropertyHearEachChangeInStartOrder) {
  GameObject* door = GameObject::Create("door");
  auto* model = door->AddComponent<DoorModel>();
  Bind<OpenView>(Child("first", door), "IsOpen");
  // A frame between the two binds fixes the order: first has started before second exists.
  Frame();
  Bind<OpenView>(Child("second", door), "IsOpen");
  Frame();
  heard.clear();
  model->isOpen.SetValue(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"first:false", "second:false"}));
}

TEST_F(BindingTest, NearestModelWins) {
  GameObject* grandparent = GameObject::Create("grandparent");
  auto* far = grandparent->AddComponent<DoorModel>();
  GameObject* parent = Child("parent", grandparent);
  auto* near = parent->AddComponent<DoorModel>();
  GameObject* leaf = Child("leaf", parent);
  auto* fromLeaf = Bind<OpenView>(leaf, "IsOpen");

  GameObject* own = Child("own", parent);
  auto* ownModel = own->AddComponent<DoorModel>();
  // Two models are in reach here, and the one on the view's own object must beat the one on its
  // parent.
  auto* fromOwn = Bind<OpenView>(own, "IsOpen");
  Frame();
  EXPECT_EQ(fromLeaf->Model(), near);
  EXPECT_EQ(fromOwn->Model(), ownModel);

  heard.clear();
  // No view is bound to far. near has just leaf, since the view on own listens to the model beside
  // it.
  far->isOpen.SetValue(false);
  EXPECT_TRUE(heard.empty());
  near->isOpen.SetValue(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"leaf:false"}));
}

TEST_F(BindingTest, ModelOnAnInactiveAncestorIsFound) {
  GameObject* door = GameObject::Create("door");
  auto* model = door->AddComponent<DoorModel>();
  GameObject* middle = Child("middle", door);
  auto* view = Bind<OpenView>(Child("view", middle), "IsOpen");
  // The model's object stays active; middle, between it and the view, is switched off, and the
  // search has to pass through it. No frame runs, so Model() must answer before Start.
  middle->SetActive(false);
  EXPECT_EQ(view->Model(), model);
}

TEST_F(BindingTest, MisspeltPropertyWarnsAtStartAndAtDestructionAndStaysInert) {
  GameObject* door = GameObject::Create("door");
  auto* model = door->AddComponent<DoorModel>();
  GameObject* viewObject = Child("view", door);
  Bind<OpenView>(viewObject, "IsOpne");
  Frame();
  const std::string warning = "Observable<Boolean> IsOpne in DoorModel not found (Property required)";
  EXPECT_EQ(log.Count(LogType::Warning), 1);
  EXPECT_TRUE(log.Contains(LogType::Warning, warning));
  model->isOpen.SetValue(false);
  Frame();
  EXPECT_EQ(log.Count(LogType::Warning), 1) << "an inert binding does not look again by itself";

  engine::Object::Destroy(viewObject);
  Frame();
  // Destruction adds one more warning to the one from Start: 1 + 1 = 2.
  EXPECT_EQ(log.Count(LogType::Warning), 2);
  EXPECT_TRUE(heard.empty());
}

TEST_F(BindingTest, WithoutAModelOrWithAnotherKindNothingIsLogged) {
  Bind<OpenView>(GameObject::Create("orphan"), "IsOpen");
  GameObject* door = GameObject::Create("door");
  door->AddComponent<DoorModel>();
  Bind<OpenView>(Child("wrongKind", door), "Knocks");
  Frame();
  // Takes the wrongKind child along, so its destruction is checked for silence too, unlike that of
  // a misspelt name, which warns.
  engine::Object::Destroy(door);
  Frame();
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_TRUE(heard.empty());
}

TEST_F(BindingTest, DestroyedBindingNoLongerHears) {
  GameObject* door = GameObject::Create("door");
  auto* model = door->AddComponent<DoorModel>();
  GameObject* gone = Child("gone", door);
  Bind<OpenView>(gone, "IsOpen");
  Bind<OpenView>(Child("kept", door), "IsOpen");
  Frame();
  engine::Object::Destroy(gone);
  Frame();
  // Drops the values replayed at Start, so the list holds just what follows the destruction.
  heard.clear();
  model->isOpen.SetValue(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"kept:false"}));
}

TEST_F(BindingTest, DisabledBindingStaysSubscribed) {
  GameObject* door = GameObject::Create("door");
  auto* model = door->AddComponent<DoorModel>();
  auto* view = Bind<OpenView>(Child("view", door), "IsOpen");
  Frame();
  // Disabling a started view doesn't cut its subscription: view:false still arrives.
  view->SetEnabled(false);
  model->isOpen.SetValue(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"view:true", "view:false"}));
}

TEST_F(BindingTest, ModelDestroyedBeforeItsBindingsLeavesThemSafe) {
  GameObject* door = GameObject::Create("door");
  door->AddComponent<DoorModel>();
  GameObject* viewObject = GameObject::Create("view");  // not under the door, so it outlives it
  // The door is the parent just long enough for Start to find the model; detaching before the
  // Destroy keeps the view alive while its model goes.
  viewObject->transform()->SetParent(door->transform(), false);
  auto* view = Bind<OpenView>(viewObject, "IsOpen");
  Frame();
  viewObject->transform()->SetParent(nullptr, false);
  engine::Object::Destroy(door);
  Frame();
  // Data() has to read null once the model is destroyed, and destroying the view afterwards has to
  // pass without a warning.
  EXPECT_EQ(view->Data(), nullptr);
  engine::Object::Destroy(viewObject);
  Frame();
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(BindingTest, ChannelBindingsHearOnlyLaterEventsAndARaiseReachesEveryBinding) {
  GameObject* door = GameObject::Create("door");
  auto* model = door->AddComponent<DoorModel>();
  // Raised before any view exists, so it must not turn up in heard.
  model->knocks.Invoke(1);
  auto* first = Bind<KnockView>(Child("first", door), "Knocks");
  Bind<KnockView>(Child("second", door), "Knocks");
  Bind<SlamView>(Child("slam", door), "Slammed");
  Frame();
  EXPECT_TRUE(heard.empty()) << "no replay for channels";

  // This is the model's own channel, so raising it through one view reaches the other as well.
  first->Channel()->Invoke(2);
  model->slammed.Invoke();
  EXPECT_EQ(heard, (std::vector<std::string>{"first:2", "second:2", "slam:slam"}));
}

TEST_F(BindingTest, PlainChannelBindingWarnsWithItsOwnText) {
  GameObject* door = GameObject::Create("door");
  door->AddComponent<DoorModel>();
  Bind<SlamView>(Child("view", door), "Slamed");
  Frame();
  EXPECT_TRUE(log.Contains(LogType::Warning, "ObservableChannel Slamed in DoorModel not found (Property required)"));
  Bind<SlamView>(Child("typed", door), "Knocks");
  Frame();
  EXPECT_EQ(log.Count(LogType::Warning), 1) << "a typed channel under the name is another kind: no message";
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM
