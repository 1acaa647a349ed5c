/*
 * Joins a warehouse's saved level, its stock, its view and the crates that show how full it is.
 * CreateResource picks the config for the stored level; OnResourceContainerInitialized applies it,
 * restores the saved stock, connects the hero's wallet and finally brings the crates into play.
 * From then on stock changes reach the crates by subscription, and UpLevel runs Setup again with
 * the next config. _currentLevel and _currentConfig have to move together, because the number of
 * crates comes from one and the capacity from the other.
 */
#include "Scripts/Buildings/Warehouses/Warehouse.h"

#include <cmath>

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Buildings/Warehouses/WarehouseView.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Markers/DirectionArrow.h"
#include "Scripts/Minions/Minion_Config.h"
#include "Scripts/Money/ResourceWallet.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/UI/UiPlayerResourceDisplay.h"
#include "Scripts/UI/UiPlayerResources.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Idler/IdlerItem.h"

namespace Scripts::Buildings::Warehouses {

using Progression::GameProgression;

// Unset entries are kept as null, so that level n stays at index n - 1.
std::vector<WarehouseConfig*> Warehouse::Levels() const {
  std::vector<WarehouseConfig*> levels;
  levels.reserve(_warehouseLevels.size());
  for (const engine::Ref<WarehouseConfig>& level : _warehouseLevels) levels.push_back(level.Get());
  return levels;
}

WarehouseView* Warehouse::View() const { return _view.Get(); }
Markers::DirectionArrow* Warehouse::DirectionArrow() const { return _directionArrow.Get(); }
void Warehouse::SetDirectionArrow(Markers::DirectionArrow* arrow) { _directionArrow = arrow; }

// With a save key the stored progress decides; the member answers only for a warehouse without
// one.
int Warehouse::GetCurrentLevel() const {
  const Progression::SaveKey* key = SaveKey();
  return key ? GameProgression::GetLevel(*key) : _currentLevel;
}

Units::Enemies::EnemyArrivalPoints* Warehouse::GetEnemyArrivalPoints() const {
  const WarehouseView* view = _view.Get();
  return view ? view->EnemyArrivalPoints() : nullptr;
}

engine::Transform* Warehouse::GetEnemyPointToLookAt() const {
  const WarehouseView* view = _view.Get();
  return view ? view->PointForEnemyLookAt() : nullptr;
}

Idler::IdlerItem* Warehouse::GetIdlerItemTemplate() const { return _idlerItemTemplate.Get(); }

engine::Transform* Warehouse::GetIdlerItemSpawnPoint() const {
  WarehouseView* view = _view.Get();
  return view ? view->transform() : nullptr;
}

std::unique_ptr<Abilities::Resource> Warehouse::CreateResource() {
  int level = 1;
  if (const Progression::SaveKey* key = SaveKey()) {
    _currentConfig = GameProgression::GetLevelConfig(*key, _warehouseLevels, level);
  } else if (!_warehouseLevels.empty()) {
    _currentConfig = _warehouseLevels.front();
  }
  // At least 1, because level 0 would give UpdatePalettes a count of 0 and no crate would ever
  // show.
  _currentLevel = std::max(level, 1);
  const WarehouseConfig* config = _currentConfig.Get();
  if (config == nullptr) {
    engine::Debug::LogError("Warehouse '" + name() + "' has no level config; it holds nothing", this);
    // A stock of zero capacity is returned instead of null, so that later code can go on using
    // Resource(); UpdatePalettes treats it as empty.
    return std::make_unique<Abilities::Resource>(0.0f, 0.0f);
  }
  return std::make_unique<Abilities::Resource>(config->ResourceSettings());
}

void Warehouse::OnResourceContainerInitialized() {
  // Capacity and view are put in place before the saved stock is written. The crates do not react
  // yet, as UpdatePalettes returns until InitPalette has run.
  Setup(_currentConfig.Get());
  if (SaveKey() != nullptr)
    Resource()->SetCurrentValue(static_cast<float>(GameProgression::GetReceivedResourceValue(*this)));
  engine::IObjectResolver* resolver = ObjectResolver();
  if (Units::Player::PlayerUnit* hero = PlayerUnit()) {
    Money::ResourceWallet& wallet = hero->Resources().GetResourceWallet(ResourceType());
    // Connected after the stock is restored, so that UpdateValue runs with the saved amount
    // already in the warehouse.
    wallet.Connect(this);
    wallet.UpdateValue();
  }
  if (resolver != nullptr) {
    const Core::GameSettings& settings = resolver->Resolve<Core::GameSettings>();
    _idlerItemTemplate = settings.ResourceTemplates().GetTemplate(ResourceType());
    if (Scripts::UI::UiPlayerResourceDisplay* display =
            resolver->Resolve<Scripts::UI::UiPlayerResources>().GetDisplay(ResourceType()))
      display->gameObject()->SetActive(true);
    // The worker of this resource can be sold from now on.
    if (const Minions::Minion* worker = settings.MinionTemplates().GetMinionTemplate(ResourceType()))
      if (const auto* config = dynamic_cast<const Minions::Minion_Config*>(worker->Config()))
        if (const Progression::SaveKey* key = config->SaveKey()) GameProgression::SetUnlocked(*key);
  }
  // Comes last so that the crates first appear for the restored stock, and at once, without a row
  // of scale-ins on loading.
  InitPalette();
}

// Serves both the first set-up and each level-up. The capacity changes before UpdateView, which
// measures the fill against it, and the assignables are looked up after UpdateView so that those
// inside a newly made view are found too. A null config leaves the capacity as it was.
void Warehouse::Setup(WarehouseConfig* config) {
  _currentConfig = config;
  if (config != nullptr) Resource()->SetMaxValue(config->ResourceSettings().MaxValue());
  UpdateView();
  for (IWarehouseAssignable* assignable : GetComponentsInChildren<IWarehouseAssignable>(true)) assignable->Assign(this);
}

void Warehouse::UpdateView() {
  // The view is made once, from the config in force at that moment; later levels keep it and only
  // bring more of its crates into play.
  if (!_view) {
    const WarehouseConfig* config = _currentConfig.Get();
    WarehouseView* viewTemplate = config ? config->ViewTemplate() : nullptr;
    if (viewTemplate == nullptr) {
      // A missing config was reported when the stock was made.
      if (config != nullptr)
        engine::Debug::LogError("Warehouse '" + name() + "' has no view template; it has no drop zone", this);
      return;
    }
    engine::IObjectResolver* resolver = ObjectResolver();
    WarehouseView* view =
        resolver ? resolver->Instantiate(viewTemplate, transform()) : engine::Instantiate(viewTemplate, transform());
    _view = view;
    view->Setup(this, ObjectResolver());
    // The resting rotation is read while the new view has not been shaken yet; ShakeView relies on
    // it.
    if (engine::Transform* toBounce = view->ToBounceOnStealing()) _regularToBounceRotation = toBounce->localRotation();
    // The crates are only switched off here. Their scale and flag are set by InitPalette, and
    // until then the UpdatePalettes call below does nothing.
    if (ResourcePalette* palette = view->Palette())
      for (PaletteElement* crate : palette->Elements())
        if (crate) crate->gameObject()->SetActive(false);
  }
  UpdatePalettes(Resource()->CurrentValue(), false);
}

void Warehouse::InitPalette() {
  // A second run would measure crate scales that an animation may be changing at the time, and
  // would store them as the regular size.
  if (_paletteInitialized) return;
  _paletteInitialized = true;
  if (WarehouseView* view = _view.Get())
    if (ResourcePalette* palette = view->Palette())
      for (PaletteElement* crate : palette->Elements())
        if (crate) crate->Init();
  // Subscribed after the crates' Init, because a stock change before it would find their flags
  // still set and their scales unread.
  _paletteUpdate = Resource()->ValueChanged.Subscribe(this, &Warehouse::UpdatePalettesAnimated);
  UpdatePalettes(Resource()->CurrentValue(), true);
}

// Each crate in play stands for an equal share of the capacity and lights up once its share is
// filled; the first one shows for any stock above zero. At level 2 with LevelCapacity 4 there are
// 8 crates with a share of 1/8. A stock of 12 out of 40 is a fill of 0.3: crate 1 needs 0.25 and
// is on, crate 2 needs 0.375 and is off, so two crates show.
void Warehouse::UpdatePalettes(float value, bool immediate) {
  if (!_paletteInitialized) return;
  const WarehouseView* view = _view.Get();
  const ResourcePalette* palette = view ? view->Palette() : nullptr;
  if (palette == nullptr) return;
  const std::vector<PaletteElement*> crates = palette->Elements();
  // The min keeps the index inside the list when the palette has fewer crates than the level asks
  // for. The share below still uses the full number, so a short palette does not change what one
  // crate stands for.
  const int count = std::min(_currentLevel * palette->LevelCapacity(), static_cast<int>(crates.size()));
  const float capacity = Resource()->MaxValue();
  // An empty capacity shows no fill rather than dividing by zero.
  const float fill = capacity > 0 ? value / capacity : 0;
  const float whole = std::trunc(Resource()->CurrentValue());
  const float share = count > 0 ? 1.0f / static_cast<float>(_currentLevel * palette->LevelCapacity()) : 0;
  for (int i = 0; i < count; ++i) {
    PaletteElement* crate = crates[static_cast<size_t>(i)];
    if (crate == nullptr) continue;
    // The whole-unit test matters when there are more crates than units. With a capacity of 2 over
    // 8 crates, a stock of 1 is half full and the share alone would light four crates; crate i
    // also needs i whole units, so only crates 0 and 1 show.
    const bool on = i == 0 ? fill > 0 : static_cast<float>(i) <= whole && fill >= share * static_cast<float>(i + 1);
    if (on) immediate ? crate->EnableImmediate() : crate->Enable();
    else immediate ? crate->DisableImmediate() : crate->Disable();
  }
}

void Warehouse::UpLevel() {
  const Progression::SaveKey* key = SaveKey();
  if (key == nullptr || _warehouseLevels.empty()) return;
  const engine::Ref<WarehouseConfig> next = GameProgression::GetNextLevelConfig(*key, _warehouseLevels);
  // Getting the current config back means there is no higher level to move to, so neither the
  // counter nor the stored level changes.
  if (next == _currentConfig) return;
  // Raised before Setup, because the redraw inside it counts crates by this level. From level 1 to
  // 2 with LevelCapacity 4, it already works with shares of 1/8 of the new capacity instead of 1/4
  // of the old one.
  ++_currentLevel;
  GameProgression::SetLevel(*key, _currentLevel);
  Setup(next.Get());
}

void Warehouse::EnableBuilding() {
  if (WarehouseView* view = _view.Get())
    if (WarehouseTrigger* zone = view->Trigger()) zone->EnableTrigger();
}

void Warehouse::DisableBuilding() {
  if (WarehouseView* view = _view.Get())
    if (WarehouseTrigger* zone = view->Trigger()) zone->DisableTrigger();
}

// Before the stock exists there is no amount to write, and the saved one is left alone.
void Warehouse::SaveData() {
  if (Resource() != nullptr) GameProgression::SaveReceivedResourceValue(*this);
}

void Warehouse::OnDestroyOverride() { _paletteUpdate.Disconnect(); }

// Passes the rotation kept from when the view was made, not the present one, which a shake still
// running may have tilted.
void Warehouse::ShakeView(const Animations::ShakeSettings& settings) {
  const WarehouseView* view = _view.Get();
  ShakeFromRest(view ? view->ToBounceOnStealing() : nullptr, _regularToBounceRotation, settings);
}

// Returns the first problem found, or an empty string when there is none. The order carries
// weight: the test for an empty list and the loop over its entries make sure that front() exists
// and is set before its view template is read.
std::string Warehouse::Validate() const {
  if (!SaveKey()) return "Warehouse has no '_saveKey': its level and stock could not be stored";
  if (_warehouseLevels.empty()) return "Warehouse has no '_warehouseLevels'";
  const int levels = static_cast<int>(_warehouseLevels.size());
  for (int i = 0; i < levels; ++i) {
    const WarehouseConfig* config = _warehouseLevels[static_cast<size_t>(i)].Get();
    if (config == nullptr) return "Warehouse '_warehouseLevels' entry " + std::to_string(i) + " is not set";
    if (config->ResourceSettings().MaxValue() <= 0)
      return "Warehouse level " + std::to_string(i + 1) + " ('" + config->name() + "') has a capacity of 0";
  }
  const WarehouseView* view = _warehouseLevels.front()->ViewTemplate();
  if (view == nullptr) return "Warehouse level 1 has no '_viewTemplate'";
  if (const ResourcePalette* palette = view->Palette()) {
    // A negative LevelCapacity is taken as 0, since the cast to size_t would turn it into a huge
    // number. Three levels of 4 need 12 crates, so a palette with 10 is reported.
    const size_t needed = static_cast<size_t>(levels) * static_cast<size_t>(std::max(palette->LevelCapacity(), 0));
    if (palette->Elements().size() < needed)
      return "field '_warehouseLevels': " + std::to_string(levels) + " levels need " + std::to_string(needed) +
             " crates, and the palette of view '" + view->name() + "' has " +
             std::to_string(palette->Elements().size()) + " in its '_elements'";
  }
  return {};
}

}  // namespace Scripts::Buildings::Warehouses
