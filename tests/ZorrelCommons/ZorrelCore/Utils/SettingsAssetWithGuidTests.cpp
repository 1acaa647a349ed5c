/*
 * Loads small JSON assets from a temporary folder to check that a SettingsAssetWithGuid takes its
 * guid from the file and that loading fails without one. Each test writes its own file and then
 * asks the database for it by id.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Core.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/SettingsAssetWithGuid.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Utils {
namespace {

namespace fs = std::filesystem;

class Node : public SettingsAssetWithGuid {
 public:
  int maxLevel = 1;
  template <class V>
  void Fields(V& v) {
    // Visits the base's guid; without this call it would not be read for a Node.
    SettingsAssetWithGuid::Fields(v);
    v("maxLevel", maxLevel);
  }
};

class SettingsAssetWithGuidTest : public ::testing::Test {
 protected:
  SettingsAssetWithGuidTest() {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string, which then
    // holds the real path.
    std::string pattern = (fs::temp_directory_path() / "guid-assets-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir = pattern;
    // The name must match the "type" value in the files.
    world.Service<engine::TypeRegistry>().Asset<Node>("Node");
    world.Service<engine::AssetDatabase>().SetRoot(dir);
  }
  ~SettingsAssetWithGuidTest() override {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void Write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }

  fs::path dir;
  engine::World world;
};

TEST_F(SettingsAssetWithGuidTest, GuidIsReadFromTheFile) {
  Write("node.json", R"({"id": "node-a", "type": "Node", "fields": {"guid": "5f1c2e", "maxLevel": 4}})");
  engine::Ref<Node> node = world.Service<engine::AssetDatabase>().Load<Node>("node-a");
  EXPECT_EQ(node->guid, "5f1c2e");
  EXPECT_EQ(node->maxLevel, 4);
}

TEST_F(SettingsAssetWithGuidTest, AssetWithoutAGuidFailsToLoad) {
  Write("node.json", R"({"id": "node-b", "type": "Node", "fields": {"maxLevel": 4}})");
  auto loaded = world.Service<engine::AssetDatabase>().TryLoadAsset("node-b");
  ASSERT_FALSE(loaded);
  EXPECT_NE(loaded.Error().find("guid is empty"), std::string::npos) << loaded.Error();
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::Utils
