#pragma once
// Names of the Scripts/Splines types, for headers that need no more than a name.

namespace Scripts::Splines {
class SceneSplines;
}  // namespace Scripts::Splines
