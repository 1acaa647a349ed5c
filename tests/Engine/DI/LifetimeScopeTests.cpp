/*
 * Covers LifetimeScope, the component that builds a container when it awakes and disposes it when
 * destroyed. A test passes its registrations as a function to TestScope, whose Configure forwards
 * the builder to it; the build then injects the hierarchy components and runs the callbacks.
 * Failures inside a build do not reach the caller but are logged, so tests check built() and the
 * captured log. Other tests cover how a scope finds its parent, when built objects are released,
 * and scopes across scene loads.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/World.h"
#include "Engine/DI/LifetimeScope.h"

namespace engine {
namespace {

struct Recorder {
  std::vector<std::string> log;
};

struct Settings {
  int speed = 1;
};

class Game {
 public:
  using Inject = void(Recorder&, const Settings&);
  Game(Recorder& recorder, const Settings& settings) : recorder(recorder), speed(settings.speed) {
    recorder.log.push_back("Game built");
  }
  ~Game() { recorder.log.push_back("Game destroyed"); }
  Recorder& recorder;
  int speed;
};

class TestScope : public LifetimeScope {
 public:
  explicit TestScope(std::function<void(ContainerBuilder&)> configure = {}) : _configure(std::move(configure)) {}

 protected:
  void Configure(ContainerBuilder& builder) override {
    // Scopes made without a function register nothing; calling an empty std::function would throw.
    if (_configure) _configure(builder);
  }

 private:
  std::function<void(ContainerBuilder&)> _configure;
};

// Scene components injected from the hierarchy; they log their injection.
class HudA : public Behaviour {
 public:
  void Construct(Recorder& recorder, const Settings& settings) {
    recorder.log.push_back("HudA construct");
    speed = settings.speed;
  }
  int speed = 0;
};
class HudB : public Behaviour {
 public:
  void Construct(Recorder& recorder) { recorder.log.push_back("HudB construct"); }
};
// Keeps the scoped Game it was given and uses it when destroyed, as a scene component unsubscribing would.
class GameUser : public Behaviour {
 public:
  // A plain pointer into an object the container owns. It stays valid only as long as the scope's
  // built objects are kept, which the end-of-frame release below extends past the scope's own
  // destruction.
  void Construct(Game& game) { _game = &game; }
  void OnDestroy() override {
    if (_game) _game->recorder.log.push_back("GameUser saw speed " + std::to_string(_game->speed));
  }

 private:
  Game* _game = nullptr;
};
class Early : public Behaviour {
 public:
  // Takes the recorder through its constructor because it logs in Awake and is never injected.
  explicit Early(Recorder& recorder) : _recorder(recorder) {}
  void Awake() override { _recorder.log.push_back("Early awake"); }

 private:
  Recorder& _recorder;
};

class LifetimeScopeTest : public ::testing::Test {
 protected:
  // Scope made inside a batch, so that its fields are set before it awakes.
  TestScope* MakeScope(const std::string& name, std::function<void(ContainerBuilder&)> configure,
                       LifetimeScope* parent = nullptr) {
    // Awake builds the container, so a parent set after it would come too late.
    world.BeginActivationBatch();
    TestScope* scope = GameObject::Create(name)->AddComponent<TestScope>(std::move(configure));
    if (parent) scope->SetParent(Ref<LifetimeScope>(parent));
    // Closing the batch awakes the scope, so the container is built, or its failure logged, before
    // this function returns.
    world.EndActivationBatch();
    return scope;
  }

  // First member, so the scene outlives the recorder and the log capture during teardown.
  World world;
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  LogCapture logs;
};

TEST_F(LifetimeScopeTest, HierarchyComponentsAreInjectedInRegistrationOrderBeforeTheBuildCallbacks) {
  GameObject::Create("A")->AddComponent<HudA>();
  GameObject* hidden = GameObject::Create("B");
  hidden->AddComponent<HudB>();
  hidden->SetActive(false);  // inactive objects are found too

  TestScope* scope = MakeScope("Game", [&](ContainerBuilder& b) {
    recorder->log.push_back("configure");
    b.RegisterInstance(recorder);
    b.RegisterInstance(Settings{4});
    // Registered in the reverse of creation order, so the log shows which of the two orders
    // injection follows.
    b.RegisterComponentInHierarchy<HudB>();
    b.RegisterComponentInHierarchy<HudA>();
    b.RegisterBuildCallback([&](IObjectResolver& r) {
      // A hierarchy component can be resolved like any other registration. Speed 4 proves it was
      // injected before the callback ran.
      recorder->log.push_back("callback sees speed " + std::to_string(r.Resolve<HudA>().speed));
    });
  });
  ASSERT_TRUE(scope->built());
  EXPECT_EQ(recorder->log,
            (std::vector<std::string>{"configure", "HudB construct", "HudA construct", "callback sees speed 4"}));
  EXPECT_EQ(logs.Count(LogType::Error), 0);
}

TEST_F(LifetimeScopeTest, ScopeAwakesBeforeOtherComponentsOfItsBatch) {
  world.BeginActivationBatch();
  // Created before the scope and in the same batch, yet its Awake must come second.
  GameObject::Create("First")->AddComponent<Early>(*recorder);
  GameObject::Create("Scope")->AddComponent<TestScope>([&](ContainerBuilder&) { recorder->log.push_back("configure"); });
  world.EndActivationBatch();
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"configure", "Early awake"}));
}

TEST_F(LifetimeScopeTest, ChildScopeFindsTheScopeKeptAcrossLoads) {
  TestScope* app = MakeScope("App", [&](ContainerBuilder& b) {
    b.RegisterInstance(recorder);
    b.RegisterInstance(Settings{8});
    b.Register<Game>(Lifetime::Scoped);
  });
  // Keeping the scope across loads is what makes it the default parent: the scope named Game finds
  // it without a SetParent.
  Object::DontDestroyOnLoad(app);
  GameObject::Create("Hud")->AddComponent<HudA>();
  TestScope* game = MakeScope("Game", [&](ContainerBuilder& b) { b.RegisterComponentInHierarchy<HudA>(); });

  ASSERT_TRUE(game->built());
  EXPECT_EQ(game->parent(), app);
  EXPECT_EQ(app->parent(), nullptr);
  // Game registers no Settings of its own, so the 8 comes from App.
  EXPECT_EQ(world.FindObjectOfType<HudA>()->speed, 8);
  // The child makes its own instance of the parent's scoped type.
  EXPECT_NE(&game->container()->Resolve<Game>(), &app->container()->Resolve<Game>());
}

TEST_F(LifetimeScopeTest, ExplicitParentInTheSameScene) {
  TestScope* parent = MakeScope("Parent", [&](ContainerBuilder& b) { b.RegisterInstance(Settings{3}); });
  TestScope* child = MakeScope("Child", {}, parent);
  ASSERT_TRUE(child->built());
  EXPECT_EQ(child->parent(), parent);
  EXPECT_EQ(child->container()->Resolve<Settings>().speed, 3);

  // As content sets it: the declared field naming the parent's object.
  world.BeginActivationBatch();
  TestScope* loaded = GameObject::Create("Loaded")->AddComponent<TestScope>();
  // The field is given the GameObject, and the parent found through it is the scope component on
  // that object.
  ASSERT_TRUE(SetFieldRef(*loaded, "_parent", parent->gameObject()).Ok());
  world.EndActivationBatch();
  EXPECT_EQ(loaded->parent(), parent);
  EXPECT_EQ(loaded->container()->Resolve<Settings>().speed, 3);
}

TEST_F(LifetimeScopeTest, ScopeWithoutAKeptScopeHasNoParent) {
  // An ordinary scope in the same scene is not picked up as a parent; it would have to be kept
  // across loads or be named explicitly.
  MakeScope("Other", {});
  TestScope* scope = MakeScope("Game", {});
  EXPECT_EQ(scope->parent(), nullptr);
}

TEST_F(LifetimeScopeTest, UnbuiltOrDestroyedParentIsReportedAndNothingIsBuilt) {
  world.BeginActivationBatch();
  TestScope* parent = GameObject::Create("Parent")->AddComponent<TestScope>();
  TestScope* child = GameObject::Create("Child")->AddComponent<TestScope>();
  child->SetParent(Ref<LifetimeScope>(parent));
  // Called by hand while the batch is still open. The parent has not awoken, so it has no
  // container to build under.
  child->Build();
  EXPECT_FALSE(child->built());
  EXPECT_TRUE(logs.Contains(LogType::Error,
                            "LifetimeScope 'Child': its parent scope 'Parent' has no container; the container is not built"));
  world.EndActivationBatch();

  TestScope* orphan = nullptr;
  world.BeginActivationBatch();
  orphan = GameObject::Create("Orphan")->AddComponent<TestScope>();
  orphan->SetParent(Ref<LifetimeScope>(parent));
  // Destroyed after the handle was set but before Orphan awakes. A handle to a destroyed parent is
  // an error, unlike one that was never set, which leaves the scope without a parent.
  Object::DestroyImmediate(parent->gameObject());
  world.EndActivationBatch();
  EXPECT_FALSE(orphan->built());
  EXPECT_TRUE(logs.Contains(LogType::Error,
                            "LifetimeScope 'Orphan': its parent scope was destroyed; the container is not built"));
}

TEST_F(LifetimeScopeTest, BuildFailuresAreLoggedNamingTheTypeAndEndTheBuild) {
  struct Case {
    const char* what;
    std::function<void()> scene;
    std::function<void(ContainerBuilder&)> configure;
    std::string error;
  };
  const Case cases[] = {
      {"unregistered type in a hierarchy component",
       [] { GameObject::Create("Hud")->AddComponent<HudB>(); },
       [](ContainerBuilder& b) { b.RegisterComponentInHierarchy<HudB>(); },
       "LifetimeScope 'Game': building the container failed: Type 'Recorder' is not registered in scope 'Game' or "
       "its parents (needed by 'HudB')"},
      {"hierarchy component missing", [] {},
       [](ContainerBuilder& b) { b.RegisterComponentInHierarchy<HudA>(); },
       "LifetimeScope 'Game': building the container failed: RegisterComponentInHierarchy<HudA>: expected exactly "
       "one HudA in scene 'Untitled', found 0"},
      {"hierarchy component twice",
       [] {
         GameObject::Create("One")->AddComponent<HudA>();
         GameObject::Create("Two")->AddComponent<HudA>();
       },
       [](ContainerBuilder& b) { b.RegisterComponentInHierarchy<HudA>(); },
       "LifetimeScope 'Game': building the container failed: RegisterComponentInHierarchy<HudA>: expected exactly "
       "one HudA in scene 'Untitled', found 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh world for each row keeps components of earlier rows out of the search, so the
    // expected counts of 0 and 2 hold.
    World caseWorld;
    LogCapture caseLogs;
    bool callbackRan = false;
    // The components must exist before the scope awakes, because the build searches the scene for
    // them.
    c.scene();
    caseWorld.BeginActivationBatch();
    GameObject::Create("Game")->AddComponent<TestScope>([&](ContainerBuilder& b) {
      c.configure(b);
      // Registered in each case to show that a failed hierarchy step ends the build before the
      // callbacks.
      b.RegisterBuildCallback([&](IObjectResolver&) { callbackRan = true; });
    });
    caseWorld.EndActivationBatch();
    // On a mismatch, the first captured message is printed to show what was logged instead.
    EXPECT_TRUE(caseLogs.Contains(LogType::Error, c.error)) << (caseLogs.Entries().empty() ? "" : caseLogs.Entries()[0].message);
    EXPECT_FALSE(callbackRan);
  }
}

TEST_F(LifetimeScopeTest, AThrowingBuildCallbackLeavesTheScopeUnbuilt) {
  // Hides the fixture's member of the same name, so the checks below read this capture.
  LogCapture logs;
  TestScope* scope = MakeScope("Game", [&](ContainerBuilder& b) {
    b.RegisterInstance(Settings{5});
    // Not a registration problem, but an exception from the callback; the scope catches it too and
    // logs its message.
    b.RegisterBuildCallback([](IObjectResolver&) { throw EngineError("no hero"); });
  });
  EXPECT_FALSE(scope->built());
  EXPECT_TRUE(logs.Contains(LogType::Error, "LifetimeScope 'Game': building the container failed: no hero"));
  Object::Destroy(scope->gameObject());
  world.Tick(0.02f);  // destroying an unbuilt scope is harmless
}

TEST_F(LifetimeScopeTest, DestroyDisposesAndReleasesBuiltObjectsAtTheEndOfTheFrame) {
  GameObject::Create("User")->AddComponent<GameUser>();
  TestScope* scope = MakeScope("Game", [&](ContainerBuilder& b) {
    b.RegisterInstance(recorder);
    b.RegisterInstance(Settings{5});
    b.Register<Game>(Lifetime::Scoped);
    b.RegisterComponentInHierarchy<GameUser>();
  });
  ASSERT_TRUE(scope->built());
  // Drops the entry from building the Game, so only the teardown remains to be compared.
  recorder->log.clear();

  // The scope goes first; the user destroyed after it in the same frame still reaches its Game.
  Object::Destroy(scope->gameObject());
  Object::Destroy(world.FindObjectOfType<GameUser>()->gameObject());
  world.Tick(0.02f);
  // GameUser reads the speed in OnDestroy, so its entry must precede the Game's destructor.
  // Releasing the Game together with its scope would leave that pointer dangling.
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"GameUser saw speed 5", "Game destroyed"}));
}

TEST_F(LifetimeScopeTest, DisposedScopeResolvesNothingAndItsChildReportsIt) {
  TestScope* parent = MakeScope("Parent", [&](ContainerBuilder& b) { b.RegisterInstance(Settings{3}); });
  TestScope* child = MakeScope("Child", {}, parent);
  // Fetched while both scopes are alive; the child keeps its container after the parent is gone.
  IObjectResolver* childContainer = child->container();
  // Disposal takes effect at once, with no Tick needed before the parent refuses to resolve.
  Object::DestroyImmediate(parent->gameObject());
  try {
    childContainer->Resolve<Settings>();
    ADD_FAILURE() << "resolved from a disposed parent";
  } catch (const ContainerError& e) {
    EXPECT_STREQ(e.what(), "Scope 'Parent' is disposed (resolving 'Settings')");
  }
  // Tears the child down after its parent, the reverse of the usual order.
  Object::DestroyImmediate(child->gameObject());
  world.Tick(0.02f);
}

// The boot scene's scope is kept; each load of the game scene builds a new game scope under it.
TEST_F(LifetimeScopeTest, GameScopeRebuiltUnderTheKeptScopeOnEachLoad) {
  std::vector<int> speedsSeen;
  // The build list is static and holds lambdas that refer to locals of this test. Clearing it in a
  // destructor does so on each way out of the test.
  struct ClearBuildList {
    ~ClearBuildList() { SceneManager::SetBuildList({}); }
  } clearBuildList;
  SceneManager::SetBuildList({
      {"Boot",
       [&] {
         return std::function<void(Scene&)>([&](Scene&) {
           TestScope* app = GameObject::Create("App")->AddComponent<TestScope>([&](ContainerBuilder& b) {
             b.RegisterInstance(recorder);
             b.RegisterInstance(Settings{9});
           });
           // Without this, loading the next scene would take the App scope and its Settings with
           // it.
           Object::DontDestroyOnLoad(app);
         });
       }},
      {"Game",
       [&] {
         return std::function<void(Scene&)>([&](Scene&) {
           GameObject::Create("Hud")->AddComponent<HudA>();
           GameObject::Create("GameScope")->AddComponent<TestScope>([&](ContainerBuilder& b) {
             b.RegisterComponentInHierarchy<HudA>();
             // Runs once per load of the game scene, adding the speed that scope's own HudA
             // received.
             b.RegisterBuildCallback([&](IObjectResolver& r) { speedsSeen.push_back(r.Resolve<HudA>().speed); });
           });
         });
       }},
  });
  SceneManager::LoadScene(0);
  SceneManager::LoadScene(1);
  SceneManager::LoadScene(1);
  world.Tick(0.02f);
  // Two loads of the game scene, each injected with Settings{9} from the kept App scope.
  EXPECT_EQ(speedsSeen, (std::vector<int>{9, 9}));
  // The App scope and the GameScope of the second load; the first GameScope went away with its
  // scene.
  EXPECT_EQ(world.FindObjectsOfType<TestScope>().size(), 2u);
  EXPECT_EQ(logs.Count(LogType::Error), 0);
}

}  // namespace
}  // namespace engine
