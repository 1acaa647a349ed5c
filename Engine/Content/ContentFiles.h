#pragma once
// Internal to the content module: reading content files and building their objects.
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Serialization/Json.h"
#include "Engine/Serialization/Result.h"

namespace engine {
class AssetDatabase;
class GameObject;
class Object;
class Scene;
}  // namespace engine

namespace engine::detail {

// "Content/Scenes/Game.json": file under the name of the content folder (as given when outside it).
std::string DisplayPath(const std::filesystem::path& root, const std::filesystem::path& file);
std::filesystem::path NormalPath(std::filesystem::path path);

// Every *.json file under the folder, sorted (directory order varies between machines).
std::vector<std::filesystem::path> ContentJsonFiles(const std::filesystem::path& root);

// Whether the path, once "..", links and the like are resolved, lies outside the folder.
bool LeavesFolder(const std::filesystem::path& root, const std::filesystem::path& file);

// The parsed file, or "<file>: cannot read file" / "<file>: not valid JSON: parse error at ...".
Result<JsonDocument> ReadJsonFile(const std::filesystem::path& file, const std::string& display);

// Fails with "<where>: unknown key 'x' (expected a, b or c)" for a key outside allowed.
Result<void> CheckKeys(const JsonValue& object, const std::vector<const char*>& allowed, const std::string& where);

// Builds the objects of a scene fragment ("objects" of a scene or template file) as dormant objects
// in the hidden scene, then reads every component's fields. Everything is checked before the first
// object is made: unique ids, parents that exist, no parent loops, known component types, and the
// root count when oneRoot. beforeFields runs once the objects exist (a template registers its root so
// that its own fields may reference it). On any failure whatever was made is destroyed and the error
// names the file, object, component and field. Returns the roots in file order. With labels, each
// object and component made is mapped to how errors name it ("object 'Hero' (id 12), component
// 'PlayerUnit'"), for checks that run later.
Result<std::vector<GameObject*>> BuildDormantObjects(const JsonValue& objects, const std::string& display,
                                                    AssetDatabase& database, bool oneRoot,
                                                    const std::function<void(GameObject* root)>& beforeFields,
                                                    std::unordered_map<const Object*, std::string>* labels = nullptr);

}  // namespace engine::detail
