/*
 * Drives a debug component that stores a progression record as JSON in the player preferences, and
 * checks the stored text itself as well as the record read back. The key asset's name plus a fixed
 * suffix gives the preference key, so Debug_Player becomes Debug_Player_Save_Data. The key must be
 * set on the component before the first save; the second test leaves it unset on purpose.
 */
#include "Scripts/Core/Debug/ProgressionTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Content/References.h"
#include "Engine/Core/Core.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Serialization/Fields.h"
#include "Scripts/Progression/ProgressionFixture.h"

namespace Scripts::Core {
namespace {

class ProgressionTestComponentTest : public Progression::Testing::ProgressionTest {
 protected:
  std::unique_ptr<Progression::SaveKey> _key = Progression::Testing::MakeSaveKey("Debug_Player");
  engine::LogCapture _logs;
};

TEST_F(ProgressionTestComponentTest, SavesItsRecordUnderItsKeyReadsItBackAndSavesWhenDestroyed) {
  auto* component = engine::GameObject::Create("Progression Test")->AddComponent<Scripts::Core::ProgressionTest>();
  ASSERT_TRUE(engine::SetFieldRef(*component, "_saveKey", _key.get()).Ok());
  // _currentInventoryLevel is left out here, and the saved text below shows it filled in with 1.
  ASSERT_TRUE(engine::SetField(*component, "_playerData", R"({"_money": 42, "_currentSpeedLevel": 2})").Ok());

  component->SaveData();
  EXPECT_EQ(engine::PlayerPrefs::GetString("Debug_Player_Save_Data", ""),
            R"({"_money":42,"_currentSpeedLevel":2,"_currentInventoryLevel":1})");

  engine::PlayerPrefs::SetString("Debug_Player_Save_Data", R"({"_money":7,"_currentSpeedLevel":1,"_currentInventoryLevel":3})");
  component->LoadData();
  EXPECT_EQ(component->PlayerData().Money(), 7);
  EXPECT_EQ(component->PlayerData().CurrentInventoryLevel(), 3);

  // With the entry deleted, the text found afterwards can only come from the save made on
  // destruction.
  engine::PlayerPrefs::DeleteKey("Debug_Player_Save_Data");
  engine::Object::DestroyImmediate(component->gameObject());
  EXPECT_EQ(engine::PlayerPrefs::GetString("Debug_Player_Save_Data", ""),
            R"({"_money":7,"_currentSpeedLevel":1,"_currentInventoryLevel":3})");
}

TEST_F(ProgressionTestComponentTest, WithoutAKeyItWritesNothingAndSaysSo) {
  auto* component = engine::GameObject::Create("Progression Test")->AddComponent<Scripts::Core::ProgressionTest>();
  component->SaveData();
  component->LoadData();
  // One warning from the save and one from the load.
  EXPECT_EQ(_logs.Count(engine::LogType::Warning), 2);
  EXPECT_EQ(component->PlayerData().Money(), 0);
}

}  // namespace
}  // namespace Scripts::Core
