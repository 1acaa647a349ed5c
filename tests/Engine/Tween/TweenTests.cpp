/*
 * Covers what tweens have in common, whatever they animate: timing, loops, callbacks, control by
 * handle, target or id, update phases, links to objects, and pooled storage. A typical test
 * creates a tween through the static factories, advances the fixture's world with Tick, and reads
 * the box's position or the recorded callback names. Values are not written at creation unless
 * From is used; the passes inside Tick do that. The later sections check that handles and
 * callbacks behave once a tween, its target or its world is gone.
 */
#include <gtest/gtest.h>

#include "Engine/Math/Curve.h"
#include "TweenTestSupport.h"

namespace engine {
namespace {

using TweenTest = TweenFixture;

// ---- timing ----

TEST_F(TweenTest, LinearMoveAtChosenTimesThenEnds) {
  // At 0.25 of the way the box is at 1 and at 0.5 it is at 2. The tick after the end checks that a
  // finished tween no longer writes.
  Tween tw = Tween::LocalMove(box, {4, 0, 0}, 1.0f).SetEase(Ease::Linear);
  EXPECT_EQ(X(), 0) << "nothing moves before the first pass";
  Tick(0.25f);
  EXPECT_FLOAT_EQ(X(), 1);
  Tick(0.25f);
  EXPECT_FLOAT_EQ(X(), 2);
  EXPECT_TRUE(tw.IsActive());
  Tick(0.5f);
  EXPECT_EQ(box->localPosition(), Vector3(4, 0, 0));
  EXPECT_FALSE(tw.IsActive());
  Tick(0.5f);
  EXPECT_EQ(X(), 4);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  Tween::LocalMove(box, {4, 0, 0}, 1.0f);
  Tick(0.5f);
  EXPECT_FLOAT_EQ(X(), 3);  // 4 * (1 - 0.5^2)
}

TEST_F(TweenTest, AnimationCurveEase) {
  // The curve ends at 0.5, not 1, so the tween finishes at half of 4. The last pass must go
  // through the curve as well and not snap to the given target.
  Tween::LocalMove(box, {4, 0, 0}, 1.0f).SetEase(AnimationCurve::Linear(0, 0, 1, 0.5f));
  Tick(0.5f);
  EXPECT_FLOAT_EQ(X(), 1);
  Tick(0.5f);
  EXPECT_FLOAT_EQ(X(), 2);
}

// The second tick uses up the delay exactly, so the tween starts with no time elapsed and reads x
// = 1. From there to 3, halfway is 2. Had it read its start at creation, it would have put the box
// back to 0.
TEST_F(TweenTest, DelayWaitsAndTheStartIsReadAfterIt) {
  Tween::LocalMove(box, {3, 0, 0}, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).OnStart(Note("start"));
  Tick(0.25f);
  EXPECT_EQ(X(), 0);
  box->SetLocalPosition({1, 0, 0});  // moved during the delay: the tween starts from here
  Tick(0.25f);
  EXPECT_EQ(record, Record{"start"});
  EXPECT_FLOAT_EQ(X(), 1);
  Tick(0.5f);
  EXPECT_FLOAT_EQ(X(), 2);
  Tick(0.5f);
  EXPECT_FLOAT_EQ(X(), 3);
}

// Of the 0.5 second frame the delay takes 0.25, and the other 0.25 moves the box a quarter of the
// way. Dropping the remainder would make a tween's end depend on the frame length.
TEST_F(TweenTest, DelayLeftoverCarriesIntoTheTween) {
  Tween::LocalMove(box, {4, 0, 0}, 1.0f).SetDelay(0.25f).SetEase(Ease::Linear);
  Tick(0.5f);
  EXPECT_FLOAT_EQ(X(), 1);
}

// The start shows before any Tick, so an object does not appear at its old value for a frame.
TEST_F(TweenTest, FromAppliesTheStartAtOnce) {
  box->SetLocalScale({2, 2, 2});
  Tween::Scale(box, Vector3(1, 1, 1), 1.0f).From(Vector3::zero).SetEase(Ease::Linear);
  EXPECT_EQ(box->localScale(), Vector3::zero);
  Tick(0.5f);
  EXPECT_TRUE(Near(box->localScale(), {0.5f, 0.5f, 0.5f}));
  Tick(0.5f);
  EXPECT_EQ(box->localScale(), Vector3(1, 1, 1));
}

// The given value becomes the start and the current one the end: x jumps to 5 at once, passes 3
// halfway and finishes at 1.
TEST_F(TweenTest, FromWithoutValueSwapsGivenAndCurrent) {
  box->SetLocalPosition({1, 0, 0});
  Tween::LocalMove(box, {5, 0, 0}, 1.0f).From().SetEase(Ease::Linear);
  EXPECT_EQ(X(), 5);
  Tick(0.5f);
  EXPECT_FLOAT_EQ(X(), 3);
  Tick(0.5f);
  EXPECT_EQ(X(), 1);
}

// A single float cannot be the start of a position tween. The call is refused, and the tween runs
// as if it had not been made, from 0 to 2.
TEST_F(TweenTest, FromOfTheWrongKindIsLoggedAndIgnored) {
  LogCapture log;
  Tween::LocalMove(box, {2, 0, 0}, 1.0f).From(3.0f).SetEase(Ease::Linear);
  EXPECT_TRUE(log.Contains(LogType::Error, "Tween::From: the value's type does not fit this tween"));
  EXPECT_EQ(X(), 0);
  Tick(0.5f);
  EXPECT_FLOAT_EQ(X(), 1);
}

// Only x has an offset, so y must keep its 1 and not go to the 0 in the given vector.
TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  box->SetLocalPosition({2, 1, 0});
  Tween::LocalMove(box, {1, 0, 0}, 1.0f).SetRelative();
  Tick(1.0f);
  EXPECT_EQ(box->localPosition(), Vector3(3, 1, 0));
}

// The third argument is read as a speed here: a distance of 4 at 2 units per second takes 2
// seconds, so the tween is still active after the first.
TEST_F(TweenTest, SpeedBasedTurnsDistanceIntoDuration) {
  Tween tw = Tween::LocalMove(box, {4, 0, 0}, 2.0f).SetSpeedBased().SetEase(Ease::Linear);  // 2 units per second
  Tick(1.0f);
  EXPECT_FLOAT_EQ(X(), 2);
  EXPECT_TRUE(tw.IsActive());
  Tick(1.0f);
  EXPECT_FLOAT_EQ(X(), 4);
  EXPECT_FALSE(tw.IsActive());
}

// Even with no duration the value is not written at creation; the first pass writes it and fires
// OnComplete.
TEST_F(TweenTest, ZeroDurationEndsOnItsFirstUpdate) {
  Tween tw = Tween::LocalMove(box, {4, 0, 0}, 0.0f).OnComplete(Note("complete"));
  EXPECT_EQ(X(), 0);
  Tick(0.01f);
  EXPECT_EQ(X(), 4);
  EXPECT_EQ(record, Record{"complete"});
  EXPECT_FALSE(tw.IsActive());
}

// ---- loops ----

TEST_F(TweenTest, YoyoLoopEndsWhereItBegan) {
  const Vector3 start(1.5f, -2, 0.3f);
  box->SetLocalPosition(start);
  Tween tw = Tween::LocalMove(box, {4, 0, 0}, 1.0f).SetLoops(2, LoopType::Yoyo).OnStepComplete(Note("step"));
  // The default OutQuad is at 0.75 when half the time has passed, which is the factor in the next
  // check.
  Tick(0.5f);
  EXPECT_TRUE(Near(box->localPosition(), Vector3::LerpUnclamped(start, {4, 0, 0}, 0.75f)));
  Tick(0.5f);
  EXPECT_EQ(box->localPosition(), Vector3(4, 0, 0));
  Tick(0.5f);  // backwards: the ease mirrored in time
  // Going back, the ease is the same curve read in reverse, so the box is again at 0.75. A return
  // eased afresh from the far end would have stood at 0.25.
  EXPECT_TRUE(Near(box->localPosition(), Vector3::LerpUnclamped(start, {4, 0, 0}, 0.75f)));
  Tick(0.5f);
  EXPECT_EQ(box->localPosition(), start);
  EXPECT_FALSE(tw.IsActive());
  EXPECT_EQ(record, (Record{"step", "step"}));
}

// Each type plays two cycles from 0 to 4. Restart and Yoyo both pass 2 at 1.5 seconds, and the end
// tells them apart: 4 against 0. Incremental starts its second cycle where the first ended, so it
// passes 6 and ends at 8.
TEST_F(TweenTest, RestartAndIncrementalLoops) {
  struct Case {
    LoopType type;
    float atOneAndAHalf;
    float atEnd;
  };
  for (const Case& c : {Case{LoopType::Restart, 2, 4}, Case{LoopType::Yoyo, 2, 0}, Case{LoopType::Incremental, 6, 8}}) {
    box->SetLocalPosition(Vector3::zero);
    Tween::LocalMove(box, {4, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(2, c.type);
    Tick(1.5f);
    EXPECT_FLOAT_EQ(X(), c.atOneAndAHalf) << static_cast<int>(c.type);
    Tick(0.5f);
    EXPECT_FLOAT_EQ(X(), c.atEnd) << static_cast<int>(c.type);
  }
}

// 41 frames of 0.25 make 10.25 seconds, or 20.5 cycles of 0.5. The odd half cycle keeps the count
// of 20 clear of a cycle boundary.
TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
  int steps = 0;
  Tween tw = Tween::LocalMove(box, {1, 0, 0}, 0.5f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
  Tick(0.25f, 41);
  EXPECT_TRUE(tw.IsActive());
  EXPECT_EQ(steps, 20);
  tw.Kill();
  EXPECT_FALSE(tw.IsActive());
}

// A single pass has to fire the step callback for each cycle it crosses. The 7 seconds beyond the
// third cycle are dropped.
TEST_F(TweenTest, OneLongFrameCrossesSeveralCycles) {
  int steps = 0;
  Tween tw = Tween::LocalMove(box, {4, 0, 0}, 1.0f).SetLoops(3).OnStepComplete([&] { ++steps; });
  Tick(10.0f);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(X(), 4);
  EXPECT_FALSE(tw.IsActive());
}

// ---- callbacks ----

TEST_F(TweenTest, CallbackOrderOverDelayLoopsAndCompletion) {
  Tween::LocalMove(box, {1, 0, 0}, 0.5f)
      .SetDelay(0.25f)
      .SetLoops(2)
      .OnPlay(Note("play"))
      .OnStart(Note("start"))
      .OnUpdate(Note("update"))
      .OnStepComplete(Note("step"))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  // The delay ends exactly with this frame, so the tween plays, starts and updates in the same
  // pass with no time elapsed.
  Tick(0.25f);
  EXPECT_EQ(record, (Record{"play", "start", "update"}));
  record.clear();
  // The first of these frames only updates. The second reaches the end of cycle one, and there the
  // step comes before the update.
  Tick(0.25f, 2);
  EXPECT_EQ(record, (Record{"update", "step", "update"}));
  record.clear();
  // At the end of the last cycle the order turns round: the final value is written and reported by
  // OnUpdate first, then come the step, completion and kill.
  Tick(0.25f, 2);
  EXPECT_EQ(record, (Record{"update", "update", "step", "complete", "kill"}));
  record.clear();
  Tick(0.25f);
  EXPECT_TRUE(record.empty());
}

TEST_F(TweenTest, KillFiresOnKillButNeverOnComplete) {
  // The handle is declared before the tween exists so that the OnKill lambda can capture it by
  // reference. The flag starts out true, so the check below also fails if the callback does not
  // run.
  Tween tw;
  bool activeInsideOnKill = true;
  tw = Tween::LocalMove(box, {4, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill([&] {
    record.push_back("kill");
    activeInsideOnKill = tw.IsActive();
  });
  Tick(0.5f);
  tw.Kill();
  EXPECT_EQ(record, Record{"kill"});
  EXPECT_FALSE(activeInsideOnKill);
  EXPECT_FLOAT_EQ(X(), 2) << "a killed tween stays where it was";
  // A second Kill on a dead handle must do nothing, so the record still holds a single entry.
  tw.Kill();
  Tick(1.0f);
  EXPECT_EQ(record, Record{"kill"});
  EXPECT_FLOAT_EQ(X(), 2);
}

// Passing true writes the end value and fires OnComplete before OnKill; a plain Kill does neither
// of the first two.
TEST_F(TweenTest, KillWithCompleteJumpsToTheEndFirst) {
  Tween tw = Tween::LocalMove(box, {4, 0, 0}, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
  Tick(0.25f);
  tw.Kill(true);
  EXPECT_EQ(X(), 4);
  EXPECT_EQ(record, (Record{"complete", "kill"}));
}

// With no last cycle to jump to, Complete goes to the end of the one in progress. At 1.5 that is
// the way back, whose end is the starting x of 1 and not the target of 4.
TEST_F(TweenTest, CompleteEndsAnEndlessTweenWithItsCurrentCycle) {
  box->SetLocalPosition({1, 0, 0});
  Tween tw = Tween::LocalMove(box, {4, 0, 0}, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("complete"));
  Tick(1.5f);  // halfway back
  tw.Complete();
  EXPECT_EQ(X(), 1);
  EXPECT_EQ(record, Record{"complete"});
  EXPECT_FALSE(tw.IsActive());
}

// The kill arrives while the pass is still working on this very tween. OnKill must fire once and
// not again when the pass finishes with it. The value of that frame was already written before
// OnUpdate, so x stays at 1.
TEST_F(TweenTest, KillFromItsOwnUpdateStopsIt) {
  Tween tw;
  int kills = 0;
  tw = Tween::LocalMove(box, {4, 0, 0}, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { tw.Kill(); }).OnKill([&] {
    ++kills;
  });
  Tick(0.25f);
  EXPECT_FALSE(tw.IsActive());
  EXPECT_EQ(kills, 1);
  Tick(0.25f);
  EXPECT_FLOAT_EQ(X(), 1);
}

// The new tween is created in the middle of a pass, and that pass must not update it. Its y is
// still 0 after the first frame and half of 2 after a further 0.25 seconds.
TEST_F(TweenTest, ChainingThroughOnCompleteStartsTheNextTweenNextFrame) {
  Tween second;
  Tween::LocalMove(box, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
    second = Tween::LocalMoveY(box, 2, 0.5f).SetEase(Ease::Linear);
  });
  Tick(0.5f);
  EXPECT_TRUE(second.IsActive());
  EXPECT_EQ(box->localPosition(), Vector3(1, 0, 0));
  Tick(0.25f);
  EXPECT_TRUE(Near(box->localPosition(), {1, 1, 0}));
}

// ---- control ----

TEST_F(TweenTest, PauseHoldsAndPlayResumesWithOnPlay) {
  // A paused tween is still active but not playing. The 0.5 seconds spent paused do not count, so
  // x goes on from 1 to 2. OnPlay fires for the first start and again for the resume.
  Tween tw = Tween::LocalMove(box, {4, 0, 0}, 1.0f).SetEase(Ease::Linear).OnPlay(Note("play"));
  Tick(0.25f);
  tw.Pause();
  EXPECT_TRUE(tw.IsActive());
  EXPECT_FALSE(tw.IsPlaying());
  Tick(0.5f);
  EXPECT_FLOAT_EQ(X(), 1);
  tw.Play();
  EXPECT_TRUE(tw.IsPlaying());
  Tick(0.25f);
  EXPECT_FLOAT_EQ(X(), 2);
  EXPECT_EQ(record, (Record{"play", "play"}));
}

// After 1 second the tween is halfway, 0.5 having gone to the delay. Restart puts the box back at
// once, before any pass, and the delay must run out again before it moves.
TEST_F(TweenTest, RestartGoesBackToTheStartAndTheDelay) {
  Tween tw = Tween::LocalMove(box, {4, 0, 0}, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).OnStart(Note("start"));
  Tick(1.0f);
  EXPECT_FLOAT_EQ(X(), 2);
  tw.Restart();
  EXPECT_EQ(X(), 0);
  Tick(0.5f);
  EXPECT_EQ(X(), 0);
  Tick(0.5f);
  EXPECT_FLOAT_EQ(X(), 2);
  EXPECT_EQ(record, Record{"start"}) << "OnStart fires once";
}

TEST_F(TweenTest, KillByTargetEndsEveryTweenOnIt) {
  GameObject* other = GameObject::Create("Other");
  Tween move = Tween::LocalMove(box, {1, 0, 0}, 1.0f).OnKill(Note("move"));
  Tween scale = Tween::Scale(box, 2.0f, 1.0f).OnKill(Note("scale"));
  Tween elsewhere = Tween::LocalMove(other->transform(), {1, 0, 0}, 1.0f);
  float value = 0;
  // A getter and setter tween has no object of its own to be found by, so SetTarget gives it one.
  Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetTarget(other);

  EXPECT_EQ(Tween::Kill(go), 0) << "a transform's tweens are keyed by the transform";
  EXPECT_EQ(Tween::Kill(box), 2);
  EXPECT_EQ(record, (Record{"move", "scale"}));
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(scale.IsActive());
  EXPECT_TRUE(elsewhere.IsActive());
  // Just one tween matches, because `elsewhere` is keyed by the transform of `other` and not by
  // the object. No frame has run yet, and completing still hands the end value to the setter.
  EXPECT_EQ(Tween::Kill(other, true), 1);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(Tween::Kill(nullptr), 0);
}

// The return value counts the tweens ended. Both act on the same box, so only the id can tell them
// apart.
TEST_F(TweenTest, KillById) {
  Tween a = Tween::LocalMove(box, {1, 0, 0}, 1.0f).SetId("intro");
  Tween b = Tween::Scale(box, 2.0f, 1.0f).SetId("other");
  EXPECT_EQ(Tween::KillById("intro"), 1);
  EXPECT_FALSE(a.IsActive());
  EXPECT_TRUE(b.IsActive());
}

// ---- time and phases ----

TEST_F(TweenTest, UnscaledTweensMoveWhileTheTimeScaleIsZero) {
  // In the first frame only the unscaled tween advances, to 2. In the second, 0.5 seconds at half
  // speed is 0.25 for the scaled one, giving x = 1, while the unscaled one gets the full 0.5 and
  // finishes.
  GameObject* other = GameObject::Create("Unscaled");
  Tween::LocalMove(box, {4, 0, 0}, 1.0f).SetEase(Ease::Linear);
  Tween::LocalMove(other->transform(), {4, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  Time::SetTimeScale(0);
  Tick(0.5f);
  EXPECT_EQ(X(), 0);
  EXPECT_FLOAT_EQ(other->transform()->localPosition().x, 2);
  Time::SetTimeScale(0.5f);
  Tick(0.5f);
  EXPECT_FLOAT_EQ(X(), 1);
  EXPECT_FLOAT_EQ(other->transform()->localPosition().x, 4);
}

// Records its own object's x in both update phases, so a test can tell between which phases a
// tween wrote.
class PhaseProbe : public Behaviour {
 public:
  void Update() override { seenInUpdate.push_back(transform()->localPosition().x); }
  void LateUpdate() override { seenInLateUpdate.push_back(transform()->localPosition().x); }
  std::vector<float> seenInUpdate, seenInLateUpdate;
};

// The order within a frame is Update, normal tweens, LateUpdate, late tweens. A normal tween's new
// value is therefore visible to LateUpdate in the same frame, while a late tween's value is first
// seen by scripts in the next frame's Update.
TEST_F(TweenTest, NormalTweensRunBeforeLateUpdateAndLateOnesAfter) {
  GameObject* lateObject = GameObject::Create("Late");
  auto* normalProbe = go->AddComponent<PhaseProbe>();
  auto* lateProbe = lateObject->AddComponent<PhaseProbe>();
  Tick(0);  // both probes start
  Tween::LocalMove(box, {4, 0, 0}, 1.0f).SetEase(Ease::Linear);
  Tween::LocalMove(lateObject->transform(), {4, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdateType::Late);
  Tick(0.25f);
  EXPECT_EQ(normalProbe->seenInUpdate.back(), 0);
  EXPECT_EQ(normalProbe->seenInLateUpdate.back(), 1);
  EXPECT_EQ(lateProbe->seenInLateUpdate.back(), 0);
  EXPECT_EQ(lateObject->transform()->localPosition().x, 1);
  Tick(0.25f);
  EXPECT_EQ(lateProbe->seenInUpdate.back(), 1);
}

// ---- lifetimes ----

TEST_F(TweenTest, LinkedTweenDiesWithItsObjectAndNothingTouchesItAfter) {
  GameObject* linked = GameObject::Create("Linked");
  int writes = 0;
  Tween move = Tween::LocalMove(linked->transform(), {5, 0, 0}, 1.0f).SetLink(linked).OnKill(Note("move killed"));
  // The getter returns a constant and the setter only counts, so `writes` shows how many times the
  // tween touched its value, whatever that value was.
  Tween counter = Tween::To([] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1.0f)
                      .SetLink(linked)
                      .OnComplete(Note("complete"))
                      .OnKill(Note("counter killed"));
  Tick(0.25f);
  EXPECT_EQ(writes, 1);
  // Only OnKill may follow from this. A tween cut short by its link has not completed, so
  // "complete" must stay out of the record.
  Object::Destroy(linked);  // as if asked during this frame's updates
  Tick(0.25f);
  EXPECT_EQ(writes, 1) << "killed in the pass after the destroy was asked, before writing";
  EXPECT_EQ(record, (Record{"move killed", "counter killed"}));
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(counter.IsActive());
  Tick(1.0f, 3);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(record.size(), 2u);
}

// Neither tween has a link; the loss of the target alone must end them. The child goes with its
// parent, which also stops the endless tween on it. OnKill still fires for both, and nothing is
// logged.
TEST_F(TweenTest, TweenOnAnImmediatelyDestroyedObjectIsDroppedSilently) {
  // Under ASan this also shows that no pass reads the freed transform.
  GameObject* victim = GameObject::Create("Victim");
  GameObject* child = GameObject::Create("Child", victim->transform());
  Tween own = Tween::LocalMove(victim->transform(), {1, 0, 0}, 1.0f).OnKill(Note("own"));
  Tween onChild = Tween::Scale(child->transform(), 2.0f, 1.0f).SetLoops(-1).OnKill(Note("child"));
  Tick(0.25f);
  LogCapture log;
  Object::DestroyImmediate(victim);
  Tick(0.25f);
  EXPECT_FALSE(own.IsActive());
  EXPECT_FALSE(onChild.IsActive());
  EXPECT_EQ(record, (Record{"own", "child"}));
  EXPECT_TRUE(log.Entries().empty());
}

// The tween moves the box, which lives on, so it is the link to the other object that ends it. The
// kill comes before the first write, leaving x at 0.
TEST_F(TweenTest, LinkToAComponentFollowsItsGameObject) {
  GameObject* owner = GameObject::Create("Owner");
  Tween tw = Tween::LocalMove(box, {1, 0, 0}, 1.0f).SetLink(owner->transform());
  Object::Destroy(owner);
  Tick(0.25f);
  EXPECT_FALSE(tw.IsActive());
  EXPECT_EQ(X(), 0);
}

// The two links differ only in their behaviour argument. Deactivating `other` leaves its tween
// running, while deactivating the box's object ends the tween linked with KillOnDisable.
TEST_F(TweenTest, KillOnDisableLink) {
  GameObject* other = GameObject::Create("Other");
  Tween onDisable = Tween::LocalMove(box, {1, 0, 0}, 1.0f).SetLink(go, LinkBehaviour::KillOnDisable);
  Tween onDestroy = Tween::LocalMove(other->transform(), {1, 0, 0}, 1.0f).SetLink(other);
  other->SetActive(false);
  Tick(0.25f);
  EXPECT_TRUE(onDisable.IsActive());
  EXPECT_TRUE(onDestroy.IsActive()) << "an inactive object's tweens keep running by default";
  go->SetActive(false);
  Tick(0.25f);
  EXPECT_FALSE(onDisable.IsActive());
}

// Neither tween would advance in this pass, one being paused and the other waiting out 5 seconds.
// The link must be checked before either reason to skip a tween, or both would outlive their
// objects.
TEST_F(TweenTest, LinksAreCheckedWhilePausedAndDuringTheDelay) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  Tween paused = Tween::LocalMove(a->transform(), {1, 0, 0}, 1.0f).SetLink(a);
  paused.Pause();
  Tween delayed = Tween::LocalMove(b->transform(), {1, 0, 0}, 1.0f).SetDelay(5).SetLink(b);
  Object::Destroy(a);
  Object::Destroy(b);
  Tick(0.25f);
  EXPECT_FALSE(paused.IsActive());
  EXPECT_FALSE(delayed.IsActive());
}

// ---- handles and the pool ----

TEST_F(TweenTest, HandlesStayInactiveAfterTheirSlotIsReused) {
  // Both tweens use the same slot in turn, which the pool size of 1 confirms. The old handle must
  // notice that the slot has a new occupant: killing, completing or configuring through it may not
  // reach `second`, and the callback it tries to add must not be stored there.
  Tween first = Tween::LocalMove(box, {1, 0, 0}, 1.0f);
  first.Kill();
  Tick(0.1f);  // the pass returns the slot to the pool
  Tween second = Tween::Scale(box, 2.0f, 1.0f);
  EXPECT_EQ(world.Service<TweenManager>().poolSize(), 1);
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(second.IsActive());
  first.Kill();
  first.Complete();
  first.SetLoops(3).OnKill(Note("wrong tween"));
  EXPECT_TRUE(second.IsActive());
  EXPECT_TRUE(record.empty());
}

TEST_F(TweenTest, HandleFromAnotherWorldReadsInactive) {
  Tween stale;
  {
    // The inner World and its tweens are destroyed at the closing brace, while the handle lives on
    // outside. Reading it afterwards must give inactive, even once the fixture's world holds a
    // tween that looks the same by slot.
    World other;
    GameObject* g = GameObject::Create("Elsewhere");
    stale = Tween::LocalMove(g->transform(), {1, 0, 0}, 1.0f);
    EXPECT_TRUE(stale.IsActive());
  }
  EXPECT_FALSE(stale.IsActive());
  Tween here = Tween::LocalMove(box, {1, 0, 0}, 1.0f);  // very likely the same slot and generation
  EXPECT_FALSE(stale.IsActive());
  stale.Kill();
  EXPECT_TRUE(here.IsActive());
}

// Each round's tweens end within its single tick, so their slots are free for the next round.
// Without reuse the pool would grow to 3000 over the three rounds.
TEST_F(TweenTest, AThousandTweensShareThePoolAcrossFrames) {
  std::vector<Transform*> boxes;
  for (int i = 0; i < 1000; ++i) boxes.push_back(GameObject::Create("B")->transform());
  for (int round = 0; round < 3; ++round) {
    for (Transform* b : boxes) Tween::LocalMove(b, {1, 0, 0}, 0.1f);
    Tick(0.1f);
  }
  TweenManager& manager = world.Service<TweenManager>();
  EXPECT_EQ(manager.activeCount(), 0);
  EXPECT_LE(manager.poolSize(), 1000);
}

// ---- bad input ----

TEST_F(TweenTest, NullTargetIsLoggedAndGivesAnInactiveHandle) {
  // Creation still returns a handle, so a chain of calls after it needs no null check. Settings
  // and callbacks given to that handle go nowhere, and killing it fires nothing.
  LogCapture log;
  Tween tw = Tween::LocalMove(nullptr, {1, 0, 0}, 1.0f).SetLoops(2).OnKill(Note("kill"));
  EXPECT_TRUE(log.Contains(LogType::Error, "Tween::LocalMove: the target is null"));
  EXPECT_FALSE(tw.IsActive());
  tw.Kill();
  EXPECT_TRUE(record.empty());
}

// Here a bad ease is logged and replaced, while Easing::Evaluate throws for one. The replacement
// is OutQuad, so halfway x is 4 * 0.75 = 3.
TEST_F(TweenTest, UnknownEaseFallsBackToTheDefault) {
  LogCapture log;
  Tween::LocalMove(box, {4, 0, 0}, 1.0f).SetEase(static_cast<Ease>(77));
  EXPECT_TRUE(log.Contains(LogType::Error, "Tween: unknown ease 77; using the default ease"));
  Tick(0.5f);
  EXPECT_FLOAT_EQ(X(), 3);
}

// A bad loop type is not replaced by a default as a bad ease is; the call throws.
TEST_F(TweenTest, UnknownLoopTypeIsAnArgumentError) {
  Tween tw = Tween::LocalMove(box, {4, 0, 0}, 1.0f);
  EXPECT_THROW(tw.SetLoops(2, static_cast<LoopType>(9)), ArgumentOutOfRangeException);
}

// ---- generic values ----

TEST_F(TweenTest, GetterSetterTweensOfEachValueKind) {
  // The starting values come from the getters: `f` begins at 1, so halfway to 3 is 2. The colour
  // fades alpha from 1 to 0 while the other channels rise, so all four meet at 0.5.
  float f = 1;
  Vector2 v2(0, 0);
  Vector3 v3(0, 0, 0);
  Color c = Color::black;
  Tween::To([&] { return f; }, [&](float v) { f = v; }, 3, 1.0f).SetEase(Ease::Linear);
  Tween::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(2, 4), 1.0f).SetEase(Ease::Linear);
  Tween::To([&] { return v3; }, [&](const Vector3& v) { v3 = v; }, Vector3(0, 0, 8), 1.0f).SetEase(Ease::Linear);
  Tween::To([&] { return c; }, [&](Color v) { c = v; }, Color(1, 1, 1, 0), 1.0f).SetEase(Ease::Linear);
  Tick(0.5f);
  EXPECT_FLOAT_EQ(f, 2);
  EXPECT_EQ(v2, Vector2(1, 2));
  EXPECT_EQ(v3, Vector3(0, 0, 4));
  EXPECT_EQ(c, Color(0.5f, 0.5f, 0.5f, 0.5f));
}

// The callback gets the eased value and not the raw time: InQuad turns 0.5 into 0.25. Two entries
// for two frames also show that nothing is reported at creation.
TEST_F(TweenTest, VirtualTweenReportsProgress) {
  std::vector<float> seen;
  Tween::Virtual(0, 1, 1.0f, [&](float t) { seen.push_back(t); }).SetEase(Ease::InQuad);
  Tick(0.5f, 2);
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f}));
}

}  // namespace
}  // namespace engine
