/*
 * Exercises Event raises, subscriptions and connections, mostly where handlers change the event
 * while it is being raised. Handlers append names or arguments to lists, or count, so the
 * expectations show who was called and in what order. Subscriptions come in two kinds: plain
 * callables, tracked through the returned Connection, and target-and-method pairs, which are keyed
 * by both and skipped once an engine object target is dead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Core.h"

namespace engine {
namespace {

struct Calls {
  std::vector<std::string> names;
  // Empties the list as well, so the next call reports later handlers alone.
  std::string Take() {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
    names.clear();
    return out;
  }
};

TEST(EventTest, HandlerCuttingItselfAndALaterOneDuringTheRaise) {
  Event<int> e;
  Calls calls;
  // Declared before the handlers exist so that the first lambda can capture both by reference and
  // see the values assigned afterwards.
  Connection first, third;
  first = e.Subscribe([&](int) {
    calls.names.push_back("first");
    first.Disconnect();
    third.Disconnect();
  });
  e.Subscribe([&](int) { calls.names.push_back("second"); });
  third = e.Subscribe([&](int) { calls.names.push_back("third"); });

  e.Invoke(1);
  EXPECT_EQ(calls.Take(), "first second") << "a handler cut during the raise is not called later in it";
  e.Invoke(2);
  EXPECT_EQ(calls.Take(), "second");
  EXPECT_FALSE(first.Connected());
  EXPECT_EQ(e.ListenerCount(), 1);
}

TEST(EventTest, HandlerCuttingAnEarlierOneDuringTheRaise) {
  Event<> e;
  Calls calls;
  Connection first = e.Subscribe([&] { calls.names.push_back("first"); });
  e.Subscribe([&] {
    calls.names.push_back("second");
    // Removing an entry ahead of the running one must not shift the loop: first runs in raise one,
    // second once in each raise.
    first.Disconnect();
  });
  e.Invoke();
  e.Invoke();
  EXPECT_EQ(calls.Take(), "first second second");
}

TEST(EventTest, HandlerSubscribedDuringARaiseIsCalledFromTheNextRaise) {
  Event<> e;
  Calls calls;
  ConnectionBag bag;
  bag += e.Subscribe([&] {
    calls.names.push_back("outer");
    // The first two raises add one handler each, so the second raise calls outer and the earlier
    // addition while the newest waits; Clear then cuts all three.
    bag += e.Subscribe([&] { calls.names.push_back("added"); });
  });
  e.Invoke();
  EXPECT_EQ(calls.Take(), "outer");
  e.Invoke();
  EXPECT_EQ(calls.Take(), "outer added");
  bag.Clear();
  e.Invoke();
  EXPECT_EQ(calls.Take(), "");
}

TEST(EventTest, NestedRaiseFromAHandler) {
  Event<int> e;
  Calls calls;
  e.Subscribe([&](int depth) {
    calls.names.push_back("a" + std::to_string(depth));
    // The inner raise runs to its end, a1 then b1, before the outer one goes on to b0.
    if (depth == 0) e.Invoke(1);
  });
  e.Subscribe([&](int depth) { calls.names.push_back("b" + std::to_string(depth)); });
  e.Invoke(0);
  EXPECT_EQ(calls.Take(), "a0 a1 b1 b0");
}

class Listener : public Behaviour {
 public:
  void OnHit(int v) { hits.push_back(v); }
  void OnOther(int v) { others.push_back(v); }
  std::vector<int> hits, others;
};

// Not an engine object: it covers ordinary class targets, and its const method covers the const
// form of pointer to member, counting through a mutable field.
struct PlainListener {
  void OnHit(int v) { hits.push_back(v); }
  void OnHitConst(int v) const { ++constHits; (void)v; }
  std::vector<int> hits;
  mutable int constHits = 0;
};

TEST(EventTest, TargetAndMethodKeySubscriptions) {
  World world;
  Event<int> e;
  Listener* a = GameObject::Create("A")->AddComponent<Listener>();
  Listener* b = GameObject::Create("B")->AddComponent<Listener>();
  PlainListener plain;

  e.Subscribe(a, &Listener::OnHit);
  e.Subscribe(a, &Listener::OnHit);  // same key: still one subscription
  e.Subscribe(a, &Listener::OnOther);
  e.Subscribe(b, &Listener::OnHit);
  e.Subscribe(&plain, &PlainListener::OnHit);
  e.Subscribe(&plain, &PlainListener::OnHit);
  e.Subscribe(&plain, &PlainListener::OnHitConst);
  // Seven calls with two repeated keys leave five: the same target with another method, or the
  // same method on another target, is a key of its own.
  EXPECT_EQ(e.ListenerCount(), 5);
  e.Invoke(1);
  e.Unsubscribe(a, &Listener::OnHit);
  e.Unsubscribe(&plain, &PlainListener::OnHitConst);
  e.Invoke(2);

  EXPECT_EQ(a->hits, std::vector<int>({1}));
  EXPECT_EQ(a->others, std::vector<int>({1, 2}));
  EXPECT_EQ(b->hits, std::vector<int>({1, 2}));
  EXPECT_EQ(plain.hits, std::vector<int>({1, 2}));
  EXPECT_EQ(plain.constHits, 1);
}

TEST(EventTest, PlainHandlersAreNotDeduplicated) {
  Event<> e;
  int n = 0;
  auto fn = [&] { ++n; };
  e.Subscribe(fn);
  e.Subscribe(fn);
  e.Invoke();
  EXPECT_EQ(n, 2);
}

TEST(EventTest, DestroyedObjectTargetIsSkippedAndDropped) {
  World world;
  Event<int> e;
  Listener* gone = GameObject::Create("Gone")->AddComponent<Listener>();
  Listener* stays = GameObject::Create("Stays")->AddComponent<Listener>();
  e.Subscribe(gone, &Listener::OnHit);
  e.Subscribe(stays, &Listener::OnHit);
  Object::Destroy(gone->gameObject());
  world.Tick(0.02f);
  EXPECT_EQ(e.ListenerCount(), 1);
  e.Invoke(3);  // would touch freed memory if the dead target were called
  EXPECT_EQ(stays->hits, std::vector<int>({3}));
  EXPECT_TRUE(e.HasListeners());
}

// A new listener often lands at the address of one that died without unsubscribing; it must not be
// taken for the dead one's subscription.
TEST(EventTest, NewListenerAtADeadListenersAddressIsSubscribed) {
  World world;
  Event<int> e;
  GameObject* go = GameObject::Create("Go");
  e.Subscribe(go->AddComponent<Listener>(), &Listener::OnHit);
  Object::DestroyImmediate(go->GetComponent<Listener>());
  Listener* fresh = go->AddComponent<Listener>();
  e.Subscribe(fresh, &Listener::OnHit);
  e.Invoke(5);
  EXPECT_EQ(fresh->hits, std::vector<int>({5}));
  EXPECT_EQ(e.ListenerCount(), 1);
}

TEST(EventTest, ObjectDestroyedByAnEarlierHandlerIsNotCalled) {
  World world;
  Event<int> e;
  Listener* victim = GameObject::Create("Victim")->AddComponent<Listener>();
  e.Subscribe([&](int) { Object::DestroyImmediate(victim->gameObject()); });
  e.Subscribe(victim, &Listener::OnHit);
  e.Invoke(1);  // ASan reports a call into the freed listener
  // What remains is the lambda. The victim dies after the raise has begun, so liveness has to be
  // checked right before a target is called, not once at the start.
  EXPECT_EQ(e.ListenerCount(), 1);
}

TEST(EventTest, ConnectionsOutlivingTheirEvent) {
  Connection plain;
  ScopedConnection scoped;
  {
    Event<> e;
    plain = e.Subscribe([] {});
    scoped = e.Subscribe([] {});
    EXPECT_TRUE(plain.Connected());
    EXPECT_TRUE(scoped.Connected());
  }
  EXPECT_FALSE(plain.Connected());
  EXPECT_FALSE(scoped.Connected());
  plain.Disconnect();
  scoped.Disconnect();
}  // the scoped connection disconnects once more here, from a dead event

TEST(EventTest, ScopedConnectionCutsOnScopeExitAndMoves) {
  Event<> e;
  int n = 0;
  {
    ScopedConnection c = e.Subscribe([&] { ++n; });
    e.Invoke();
    // The move leaves c empty, so just one destructor cuts the handler; n ends at 2, from the
    // raises before and after the move.
    ScopedConnection moved = std::move(c);
    EXPECT_FALSE(c.Connected());
    EXPECT_TRUE(moved.Connected());
    e.Invoke();
  }
  e.Invoke();
  EXPECT_EQ(n, 2);
  EXPECT_FALSE(e.HasListeners());
}

TEST(EventTest, HandlerMayDestroyTheEventItIsCalledFrom) {
  auto e = std::make_unique<Event<>>();
  int after = 0;
  // The event is deleted while its Invoke is still on the stack, so Invoke may not use the event
  // after this handler returns.
  e->Subscribe([&] { e.reset(); });
  e->Subscribe([&] { ++after; });
  e->Invoke();
  EXPECT_EQ(e, nullptr);
  EXPECT_EQ(after, 0) << "the raise ends with its event";
}

TEST(EventTest, ClearDuringARaiseStopsTheRest) {
  Event<> e;
  Calls calls;
  e.Subscribe([&] {
    calls.names.push_back("a");
    e.Clear();
  });
  e.Subscribe([&] { calls.names.push_back("b"); });
  e.Invoke();
  // The second raise finds no handlers, so the single a comes from the first.
  e.Invoke();
  EXPECT_EQ(calls.Take(), "a");
}

}  // namespace
}  // namespace engine
