// The shipped content, copied and broken one rule at a time, must stop start-up with an error naming
// the file, the object and the field, never boot into a level that soft-locks in play.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Content/ContentError.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Prefs/MemoryPrefsStore.h"
#include "tests/Scripts/Play/ShippedGame.h"

namespace Scripts::Core {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A copy of the shipped content under a folder named Content, so that its messages read as the
// shipped files' would. Files are edited as JSON; scene objects are found by what they carry, never
// by their place in the file, since the level keeps growing.
class ContentCopy {
 public:
  // The process id keeps two runs at once (two build trees, say) out of each other's copy.
  explicit ContentCopy(const std::string& name)
      : _dir(fs::path(::testing::TempDir()) / ("zorrel-checks-" + std::to_string(getpid()) + "-" + name)) {
    // Clears what an interrupted run with the same process id and name may have left, so that no
    // stale file mixes with the fresh copy.
    fs::remove_all(_dir);
    fs::create_directories(_dir);
    fs::copy(ZORREL_CONTENT_DIR, root(), fs::copy_options::recursive);
  }
  ~ContentCopy() { fs::remove_all(_dir); }
  // Each instance owns its folder and deletes it on destruction; a copied instance would delete
  // the folder while the other still used it.
  ContentCopy(const ContentCopy&) = delete;
  ContentCopy& operator=(const ContentCopy&) = delete;

  fs::path root() const { return _dir / "Content"; }

  // Malformed JSON throws here. The ordered JSON type keeps keys in file order, so a file that is
  // read and written back differs in the edit and the layout, not in the order of its keys.
  Json Read(const std::string& relative) const { return Json::parse(std::ifstream(root() / relative)); }
  void Write(const std::string& relative, const Json& json) const {
    // A rule may add a file to a folder that the content does not have yet. The stream is a
    // temporary, so the file is flushed and closed before the next read.
    fs::create_directories((root() / relative).parent_path());
    std::ofstream(root() / relative) << json.dump(1);
  }
  void Edit(const std::string& relative, const std::function<void(Json&)>& edit) const {
    Json json = Read(relative);
    edit(json);
    Write(relative, json);
  }
  // The file, relative to Content/, of the asset or template with this id.
  std::string FileOf(const std::string& id) const {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root())) {
      if (entry.path().extension() != ".json") continue;
      // Parsing with exceptions off turns a malformed file into a discarded value, which is not an
      // object and is skipped. Only the id at the top level of a file is compared, so ids of
      // objects nested in a scene never match.
      const Json json = Json::parse(std::ifstream(entry.path()), nullptr, false);
      if (json.is_object() && json.value("id", Json()) == id) return fs::relative(entry.path(), root()).generic_string();
    }
    // Marks the test as failed without stopping it; the caller receives an empty path.
    ADD_FAILURE() << "no file with id " << id;
    return {};
  }

 private:
  fs::path _dir;
};

constexpr const char* kScene = "Scenes/Game.json";

// The first object of the file that carries a component of that type.
Json& ObjectWith(Json& file, const std::string& type) {
  // The inner loop walks a copy of the components, and an object without that key counts as having
  // none. The reference returned points into file itself, so edits through it change file, and it
  // must not be used after file is gone or its object list has grown.
  for (Json& object : file["objects"])
    for (Json& component : object.value("components", Json::array()))
      if (component["type"] == type) return object;
  throw std::runtime_error("no object carries a " + type);
}
Json& ComponentOf(Json& object, const std::string& type) {
  for (Json& component : object["components"])
    if (component["type"] == type) return component;
  throw std::runtime_error("the object carries no " + type);
}
Json& Fields(Json& file, const std::string& type) { return ComponentOf(ObjectWith(file, type), type)["fields"]; }
// Repeats the wording used in the content errors, for example object 'Mine' (id 12), so the result
// can be searched for in a message. The two have to change together.
std::string Label(const Json& object) {
  return "object '" + object["name"].get<std::string>() + "' (id " + std::to_string(object["id"].get<int64_t>()) + ")";
}
std::string AssetName(const ContentCopy& content, const std::string& file) {
  return content.Read(file)["name"].get<std::string>();
}

// The view template that the first warehouse of the level shows at its first level.
std::string FirstWarehouseView(const ContentCopy& content) {
  // Follows ids from file to file: the warehouse's first level entry gives an asset id, FileOf
  // finds that config, and its _viewTemplate gives a template id that FileOf turns into a path.
  // Nothing is hard-coded except the scene, so renamed files do not matter.
  Json scene = content.Read(kScene);
  const std::string level = Fields(scene, "Warehouse")["_warehouseLevels"][0]["asset"];
  const Json config = content.Read(content.FileOf(level));
  return content.FileOf(config["fields"]["_viewTemplate"]["template"]);
}

// Boots the folder as start-up does; the error that stopped it, or empty when the game scene started.
std::string BootError(const fs::path& content) {
  std::string error;
  std::unique_ptr<Testing::ShippedGame> game;
  try {
    // A new in-memory store for each boot means no progress saved by an earlier row can influence
    // this one.
    game = std::make_unique<Testing::ShippedGame>(std::make_shared<engine::MemoryPrefsStore>(), 0, content);
    // Start-up can stop in two ways: a ContentError thrown to this function, or a scene load that
    // fails and leaves its message in lastLoadError. Both end up in error.
    if (!game->BootToGame()) {
      error = engine::SceneManager::lastLoadError();
      // An empty result means success to the caller, so a boot that failed without a message must
      // still return some text.
      if (error.empty()) error = "the game scene did not start, and no load failed";
    }
  } catch (const engine::ContentError& e) {
    error = e.what();
  }
  // The game goes first, while the build list it was booted with is still in place. The list is
  // static and would otherwise carry over to the next boot.
  game.reset();
  engine::SceneManager::SetBuildList({});
  return error;
}

// One row of the table. The strings returned by breakIt are searched for separately, so their
// order does not matter, but each must appear in the error word for word.
struct Rule {
  const char* what;
  // Breaks the rule in the copy; returns what the error must name (file, object, field, detail).
  std::function<std::vector<std::string>(ContentCopy&)> breakIt;
};

TEST(ContentChecksTest, EachBrokenRuleStopsStartUpNamingTheFileTheObjectAndTheField) {
  const std::vector<Rule> rules = {
      {"a reference that does not resolve",
       [](ContentCopy& content) {
         // The scene is edited by hand instead of through Edit because scope, a reference into it,
         // is needed again for the label.
         Json scene = content.Read(kScene);
         Json& scope = ObjectWith(scene, "GameBootstrapper");
         ComponentOf(scope, "GameBootstrapper")["fields"]["_playerConfig"] = {{"asset", "config.player.gone"}};
         content.Write(kScene, scene);
         return std::vector<std::string>{"Content/Scenes/Game.json: " + Label(scope), "component 'GameBootstrapper'",
                                         "field '_playerConfig'", "config.player.gone"};
       }},
      {"a level with no wave",
       [](ContentCopy& content) {
         content.Edit("Levels/Level2.json", [](Json& level) { level["fields"]["_enemyWaves"] = Json::array(); });
         return std::vector<std::string>{"Content/Levels/Level2.json: field '_enemyWaves'",
                                         "level '" + AssetName(content, "Levels/Level2.json") + "'"};
       }},
      {"a siege preset with no wave",
       [](ContentCopy& content) {
         content.Edit("Sieges/LargeRaid.json", [](Json& siege) { siege["fields"]["_enemyWaves"] = Json::array(); });
         return std::vector<std::string>{"Content/Sieges/LargeRaid.json: field '_enemyWaves'",
                                         "siege '" + AssetName(content, "Sieges/LargeRaid.json") + "'"};
       }},
      {"a level's spawn key that no spawn point carries",
       [](ContentCopy& content) {
         // The key itself exists as an asset, so the reference resolves and the boot gets past the
         // first rule in this table. What is broken is that no spawn point in the scene uses it.
         content.Write("Units/SpawnPointNowhere.json", {{"id", "spawnpoint.nowhere"}, {"type", "SpawnPointKey"}, {"name", "Nowhere"}});
         content.Edit("Levels/Level1.json", [](Json& level) {
           // Index 1 is the second wave: the field path in the error counts from zero and says
           // _enemyWaves[1], while the description counts from one and says wave 2.
           level["fields"]["_enemyWaves"][1]["_enemiesArray"][0]["_spawnPoint"] = {{"asset", "spawnpoint.nowhere"}};
         });
         return std::vector<std::string>{"Content/Levels/Level1.json: field '_enemyWaves[1]._enemiesArray[0]._spawnPoint'",
                                         "level '" + AssetName(content, "Levels/Level1.json") + "' wave 2", "'Nowhere'",
                                         "Content/Scenes/Game.json"};
       }},
      {"a siege's spawn key that no spawn point carries",
       [](ContentCopy& content) {
         content.Write("Units/SpawnPointNowhere.json", {{"id", "spawnpoint.nowhere"}, {"type", "SpawnPointKey"}, {"name", "Nowhere"}});
         content.Edit("Sieges/SmallRaid.json",
                      [](Json& siege) { siege["fields"]["_enemySpawnPoint"] = {{"asset", "spawnpoint.nowhere"}}; });
         return std::vector<std::string>{"Content/Sieges/SmallRaid.json: field '_enemySpawnPoint'",
                                         "siege '" + AssetName(content, "Sieges/SmallRaid.json") + "'", "'Nowhere'"};
       }},
      {"two objects sharing a save key",
       [](ContentCopy& content) {
         Json scene = content.Read(kScene);
         Json& warehouse = ObjectWith(scene, "Warehouse");
         Json& mine = ObjectWith(scene, "Mine");
         // Both references point into the same scene value, so the mine takes over the warehouse's
         // key and one write saves the clash.
         ComponentOf(mine, "Mine")["fields"]["_saveKey"] = ComponentOf(warehouse, "Warehouse")["fields"]["_saveKey"];
         content.Write(kScene, scene);
         // Whichever of the two comes later in the file is blamed; both are named.
         return std::vector<std::string>{"Content/Scenes/Game.json: ", Label(warehouse) + ", component 'Warehouse', field '_saveKey'",
                                         Label(mine) + ", component 'Mine', field '_saveKey'", "is also held by"};
       }},
      {"too few crates",
       [](ContentCopy& content) {
         content.Edit(FirstWarehouseView(content), [](Json& view) {
           Json& palette = Fields(view, "ResourcePalette");
           // Erasing from the second element on leaves exactly one crate, the 1 that the error has
           // to quote.
           palette["_elements"].erase(palette["_elements"].begin() + 1, palette["_elements"].end());
         });
         // The template is what was edited, but the error blames the warehouse in the scene that
         // shows it, so the scene is read just for its label.
         Json scene = content.Read(kScene);
         return std::vector<std::string>{"Content/Scenes/Game.json: " + Label(ObjectWith(scene, "Warehouse")),
                                         "component 'Warehouse', field '_warehouseLevels'", "has 1 in its '_elements'"};
       }},
      {"a container without arrival slots",
       [](ContentCopy& content) {
         // Here the blame falls on the template's own file and object, unlike the crates above, so
         // the path is kept for the expected text.
         const std::string file = FirstWarehouseView(content);
         Json view = content.Read(file);
         Json& slots = ObjectWith(view, "EnemyArrivalPoints");
         ComponentOf(slots, "EnemyArrivalPoints")["fields"]["_arrivalPoints"] = Json::array();
         content.Write(file, view);
         return std::vector<std::string>{"Content/" + file + ": " + Label(slots),
                                         "component 'EnemyArrivalPoints', field '_arrivalPoints'"};
       }},
      {"a level price list shorter than its levels",
       [](ContentCopy& content) {
         // The empty price list is set against a minion with three levels, which gives the 0 and
         // the 3 in the expected error.
         content.Write("Upgrades/WoodWorkerUpgrade.json",
                       {{"id", "upgrade.worker.wood"},
                        {"type", "MinionUpgrade"},
                        {"name", "Wood Worker"},
                        {"fields", {{"_minion", {{"template", "template.minion.wood"}}}, {"_upgradeCosts", Json::array()}}}});
         Json scene = content.Read(kScene);
         // Puts a shop into the scene that refers to the upgrade. The extra pair of braces around
         // the component and around the asset reference makes each a one-element array instead of
         // an object. The id must not be in use by another object.
         scene["objects"].push_back({{"id", 90001},
                                     {"name", "Worker Shop Zone"},
                                     {"components",
                                      {{{"type", "MinionsUpgradeBuildingTrigger"},
                                        {"fields", {{"_minionUpgrades", {{{"asset", "upgrade.worker.wood"}}}}}}}}}});
         content.Write(kScene, scene);
         return std::vector<std::string>{"Content/Upgrades/WoodWorkerUpgrade.json: field '_upgradeCosts'", "'Wood Worker'",
                                         "holds 0 prices for 3 levels"};
       }},
  };

  {
    // The baseline: if the untouched copy did not boot, errors in the rows below would prove
    // nothing about their rules. The block deletes this copy before the rows start.
    ContentCopy unbroken("unbroken");
    EXPECT_EQ(BootError(unbroken.root()), "") << "the shipped content keeps every rule";
  }
  int row = 0;
  for (const Rule& rule : rules) {
    SCOPED_TRACE(rule.what);
    // A fresh copy for each row keeps one broken rule from hiding the next. Folders are numbered
    // because the descriptions contain spaces and apostrophes.
    ContentCopy content("row-" + std::to_string(row++));
    const std::vector<std::string> named = rule.breakIt(content);
    const std::string error = BootError(content.root());
    // A row that boots regardless ends the whole test here, while a missing part below is recorded
    // and the remaining rows still run.
    ASSERT_FALSE(error.empty()) << "start-up went on";
    for (const std::string& part : named) EXPECT_NE(error.find(part), std::string::npos) << part << "\nin: " << error;
  }
}

}  // namespace
}  // namespace Scripts::Core
