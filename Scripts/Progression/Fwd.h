#pragma once
// Names of the Scripts/Progression types, for headers that need no more than a name.

namespace Scripts::Progression {
class BoolExtensions;
class EventsHolder;
class EventsHolderState;
class GameProgression;
class GameProgressionState;
class ISaveData;
class ISaveable;
class PlayerData;
class PrefsExt;
class SaveKey;
class SaveSystem;
}  // namespace Scripts::Progression
