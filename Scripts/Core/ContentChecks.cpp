/*
 * Scans a prepared scene for two kinds of content error and returns the first one found as text,
 * or an empty string when there is none. Both checks begin with GameScopes and pass at once for a
 * scene without settings. The spawn check gathers the keys its spawn points carry, then looks up
 * each named key among them. The save check feeds the holders it finds to SaveKeyHolders, which
 * remembers who came first.
 */
#include "Scripts/Core/ContentChecks.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Scripts/Buildings/Base/Building.h"
#include "Scripts/Core/GameBootstrapper.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Minions/Minion.h"
#include "Scripts/Minions/Minion_Config.h"
#include "Scripts/Progression/SaveKey.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Scripts/TowerDefence/Triggers/PurchaseTrigger.h"
#include "Scripts/Units/Spawner/EnemySpawnPoints.h"
#include "Scripts/Weapons/Weapon.h"

namespace Scripts::Core::ContentChecks {

namespace {

using Progression::SaveKey;
using Units::Spawner::EnemySpawnPoints;
using Units::Spawner::SpawnPointKey;

// The game scene is the one whose scope is made with settings; other scenes hold no such rules.
std::vector<const GameBootstrapper*> GameScopes(const engine::PreparedScene& scene) {
  std::vector<const GameBootstrapper*> scopes;
  for (const GameBootstrapper* scope : scene.Components<GameBootstrapper>())
    if (scope->Settings() != nullptr) scopes.push_back(scope);
  return scopes;
}

// Who holds a key, as an error names it: "<file>: object 'X' (id 4), component 'Mine'" and the field.
struct Holder {
  // Compared by address, so an object met twice is recognised as itself.
  const engine::Object* object = nullptr;
  std::string place;
  bool asset = false;  // the place is an asset's file, which the field follows after a colon
  std::string field;
  bool tower = false;

  std::string Lead() const { return place + (asset ? ": " : ", ") + "field '" + field + "'"; }
  // Used in mid-sentence, so it takes a comma even for an asset, where Lead puts a colon.
  std::string Named() const { return place + ", field '" + field + "'"; }
};

// Maps each key's text to its first holder and keeps one error. It holds the scene by reference,
// so the scene must outlive it.
class SaveKeyHolders {
 public:
  explicit SaveKeyHolders(const engine::PreparedScene& scene) : _scene(scene) {}

  void Add(const SaveKey* key, const engine::Component& holder, const char* field, bool tower = false) {
    Hold(key, {&holder, _scene.Where(holder), false, field, tower});
  }
  void Add(const SaveKey* key, const engine::Asset& holder) { Hold(key, {&holder, _scene.Where(holder), true, "_saveKey"}); }

  const std::string& Error() const { return _error; }

 private:
  void Hold(const SaveKey* key, Holder holder) {
    // A missing key is no clash, and once an error is set later holders are ignored, so the first
    // one stays.
    if (key == nullptr || !_error.empty()) return;
    // emplace leaves an existing entry alone, so known is the earlier holder when added is false.
    auto [known, added] = _holders.emplace(key->Key(), holder);
    const Holder& first = known->second;
    // Passes a new key, the same object again (the default weapon may also be in the list of all
    // weapons), and two towers. A tower and another building with one key still clash.
    if (added || first.object == holder.object || (first.tower && holder.tower)) return;
    _error = holder.Lead() + ": save key '" + key->Key() + "' is also held by " + first.Named() +
             "; their stored values would overwrite each other";
  }

  const engine::PreparedScene& _scene;
  std::unordered_map<std::string, Holder> _holders;
  std::string _error;
};

}  // namespace

std::string SpawnKeysAreCarried(const engine::PreparedScene& scene) {
  const std::vector<const GameBootstrapper*> scopes = GameScopes(scene);
  if (scopes.empty()) return {};
  std::vector<const SpawnPointKey*> carried;
  for (const EnemySpawnPoints* points : scene.Components<EnemySpawnPoints>())
    for (const engine::Ref<Units::Spawner::UnitSpawnPoint>& point : points->SpawnPoints())
      if (point.Get() != nullptr && point->Key() != nullptr) carried.push_back(point->Key());
  for (const GameBootstrapper* scope : scopes)
    for (const Units::Spawner::NamedSpawnKey& named : EnemySpawnPoints::NamedKeys(*scope->Settings())) {
      // Keys match by address, so two key objects with equal names count as different. A null key
      // falls through to its own message.
      if (named.key != nullptr && std::find(carried.begin(), carried.end(), named.key) != carried.end()) continue;
      const std::string lead = scene.Where(*named.owner) + ": field '" + named.field + "': ";
      if (named.key == nullptr) return lead + named.place + " names no spawn point key";
      return lead + "the key '" + named.key->name() + "' of " + named.place + " is carried by no spawn point of " +
             scene.file() + " ('_spawnPoints' of EnemySpawnPoints)";
    }
  return {};
}

std::string SaveKeysAreUnique(const engine::PreparedScene& scene) {
  const std::vector<const GameBootstrapper*> scopes = GameScopes(scene);
  if (scopes.empty()) return {};
  SaveKeyHolders holders(scene);
  // The base class is asked for and the casts pick out the key holders, so a new kind of saved
  // component needs its own branch here.
  for (const engine::Component* component : scene.Components<engine::Component>()) {
    if (const auto* building = dynamic_cast<const Buildings::Base::Building*>(component))
      holders.Add(building->SaveKey(), *building, "_saveKey", dynamic_cast<const TowerDefence::Towers::Tower*>(building) != nullptr);
    if (const auto* zone = dynamic_cast<const TowerDefence::Triggers::PurchaseTrigger*>(component))
      holders.Add(zone->SaveKey(), *zone, "_purchaseKey");
  }
  for (const GameBootstrapper* scope : scopes) {
    if (const Units::Base::Configs::PlayerConfig* hero = scope->PlayerConfig()) holders.Add(hero->SaveKey(), *hero);
    const GameSettings& settings = *scope->Settings();
    if (const Weapons::Weapon* weapon = settings.DefaultWeaponTemplate()) holders.Add(weapon->SaveKey(), *weapon, "_saveKey");
    for (const engine::Ref<Weapons::Weapon>& weapon : settings.AllPlayerWeapons())
      if (weapon.Get() != nullptr) holders.Add(weapon->SaveKey(), *weapon, "_saveKey");
    const Minions::MinionTemplates& minions = settings.MinionTemplates();
    // A minion template or its config may be missing; either is skipped.
    for (const Minions::Minion* minion : {minions.WoodMinion(), minions.GoldMinion(), minions.BerryMinion()})
      if (const Minions::Minion_Config* config = minion ? minion->MinionConfig() : nullptr)
        holders.Add(config->SaveKey(), *config);
  }
  return holders.Error();
}

}  // namespace Scripts::Core::ContentChecks
