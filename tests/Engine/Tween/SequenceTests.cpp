/*
 * Drives sequences frame by frame and checks where their tweens put two objects, and in which
 * order callbacks fire. Each test builds a timeline before the first Tick, because a sequence that
 * has started refuses additions. Positions prove the placement rules, while the fixture's record
 * proves the order of callbacks. Later tests cover ownership: a placed tween is controlled, ended
 * and killed through its sequence, and misuse is logged while the test carries on.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"

namespace engine {
namespace {

class SequenceTest : public TweenFixture {
 protected:
  // Base-class members are initialized first, so the fixture's World already exists when this
  // object is created.
  Transform* other = GameObject::Create("Other")->transform();
};

// The move and the joined scale share 0 to 1, and the insert runs from 0.5 to 1.5. The last Append
// goes after the latest end on the timeline, 1.5, and not after the previously appended tween,
// which ended at 1. The whole therefore lasts 2.5.
TEST_F(SequenceTest, AppendJoinAndInsertAtChosenTimes) {
  Sequence seq = Sequence::Create();
  seq.Append(Tween::LocalMoveX(box, 4, 1.0f).SetEase(Ease::Linear))
      .Join(Tween::Scale(box, 2.0f, 1.0f).SetEase(Ease::Linear))
      .Insert(0.5f, Tween::LocalMoveY(other, 2, 1.0f).SetEase(Ease::Linear))
      .Append(Tween::LocalMoveZ(box, 3, 1.0f).SetEase(Ease::Linear));  // after everything: at 1.5

  // Row i holds the state after i + 1 ticks of half a second. Zeros in a row matter as much as the
  // rest: they show that a tween has not begun early.
  struct Expect {
    float boxX, boxScale, otherY, boxZ;
  };
  const Expect table[] = {
      {2, 1.5f, 0, 0},  // 0.5
      {4, 2, 1, 0},     // 1.0
      {4, 2, 2, 0},     // 1.5
      {4, 2, 2, 1.5f},  // 2.0
      {4, 2, 2, 3},     // 2.5: the end
  };
  for (size_t i = 0; i < std::size(table); ++i) {
    Tick(0.5f);
    const float at = 0.5f * static_cast<float>(i + 1);
    EXPECT_FLOAT_EQ(box->localPosition().x, table[i].boxX) << "at " << at;
    EXPECT_FLOAT_EQ(box->localScale().x, table[i].boxScale) << "at " << at;
    EXPECT_FLOAT_EQ(other->localPosition().y, table[i].otherY) << "at " << at;
    EXPECT_FLOAT_EQ(box->localPosition().z, table[i].boxZ) << "at " << at;
  }
  EXPECT_FALSE(seq.IsActive());
}

// Had the second move read its start when it was appended, it would run from 0 to 8 and stand at 4
// after 1.5 seconds. Reading it at 1.0 gives 4 to 8, so halfway is 6.
TEST_F(SequenceTest, AnAppendedTweenReadsItsStartWhenThePlayheadReachesIt) {
  Sequence seq = Sequence::Create();
  seq.Append(Tween::LocalMoveX(box, 4, 1.0f).SetEase(Ease::Linear))
      .Append(Tween::LocalMoveX(box, 8, 1.0f).SetEase(Ease::Linear));
  Tick(1.5f);
  EXPECT_FLOAT_EQ(X(), 6) << "the second move starts where the first ended";
}

// The step sizes are binary fractions, so the playhead lands exactly on 0.25 and 1.0, and a
// callback at the very time reached must fire in that frame. The first one sits at 0 because the
// sequence was still empty when it was appended. At the end, timeline callbacks come before
// OnComplete.
TEST_F(SequenceTest, CallbacksFireOnceWhenThePlayheadCrossesThem) {
  Sequence seq = Sequence::Create();
  seq.AppendCallback(Note("at 0"))
      .Append(Tween::LocalMoveX(box, 1, 1.0f))
      .InsertCallback(0.25f, Note("at 0.25"))
      .AppendCallback(Note("at the end"))
      .OnComplete(Note("complete"));
  Tick(0.125f);
  EXPECT_EQ(record, Record{"at 0"});
  Tick(0.125f);
  // The extra parentheses keep the preprocessor from splitting the braced list at its comma into
  // further macro arguments.
  EXPECT_EQ(record, (Record{"at 0", "at 0.25"}));
  Tick(0.25f, 3);
  EXPECT_EQ(record, (Record{"at 0", "at 0.25", "at the end", "complete"}));
}

// Prepend moves everything already placed later by its own length, 0.5. The interval then holds
// 1.5 to 2.0 with nothing moving, which is why the sample at 1.75 shows a finished x and an
// untouched z. The last sample, at 2.25, is halfway through the z move.
TEST_F(SequenceTest, PrependAndIntervalsShiftTheTimeline) {
  Sequence seq = Sequence::Create();
  seq.Append(Tween::LocalMoveX(box, 4, 1.0f).SetEase(Ease::Linear))
      .Prepend(Tween::LocalMoveY(box, 2, 0.5f).SetEase(Ease::Linear))  // 0 .. 0.5; the move then 0.5 .. 1.5
      .AppendInterval(0.5f)
      .Append(Tween::LocalMoveZ(box, 1, 0.5f).SetEase(Ease::Linear));  // 2.0 .. 2.5
  Tick(0.5f);
  EXPECT_TRUE(Near(box->localPosition(), {0, 2, 0}));
  Tick(0.5f);
  EXPECT_TRUE(Near(box->localPosition(), {2, 2, 0}));
  Tick(0.75f);
  EXPECT_TRUE(Near(box->localPosition(), {4, 2, 0}));
  Tick(0.5f);
  EXPECT_TRUE(Near(box->localPosition(), {4, 2, 0.5f}));
}

// The interval counts as the last thing appended, so the joined move starts at 1.0 and not at 0
// with the first move. At 1.25 it is halfway through its 0.5 seconds, giving y = 1; started at 0
// it would already stand at 2.
TEST_F(SequenceTest, JoinAfterAnIntervalStartsWithIt) {
  Sequence seq = Sequence::Create();
  seq.Append(Tween::LocalMoveX(box, 1, 1.0f))
      .AppendInterval(1.0f)
      .Join(Tween::LocalMoveY(box, 2, 0.5f).SetEase(Ease::Linear));
  Tick(1.25f);
  EXPECT_FLOAT_EQ(box->localPosition().y, 1);
}

// One cycle lasts 2 seconds. The second cycle must put x back to 0 before it plays: a first move
// that read its start afresh would run from 8 to 4 and show 6 at 2.5 seconds instead of 2. Within
// each cycle the callback at the end fires before the step.
TEST_F(SequenceTest, RestartLoopsRewindTheirTweens) {
  Sequence seq = Sequence::Create();
  seq.Append(Tween::LocalMoveX(box, 4, 1.0f).SetEase(Ease::Linear))
      .Append(Tween::LocalMoveX(box, 8, 1.0f).SetEase(Ease::Linear))
      .AppendCallback(Note("end"));
  seq.SetLoops(2).OnStepComplete(Note("step"));
  Tick(1.5f);
  EXPECT_FLOAT_EQ(X(), 6);
  Tick(1.0f);  // 0.5 into the second cycle: the first move again, from the start
  EXPECT_FLOAT_EQ(X(), 2);
  Tick(1.5f);
  EXPECT_FLOAT_EQ(X(), 8);
  EXPECT_EQ(record, (Record{"end", "step", "end", "step"}));
  EXPECT_FALSE(seq.IsActive());
}

// With a cycle of 2 seconds, elapsed time 2.5 puts the playhead at 1.5 on the way back, where x is
// still 4 and y is half undone. At 3.5 it is at 0.5, so y is back at 0 and x is half undone. That
// frame also crosses the callback a second time.
TEST_F(SequenceTest, YoyoSequencePlaysBackToTheStart) {
  Sequence seq = Sequence::Create();
  seq.Append(Tween::LocalMoveX(box, 4, 1.0f).SetEase(Ease::Linear))
      .Append(Tween::LocalMoveY(box, 2, 1.0f).SetEase(Ease::Linear))
      .InsertCallback(0.5f, Note("cross"));
  seq.SetLoops(2, LoopType::Yoyo);
  Tick(2.5f);  // half a second back from the end
  EXPECT_TRUE(Near(box->localPosition(), {4, 1, 0}));
  Tick(1.0f);
  EXPECT_TRUE(Near(box->localPosition(), {2, 0, 0}));
  Tick(0.5f);
  EXPECT_EQ(box->localPosition(), Vector3::zero);
  EXPECT_EQ(record, (Record{"cross", "cross"})) << "once each way";
}

// Completion and death are separate for a placed tween. It completes at 0.5 but stays alive, since
// the sequence may need to play it again. When the sequence ends, its own OnComplete comes first,
// then the kill of the placed tween, then its own kill.
TEST_F(SequenceTest, PlacedTweenCompletesEachTimeThePlayheadPassesItsEnd) {
  Sequence seq = Sequence::Create();
  Tween inner = Tween::LocalMoveX(box, 1, 0.5f).OnComplete(Note("inner complete")).OnKill(Note("inner kill"));
  seq.Append(inner).AppendInterval(0.5f).OnComplete(Note("seq complete")).OnKill(Note("seq kill"));
  Tick(0.5f);
  EXPECT_EQ(record, Record{"inner complete"});
  EXPECT_TRUE(inner.IsActive()) << "it belongs to the sequence until the sequence ends";
  Tick(0.5f);
  EXPECT_EQ(record, (Record{"inner complete", "seq complete", "inner kill", "seq kill"}));
  EXPECT_FALSE(inner.IsActive());
}

// The second move would start at 1.0 and has not begun when the kill comes at 0.5, yet its OnKill
// still fires. Placed tweens go in the order they were added, before the sequence itself.
TEST_F(SequenceTest, KillingASequenceKillsItsTweens) {
  Sequence seq = Sequence::Create();
  Tween a = Tween::LocalMoveX(box, 1, 1.0f).OnKill(Note("a"));
  Tween b = Tween::LocalMoveY(box, 1, 1.0f).OnKill(Note("b"));
  seq.Append(a).Append(b).OnKill(Note("seq"));
  Tick(0.5f);
  seq.Kill();
  EXPECT_EQ(record, (Record{"a", "b", "seq"}));
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
}

TEST_F(SequenceTest, PlacedTweensAreControlledByTheirSequence) {
  Sequence seq = Sequence::Create();
  Tween inner = Tween::LocalMoveX(box, 1, 1.0f);
  seq.Append(inner);
  LogCapture log;
  // Both calls are refused with one warning each, which makes up the count of 2 below.
  inner.Kill();
  inner.Pause();
  EXPECT_TRUE(inner.IsActive());
  EXPECT_EQ(log.Count(LogType::Warning), 2);
  EXPECT_TRUE(
      log.Contains(LogType::Warning, "Tween::Kill: a tween placed in a sequence is controlled by its sequence"));
  EXPECT_EQ(Tween::Kill(box), 0) << "kill by target finds top-level tweens only";
}

// The survivor keeps its own timing: at 0.5 it is halfway to 4, so losing a neighbour neither
// stops nor shifts it.
TEST_F(SequenceTest, ATweenWhoseTargetDiesIsDroppedAndTheRestPlaysOn) {
  GameObject* doomed = GameObject::Create("Doomed");
  Sequence seq = Sequence::Create();
  seq.Append(Tween::LocalMoveX(doomed->transform(), 1, 1.0f).OnKill(Note("doomed")))
      .Join(Tween::LocalMoveX(box, 4, 1.0f).SetEase(Ease::Linear));
  Tick(0.25f);
  Object::DestroyImmediate(doomed);
  Tick(0.25f);
  EXPECT_EQ(record, Record{"doomed"});
  EXPECT_TRUE(seq.IsActive());
  EXPECT_FLOAT_EQ(X(), 2);
}

// The link is to an object the sequence does not move, so only the link can end it. Destroy is
// followed by a pass that kills before it writes: x stays at 1, where another 0.25 seconds of
// movement would have given 2.
TEST_F(SequenceTest, LinkAndDelayApplyToTheWholeSequence) {
  Sequence seq = Sequence::Create();
  seq.Append(Tween::LocalMoveX(box, 4, 1.0f).SetEase(Ease::Linear));
  seq.SetDelay(0.5f).SetLink(other->gameObject());
  Tick(0.5f);
  EXPECT_EQ(X(), 0);
  Tick(0.25f);
  EXPECT_FLOAT_EQ(X(), 1);
  Object::Destroy(other->gameObject());
  Tick(0.25f);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_FLOAT_EQ(X(), 1);
}

// The inner sequence lasts 2 seconds and occupies 1 to 3 on the outer timeline. At 1.5 its x move
// is half done, at 2.5 its y move is, and at 3 both sequences are over.
TEST_F(SequenceTest, NestedSequence) {
  Sequence inner = Sequence::Create();
  inner.Append(Tween::LocalMoveX(box, 2, 1.0f).SetEase(Ease::Linear))
      .Append(Tween::LocalMoveY(box, 2, 1.0f).SetEase(Ease::Linear));
  Sequence outer = Sequence::Create();
  outer.AppendInterval(1.0f).Append(inner);
  Tick(1.5f);
  EXPECT_TRUE(Near(box->localPosition(), {1, 0, 0}));
  Tick(1.0f);
  EXPECT_TRUE(Near(box->localPosition(), {2, 1, 0}));
  Tick(0.5f);
  EXPECT_FALSE(outer.IsActive());
  EXPECT_TRUE(Near(box->localPosition(), {2, 2, 0}));
}

// Order matters here: `seq` must stay unstarted until the last block, or each earlier Append would
// be refused for that reason and not for the mistake under test.
TEST_F(SequenceTest, PlacementMistakesAreLogged) {
  LogCapture log;
  Tween running = Tween::LocalMoveX(box, 1, 1.0f);
  Tick(0.1f);
  Sequence seq = Sequence::Create();
  seq.Append(running);
  EXPECT_TRUE(log.Contains(LogType::Error, "Sequence: the tween has already started"));

  Tween once = Tween::LocalMoveY(other, 1, 1.0f);
  seq.Append(once).Append(once);
  EXPECT_TRUE(log.Contains(LogType::Error, "Sequence: the tween is already in a sequence"));
  seq.Append(seq);
  EXPECT_TRUE(log.Contains(LogType::Error, "Sequence: a sequence cannot contain itself"));

  Tween endless = Tween::LocalMoveZ(other, 1, 1.0f).SetLoops(-1);
  seq.Append(endless);
  EXPECT_TRUE(log.Contains(LogType::Warning, "Sequence: an endless tween placed in a sequence plays one cycle"));

  // This pass starts `seq`, so the tween and the callback that follow are both refused, each with
  // its own message.
  Tick(0.1f);
  seq.Append(Tween::Scale(other, 2.0f, 1.0f));
  seq.AppendCallback([] {});
  EXPECT_TRUE(
      log.Contains(LogType::Error, "Sequence: tweens can only be added to a top-level sequence that has not started"));
  EXPECT_TRUE(log.Contains(LogType::Error,
                           "Sequence: callbacks can only be added to a top-level sequence that has not started"));
}

}  // namespace
}  // namespace engine
