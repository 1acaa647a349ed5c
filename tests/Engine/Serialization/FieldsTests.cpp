/*
 * Checks that structs which list their members in a Fields template can be written to JSON, read
 * back and set one field at a time by name. The small structs here cover numbers, enums, strings,
 * containers, optionals, nesting, a base class and math values. Write and Read wrap the library so
 * that a test can compare plain text, with an empty error meaning success. A failed read is
 * reported through a ReadContext, which holds the message and the path to the field. The last part
 * adds a new field kind with its own context, as another module would.
 */
#include "Engine/Serialization/Fields.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <map>

namespace engine {
namespace {

// Values travel as numbers, and the uint8_t base sets the accepted range: 256 is refused, and so
// is the string "Gold".
enum class Kind : uint8_t { None = 0, Wood = 1, Gold = 2 };

struct Level {
  float _cost = 1.5f;
  std::string _name = "first";
  // One template serves both directions: the visitor v receives each key with a reference to its
  // member and either writes or fills it. The key is the name used in the JSON text.
  template <class V>
  void Fields(V& v) {
    v("_cost", _cost);
    v("_name", _name);
  }
};

struct Base {
  int _id = 7;
  template <class V>
  void Fields(V& v) {
    v("_id", _id);
  }
};

// The order of the calls in Fields is the order of the keys in the output. Base::Fields has to be
// called by hand, and being first it puts _id before the rest.
struct Config : Base {
  bool _enabled = true;
  float _moveSpeed = 0.1f;
  double _ratio = 0.25;
  std::string _title = "hero";
  Kind _kind = Kind::Wood;
  uint8_t _small = 200;
  int64_t _big = -5;
  std::vector<int> _counts = {1, 2};
  std::array<int, 3> _fixed = {4, 5, 6};
  std::optional<int> _maybe;
  Level _level;
  std::vector<Level> _levels;
  Vector3 _position{1, 2, 3};
  Color _tint{1, 0.5f, 0, 1};
  int _runtimeOnly = 0;  // not declared

  template <class V>
  void Fields(V& v) {
    Base::Fields(v);
    v("_enabled", _enabled);
    v("_moveSpeed", _moveSpeed);
    v("_ratio", _ratio);
    v("_title", _title);
    v("_kind", _kind);
    v("_small", _small);
    v("_big", _big);
    v("_counts", _counts);
    v("_fixed", _fixed);
    v("_maybe", _maybe);
    v("_level", _level);
    v("_levels", _levels);
    v("_position", _position);
    v("_tint", _tint);
  }
};

// HasFields asks for a type's own Fields member. Vector3 has none, yet it can still be serialized
// as a field of Config.
static_assert(HasFields<Config> && HasFields<Level>);
static_assert(!HasFields<Vector3> && !HasFields<int>);
// Containers qualify through their element type, also when nested.
static_assert(Serializable<Config> && Serializable<std::vector<std::optional<Vector2>>>);

std::string Write(const Config& config) {
  JsonWriter w;
  WriteFields(w, config);
  return w.TakeText();
}

// Reads text into config; returns the error text, empty on success.
std::string Read(std::string_view text, Config& config, ReadContext* context = nullptr) {
  Result<JsonDocument> doc = JsonDocument::Parse(text);
  if (!doc) return "parse: " + doc.Error();
  // A caller passes its own context when it wants to look at it afterwards, as the unknown-key
  // test does. Otherwise a fresh one serves for this call.
  ReadContext local;
  ReadContext& ctx = context ? *context : local;
  return ReadFields(doc.Value().Root(), config, ctx) ? "" : ctx.Error().ToString();
}

TEST(Fields, WritesEveryKindInDeclarationOrderBaseFirst) {
  Config config;
  config._maybe = 3;
  config._levels = {Level{}, Level{2, "second"}};
  // Comparing the whole text fixes the key order and the number forms: floats keep a decimal point
  // even when whole, as in 2.0, while integers and enums have none.
  EXPECT_EQ(Write(config),
            R"({"_id":7,"_enabled":true,"_moveSpeed":0.1,"_ratio":0.25,"_title":"hero","_kind":1,"_small":200,)"
            R"("_big":-5,"_counts":[1,2],"_fixed":[4,5,6],"_maybe":3,"_level":{"_cost":1.5,"_name":"first"},)"
            R"("_levels":[{"_cost":1.5,"_name":"first"},{"_cost":2.0,"_name":"second"}],)"
            R"("_position":{"x":1.0,"y":2.0,"z":3.0},"_tint":{"r":1.0,"g":0.5,"b":0.0,"a":1.0}})");
  config._maybe.reset();
  config._levels.clear();
  const std::string text = Write(config);
  // An empty optional and an empty vector keep their keys, so the text can say that the value is
  // absent or the list has no elements.
  EXPECT_NE(text.find(R"("_maybe":null,)"), std::string::npos);
  EXPECT_NE(text.find(R"("_levels":[],)"), std::string::npos);
}

TEST(Fields, ReadsBackWhatItWrote) {
  Config original;
  original._id = -3;
  original._enabled = false;
  original._moveSpeed = 1.0f / 3.0f;
  original._ratio = 0.1;
  original._title = "quote \" backslash \\ tab \t unicode \xC3\xA9\xE2\x9C\x93";
  original._kind = Kind::Gold;
  original._small = 255;
  original._big = std::numeric_limits<int64_t>::min();
  original._counts = {};
  original._fixed = {-1, 0, 1};
  original._maybe = 0;
  original._levels = {Level{0.3f, "a"}, Level{-7, ""}};
  // Edge cases of float: negative zero, the smallest value above zero and the largest finite one.
  original._position = {-0.0f, 1e-45f, 3.4028235e38f};
  original._tint = {0.1f, 0.2f, 0.3f, 0.4f};

  Config copy;
  // Starts with elements that the original lacks, so the read has to replace the list and not
  // leave or extend it.
  copy._counts = {9, 9, 9};
  copy._maybe.reset();
  ASSERT_EQ(Read(Write(original), copy), "");
  EXPECT_EQ(Write(copy), Write(original));
  EXPECT_EQ(copy._title, original._title);
  // Compares bits because == would accept 0.0 for -0.0, and the sign of zero has to survive.
  EXPECT_EQ(std::bit_cast<uint32_t>(copy._moveSpeed), std::bit_cast<uint32_t>(original._moveSpeed));
  EXPECT_EQ(std::bit_cast<uint32_t>(copy._position.x), std::bit_cast<uint32_t>(-0.0f));
  EXPECT_EQ(copy._position.y, 1e-45f);
  EXPECT_EQ(copy._big, std::numeric_limits<int64_t>::min());
  EXPECT_TRUE(copy._counts.empty());
}

TEST(Fields, FloatsPrintAsTheirShortestText) {
  // The text is the shortest that still reads back as the same float, so 1.17549435e-38 loses its
  // last digit. JSON has no number for NaN or infinity, so those become null.
  const std::pair<float, const char*> cases[] = {
      {0.1f, "0.1"},        {3.0f, "3.0"},          {-0.0f, "-0.0"},
      {1e20f, "1e+20"},     {16777216.0f, "16777216.0"}, {1.17549435e-38f, "1.1754944e-38"},
      {std::numeric_limits<float>::quiet_NaN(), "null"},  {std::numeric_limits<float>::infinity(), "null"},
  };
  for (const auto& [value, text] : cases) {
    JsonWriter w;
    w.Float(value);
    EXPECT_EQ(w.Text(), text) << value;
  }
  JsonWriter w;
  // Doubles need their own path: 0.1 widened from a float would print as 0.10000000149011612.
  w.Double(0.1);
  EXPECT_EQ(w.Text(), "0.1");
}

TEST(Fields, MissingKeysKeepCurrentValuesAndUnknownKeysAreIgnored) {
  Config config;
  config._title = "kept";
  config._level._cost = 9;
  // A nested object is merged in the same way: _level gets a new name but keeps its cost of 9.
  ASSERT_EQ(Read(R"({"_moveSpeed":2,"_level":{"_name":"changed","_typo":1},"_extra":[1]})", config), "");
  EXPECT_EQ(config._moveSpeed, 2.0f);
  EXPECT_EQ(config._title, "kept");
  EXPECT_EQ(config._level._cost, 9.0f);
  EXPECT_EQ(config._level._name, "changed");
  EXPECT_EQ(config._id, 7);
}

TEST(Fields, UnknownKeysAreListedWithTheirPathWhenAsked) {
  Config config;
  ReadContext ctx;
  // Collecting is off unless asked for, and unknown keys do not make the read fail either way.
  ctx.SetCollectUnknownKeys(true);
  ASSERT_EQ(Read(R"({"_extra":1,"_levels":[{},{"_cots":2}],"_level":{"_nam":""},"_position":{"q":1}})", config, &ctx),
            "");
  // Nested objects report first, in the order their fields are declared, and the outer object adds
  // its own leftovers at the end. The "q" inside _position is not listed.
  EXPECT_EQ(ctx.UnknownKeys(), (std::vector<std::string>{"_level._nam", "_levels[1]._cots", "_extra"}));
}

TEST(Fields, IntegersTakeWholeFloatsAndNothingThatDoesNotFit) {
  Config config;
  // 3.0 has no fraction and is taken as 3; 2.5 is refused in the next test.
  ASSERT_EQ(Read(R"({"_id":3.0,"_small":0,"_big":-9223372036854775808})", config), "");
  EXPECT_EQ(config._id, 3);
  EXPECT_EQ(config._small, 0);
  EXPECT_EQ(config._big, std::numeric_limits<int64_t>::min());
}

TEST(Fields, WrongKindsAndValuesThatDoNotFitNameTheField) {
  // The path grows with the nesting, so a bad cost in the third level reads _levels[2]._cost. An
  // error at the root has no path and no "field" prefix, as in the last case. The range cases sit
  // just past the limits, for example 9223372036854775808, one more than int64_t can hold.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"_levels":[{},{},{"_cost":"x"}]})", "field '_levels[2]._cost': expected number, got string"},
      {R"({"_small":300})", "field '_small': expected integer in [0, 255], got 300"},
      {R"({"_small":-1})", "field '_small': expected integer in [0, 255], got -1"},
      {R"({"_id":2.5})", "field '_id': expected integer, got 2.5"},
      {R"({"_id":3000000000})", "field '_id': expected integer in [-2147483648, 2147483647], got 3000000000"},
      {R"({"_big":9223372036854775808})",
       "field '_big': expected integer in [-9223372036854775808, 9223372036854775807], got 9223372036854775808"},
      {R"({"_kind":256})", "field '_kind': expected integer in [0, 255], got 256"},
      {R"({"_kind":"Gold"})", "field '_kind': expected integer, got string"},
      {R"({"_enabled":1})", "field '_enabled': expected boolean, got 1"},
      {R"({"_title":null})", "field '_title': expected string, got null"},
      {R"({"_moveSpeed":1e39})", "field '_moveSpeed': expected number in float range, got 1e+39"},
      {R"({"_moveSpeed":-3.4028236e38})", "field '_moveSpeed': expected number in float range, got -3.4028236e+38"},
      {R"({"_counts":{}})", "field '_counts': expected array, got object"},
      {R"({"_counts":[1,null]})", "field '_counts[1]': expected integer, got null"},
      {R"({"_fixed":[1,2]})", "field '_fixed': expected array of 3, got 2 elements"},
      {R"({"_maybe":"1"})", "field '_maybe': expected integer, got string"},
      {R"({"_level":[]})", "field '_level': expected object, got array"},
      {R"({"_position":{"y":true}})", "field '_position.y': expected number, got boolean"},
      {R"({"_position":[1,2]})", "field '_position': expected array of 3, got 2 elements"},
      {R"({"_tint":"red"})", "field '_tint': expected object or array of 4, got string"},
      {R"([1])", "expected object, got array"},
  };
  for (const auto& [text, error] : cases) {
    // A fresh Config for each case keeps what an earlier read stored from reaching the next one.
    Config config;
    EXPECT_EQ(Read(text, config), error) << text;
  }
}

TEST(Fields, MathValuesReadFromArraysOrPartialObjects) {
  Config config;
  // An array gives the components in order and, as the test above shows, must have the full
  // number. An object may leave some out: only a is given here, so r and g keep their defaults of
  // 1 and 0.5.
  ASSERT_EQ(Read(R"({"_position":[4,5.5,-6],"_tint":{"a":0.5}})", config), "");
  EXPECT_EQ(config._position.x, 4.0f);
  EXPECT_EQ(config._position.y, 5.5f);
  EXPECT_EQ(config._position.z, -6.0f);
  EXPECT_EQ(config._tint.r, 1.0f);
  EXPECT_EQ(config._tint.g, 0.5f);
  EXPECT_EQ(config._tint.a, 0.5f);
}

TEST(Fields, StringsAlwaysWriteValidJson) {
  // Quotes, backslashes and control characters are escaped, and valid UTF-8 passes through as it
  // is. The byte 0xFF can't occur in UTF-8, so it is replaced by U+FFFD, the three bytes EF BF BD.
  const std::pair<std::string, std::string> cases[] = {
      {"plain", R"("plain")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"line\nbreak\x01", R"("line\nbreak\u0001")"},
      {"caf\xC3\xA9", "\"caf\xC3\xA9\""},
      {"bad \xFF byte", "\"bad \xEF\xBF\xBD byte\""},
  };
  for (const auto& [value, text] : cases) {
    JsonWriter w;
    w.String(value);
    EXPECT_EQ(w.Text(), text);
    EXPECT_TRUE(JsonDocument::Parse(w.Text()).Ok());
  }
}

TEST(Fields, HostileTextIsAnErrorNotACrash) {
  // Nesting has a fixed limit, so a long run of brackets ends in an error and not in ever deeper
  // parsing.
  EXPECT_EQ(JsonDocument::Parse(std::string(100000, '[')).Error(), "nested deeper than 512 levels");
  const Result<JsonDocument> truncated = JsonDocument::Parse(R"({"_id":)");
  ASSERT_FALSE(truncated.Ok());
  // The text has 7 characters, so the missing value is reported at column 8. Only the start of the
  // message is compared.
  EXPECT_TRUE(truncated.Error().starts_with("parse error at line 1, column 8: syntax error while parsing value - unexpected end of input")) << truncated.Error();
  // Reading is stricter than writing: the bad byte that the writer replaces makes the parser
  // refuse the text.
  EXPECT_FALSE(JsonDocument::Parse("{\"a\":\"\xFF\"}").Ok());
  // The library would stop at a NUL byte and take the text before it.
  EXPECT_EQ(JsonDocument::Parse(std::string("{\"a\": 1}\n\0 and more", 19)).Error(),
            "parse error at line 2, column 1: a NUL byte, which JSON text never holds");
}

TEST(Fields, SetFieldByName) {
  struct Case {
    const char* name;
    const char* text;
    const char* error;
  };
  // Text for a string field is taken literally, without JSON quotes or escapes, so Hero "one" is
  // stored as typed. Other kinds expect JSON, which is why "fast" fails for a float and a quoted
  // "7" fails for an integer.
  const Case cases[] = {
      {"_moveSpeed", "3.5", ""},
      {"_id", "12", ""},
      {"_title", "Hero \"one\"", ""},
      {"_counts", "[3, 4]", ""},
      {"_level", R"({"_name":"x"})", ""},
      {"_moveSped", "1", "no field '_moveSped' in Config"},
      {"_moveSpeed", "fast", "field '_moveSpeed': value is not JSON: parse error at line 1, column 3"},
      {"_id", "\"7\"", "field '_id': expected integer, got string"},
      {"_levels", R"([{"_cost":true}])", "field '_levels[0]._cost': expected number, got boolean"},
  };
  for (const Case& c : cases) {
    Config config;
    const Result<void> result = SetField(config, c.name, c.text);
    // Success is checked on its own because starts_with accepts an empty prefix for whatever error
    // comes back.
    EXPECT_EQ(result.Ok(), *c.error == 0) << c.name;
    EXPECT_TRUE(result.Error().starts_with(c.error)) << result.Error();
  }

  Config config;
  ASSERT_TRUE(SetField(config, "_moveSpeed", "3.5").Ok());
  ASSERT_TRUE(SetField(config, "_title", "Hero \"one\"").Ok());
  ASSERT_TRUE(SetField(config, "_level", R"({"_name":"x"})").Ok());
  EXPECT_EQ(config._moveSpeed, 3.5f);
  EXPECT_EQ(config._title, "Hero \"one\"");
  EXPECT_EQ(config._level._name, "x");
  // Setting _level from a partial object changes the name and leaves the default cost.
  EXPECT_EQ(config._level._cost, 1.5f);
}

// Another module's field kind: a reference by id, resolved through that module's own context.
struct Asset {
  std::string name;
};

// Points at an asset without owning it. In these tests the asset sits in an AssetTable, which must
// outlive the reference.
struct AssetRef {
  const Asset* asset = nullptr;
};

// Deriving from ReadContext lets the table travel through ReadFields to the codec that needs it. A
// map keeps the addresses of its elements when more are added, so pointers into it stay valid.
// std::less<> allows a lookup by string_view without building a string.
struct AssetTable : ReadContext {
  std::map<std::string, Asset, std::less<>> byId;
};

struct Loadout {
  AssetRef _weapon;
  std::vector<AssetRef> _spares;
  template <class V>
  void Fields(V& v) {
    v("_weapon", _weapon);
    v("_spares", _spares);
  }
};

}  // namespace

// A specialization has to be declared in the namespace of its template, so the unnamed namespace
// closes before it and opens again after it. It also has to come before the first use that would
// instantiate FieldCodec<AssetRef>.
template <>
struct FieldCodec<AssetRef> {
  static void Write(JsonWriter& w, const AssetRef& ref) {
    if (ref.asset) w.String(ref.asset->name);
    else w.Null();
  }
  static bool Read(const JsonValue& json, AssetRef& ref, ReadContext& ctx) {
    // The codec receives the base type, so the cast finds out whether the caller brought an asset
    // table. It gives null for a plain ReadContext, which is reported as an error below.
    auto* table = dynamic_cast<AssetTable*>(&ctx);
    const std::optional<std::string_view> id = json.AsString();
    if (!id) return ctx.FailExpected("asset id", json);
    if (!table) return ctx.Fail("asset references need an asset table");
    const auto it = table->byId.find(*id);
    if (it == table->byId.end()) return ctx.Fail("no asset '" + std::string(*id) + "'");
    ref.asset = &it->second;
    return true;
  }
};

namespace {

TEST(Fields, OtherModulesAddFieldKindsWithTheirOwnContext) {
  AssetTable table;
  table.byId["sword"] = Asset{"sword"};
  table.byId["axe"] = Asset{"axe"};
  Result<JsonDocument> doc = JsonDocument::Parse(R"({"_weapon":"sword","_spares":["axe","bow"]})");
  ASSERT_TRUE(doc.Ok());
  Loadout loadout;
  // Reading stops at "bow", but the fields read before it keep their new values, so _weapon
  // already points at the sword.
  EXPECT_FALSE(ReadFields(doc.Value().Root(), loadout, table));
  EXPECT_EQ(table.Error().ToString(), "field '_spares[1]': no asset 'bow'");
  EXPECT_EQ(loadout._weapon.asset, &table.byId["sword"]);

  // The same document with a plain context fails at the first reference, even though its id is a
  // valid string.
  ReadContext plain;
  EXPECT_FALSE(ReadFields(doc.Value().Root(), loadout, plain));
  EXPECT_EQ(plain.Error().ToString(), "field '_weapon': asset references need an asset table");

  // The second reference is left empty to show that it is written as null.
  loadout._spares = {AssetRef{&table.byId["axe"]}, AssetRef{}};
  JsonWriter w;
  WriteFields(w, loadout);
  EXPECT_EQ(w.Text(), R"({"_weapon":"sword","_spares":["axe",null]})");
}

}  // namespace
}  // namespace engine
