#pragma once
// Names of the Scripts/Extensions types, for headers that need no more than a name.

namespace Scripts::Extensions {
class BuildingExtensions;
class UnitExtensions;
class UnitExtensionsEvents;
}  // namespace Scripts::Extensions
