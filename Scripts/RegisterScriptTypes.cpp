#include "Scripts/RegisterScriptTypes.h"

#include "Scripts/Attacks/AttacksTypes.h"
#include "Scripts/Buildings/BuildingsTypes.h"
#include "Scripts/Core/CoreTypes.h"
#include "Scripts/HitMessages/HitMessagesTypes.h"
#include "Scripts/Idler/IdlerTypes.h"
#include "Scripts/Levels/LevelsTypes.h"
#include "Scripts/Markers/MarkersTypes.h"
#include "Scripts/Minions/MinionsTypes.h"
#include "Scripts/Pickups/PickupsTypes.h"
#include "Scripts/Progression/ProgressionTypes.h"
#include "Scripts/Quests/QuestsTypes.h"
#include "Scripts/Scene/SceneTypes.h"
#include "Scripts/Sieges/SiegesTypes.h"
#include "Scripts/Sources/SourcesTypes.h"
#include "Scripts/Splines/SplinesTypes.h"
#include "Scripts/TowerDefence/TowerDefenceTypes.h"
#include "Scripts/UI/UITypes.h"
#include "Scripts/Units/UnitsTypes.h"
#include "Scripts/Upgrades/UpgradesTypes.h"
#include "Scripts/Weapons/WeaponsTypes.h"

namespace Scripts {

// Each folder registers its own types in Scripts/<Folder>/<Folder>Types.cpp, one line per type; a
// folder with its first types adds its call here.
void RegisterScriptTypes(engine::TypeRegistry& registry) {
  Core::RegisterTypes(registry);
  Units::RegisterTypes(registry);
  Idler::RegisterTypes(registry);
  Pickups::RegisterTypes(registry);
  Markers::RegisterTypes(registry);
  HitMessages::RegisterTypes(registry);
  Splines::RegisterTypes(registry);
  Buildings::RegisterTypes(registry);
  TowerDefence::RegisterTypes(registry);
  Progression::RegisterTypes(registry);
  Levels::RegisterTypes(registry);
  Weapons::RegisterTypes(registry);
  Sieges::RegisterTypes(registry);
  Sources::RegisterTypes(registry);
  Minions::RegisterTypes(registry);
  UI::RegisterTypes(registry);
  Scene::RegisterTypes(registry);
  Attacks::RegisterTypes(registry);
  Upgrades::RegisterTypes(registry);
  Quests::RegisterTypes(registry);
}

}  // namespace Scripts
