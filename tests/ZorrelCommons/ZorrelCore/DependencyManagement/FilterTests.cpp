/*
 * Pins down how a filter, the per-type set of members reached through the Locator, behaves while
 * it is walked and changed. Members are kept in join order and walked from the newest to the
 * oldest, while snapshots and listeners get them in join order. The fixture creates named members
 * and turns walks into strings, so most expectations read as a list of names. The parameterized
 * cases change the set in the middle of a walk, and the lifecycle tests let components join and
 * leave through their enable and disable hooks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::ZorrelCore::DependencyManagement {
namespace {

using engine::GameObject;

// Has no hooks of its own, so it joins or leaves a filter only when a test says so.
class Member : public engine::Behaviour {};

std::string Names(const std::vector<Member*>& members) {
  std::string out;
  // A space goes in front of each name but the first, so an empty set gives an empty string.
  for (Member* m : members) out += (out.empty() ? "" : " ") + m->name();
  return out;
}

class FilterTest : public ::testing::Test {
 public:  // the walk-change cases reach in
  // Creates the member without joining it to the filter, which lets a test hold a stranger or add
  // it later.
  Member* Make(const std::string& name) {
    Member* m = GameObject::Create(name)->AddComponent<Member>();
    byName.emplace_back(name, m);
    return m;
  }
  // Returns null for an unknown name; Join relies on this to decide whether to create the member.
  Member* Get(const std::string& name) {
    for (auto& [n, m] : byName)
      if (n == name) return m;
    return nullptr;
  }
  // Joins the named members in order.
  void Join(const std::vector<std::string>& names) {
    // A name that was made before is reused, so joining it again brings back the same member and
    // not a namesake.
    for (const auto& n : names) filter().Add(Get(n) ? Get(n) : Make(n));
  }
  Filter<Member>& filter() { return Locator::Filter<Member>(); }
  // Walks the filter; at each member runs the action registered for it, if any.
  std::string WalkWith(const std::function<void(const std::string&)>& atMember) {
    // The name is written before the action runs, so a member that removes itself still shows up
    // in the result. An empty function is allowed and gives a plain walk.
    std::string out;
    for (Member* m : filter()) {
      out += (out.empty() ? "" : " ") + m->name();
      if (atMember) atMember(m->name());
    }
    return out;
  }

  engine::World world;
  // Plain pointers that own nothing; the components belong to objects of the world. An entry stays
  // here after its member has left the filter, which is how a case can add the member back.
  std::vector<std::pair<std::string, Member*>> byName;
};

TEST_F(FilterTest, WalksNewestFirst) {
  Join({"a", "b", "c"});
  EXPECT_EQ(WalkWith(nullptr), "c b a");
  EXPECT_EQ(Names(filter().Snapshot()), "a b c") << "snapshots are in join order";
}

// The old place is not kept: a b c without b is a c, and b then goes to the end as the newest.
TEST_F(FilterTest, LeavingAndJoiningAgainMakesTheMemberTheNewest) {
  Join({"a", "b", "c"});
  EXPECT_TRUE(filter().Remove(Get("b")));
  filter().Add(Get("b"));
  EXPECT_EQ(Names(filter().Snapshot()), "a c b");
  EXPECT_EQ(WalkWith(nullptr), "b c a");
}

TEST_F(FilterTest, DuplicateAddAndRemovalOfANonMemberChangeNothing) {
  Join({"a", "b"});
  Make("stranger");
  std::vector<std::string> heard;
  engine::Connection c = filter().AddListener([&](const std::vector<Member*>& m) { heard.push_back(Names(m)); });
  // Adding the listener replays the current members at once, so the record is emptied to leave
  // room only for what the next calls raise.
  heard.clear();

  filter().Add(Get("a"));
  EXPECT_FALSE(filter().Remove(Get("stranger")));
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(filter().Count(), 2);
  EXPECT_EQ(Names(filter().Snapshot()), "a b");
  EXPECT_TRUE(filter().Contains(Get("a")));
  EXPECT_FALSE(filter().Contains(Get("stranger")));
}

// Each case joins a, b, c, then changes the filter when the walk reaches one member.
struct WalkChange {
  // Doubles as the test name suffix, so it has to be unique and made of letters and digits.
  const char* name;
  const char* at;
  // Takes the fixture as an argument because the table is built before any fixture exists.
  std::function<void(FilterTest&)> change;
  const char* visits;
  const char* afterwards;  // join order after the walk
};

class FilterWalkChangeTest : public FilterTest, public ::testing::WithParamInterface<WalkChange> {};

TEST_P(FilterWalkChangeTest, VisitsEachMemberAtMostOnce) {
  const WalkChange& tc = GetParam();
  Join({"a", "b", "c"});
  // Made but not joined, so that the case that adds d during the walk has a new member at hand.
  Make("d");
  bool done = false;
  const std::string visits = WalkWith([&](const std::string& name) {
    // Limits the change to one run, even if a wrong walk came to the same member twice.
    if (done || name != tc.at) return;
    done = true;
    tc.change(*this);
  });
  EXPECT_EQ(visits, tc.visits);
  EXPECT_EQ(Names(filter().Snapshot()), tc.afterwards);
}

// A walk must neither repeat nor skip a member when positions shift under it. With a b c and the
// walk at b, removing c moves b and a down one place, yet a still comes next. A member that joins
// during the walk lies on the newest side, already passed, so it is left out. The same holds for b
// when it leaves and rejoins at c: the order becomes a c b and the walk goes from c straight to a.
INSTANTIATE_TEST_SUITE_P(
    Changes, FilterWalkChangeTest,
    ::testing::Values(
        WalkChange{"RemoveCurrent", "b", [](FilterTest& t) { t.filter().Remove(t.Get("b")); }, "c b a", "a c"},
        WalkChange{"RemoveVisited", "b", [](FilterTest& t) { t.filter().Remove(t.Get("c")); }, "c b a", "a b"},
        WalkChange{"RemoveNotYetVisited", "b", [](FilterTest& t) { t.filter().Remove(t.Get("a")); }, "c b", "b c"},
        WalkChange{"RemoveNotYetVisitedFromTheTop", "c", [](FilterTest& t) { t.filter().Remove(t.Get("b")); }, "c a",
                   "a c"},
        WalkChange{"AddIsNotVisited", "b", [](FilterTest& t) { t.filter().Add(t.Get("d")); }, "c b a", "a b c d"},
        WalkChange{"LeaveAndRejoinBeforeItsTurn", "c",
                   [](FilterTest& t) {
                     t.filter().Remove(t.Get("b"));
                     t.filter().Add(t.Get("b"));
                   },
                   "c a", "a c b"},
        WalkChange{"RemoveEveryone", "c",
                   [](FilterTest& t) {
                     for (const char* n : {"a", "b", "c"}) t.filter().Remove(t.Get(n));
                   },
                   "c", ""},
        WalkChange{"ClearEndsTheWalk", "b", [](FilterTest& t) { t.filter().Clear(); }, "c b", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Each walk needs a position of its own. With a shared one, the inner walk would run it down to
// the end and the outer walk would stop after b.
TEST_F(FilterTest, NestedWalkDoesNotEndTheOuterOne) {
  Join({"a", "b", "c"});
  std::string inner;
  const std::string outer = WalkWith([&](const std::string& name) {
    // The inner walk has no action, so it cannot start a third one.
    if (name == "b" && inner.empty()) inner = WalkWith(nullptr);
  });
  EXPECT_EQ(inner, "c b a");
  EXPECT_EQ(outer, "c b a") << "the outer walk goes on with a after the inner one";
}

// A removal has to correct every walk in progress, not just the innermost. The outer walk stands
// at b and the inner one at c when a goes.
TEST_F(FilterTest, RemovalInsideANestedWalkKeepsBothWalksRight) {
  Join({"a", "b", "c"});
  std::string inner;
  const std::string outer = WalkWith([&](const std::string& name) {
    if (name != "b" || !inner.empty()) return;
    for (Member* m : filter()) {
      inner += m->name();
      if (m->name() == "c") filter().Remove(Get("a"));
    }
  });
  EXPECT_EQ(inner, "cb");
  EXPECT_EQ(outer, "c b") << "a left during the inner walk, so neither walk visits it";
}

// This member type has no disable hook, so destroying its object leaves the entry in the filter.
// Walks and snapshots pass over it, but Count counts entries, hence 2 and 3.
TEST_F(FilterTest, MemberDestroyedWithoutLeavingIsSkipped) {
  Join({"a", "b", "c"});
  engine::Object::DestroyImmediate(Get("b")->gameObject());
  EXPECT_EQ(WalkWith(nullptr), "c a");
  EXPECT_EQ(filter().Snapshot().size(), 2u);
  EXPECT_EQ(filter().Count(), 3) << "it is still counted until it leaves";
}

struct ListenerRecorder {
  std::vector<std::string> heard;
  void OnMembers(const std::vector<Member*>& members) { heard.push_back(Names(members)); }
};

// Trace: the first subscription replays a b, adding c gives a b c, removing a gives b c.
// Subscribing the same object and method again replays b c, and the last add is heard once as b c
// a, not twice.
TEST_F(FilterTest, ListenerHearsTheMembersAtOnceAndAfterEveryChange) {
  Join({"a", "b"});
  ListenerRecorder rec;
  filter().AddListener(&rec, &ListenerRecorder::OnMembers);
  EXPECT_EQ(rec.heard, (std::vector<std::string>{"a b"}));

  filter().Add(Make("c"));
  filter().Remove(Get("a"));
  filter().AddListener(&rec, &ListenerRecorder::OnMembers);  // again: replays, still subscribed once
  filter().Add(Get("a"));
  EXPECT_EQ(rec.heard, (std::vector<std::string>{"a b", "a b c", "b c", "b c", "b c a"}));

  rec.heard.clear();
  filter().RemoveListener(&rec, &ListenerRecorder::OnMembers);
  filter().Remove(Get("a"));
  filter().RemoveListener(&rec, &ListenerRecorder::OnMembers);  // not subscribed: nothing happens
  EXPECT_TRUE(rec.heard.empty());
}

// The first empty text is the replay on subscribing, the second comes from Clear.
TEST_F(FilterTest, ClearRaisesEvenWhenAlreadyEmpty) {
  ListenerRecorder rec;
  filter().AddListener(&rec, &ListenerRecorder::OnMembers);
  filter().Clear();
  EXPECT_EQ(rec.heard, (std::vector<std::string>{"", ""}));
}

// One entry in first after second has subscribed shows that the replay is not sent to listeners
// already there.
TEST_F(FilterTest, NewListenerAloneGetsTheReplay) {
  Join({"a"});
  ListenerRecorder first, second;
  filter().AddListener(&first, &ListenerRecorder::OnMembers);
  filter().AddListener(&second, &ListenerRecorder::OnMembers);
  EXPECT_EQ(first.heard.size(), 1u);
  EXPECT_EQ(second.heard.size(), 1u);
}

// The usual shape of a member: in the set while enabled.
class Effector : public engine::Behaviour {
 public:
  // Enabling and disabling are the only points where membership changes, so a destroyed component
  // leaves too, through OnDisable.
  void OnEnable() override { Locator::Filter<Effector>().Add(this); }
  void OnDisable() override { Locator::Filter<Effector>().Remove(this); }
};

TEST(FilterLifecycleTest, EnabledComponentsAreMembers) {
  engine::World world;
  Effector* a = GameObject::Create("a")->AddComponent<Effector>();
  Effector* b = GameObject::Create("b")->AddComponent<Effector>();
  auto& effectors = Locator::Filter<Effector>();
  EXPECT_EQ(effectors.Count(), 2);

  a->SetEnabled(false);
  EXPECT_FALSE(effectors.Contains(a));
  // Enabling again is a new join: the order is now b a, so the walk gives a first.
  a->SetEnabled(true);
  std::vector<Effector*> walked;
  for (Effector* e : effectors) walked.push_back(e);
  EXPECT_EQ(walked, (std::vector<Effector*>{a, b}));

  // A member destroyed during the walk of its own filter leaves through OnDisable.
  walked.clear();
  for (Effector* e : effectors) {
    walked.push_back(e);
    // At this point b is still to come. Its OnDisable removes it at once, so the walk ends after a
    // without touching a destroyed object.
    if (e == a) engine::Object::DestroyImmediate(b->gameObject());
  }
  EXPECT_EQ(walked, (std::vector<Effector*>{a}));
  EXPECT_EQ(effectors.Count(), 1);
}

// The inner scope ends the first world before the second begins; a filter that outlived its world
// would still count the old member.
TEST(FilterLifecycleTest, EachWorldStartsWithEmptyFilters) {
  {
    engine::World world;
    GameObject::Create("a")->AddComponent<Effector>();
    EXPECT_EQ(Locator::Filter<Effector>().Count(), 1);
  }
  engine::World fresh;
  EXPECT_EQ(Locator::Filter<Effector>().Count(), 0);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::DependencyManagement
