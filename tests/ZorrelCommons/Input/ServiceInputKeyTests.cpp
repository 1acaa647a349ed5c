/*
 * Tests the service that maps keys to callbacks, and the callback type it stores. Each service
 * test registers handlers under keys, plays a press through the world's input state and reads what
 * the handler recorded. Callback equality matters to both parts, because releasing a key takes
 * effect only when the given callback equals the stored one.
 */
#include "ZorrelCommons/Runtime/Input/ServiceInputKey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Input/Input.h"
#include "ZorrelCommons/Runtime/Input/Callback.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Input {
namespace {

using engine::KeyCode;
using ZorrelCore::DependencyManagement::Locator;

class Handler : public engine::Behaviour {
 public:
  void Pause() { got.push_back("pause"); }
  void Shop() { got.push_back("shop"); }
  std::vector<std::string> got;
};

class ServiceInputKeyTest : public ::testing::Test {
 protected:
  ServiceInputKeyTest() {
    keys = engine::GameObject::Create("Keys")->AddComponent<ServiceInputKey>();
    handler = engine::GameObject::Create("Handler")->AddComponent<Handler>();
  }
  // The first tick sees the keys go down and the second sees them up, so a later Press of the same
  // key counts as a new press.
  void Press(std::initializer_list<KeyCode> pressed) {
    auto& input = world.Service<engine::InputState>();
    for (KeyCode key : pressed) input.PressKey(key);
    world.Tick(0.02f);
    for (KeyCode key : pressed) input.ReleaseKey(key);
    world.Tick(0.02f);
  }

  engine::World world;
  ServiceInputKey* keys = nullptr;
  Handler* handler = nullptr;
};

TEST_F(ServiceInputKeyTest, RegistersUnderItsInterface) {
  EXPECT_EQ(Locator::Resolve<IKeyInput>(), keys);
  engine::Object::DestroyImmediate(keys->gameObject());
  EXPECT_EQ(Locator::Resolve<IKeyInput>(), nullptr);
}

TEST_F(ServiceInputKeyTest, OnlyTheFirstKeyInTableOrderFiresPerFrame) {
  IKeyInput* input = Locator::Resolve<IKeyInput>();
  input->Register(KeyCode::Escape, {handler, &Handler::Pause});
  input->Register(KeyCode::S, {handler, &Handler::Shop});
  // S is pressed first here, yet Escape wins. The shop call is dropped, not put off: the second
  // tick of Press adds nothing.
  Press({KeyCode::S, KeyCode::Escape});
  EXPECT_EQ(handler->got, (std::vector<std::string>{"pause"}));
  Press({KeyCode::S});
  Press({KeyCode::A});
  EXPECT_EQ(handler->got, (std::vector<std::string>{"pause", "shop"}));
}

TEST_F(ServiceInputKeyTest, ALaterRegistrationReplacesTheKeysCallback) {
  keys->Register(KeyCode::P, {handler, &Handler::Pause});
  keys->Register(KeyCode::P, {handler, &Handler::Shop});
  EXPECT_EQ(keys->Listeners().size(), 1u);
  Press({KeyCode::P});
  EXPECT_EQ(handler->got, (std::vector<std::string>{"shop"}));
}

TEST_F(ServiceInputKeyTest, ReleaseRemovesOnlyAMatchingCallback) {
  keys->Register(KeyCode::P, {handler, &Handler::Pause});
  // Right key with another method, then a key that has no entry: neither may touch the entry for
  // P.
  keys->Release(KeyCode::P, {handler, &Handler::Shop});
  keys->Release(KeyCode::Q, {handler, &Handler::Pause});
  EXPECT_EQ(keys->Listeners().size(), 1u);
  keys->Release(KeyCode::P, {handler, &Handler::Pause});
  EXPECT_TRUE(keys->Listeners().empty());
  Press({KeyCode::P});
  EXPECT_TRUE(handler->got.empty());
}

// The callback removes its own entry and adds another while the service is handling the key, so
// the service must not rely on the table staying unchanged during the call. One entry, for T,
// remains, and it does not fire because T was not pressed.
TEST_F(ServiceInputKeyTest, ACallbackMayChangeTheTable) {
  int calls = 0;
  Callback<> self;
  // The lambda captures self by reference, so when it runs it releases with the finished callback,
  // which equals the registered one.
  self = Callback<>([&] {
    ++calls;
    keys->Release(KeyCode::R, self);
    keys->Register(KeyCode::T, Callback<>([&] { ++calls; }));
  });
  keys->Register(KeyCode::R, self);
  Press({KeyCode::R});
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(keys->Listeners().size(), 1u);
}

TEST(CallbackTest, EqualityFollowsTargetAndMethodOrIdentity) {
  engine::World world;
  auto* a = engine::GameObject::Create("A")->AddComponent<Handler>();
  auto* b = engine::GameObject::Create("B")->AddComponent<Handler>();
  EXPECT_TRUE((Callback<>(a, &Handler::Pause) == Callback<>(a, &Handler::Pause)));
  EXPECT_FALSE((Callback<>(a, &Handler::Pause) == Callback<>(a, &Handler::Shop)));
  EXPECT_FALSE((Callback<>(a, &Handler::Pause) == Callback<>(b, &Handler::Pause)));

  // A lambda has no target and method to compare, so copies of one callback are equal, while two
  // callbacks made from separate lambdas differ even if the bodies match.
  const Callback<> lambda([] {});
  const Callback<> copy = lambda;
  EXPECT_TRUE(lambda == copy);
  EXPECT_FALSE((lambda == Callback<>([] {})));
  EXPECT_FALSE((lambda == Callback<>()));
  EXPECT_TRUE((Callback<>() == Callback<>()));
}

TEST(CallbackTest, ADestroyedTargetIsNotCalled) {
  engine::World world;
  auto* a = engine::GameObject::Create("A")->AddComponent<Handler>();
  const Callback<> callback(a, &Handler::Pause);
  callback();
  // The count is read before the destroy, since the pointer must not be used afterwards. The last
  // call passes by doing nothing.
  EXPECT_EQ(a->got.size(), 1u);
  engine::Object::DestroyImmediate(a->gameObject());
  callback();
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Input
