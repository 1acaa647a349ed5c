/*
 * Builds ready-to-initialise warehouses and mines for tests of buildings that hold a resource.
 * MakeWarehouse and MakeMine turn plain numbers into level assets through Level and Capacity, put
 * the component on an inactive object, fill its fields and then activate it. The test writes any
 * saved record first, calls Initialize itself and moves time on with Tick.
 */
#pragma once
// Warehouses and mines built from the shipped views with levels made here, restored from and saved to
// a store of the test's own. Without a scope they are initialised by hand.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/Content.h"
#include "Engine/Core/Core.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Scripts/Buildings/Mines/Mine.h"
#include "Scripts/Buildings/Mines/MineView.h"
#include "Scripts/Buildings/Warehouses/ResourcePalette.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Buildings/Warehouses/WarehouseView.h"
#include "Scripts/Progression/SaveKey.h"
#include "Scripts/RegisterScriptTypes.h"

namespace Scripts::Buildings::Testing {

class ContainerTest : public ::testing::Test {
 protected:
  ContainerTest() {
    RegisterScriptTypes(world.Service<engine::TypeRegistry>());
    // The view and item templates named below are looked up by id in the content folder, whose
    // path comes from a build macro.
    world.Service<engine::AssetDatabase>().SetRoot(ZORREL_CONTENT_DIR);
  }

  template <class T>
  static void Set(T& object, const char* field, const std::string& json) {
    // The failure message names the field and its text, since the failing line is the same for
    // every caller.
    EXPECT_TRUE(engine::SetField(object, field, json).Ok()) << field << " = " << json;
  }

  // One asset per key, made on first use.
  Progression::SaveKey* Key(const std::string& key) {
    // Reusing the asset lets two buildings made in one test share a key, and so the same saved
    // record.
    if (auto known = _keys.find(key); known != _keys.end()) return known->second;
    auto saveKey = std::make_unique<Progression::SaveKey>();
    Set(*saveKey, "_key", key);
    // The map holds plain pointers; the asset database owns the keys.
    return _keys[key] = world.Service<engine::AssetDatabase>().Add("key." + key, std::move(saveKey)).Get();
  }

  // Adds a config asset and fills it from pairs of field name and JSON text. The caller picks an
  // id not yet in use.
  template <class Config>
  Config* Level(const std::string& id, const std::vector<std::pair<const char*, std::string>>& fields) {
    Config* config = world.Service<engine::AssetDatabase>().Add(id, std::make_unique<Config>()).Get();
    for (const auto& [field, json] : fields) Set(*config, field, json);
    return config;
  }
  // Capacity(3) gives {"_maxValue":3,"_defaultValue":0}, a store that starts empty.
  static std::string Capacity(int capacity) {
    return R"({"_maxValue":)" + std::to_string(capacity) + R"(,"_defaultValue":0})";
  }

  // A wood warehouse of the shipped view with these capacities, one level each.
  Warehouses::Warehouse* MakeWarehouse(const std::vector<int>& capacities, const std::string& key = "Wood_Warehouse") {
    // Level ids are the key plus a number from 1, as in "Wood_Warehouse.1", so a second warehouse
    // in the same test needs another key.
    std::vector<engine::Object*> levels;
    for (size_t i = 0; i < capacities.size(); ++i)
      levels.push_back(Level<Warehouses::WarehouseConfig>(
          key + "." + std::to_string(i + 1), {{"_resourceSettings", Capacity(capacities[i])},
                                              {"_viewTemplate", R"({"template":"template.view.warehouse.wood"})"}}));
    engine::GameObject* go = engine::GameObject::Create(key);
    // Kept inactive until its fields are set, so code that runs on activation finds the key and
    // levels in place.
    go->SetActive(false);
    auto* warehouse = go->AddComponent<Warehouses::Warehouse>();
    Set(*warehouse, "_resourceType", "1");
    EXPECT_TRUE(engine::SetFieldRef(*warehouse, "_saveKey", Key(key)).Ok());
    EXPECT_TRUE(engine::SetFieldRefs(*warehouse, "_warehouseLevels", levels).Ok());
    go->SetActive(true);
    return warehouse;
  }

  // A gold mine of the shipped view (20 slots) with these (capacity, cool-down) levels.
  Mines::Mine* MakeMine(const std::vector<std::pair<int, float>>& levels) {
    // Each mine's running number goes into its level ids, so one test can make several mines even
    // though they all share the key "Gold_Mine".
    std::vector<engine::Object*> configs;
    for (size_t i = 0; i < levels.size(); ++i)
      configs.push_back(Level<Mines::MineConfig>(
          "mine." + std::to_string(++_mines) + "." + std::to_string(i + 1), {{"_resourceSettings", Capacity(levels[i].first)},
                                            {"_cooldown", std::to_string(levels[i].second)},
                                            {"_viewTemplate", R"({"template":"template.view.mine.gold"})"},
                                            {"_miningItem", R"({"template":"template.item.gold"})"}}));
    engine::GameObject* go = engine::GameObject::Create("Gold Mine");
    go->SetActive(false);
    auto* mine = go->AddComponent<Mines::Mine>();
    Set(*mine, "_resourceType", "2");
    EXPECT_TRUE(engine::SetFieldRef(*mine, "_saveKey", Key("Gold_Mine")).Ok());
    EXPECT_TRUE(engine::SetFieldRefs(*mine, "_mineLevels", configs).Ok());
    go->SetActive(true);
    return mine;
  }

  void Tick(float seconds, float dt = 0.05f) {
    // Adding 0.5 rounds to the nearest frame count. 0.95 / 0.05 may come out just under 19, and
    // cutting it off would lose a frame.
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) world.Tick(dt);
  }

  // Declared before world and therefore destroyed after it, so saves made during teardown stay in
  // the test's own store.
  engine::PrefsScope prefs;
  engine::World world;

 private:
  int _mines = 0;
  std::map<std::string, Progression::SaveKey*> _keys;
};

}  // namespace Scripts::Buildings::Testing
