/*
 * Exercises the dependency container from registration to disposal: which types a registration
 * answers to, how long built objects live, how arguments are found, and the exact text of errors.
 * The tests fill a ContainerBuilder, turn it into a container, and often compare the addresses of
 * resolved objects, because identity shows whether an instance was shared or made anew. Order of
 * construction and destruction is read from a Recorder that the fixture types append to. A type
 * states what it needs through an Inject signature that mirrors its constructor, or through a
 * Construct method. Expected failures go through ErrorOf, which turns the exception into
 * comparable text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Cancellation.h"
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

class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual std::string Name() const = 0;
};
class Logger : public ILogger {
 public:
  std::string Name() const override { return "logger"; }
};

// Two interfaces at different offsets, so a wrong cast shows.
class IFirst {
 public:
  virtual ~IFirst() = default;
  virtual int First() const = 0;
};
class ISecond {
 public:
  virtual ~ISecond() = default;
  virtual int Second() const = 0;
};
class Both : public IFirst, public ISecond {
 public:
  int First() const override { return 1; }
  int Second() const override { return 2; }
};

// A scoped plain type built by constructor injection.
class Game {
 public:
  using Inject = void(Recorder&, const Settings&, ILogger*);
  // The parameters repeat the Inject signature in the same order. They cover a mutable reference,
  // a const reference and a pointer, and speed is copied, so later changes to Settings do not
  // reach a Game that is already built.
  Game(Recorder& recorder, const Settings& settings, ILogger* logger)
      : recorder(recorder), speed(settings.speed), logger(logger) {
    recorder.log.push_back("Game built");
  }
  // Writes through the reference, so the Recorder must outlive the Game. Tests keep their own
  // shared_ptr to it for that reason.
  ~Game() { recorder.log.push_back("Game destroyed"); }
  Recorder& recorder;
  int speed;
  ILogger* logger;
};

class IInput {
 public:
  virtual ~IInput() = default;
};
class JoystickInput : public IInput {};

// Shares ownership with the caller, so a test can still read the log after the container has given
// up its objects.
std::shared_ptr<Recorder> RegisterRecorder(ContainerBuilder& builder) {
  auto recorder = std::make_shared<Recorder>();
  builder.RegisterInstance(recorder);
  return recorder;
}

// Only ContainerError is turned into text; an exception of another type passes through and fails
// the test. A call that does not throw yields "no error", so a missing exception shows up as a
// string mismatch.
std::string ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const ContainerError& e) {
    return e.what();
  }
  return "no error";
}

TEST(Container, InstancesResolveUnderTheirOwnType) {
  ContainerBuilder builder("Test");
  auto logger = std::make_shared<Logger>();
  builder.RegisterInstance(logger);
  // Passed by value, so the container keeps an object of its own. The address check below proves
  // that it hands out that one object rather than a copy per call.
  builder.RegisterInstance(Settings{7});
  auto container = builder.Build();
  EXPECT_EQ(&container->Resolve<Logger>(), logger.get());
  EXPECT_EQ(container->Resolve<Settings>().speed, 7);
  EXPECT_EQ(&container->Resolve<Settings>(), &container->Resolve<Settings>());
  // Nothing registered IObjectResolver here: the container answers to that type with itself.
  EXPECT_EQ(&container->Resolve<IObjectResolver>(), container.get());
}

TEST(Container, AsReplacesTheOwnTypeUnlessAsSelfKeepsIt) {
  ContainerBuilder builder("Test");
  auto logger = std::make_shared<Logger>();
  auto both = std::make_shared<Both>();
  // As drops Logger as a key, which is why resolving Logger fails below. AsSelf on the next
  // registration keeps Both next to its two interfaces.
  builder.RegisterInstance(logger).As<ILogger>();
  builder.RegisterInstance(both).AsSelf().As<IFirst>().As<ISecond>();
  auto container = builder.Build();

  EXPECT_EQ(container->Resolve<ILogger>().Name(), "logger");
  EXPECT_EQ(ErrorOf([&] { container->Resolve<Logger>(); }),
            "Type 'Logger' is not registered in scope 'Test' or its parents");
  EXPECT_EQ(&container->Resolve<Both>(), both.get());
  EXPECT_EQ(container->Resolve<IFirst>().First(), 1);
  EXPECT_EQ(container->Resolve<ISecond>().Second(), 2);
  // ISecond is the second base, so its part of a Both normally starts at another address than the
  // object. The container has to return the adjusted pointer, the same one static_cast computes
  // here.
  EXPECT_EQ(&container->Resolve<ISecond>(), static_cast<ISecond*>(both.get()));
}

TEST(Container, ScopedTypeIsBuiltOnFirstResolveOnceWithConstructorInjection) {
  ContainerBuilder builder("Test");
  auto recorder = RegisterRecorder(builder);
  builder.RegisterInstance(Settings{5});
  builder.RegisterInstance(std::make_shared<Logger>()).As<ILogger>();
  builder.Register<Game>(Lifetime::Scoped);
  auto container = builder.Build();
  // Build only records how to make a Game; the constructor does not run until the first Resolve.
  EXPECT_TRUE(recorder->log.empty());

  Game& game = container->Resolve<Game>();
  EXPECT_EQ(&container->Resolve<Game>(), &game);
  // A single entry after two resolves shows that the second one reused the instance.
  EXPECT_EQ(recorder->log, std::vector<std::string>{"Game built"});
  EXPECT_EQ(game.speed, 5);
  // A pointer parameter receives the address of the same object that Resolve returns by reference.
  EXPECT_EQ(game.logger, &container->Resolve<ILogger>());
}

TEST(Container, BuiltTypeAsInterfaceOnly) {
  ContainerBuilder builder("Test");
  builder.Register<JoystickInput>(Lifetime::Scoped).As<IInput>();
  auto container = builder.Build();
  EXPECT_EQ(&container->Resolve<IInput>(), &container->Resolve<IInput>());
  // Only the interface is a key, so the concrete type has to be checked through the object itself.
  EXPECT_NE(dynamic_cast<JoystickInput*>(&container->Resolve<IInput>()), nullptr);
  EXPECT_EQ(ErrorOf([&] { container->Resolve<JoystickInput>(); }),
            "Type 'JoystickInput' is not registered in scope 'Test' or its parents");
}

// What a scoped, singleton or transient registration in a parent gives the parent and a child.
class Counter {
 public:
  using Inject = void(const Settings&);
  // Copying speed records which scope's Settings served the constructor: 1 for the parent, 2 for
  // the child.
  explicit Counter(const Settings& settings) : speed(settings.speed) {}
  int speed;
};

TEST(Container, LifetimesAcrossParentAndChild) {
  struct Case {
    Lifetime lifetime;
    // Also used for two resolves from the child, since repeated resolves in one scope behave alike
    // in parent and child.
    bool parentTwiceSame;
    bool childSameAsParent;
    int childSpeed;  // the child registers its own Settings{2}
  };
  // A singleton is built once with the parent's Settings, so the child sees speed 1. A scoped type
  // is built once per scope, and a transient on each resolve; for both, the child's copy takes its
  // arguments from the child and gets speed 2.
  const Case cases[] = {
      {Lifetime::Singleton, true, true, 1},
      {Lifetime::Scoped, true, false, 2},
      {Lifetime::Transient, false, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.lifetime));
    ContainerBuilder parentBuilder("Parent");
    parentBuilder.RegisterInstance(Settings{1});
    parentBuilder.Register<Counter>(c.lifetime);
    auto parent = parentBuilder.Build();
    ContainerBuilder childBuilder("Child");
    childBuilder.RegisterInstance(Settings{2});
    auto child = childBuilder.Build(parent);

    // The parent resolves first, so its singleton already exists when the child asks for it.
    Counter* p1 = &parent->Resolve<Counter>();
    Counter* p2 = &parent->Resolve<Counter>();
    Counter* c1 = &child->Resolve<Counter>();
    Counter* c2 = &child->Resolve<Counter>();
    EXPECT_EQ(p1 == p2, c.parentTwiceSame);
    EXPECT_EQ(c1 == c2, c.parentTwiceSame);
    EXPECT_EQ(c1 == p1, c.childSameAsParent);
    EXPECT_EQ(p1->speed, 1);
    EXPECT_EQ(c1->speed, c.childSpeed);
  }
}

TEST(Container, ChildFallsBackToItsParentsAndMayShadowThem) {
  ContainerBuilder rootBuilder("App");
  rootBuilder.RegisterInstance(Settings{1});
  rootBuilder.RegisterInstance(std::make_shared<Logger>()).As<ILogger>();
  auto root = rootBuilder.Build();
  ContainerBuilder middleBuilder("Game");
  middleBuilder.RegisterInstance(Settings{2});
  auto middle = middleBuilder.Build(root);
  // Registers nothing, so each lookup climbs. Settings stops at "Game" with speed 2 before "App"
  // is reached, while ILogger is found only in "App".
  auto leaf = ContainerBuilder("Leaf").Build(middle);

  EXPECT_EQ(leaf->Resolve<Settings>().speed, 2);
  EXPECT_EQ(root->Resolve<Settings>().speed, 1);
  EXPECT_EQ(&leaf->Resolve<ILogger>(), &root->Resolve<ILogger>());
  EXPECT_EQ(leaf->parent(), middle.get());
  // Lookups go upwards only, and the message names the scope that was asked.
  EXPECT_EQ(ErrorOf([&] { root->Resolve<Recorder>(); }),
            "Type 'Recorder' is not registered in scope 'App' or its parents");
}

TEST(Container, UnregisteredTypeNamesItAndWhatNeededIt) {
  ContainerBuilder builder("Game");
  // Recorder is present so that resolving the arguments of Game gets past its first parameter.
  // ILogger is missing too, but it comes after Settings, so Settings is the one reported.
  builder.RegisterInstance(std::make_shared<Recorder>());
  builder.Register<Game>(Lifetime::Scoped);
  auto container = builder.Build();
  EXPECT_EQ(ErrorOf([&] { container->Resolve<Game>(); }),
            "Type 'Settings' is not registered in scope 'Game' or its parents (needed by 'Game')");
  // The failed build left nothing behind: the next attempt reports the same.
  EXPECT_EQ(ErrorOf([&] { container->Resolve<Game>(); }),
            "Type 'Settings' is not registered in scope 'Game' or its parents (needed by 'Game')");
}

// Declared ahead because each type of the ring names the next one in a signature. The ring mixes a
// reference in a constructor, a Construct method and a pointer in a constructor, so cycle
// detection has to cover all three.
struct CycleB;
struct CycleC;
struct CycleA {
  using Inject = void(CycleB&);
  explicit CycleA(CycleB&) {}
};
struct CycleB {
  void Construct(CycleC&) {}
};
struct CycleC {
  using Inject = void(CycleA*);
  explicit CycleC(CycleA*) {}
};
// The shortest cycle: the type asks for itself while its own Construct arguments are still being
// resolved.
struct NeedsItself {
  void Construct(NeedsItself&) {}
};

TEST(Container, DependencyCyclesAreReported) {
  ContainerBuilder builder("Test");
  builder.Register<CycleA>(Lifetime::Scoped);
  builder.Register<CycleB>(Lifetime::Scoped);
  // The cycle runs through scoped and transient types alike, so detection cannot depend on one
  // lifetime.
  builder.Register<CycleC>(Lifetime::Transient);
  builder.Register<NeedsItself>(Lifetime::Singleton);
  auto container = builder.Build();
  EXPECT_EQ(ErrorOf([&] { container->Resolve<CycleA>(); }), "Circular dependency: CycleA -> CycleB -> CycleC -> CycleA");
  // The path starts at the type that was asked for. It also shows that the failed resolve of
  // CycleA left no entries behind that would lengthen or misreport this one.
  EXPECT_EQ(ErrorOf([&] { container->Resolve<CycleC>(); }), "Circular dependency: CycleC -> CycleA -> CycleB -> CycleC");
  EXPECT_EQ(ErrorOf([&] { container->Resolve<NeedsItself>(); }), "Circular dependency: NeedsItself -> NeedsItself");
}

// Each N makes a distinct type and therefore a distinct key, so sixteen parameters need sixteen
// separate registrations.
template <int N>
struct Dep {
  int value = N;
};
struct SixteenDeps {
  void Construct(Dep<0>& a, Dep<1>& b, Dep<2>& c, Dep<3>& d, Dep<4>& e, Dep<5>& f, Dep<6>& g, Dep<7>& h,
                 Dep<8>& i, Dep<9>& j, Dep<10>& k, Dep<11>& l, Dep<12>& m, Dep<13>& n, Dep<14>& o, Dep<15>& p) {
    sum = a.value + b.value + c.value + d.value + e.value + f.value + g.value + h.value + i.value + j.value +
          k.value + l.value + m.value + n.value + o.value + p.value;
  }
  // Starts at a value the sum cannot reach, so a Construct that never ran is not mistaken for a
  // total.
  int sum = -1;
};

// The fold over the comma operator registers Dep<0>, Dep<1> and so on, one instance for each
// number in the sequence.
template <int... N>
void RegisterDeps(ContainerBuilder& builder, std::integer_sequence<int, N...>) {
  (builder.RegisterInstance(Dep<N>{}), ...);
}

TEST(Container, ConstructTakesSixteenParameters) {
  ContainerBuilder builder("Test");
  RegisterDeps(builder, std::make_integer_sequence<int, 16>{});
  auto container = builder.Build();
  SixteenDeps target;
  container->Inject(target);
  // 0 + 1 + ... + 15 = 15 * 16 / 2 = 120.
  EXPECT_EQ(target.sum, 120);
}

// Arguments are resolved left to right, so scoped collaborators are built in parameter order.
struct First {
  using Inject = void(Recorder&);
  explicit First(Recorder& r) { r.log.push_back("First"); }
};
struct Second {
  using Inject = void(Recorder&);
  explicit Second(Recorder& r) { r.log.push_back("Second"); }
};
// Asks for Second before First, the reverse of their registration below, so the log tells
// parameter order from registration order.
struct Consumer {
  void Construct(Second&, First&, Recorder& r) { r.log.push_back("Construct"); }
};

TEST(Container, ArgumentsResolveLeftToRight) {
  ContainerBuilder builder("Test");
  auto recorder = RegisterRecorder(builder);
  builder.Register<First>(Lifetime::Scoped);
  builder.Register<Second>(Lifetime::Scoped);
  auto container = builder.Build();
  Consumer consumer;
  container->Inject(consumer);
  // C++ leaves the evaluation order of ordinary function arguments open, so this order is a
  // promise the container itself must keep.
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"Second", "First", "Construct"}));
}

TEST(Container, TypeWithoutConstructIsLeftAlone) {
  auto container = ContainerBuilder("Test").Build();
  Settings settings{4};
  container->Inject(settings);
  EXPECT_EQ(settings.speed, 4);
  // A bare nullptr has no type to report; the cast supplies Settings, which the message names. The
  // null check applies even though Settings has no Construct to call.
  EXPECT_EQ(ErrorOf([&] { container->Inject(static_cast<Settings*>(nullptr)); }), "Inject<Settings>: the object is null");
}

TEST(Container, BuildCallbacksRunInOrderAndMayResolve) {
  ContainerBuilder builder("Test");
  auto recorder = RegisterRecorder(builder);
  builder.RegisterInstance(Settings{3});
  builder.RegisterInstance(std::make_shared<Logger>()).As<ILogger>();
  builder.Register<Game>(Lifetime::Scoped);
  builder.RegisterBuildCallback([](IObjectResolver& r) { r.Resolve<Recorder>().log.push_back("first callback"); });
  builder.RegisterBuildCallback([](IObjectResolver& r) { r.Resolve<Game>(); });
  // Makes the container without running its callbacks, which is why the log is still empty on the
  // next line.
  auto container = builder.CreateContainer();
  EXPECT_TRUE(recorder->log.empty());
  container->RunBuildSteps();
  // The second call must add nothing: callbacks run once per container.
  container->RunBuildSteps();
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"first callback", "Game built"}));
}

TEST(Container, RegistrationMistakes) {
  struct Case {
    const char* what;
    std::function<void()> call;
    std::string expected;
  };
  const Case cases[] = {
      {"twice",
       [] {
         ContainerBuilder b("Test");
         b.RegisterInstance(Settings{});
         // A value and a shared_ptr of the same type share one key, so the two forms collide.
         b.RegisterInstance(std::make_shared<Settings>());
         b.Build();
       },
       "Type 'Settings' is registered twice in scope 'Test'"},
      {"twice through As",
       [] {
         ContainerBuilder b("Test");
         b.RegisterInstance(std::make_shared<Logger>()).As<ILogger>();
         // The clash is on the interface named by As, although one side is an instance and the
         // other a type to build.
         b.Register<Logger>(Lifetime::Scoped).As<ILogger>();
         b.Build();
       },
       "Type 'ILogger' is registered twice in scope 'Test'"},
      {"null shared instance",
       [] { ContainerBuilder("Test").RegisterInstance(std::shared_ptr<Logger>()); },
       "RegisterInstance<Logger>: the instance is null"},
      {"after build",
       [] {
         ContainerBuilder b("Test");
         b.Build();
         // A builder serves for one container; after that, both registering and building again are
         // refused.
         b.RegisterInstance(Settings{});
       },
       "ContainerBuilder 'Test': registration after the container was made"},
      {"built twice",
       [] {
         ContainerBuilder b("Test");
         b.Build();
         b.Build();
       },
       "ContainerBuilder 'Test' has already made its container"},
      {"empty callback", [] { ContainerBuilder("Test").RegisterBuildCallback(nullptr); },
       "RegisterBuildCallback: the callback is empty"},
      {"hierarchy without a scene", [] { ContainerBuilder("Test").RegisterComponentInHierarchy<Transform>(); },
       "RegisterComponentInHierarchy<Transform>: the builder has no scene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ErrorOf(c.call), c.expected);
  }
  // The value is no valid lifetime, and Register itself rejects it, without a Build.
  EXPECT_THROW(ContainerBuilder("Test").Register<Game>(static_cast<Lifetime>(7)), ArgumentOutOfRangeException);
}

TEST(Container, DisposeStopsResolvingAndHandsBackWhatItBuiltNewestLast) {
  ContainerBuilder parentBuilder("App");
  auto recorder = RegisterRecorder(parentBuilder);
  parentBuilder.RegisterInstance(Settings{});
  parentBuilder.RegisterInstance(std::make_shared<Logger>()).As<ILogger>();
  parentBuilder.Register<Game>(Lifetime::Scoped);
  parentBuilder.Register<First>(Lifetime::Scoped);
  auto parent = parentBuilder.Build();
  auto child = ContainerBuilder("Game").Build(parent);
  // Resolved in the reverse of their registration order, so the returned list can be told apart
  // from one in registration order.
  parent->Resolve<First>();
  parent->Resolve<Game>();

  // Ownership moves to the caller, so disposing destroys nothing by itself. The objects live until
  // this vector lets go of them.
  std::vector<std::shared_ptr<void>> owned = parent->Dispose();
  EXPECT_TRUE(parent->disposed());
  EXPECT_EQ(ErrorOf([&] { parent->Resolve<Settings>(); }), "Scope 'App' is disposed (resolving 'Settings')");
  // The child itself is not disposed, but its lookup climbs into "App", and the message names that
  // scope.
  EXPECT_EQ(ErrorOf([&] { child->Resolve<Settings>(); }), "Scope 'App' is disposed (resolving 'Settings')");
  // Three registered values first, then what was built, in build order.
  ASSERT_EQ(owned.size(), 5u);
  recorder->log.clear();
  // Newest last means that popping from the back releases a dependent before the things it was
  // built from. Here the list is Recorder, Settings, Logger, First, Game, and the Game's last
  // owner goes.
  owned.pop_back();  // the Game
  EXPECT_EQ(recorder->log, std::vector<std::string>{"Game destroyed"});
}

// Scene objects are held by handle.
class Hud : public Behaviour {
 public:
  // One method covers the parameter kinds: a reference, a handle, the resolver itself, a copy and
  // a token passed by value.
  void Construct(Settings& settings, Ref<Hud> self, IObjectResolver* resolver, Settings copy, CancellationToken token) {
    speed = settings.speed;
    selfRef = self;
    seenResolver = resolver;
    copied = copy.speed;
    settings.speed = 99;  // the reference is into the container; the copy is not
    gotToken = token.CanBeCanceled();
  }
  int speed = 0;
  int copied = 0;
  Ref<Hud> selfRef;
  IObjectResolver* seenResolver = nullptr;
  bool gotToken = false;
};

TEST(Container, ParameterKinds) {
  // Declared first so that it is destroyed last, after the container that refers to its objects.
  World world;
  Hud* hud = GameObject::Create("HudObject")->AddComponent<Hud>();
  CancellationTokenSource source;
  ContainerBuilder builder("Test");
  builder.RegisterInstance(Settings{6});
  builder.RegisterInstance(hud);
  builder.RegisterInstance(source.Token());
  auto container = builder.Build();
  container->Inject(*hud);
  EXPECT_EQ(hud->speed, 6);
  EXPECT_EQ(hud->copied, 6);
  // Both values were 6 when Construct read them. Writing 99 through the reference changed the
  // registered object, while the argument taken by value stayed apart.
  EXPECT_EQ(container->Resolve<Settings>().speed, 99);
  EXPECT_EQ(hud->selfRef.Get(), hud);
  EXPECT_EQ(hud->seenResolver, container.get());
  EXPECT_TRUE(hud->gotToken);
}

TEST(Container, DestroyedRegisteredComponentIsAnErrorNamingIt) {
  World world;
  GameObject* go = GameObject::Create("HudObject");
  ContainerBuilder builder("Test");
  builder.RegisterInstance(go->AddComponent<Hud>());
  builder.RegisterInstance(Ref<GameObject>(go));
  auto container = builder.Build();
  EXPECT_EQ(container->Resolve<GameObject>().name(), "HudObject");
  Object::DestroyImmediate(go);
  // Registration was valid, so the loss is noticed only on resolving, and the message still
  // carries the object's name.
  EXPECT_EQ(ErrorOf([&] { container->Resolve<Hud>(); }), "Hud 'HudObject' registered in scope 'Test' was destroyed");
  EXPECT_EQ(ErrorOf([&] { container->Resolve<GameObject>(); }),
            "GameObject 'HudObject' registered in scope 'Test' was destroyed");
  // An empty handle, in contrast, is refused at registration.
  EXPECT_EQ(ErrorOf([&] { ContainerBuilder("Test").RegisterInstance(Ref<Hud>()); }),
            "RegisterInstance<Hud>: the instance is null or destroyed");
}

}  // namespace
}  // namespace engine
