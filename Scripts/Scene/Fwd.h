#pragma once
// Names of the Scripts/Scene types, for headers that need no more than a name.

namespace Scripts::Scene {
class FakeSceneLoading;
class LoadManager;
}  // namespace Scripts::Scene

namespace Scripts::Scene::Fog {
class FogManager;
class FogPreset;
}  // namespace Scripts::Scene::Fog
