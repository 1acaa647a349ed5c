/*
 * Selects which arrow template MarkersManager instantiates, by fixed integer value.
 */
#pragma once

namespace Scripts::Markers::Data {

enum class ArrowType : int { Enemy = 0, Stealing = 1 };

}  // namespace Scripts::Markers::Data
