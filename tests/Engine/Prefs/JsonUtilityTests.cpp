/*
 * Checks how records turn into JSON text and back, through a Fields method that names each saved
 * member to a visitor. The same method serves writing and reading, so the order of its calls is
 * the order of the keys. Reading starts from a default-built record or an existing one and
 * replaces just what the text names. Text that does not fit gives an error with the path of the
 * failing field, and leaves an existing record unchanged.
 */
#include "Engine/Prefs/JsonUtility.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Enum values are saved as their numbers, Berries as 3 for example, so renumbering them would
// change the meaning of text already saved.
enum class ResourceType { Crystals = 0, Wood = 1, Gold = 2, Berries = 3 };

struct ResourceData {
  ResourceType _resourceType = ResourceType::Crystals;
  int _amount = 0;
  template <class V>
  void Fields(V& v) {
    v("_resourceType", _resourceType);
    v("_amount", _amount);
  }
  bool operator==(const ResourceData&) const = default;
};

struct Upgrade {
  int _level = 1;
  float _multiplier = 1.0f;
  template <class V>
  void Fields(V& v) {
    v("_level", _level);
    v("_multiplier", _multiplier);
  }
  bool operator==(const Upgrade&) const = default;
};

// A record of every kind a saved record uses, plus a member that lives only for the run.
struct Progress {
  int _money = 0;
  float _speed = 0.1f;
  bool _tutorialDone = false;
  std::string _weapon = "";
  ResourceType _favourite = ResourceType::Wood;
  std::vector<int> _passedWaves;
  Upgrade _upgrade;
  std::vector<ResourceData> _costData;
  const void* _owner = nullptr;  // run-time only

  // A member not named here is neither written nor read. That is why _owner comes back null below
  // although it was set before saving.
  template <class V>
  void Fields(V& v) {
    v("_money", _money);
    v("_speed", _speed);
    v("_tutorialDone", _tutorialDone);
    v("_weapon", _weapon);
    v("_favourite", _favourite);
    v("_passedWaves", _passedWaves);
    v("_upgrade", _upgrade);
    v("_costData", _costData);
  }
};

TEST(JsonUtility, RecordRoundTripKeepsDeclarationOrder) {
  Progress progress;
  progress._money = 1250;
  // Written as 2.7, a short text that reads back to the same float, and not with the digits of its
  // exact binary value.
  progress._speed = 2.7f;
  progress._tutorialDone = true;
  // The quotes must come out escaped, while the UTF-8 bytes at the end pass through unchanged.
  progress._weapon = "Weapon \"Axe\" \xE2\x9C\x93";
  progress._favourite = ResourceType::Berries;
  progress._passedWaves = {1, 2, 5};
  progress._upgrade = {3, 1.25f};
  progress._costData = {{ResourceType::Wood, 40}, {ResourceType::Gold, 3}};
  progress._owner = &progress;

  const std::string text = JsonUtility::ToJson(progress);
  EXPECT_EQ(text,
            R"({"_money":1250,"_speed":2.7,"_tutorialDone":true,"_weapon":"Weapon \"Axe\" )"
            "\xE2\x9C\x93"
            R"(","_favourite":3,"_passedWaves":[1,2,5],"_upgrade":{"_level":3,"_multiplier":1.25},)"
            R"("_costData":[{"_resourceType":1,"_amount":40},{"_resourceType":2,"_amount":3}]})");

  Result<Progress> back = JsonUtility::FromJson<Progress>(text);
  ASSERT_TRUE(back.Ok()) << back.Error();
  EXPECT_EQ(back.Value()._money, 1250);
  EXPECT_EQ(back.Value()._speed, 2.7f);
  EXPECT_TRUE(back.Value()._tutorialDone);
  EXPECT_EQ(back.Value()._weapon, progress._weapon);
  EXPECT_EQ(back.Value()._favourite, ResourceType::Berries);
  EXPECT_EQ(back.Value()._passedWaves, progress._passedWaves);
  EXPECT_EQ(back.Value()._upgrade, progress._upgrade);
  EXPECT_EQ(back.Value()._costData, progress._costData);
  EXPECT_EQ(back.Value()._owner, nullptr);
  EXPECT_EQ(JsonUtility::ToJson(back.Value()), text);
}

TEST(JsonUtility, MissingKeysKeepConstructorDefaults) {
  // The rule holds inside nested records too: _upgrade is present without its _multiplier, which
  // stays 1.
  Result<Progress> progress = JsonUtility::FromJson<Progress>(R"({"_money":5,"_upgrade":{"_level":2}})");
  ASSERT_TRUE(progress.Ok()) << progress.Error();
  EXPECT_EQ(progress.Value()._money, 5);
  EXPECT_EQ(progress.Value()._speed, 0.1f);
  EXPECT_EQ(progress.Value()._favourite, ResourceType::Wood);
  EXPECT_EQ(progress.Value()._upgrade, (Upgrade{2, 1.0f}));
  EXPECT_TRUE(JsonUtility::FromJson<Progress>("{}").Ok());
}

TEST(JsonUtility, BadTextIsAReportedError) {
  // Each expected text is only the start of the message, so the parser may add detail after it.
  // 2147483648 is one above the largest 32-bit int, and the last case shows the path naming the
  // array index as well as the field.
  const std::pair<const char*, const char*> cases[] = {
      {"", "invalid JSON: parse error at line 1, column 1: syntax error while parsing value - unexpected end of input"},
      {"{\"_money\":", "invalid JSON: parse error at line 1, column 11"},
      {"{\"_money\":1}trailing", "invalid JSON: parse error at line 1, column 15"},
      {"[]", "expected object, got array"},
      {"\"text\"", "expected object, got string"},
      {R"({"_money":"lots"})", "field '_money': expected integer, got string"},
      {R"({"_money":2147483648})", "field '_money': expected integer in [-2147483648, 2147483647], got 2147483648"},
      {R"({"_costData":[{"_amount":1},{"_amount":1.5}]})", "field '_costData[1]._amount': expected integer, got 1.5"},
  };
  for (const auto& [text, error] : cases) {
    Result<Progress> result = JsonUtility::FromJson<Progress>(text);
    ASSERT_FALSE(result.Ok()) << text;
    EXPECT_TRUE(result.Error().starts_with(error)) << text << "\n  got: " << result.Error();
  }
}

TEST(JsonUtility, OverwriteChangesNothingWhenTheTextDoesNotFit) {
  Progress progress;
  progress._money = 10;
  progress._costData = {{ResourceType::Gold, 1}};
  std::string error;
  // _money reads fine before _costData fails: the record must still be untouched.
  EXPECT_FALSE(JsonUtility::FromJsonOverwrite(R"({"_money":99,"_costData":[{"_amount":"x"}]})", progress, &error));
  EXPECT_EQ(error, "field '_costData[0]._amount': expected integer, got string");
  EXPECT_EQ(progress._money, 10);
  EXPECT_EQ(progress._costData, (std::vector<ResourceData>{{ResourceType::Gold, 1}}));
  // The error argument may be left out; the return value alone tells of the failure.
  EXPECT_FALSE(JsonUtility::FromJsonOverwrite("nope", progress));

  // A fitting text changes the keys it names and no others, so the one cost entry stays.
  EXPECT_TRUE(JsonUtility::FromJsonOverwrite(R"({"_money":99})", progress, &error));
  EXPECT_EQ(progress._money, 99);
  EXPECT_EQ(progress._costData.size(), 1u);
}

}  // namespace
}  // namespace engine
