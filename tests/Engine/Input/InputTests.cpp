/*
 * Tests keys, mouse, axes and touches as they appear from frame to frame, and key codes as
 * serialized fields. Events are put into the input state and read back through the static Input
 * functions after a world tick, because they are queued until then. The order is therefore feed,
 * tick, check, and what a check sees depends on how many ticks have passed since the event.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Core.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"
#include "Engine/Input/Input.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Serialization/Json.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
 protected:
  void Frame() { world.Tick(0.02f); }
  World world;
  // Fetched after the world has been constructed, because members are initialised in the order
  // they are declared.
  InputState& input = Input::state();
};

TEST_F(InputTest, AKeyIsDownForOneFrameHeldUntilReleasedThenUpForOneFrame) {
  input.PressKey(KeyCode::T);
  EXPECT_FALSE(Input::GetKey(KeyCode::T));  // queued until the next frame
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::T));
  EXPECT_TRUE(Input::GetKey(KeyCode::T));
  EXPECT_TRUE(Input::anyKeyDown());
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::T));
  EXPECT_TRUE(Input::GetKey(KeyCode::T));
  EXPECT_TRUE(Input::anyKey());
  EXPECT_FALSE(Input::anyKeyDown());
  input.ReleaseKey(KeyCode::T);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::T));
  EXPECT_FALSE(Input::GetKey(KeyCode::T));
  Frame();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::T));
  EXPECT_FALSE(Input::anyKey());
}

// The release is held back one frame, since otherwise a quick tap would never be seen as down. The
// delay applies per key: A goes down in the same frame as Space.
TEST_F(InputTest, APressAndReleaseInOneFrameAreSeenOverTwo) {
  input.PressKey(KeyCode::Space);
  input.ReleaseKey(KeyCode::Space);
  input.PressKey(KeyCode::A);  // another key is not held back
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
}

TEST_F(InputTest, MouseButtonsAreTheMouseKeys) {
  input.PressMouseButton(1);
  input.SetMousePosition({10, 20});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetKey(KeyCode::Mouse1));
  EXPECT_TRUE(Input::anyKey());
  EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
  EXPECT_FALSE(Input::GetMouseButton(7));
  LogCapture log;
  // An index without a button is logged as an error and does not throw.
  input.PressMouseButton(9);
  EXPECT_TRUE(log.Contains(LogType::Error, "Input: mouse button 9 does not exist"));
}

// An axis is the sum of its two directions, so opposite keys cancel even when one is a letter and
// the other an arrow: S and UpArrow give 0. The value jumps straight to -1 or 1 without a ramp.
TEST_F(InputTest, AxesAreRawAndUnsmoothed) {
  struct Case {
    std::vector<KeyCode> held;
    float horizontal, vertical;
  };
  const Case cases[] = {
      {{}, 0, 0},
      {{KeyCode::RightArrow}, 1, 0},
      {{KeyCode::D, KeyCode::W}, 1, 1},
      {{KeyCode::A, KeyCode::DownArrow}, -1, -1},
      {{KeyCode::LeftArrow, KeyCode::RightArrow}, 0, 0},
      {{KeyCode::S, KeyCode::UpArrow}, 0, 0},
  };
  for (const Case& c : cases) {
    for (KeyCode k : c.held) input.PressKey(k);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
    EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal);  // in the frame the key went down
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
    // Releasing the keys and ticking once more lets the next row start with nothing held.
    for (KeyCode k : c.held) input.ReleaseKey(k);
    Frame();
  }
}

TEST_F(InputTest, AnUnknownAxisReadsZeroAndIsReportedOnce) {
  LogCapture log;
  EXPECT_EQ(Input::GetAxis("Jump"), 0);
  EXPECT_EQ(Input::GetAxis("Jump"), 0);
  EXPECT_EQ(log.Count(LogType::Error), 1);
  EXPECT_TRUE(log.Contains(LogType::Error, "Input axis 'Jump' is not set up"));
}

TEST_F(InputTest, TouchesGoThroughTheirPhases) {
  input.TouchDown(0, {100, 100});
  input.TouchMove(0, {110, 100});  // merges into the press frame
  input.TouchUp(0, {120, 100});    // waits for the next frame
  input.TouchDown(1, {500, 500});
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // Began already carries the moved position, as the press at 100 and the move to 110 fell into
  // one frame.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(110, 100));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // Measured from the last reported position: 120 - 110 = 10.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 0));
  // Finger 1 is still down but had no event in this frame.
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
  input.TouchMove(1, {520, 490});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  // The ended touch has dropped out, so finger 1 is now at index 0: GetTouch() takes an index and
  // not a finger id.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // From (500, 500) to (520, 490).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, -10));
  EXPECT_THROW(Input::GetTouch(1), ArgumentOutOfRangeException);
  EXPECT_THROW(Input::GetTouch(-1), ArgumentOutOfRangeException);
}

struct Binding {
  KeyCode _key = KeyCode::None;
  std::vector<KeyCode> _more;
  // One function lists the fields for both reading and writing, so the two directions cannot drift
  // apart. The strings are the names used in the JSON.
  template <class V>
  void Fields(V& v) {
    v("_key", _key);
    v("_more", _more);
  }
};

TEST(KeyCodeTest, NamesReadAndWriteAsContentFields) {
  EXPECT_EQ(KeyCodeName(KeyCode::LeftArrow), "LeftArrow");
  EXPECT_EQ(ParseKeyCode("Alpha1"), KeyCode::Alpha1);
  // The value of a letter key is its lowercase character, yet its name is uppercase, so "t" does
  // not parse.
  EXPECT_EQ(static_cast<int>(KeyCode::T), 't');
  EXPECT_FALSE(ParseKeyCode("t").has_value());

  Binding b;
  auto doc = JsonDocument::Parse(R"({"_key": "T", "_more": ["Escape", "F12"]})");
  ASSERT_TRUE(doc);
  ReadContext ctx;
  ASSERT_TRUE(ReadFields(doc.Value().Root(), b, ctx)) << ctx.Error().ToString();
  EXPECT_EQ(b._key, KeyCode::T);
  EXPECT_EQ(b._more, (std::vector<KeyCode>{KeyCode::Escape, KeyCode::F12}));
  JsonWriter w;
  WriteFields(w, b);
  EXPECT_EQ(w.Text(), R"({"_key":"T","_more":["Escape","F12"]})");

  auto bad = JsonDocument::Parse(R"({"_more": ["Escape", "Jump"]})");
  ReadContext badCtx;
  EXPECT_FALSE(ReadFields(bad.Value().Root(), b, badCtx));
  // The error path includes the index of the bad element, counted from zero.
  EXPECT_EQ(badCtx.Error().ToString(), "field '_more[1]': unknown key 'Jump'");
  // 116 is the numeric value of T, but a field accepts names and refuses the number.
  auto number = JsonDocument::Parse(R"({"_key": 116})");
  ReadContext numberCtx;
  EXPECT_FALSE(ReadFields(number.Value().Root(), b, numberCtx));
  EXPECT_EQ(numberCtx.Error().ToString(), "field '_key': expected key name, got 116");
}

}  // namespace
}  // namespace engine
