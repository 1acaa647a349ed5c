/*
 * Covers injection into scene objects: a single component, a whole GameObject tree, and copies
 * made through the resolver's Instantiate. The fixture builds one container with a Recorder and
 * Settings{7}, so a speed of 7 means a Part was injected and 0 means it was not touched.
 * Components deriving from Injectable are found when a tree is walked, while one that merely has a
 * Construct must be injected by its static type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/DI/Container.h"

namespace engine {
namespace {

struct Recorder {
  std::vector<std::string> log;
};

struct Settings {
  int speed = 1;
};

// Where parts log their Awake, which runs before they have been injected.
struct AwakeLog : WorldService {
  explicit AwakeLog(World&) {}
  std::vector<std::string> lines;
};

class Part : public Behaviour, public Injectable<Part> {
 public:
  void Awake() override {
    // The service exists only in the test that asks the world for it beforehand; elsewhere the
    // lookup gives null and Awake records nothing.
    if (auto* log = World::Current().FindService<AwakeLog>()) log->lines.push_back(gameObject()->name() + " awake");
  }
  void Construct(Recorder& recorder, const Settings& settings) {
    speed = settings.speed;
    recorder.log.push_back(gameObject()->name() + " construct");
  }
  int speed = 0;
};

// Has a Construct but does not take part in whole-object injection.
class Plain : public Behaviour {
 public:
  void Construct(Recorder& recorder) { recorder.log.push_back("Plain construct"); }
};

// A base that is injectable, and a derived type adding its own Construct.
class UnitBase : public Behaviour, public Injectable<UnitBase> {
 public:
  void Construct(Recorder& recorder) { recorder.log.push_back("UnitBase construct"); }
};
class Enemy : public UnitBase {
 public:
  // Base first, so the derived Construct can rely on it. Enemy's Construct hides the one in
  // UnitBase, and the cast selects which of the two is called. InjectConstruct is used because
  // Inject dispatches to the dynamic type and would come back to this override.
  void InjectDependencies(IObjectResolver& resolver) override {
    resolver.InjectConstruct(static_cast<UnitBase&>(*this));
    resolver.InjectConstruct(*this);
  }
  void Construct(Recorder& recorder, const Settings& settings) {
    recorder.log.push_back("Enemy construct " + std::to_string(settings.speed));
  }
};

class InjectionTest : public ::testing::Test {
 protected:
  // Member initializers have run by the time this body does, so recorder is already set when it is
  // registered.
  InjectionTest() {
    ContainerBuilder builder("Game");
    builder.RegisterInstance(recorder);
    builder.RegisterInstance(Settings{7});
    container = builder.Build();
  }
  // First member, so it is destroyed after the container.
  World world;
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<Container> container;
};

TEST_F(InjectionTest, InjectGameObjectReachesEveryInjectableComponentBelowItPreOrder) {
  GameObject* hero = GameObject::Create("Hero");
  hero->AddComponent<Part>();
  hero->AddComponent<Plain>();
  GameObject* arm = GameObject::Create("Arm", hero->transform());
  GameObject* hand = GameObject::Create("Hand", arm->transform());
  hand->AddComponent<Part>();
  // Added after the Part on Hand, yet Arm must come first in the log: the order follows the
  // hierarchy, parents before children, not creation.
  arm->AddComponent<Part>();
  // An inactive object and the children below it are still injected.
  arm->SetActive(false);
  GameObject::Create("Other")->AddComponent<Part>();

  container->InjectGameObject(hero);
  // Plain on Hero leaves no entry because it is not Injectable, and Other lies outside the tree.
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"Hero construct", "Arm construct", "Hand construct"}));
  EXPECT_EQ(hand->GetComponent<Part>()->speed, 7);
  EXPECT_EQ(GameObject::Find("Other")->GetComponent<Part>()->speed, 0);
}

TEST_F(InjectionTest, InjectThroughABaseCallsTheDynamicTypesConstruct) {
  Enemy* enemy = GameObject::Create("Enemy")->AddComponent<Enemy>();
  UnitBase* asBase = enemy;
  container->Inject(asBase);
  // The call through UnitBase still reaches Enemy. Each Construct runs once, with 7 taken from the
  // fixture's Settings.
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"UnitBase construct", "Enemy construct 7"}));
  recorder->log.clear();
  container->InjectGameObject(enemy->gameObject());
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"UnitBase construct", "Enemy construct 7"}));
}

TEST_F(InjectionTest, InjectStaticTypeWithoutTheInterfaceCallsItsConstruct) {
  Plain* plain = GameObject::Create("Plain")->AddComponent<Plain>();
  container->Inject(plain);
  EXPECT_EQ(recorder->log, std::vector<std::string>{"Plain construct"});
}

TEST_F(InjectionTest, InstantiateThroughTheResolverInjectsTheWholeCopyAfterItsAwake) {
  TypeRegistry& types = world.Service<TypeRegistry>();
  types.Component<Part>("Part");
  // Requested before the template is made, so an Awake of the template would be recorded as well.
  // The two lines expected below come from the copy alone.
  world.Service<AwakeLog>();

  Scene* templates = world.CreateHiddenScene("Templates");
  GameObject* tpl = GameObject::CreateInScene("Enemy", templates);
  Part* tplPart = tpl->AddComponent<Part>();
  GameObject::Create("Hat", tpl->transform())->AddComponent<Part>();

  // Given a component, it copies the whole GameObject and returns the matching component of the
  // copy.
  Part* copy = container->Instantiate(tplPart, Vector3(1, 2, 3), Quaternion::identity);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, tplPart);
  EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
  EXPECT_EQ(copy->speed, 7);
  EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->GetComponent<Part>()->speed, 7);
  EXPECT_EQ(tplPart->speed, 0) << "the template is not injected";
  EXPECT_EQ(world.Service<AwakeLog>().lines, (std::vector<std::string>{"Enemy awake", "Hat awake"}));
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"Enemy construct", "Hat construct"}));

  // Under a parent, keeping the template's local placement; the GameObject form too.
  GameObject* holder = GameObject::Create("Holder");
  holder->transform()->SetPosition(Vector3(10, 0, 0));
  tpl->transform()->SetLocalPosition(Vector3(0, 1, 0));
  GameObject* second = container->Instantiate(tpl, holder->transform());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->transform()->parent(), holder->transform());
  // The holder's (10, 0, 0) plus the template's local (0, 1, 0) gives (10, 1, 0).
  EXPECT_EQ(second->transform()->position(), Vector3(10, 1, 0));
  EXPECT_EQ(second->GetComponent<Part>()->speed, 7);
}

TEST_F(InjectionTest, InstantiateReportsAMissingDependencyOfTheCopy) {
  world.Service<TypeRegistry>().Component<Part>("Part");
  Scene* templates = world.CreateHiddenScene("Templates");
  GameObject* tpl = GameObject::CreateInScene("Enemy", templates);
  tpl->AddComponent<Part>();
  auto bare = ContainerBuilder("Bare").Build();
  try {
    bare->Instantiate(tpl, Vector3(), Quaternion::identity);
    ADD_FAILURE() << "no error";
  } catch (const ContainerError& e) {
    // Recorder is the first parameter of Part's Construct, so it is reported before Settings,
    // which is missing too.
    EXPECT_STREQ(e.what(), "Type 'Recorder' is not registered in scope 'Bare' or its parents (needed by 'Part')");
  }
  // The cast gives the null template a type; the second argument is a null parent.
  EXPECT_THROW(bare->Instantiate(static_cast<GameObject*>(nullptr), nullptr), ContainerError);
}

}  // namespace
}  // namespace engine
