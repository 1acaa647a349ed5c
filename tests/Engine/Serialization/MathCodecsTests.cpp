/*
 * Checks the JSON forms of rectangles, colours, bounds, curves and gradients through Look, a
 * struct with one field of each. One test writes a Look and reads it back, one reads the shorter
 * forms a person would type, and one feeds bad values and looks for the field's name or the reason
 * in the error. Write and Read turn a Look into text and back, with an empty string for success.
 */
#include "Engine/Serialization/MathCodecs.h"

#include <gtest/gtest.h>

#include <limits>

#include "Engine/Serialization/Fields.h"

namespace engine {
namespace {

struct Look {
  Rect _area{1, 2, 3, 4};
  Color32 _tint{10, 20, 30, 255};
  Bounds _box{{0, 1, 0}, {2, 2, 2}};
  AnimationCurve _blend = AnimationCurve::Linear(0, 0, 1, 1);
  Gradient _ramp;

  template <class V>
  void Fields(V& v) {
    v("_area", _area);
    v("_tint", _tint);
    v("_box", _box);
    v("_blend", _blend);
    v("_ramp", _ramp);
  }
};

std::string Write(const Look& look) {
  JsonWriter w;
  WriteFields(w, look);
  return w.TakeText();
}

// The error text, empty on success.
std::string Read(std::string_view text, Look& look) {
  Result<JsonDocument> doc = JsonDocument::Parse(text);
  if (!doc) return "parse: " + doc.Error();
  ReadContext ctx;
  // The context holds the error, so its text has to be taken before ctx goes out of scope.
  if (ReadFields(doc.Value().Root(), look, ctx)) return {};
  return ctx.Error().ToString();
}

TEST(MathCodecsTest, RoundTripKeepsEveryValue) {
  Look look;
  look._area = {-5, 2.5f, 100, 0.125f};
  look._tint = {255, 0, 128, 7};
  look._box = Bounds({1, -2, 3}, {4, 6, 8});
  const float inf = std::numeric_limits<float>::infinity();
  // The infinite tangents turn the part after 0.5 into a step. JSON numbers can't hold infinity,
  // so the tangents are written as the strings "Infinity" and "-Infinity".
  look._blend = AnimationCurve({{0, 0, 0, 2}, {0.5f, 1, inf, -inf}, {1, 0.25f, -1, 0}});
  look._ramp.mode = GradientMode::Fixed;
  look._ramp.SetKeys({{Color::red, 0}, {Color(0, 0.5f, 1, 1), 0.6f}}, {{1, 0}, {0.2f, 1}});

  Look back;
  // Drops the default linear curve, so the keys found later can only come from the text.
  back._blend = AnimationCurve();
  ASSERT_EQ(Read(Write(look), back), "");
  EXPECT_EQ(back._area, look._area);
  EXPECT_EQ(back._tint, look._tint);
  EXPECT_EQ(back._box, look._box);
  // Stops the test on a wrong count, because the loop below indexes three keys in both curves.
  ASSERT_EQ(back._blend.length(), 3);
  for (int i = 0; i < 3; ++i) {
    const Keyframe& a = look._blend.keys()[i];
    const Keyframe& b = back._blend.keys()[i];
    EXPECT_EQ(a.time, b.time);
    EXPECT_EQ(a.value, b.value);
    EXPECT_EQ(a.inTangent, b.inTangent);
    EXPECT_EQ(a.outTangent, b.outTangent);
  }
  EXPECT_EQ(back._ramp.mode, GradientMode::Fixed);
  ASSERT_EQ(back._ramp.colorKeys().size(), 2u);
  EXPECT_EQ(back._ramp.colorKeys()[1].color, Color(0, 0.5f, 1, 1));
  EXPECT_EQ(back._ramp.colorKeys()[1].time, 0.6f);
  ASSERT_EQ(back._ramp.alphaKeys().size(), 2u);
  EXPECT_EQ(back._ramp.alphaKeys()[1].alpha, 0.2f);
  for (float t : {0.0f, 0.3f, 0.7f, 1.0f}) EXPECT_EQ(back._ramp.Evaluate(t), look._ramp.Evaluate(t));
  // The step survives as a step.
  EXPECT_EQ(back._blend.Evaluate(0.75f), look._blend.Evaluate(0.75f));
  // Comparing the text once more also covers parts not checked one by one above, such as the first
  // colour key.
  EXPECT_EQ(Write(back), Write(look));
  EXPECT_NE(Write(look).find(R"("inTangent":"Infinity","outTangent":"-Infinity")"), std::string::npos) << Write(look);
}

TEST(MathCodecsTest, HandWrittenForms) {
  Look look;
  // The short forms are plain arrays: a curve key is [time, value] or [time, value, in tangent,
  // out tangent]. The ramp gives only colour keys, so its mode and alpha keys stay as they were.
  ASSERT_EQ(Read(R"({"_area": [0, 0, 1080, 1920], "_tint": [1, 2, 3, 4],
                     "_box": {"center": [0, 0, 0], "size": [2, 4, 6]},
                     "_blend": [[0, 0], [2, 1, 0, "Infinity"]],
                     "_ramp": {"colorKeys": [{"color": [1, 0, 0, 1], "time": 1}]}})",
                 look),
            "");
  EXPECT_EQ(look._area, Rect(0, 0, 1080, 1920));
  EXPECT_EQ(look._tint, Color32(1, 2, 3, 4));
  // Bounds store half the size, so a size of (2, 4, 6) becomes extents of (1, 2, 3).
  EXPECT_EQ(look._box.extents, Vector3(1, 2, 3));
  ASSERT_EQ(look._blend.length(), 2);
  EXPECT_EQ(look._blend.keys()[1].outTangent, std::numeric_limits<float>::infinity());
  EXPECT_EQ(look._ramp.mode, GradientMode::Blend);  // kept
  EXPECT_EQ(look._ramp.alphaKeys().size(), Gradient().alphaKeys().size());  // kept
  // The single colour key is at time 1, and its colour also holds before it.
  EXPECT_EQ(look._ramp.Evaluate(0.2f), Color::red);

  // Keys given out of order come back sorted; a key object may leave its tangents out.
  ASSERT_EQ(Read(R"({"_blend": {"keys": [{"time": 1, "value": 5}, {"time": 0, "value": 1}]}})", look), "");
  EXPECT_EQ(look._blend.keys()[0].value, 1);
  // After sorting, index 1 is the key at time 1, and its omitted tangent is 0.
  EXPECT_EQ(look._blend.keys()[1].inTangent, 0);
}

TEST(MathCodecsTest, BadValuesNameTheField) {
  struct Case {
    const char* json;
    const char* error;
  };
  // Each entry holds a part of the expected message, enough to fix the path or the reason. Bounds
  // accept extents or size but not both, since either one gives the other. "Inf" is refused where
  // "Infinity" is accepted.
  const Case cases[] = {
      {R"({"_tint": [256, 0, 0, 0]})", "field '_tint[0]'"},
      {R"({"_area": [1, 2, 3]})", "field '_area'"},
      {R"({"_box": {"extents": [1, 1, 1], "size": [2, 2, 2]}})", "not both"},
      {R"({"_blend": [[0, 0], [1]]})", "field '_blend[1]': expected a key of 2 or 4 numbers"},
      {R"({"_blend": [[0, 0, "Inf", 0]]})", "field '_blend[0][2]'"},
      {R"({"_blend": {"points": []}})", "needs \"keys\""},
      {R"({"_blend": 3})", "field '_blend': expected curve object or array of keys"},
      {R"({"_ramp": {"mode": 2}})", "field '_ramp.mode': expected 0 (blend) or 1 (fixed), got 2"},
      {R"({"_ramp": {"alphaKeys": [{"alpha": "high"}]}})", "field '_ramp.alphaKeys[0].alpha'"},
  };
  for (const Case& c : cases) {
    // A fresh Look for each case, so values stored before a failure don't carry over.
    Look look;
    const std::string error = Read(c.json, look);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.json << " -> " << error;
  }
}

}  // namespace
}  // namespace engine
