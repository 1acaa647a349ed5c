#pragma once
// Names of the Scripts/Markers types, for headers that need no more than a name.

namespace Scripts::Markers {
class DirectionArrow;
class Marker;
class MarkersManager;
}  // namespace Scripts::Markers

namespace Scripts::Markers::Data {
enum class ArrowType : int;
class MarkerTemplates;
}  // namespace Scripts::Markers::Data
