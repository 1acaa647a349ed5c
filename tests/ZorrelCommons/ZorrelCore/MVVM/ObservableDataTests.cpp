/*
 * Exercises the two observables directly, with no model or view between. ObservableData holds a
 * value: a new listener is replayed the current one at once, and later writes notify when the
 * value differs, while Touch notifies without a change. ObservableChannel replays nothing, so its
 * listeners hear just the events raised after they joined. Because of the replay, expected lists
 * and counts for data include an entry that no write caused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Math/Color.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableChannel.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableData.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM {
namespace {

template <class T>
struct Recorder {
  std::vector<T> heard;
  void On(T value) { heard.push_back(value); }
};

TEST(ObservableDataTest, WritingTheCurrentValueNotifiesNobody) {
  ObservableData<int> data(4);
  Recorder<int> rec;
  data.AddListener(&rec, &Recorder<int>::On);
  // The replay gave 4; writing 4 through SetValue or Invoke is no change, so the next entries are
  // 5 and 6. Invoke stores its argument too, hence the final value of 6.
  data.SetValue(4);
  data.Invoke(4);
  data.SetValue(5);
  data.Invoke(6);
  EXPECT_EQ(rec.heard, (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(data.Value(), 6);
}

TEST(ObservableDataTest, TouchCallsEveryListenerWithTheUnchangedValue) {
  ObservableData<int> data(7);
  data.Touch();  // no listener: nothing to do
  Recorder<int> a, b;
  data.AddListener(&a, &Recorder<int>::On);
  data.AddListener(&b, &Recorder<int>::On);
  data.Touch();
  EXPECT_EQ(a.heard, (std::vector<int>{7, 7}));
  EXPECT_EQ(b.heard, (std::vector<int>{7, 7}));
}

TEST(ObservableDataTest, NewListenerAloneGetsTheCurrentValue) {
  ObservableData<std::string> data("idle");
  std::vector<std::string> order;
  struct Named {
    std::vector<std::string>* order;
    std::string name;
    void On(const std::string& v) { order->push_back(name + ":" + v); }
  } a{&order, "a"}, b{&order, "b"};

  data.AddListener(&a, &Named::On);
  data.AddListener(&b, &Named::On);
  EXPECT_EQ(order, (std::vector<std::string>{"a:idle", "b:idle"}));

  order.clear();
  data.AddListener(&a, &Named::On);  // again: replays to a, and a moves behind b
  data.SetValue("run");
  EXPECT_EQ(order, (std::vector<std::string>{"a:idle", "b:run", "a:run"}));

  order.clear();
  data.RemoveListener(&a, &Named::On);
  // The second removal finds nothing and must leave b's subscription alone.
  data.RemoveListener(&a, &Named::On);
  data.SetValue("stop");
  EXPECT_EQ(order, (std::vector<std::string>{"b:stop"}));
}

TEST(ObservableDataTest, FunctionListenersAreCutThroughTheirConnection) {
  ObservableData<bool> data(false);
  std::vector<bool> heard;
  engine::Connection c = data.AddListener([&](const bool& v) { heard.push_back(v); });
  data.AddListener(ObservableData<bool>::Listener{});  // null: ignored
  data.SetValue(true);
  // A lambda has no object and method pair to remove it by, so the returned connection identifies
  // it. In the expected list, false is the replay, not the write that follows the cut.
  data.RemoveListener(c);
  data.SetValue(false);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST(ObservableDataTest, FloatsAndColoursCompareExactly) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  ObservableData<float> f(0.0f);
  int fCalls = 0;
  f.AddListener([&](const float&) { ++fCalls; });
  f.SetValue(1e-7f);
  f.SetValue(1e-7f);
  f.SetValue(nan);
  // A plain == would call NaN different from itself and count this write too, giving 4 instead of
  // 3.
  f.SetValue(nan);
  EXPECT_EQ(fCalls, 1 + 2) << "a tiny change counts; NaN again is no change";

  ObservableData<engine::Color> c(engine::Color(1, 0, 0, 1));
  int cCalls = 0;
  c.AddListener([&](const engine::Color&) { ++cCalls; });
  c.SetValue(engine::Color(1, 0, 0, 1));
  c.SetValue(engine::Color(1, 0, 0, 0.999f));
  EXPECT_EQ(cCalls, 1 + 1);
}

class Thing : public engine::Behaviour {};

TEST(ObservableDataTest, HandlesCompareByIdentityAndReadNullOnceDestroyed) {
  engine::World world;
  Thing* a = engine::GameObject::Create("a")->AddComponent<Thing>();
  Thing* b = engine::GameObject::Create("b")->AddComponent<Thing>();
  ObservableData<engine::Ref<Thing>> data;
  EXPECT_TRUE(data.IsNull());
  int calls = 0;
  data.AddListener([&](const engine::Ref<Thing>&) { ++calls; });
  data.SetValue(a);
  data.SetValue(a);
  data.SetValue(b);
  // Replay of the null handle, then a, then b: 3. The repeated a is the same identity and stays
  // silent.
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(data.NotNull());
  // No write happens here; the stored handle itself starts to read null once its target is gone.
  engine::Object::DestroyImmediate(b->gameObject());
  EXPECT_TRUE(data.IsNull());

  ObservableData<int> number(0);
  EXPECT_TRUE(number.NotNull()) << "values are never null";
}

class Listener : public engine::Behaviour {
 public:
  // Points at a counter outside the component, which can still be read after the component is
  // destroyed.
  int* calls = nullptr;
  void On(int) { ++*calls; }
};

TEST(ObservableDataTest, DestroyedListenerIsNotCalled) {
  engine::World world;
  ObservableData<int> data(0);
  int calls = 0;
  Listener* listener = engine::GameObject::Create("l")->AddComponent<Listener>();
  listener->calls = &calls;
  data.AddListener(listener, &Listener::On);
  // There is no RemoveListener before this, so the observable itself has to skip a listener that
  // is gone.
  engine::Object::DestroyImmediate(listener->gameObject());
  data.SetValue(1);
  EXPECT_EQ(calls, 1) << "only the replay";
}

TEST(ObservableChannelTest, ListenersHearOnlyLaterEvents) {
  ObservableChannel<int> channel;
  channel.Invoke(1);  // nobody listens
  Recorder<int> rec;
  channel.AddListener(&rec, &Recorder<int>::On);
  // Adding the same object and method again leaves one subscription; otherwise the two raises of 2
  // below would give four entries.
  channel.AddListener(&rec, &Recorder<int>::On);
  EXPECT_TRUE(rec.heard.empty()) << "no replay";
  channel.Invoke(2);
  channel.Invoke(2);
  EXPECT_EQ(rec.heard, (std::vector<int>{2, 2})) << "every raise, changed or not, once per listener";
  channel.RemoveListener(&rec, &Recorder<int>::On);
  channel.Invoke(3);
  EXPECT_EQ(rec.heard.size(), 2u);
}

TEST(ObservableChannelTest, PlainChannel) {
  ObservableChannel<> channel;
  channel.Invoke();
  struct Counter {
    int calls = 0;
    void On() { ++calls; }
  } counter;
  int lambdaCalls = 0;
  channel.AddListener(&counter, &Counter::On);
  engine::Connection c = channel.AddListener([&] { ++lambdaCalls; });
  channel.Invoke();
  channel.RemoveListener(c);
  channel.Invoke();
  // Two raises followed the subscription; the lambda was cut between them and stops at 1.
  EXPECT_EQ(counter.calls, 2);
  EXPECT_EQ(lambdaCalls, 1);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM
