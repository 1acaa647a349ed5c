#pragma once
// Scene files and the build list.
//
// Scene file: {"name": "Game", "objects": [object, ...]}
//   object:    {"id": 12, "name": "Hero", "active": true, "layer": 0, "tag": "Player",
//               "parent": 3, "position": [0, 0, 5], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//               "components": [component, ...]}
//   component: {"id": 13, "type": "PlayerUnit", "enabled": true, "fields": {"_moveSpeed": 3.5}}
// Only an object's "id" and a component's "type" are required. Ids are integers, unique across the
// file's objects and components; a component needs one only when something refers to it. "parent"
// is an object id (absent or null: a root); position, rotation (Euler degrees) and scale are local;
// children follow their order in the file. "fields" are the component's declared fields (Fields.h),
// with references as in References.h. An object may also carry the block of a transform kind
// (TypeRegistry.h), e.g. "rect": {"anchorMin": [0, 1], ...} for a RectTransform; it is read once the
// parent's transform is set up. A template file's "objects" use the same form.
//
// Preparing a scene reads and checks everything (unknown keys, types and fields, wrong kinds,
// duplicate ids, dangling references, parent loops, each type's Validate, then the registered scene
// checks of SceneCheck.h) and builds it dormant, out of sight, before the running scene is touched;
// a malformed file throws ContentError naming the file, object, component and field, and nothing
// changes. The build step then copies the prepared objects into the new scene; their Awake and
// OnEnable run when the load's activation batch closes, sorted by ExecutionOrder.
//
// Build list: <content>/BuildList.json, {"scenes": ["Scenes/Boot.json", "Scenes/Game.json"]}: paths
// relative to the content folder, build index = position. A scene's name is its file's "name" (else
// the file name without extension). Its assets and templates are looked up in the content folder of
// the build list (the world's AssetDatabase is pointed there when the scene loads).
#include <filesystem>
#include <functional>
#include <vector>

#include "Engine/Core/SceneManager.h"

namespace engine {

class Scene;

// Reads, checks and prepares the scene file; returns the step that builds it. Throws ContentError.
std::function<void(Scene&)> PrepareSceneFile(const std::filesystem::path& file);

// A build-list entry for one scene file.
SceneSource SceneFileSource(const std::filesystem::path& file, const std::filesystem::path& contentDir);

// The entries of <contentDir>/BuildList.json, for SceneManager::SetBuildList. Throws ContentError when
// the list is missing or malformed, names a file that does not exist or lies outside the folder, or
// when any *.json file of the folder does not parse (each such file named), whether or not anything
// refers to it.
std::vector<SceneSource> LoadBuildList(const std::filesystem::path& contentDir);

}  // namespace engine
