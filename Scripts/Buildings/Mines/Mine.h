#pragma once
// A producing store: once built it adds one unit per cool-down up to its capacity, shows the units
// as items piled at the mine (as many as its slots hold, always min(stock, slots)), and hands them to
// the hero in its pick-up zone. Thieves rob it like a warehouse. Its level and stock are one stored
// record ("_Save_Data": {"Level":..,"Received":..}), the only source of its level.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Quaternion.h"
#include "Scripts/Buildings/Base/ResourceContainer.h"
#include "Scripts/Buildings/Mines/MineConfig.h"
#include "Scripts/Buildings/Mines/MineSaveData.h"
#include "Scripts/Core/Components/Timer.h"

namespace Scripts::Buildings::Mines {

class MineView;

class Mine : public Base::ResourceContainer {
 public:
  std::vector<MineConfig*> Levels() const;
  MineConfig* CurrentConfig() const { return _currentConfig.Get(); }
  MineView* View() const;
  const MineSaveData& SavedData() const { return _saveData; }
  bool IsMineFull() const { return _isMineFull; }
  bool CanMining() const { return _canMining; }

  int GetCurrentLevel() const override { return _saveData.Level; }
  int GetMaxLevel() const override { return static_cast<int>(_mineLevels.size()); }
  Units::Enemies::EnemyArrivalPoints* GetEnemyArrivalPoints() const override;
  engine::Transform* GetEnemyPointToLookAt() const override;
  Idler::IdlerItem* GetIdlerItemTemplate() const override;
  engine::Transform* GetIdlerItemSpawnPoint() const override;

  void Setup(MineConfig* config);
  // One unit of production: nothing at capacity.
  void Add();
  // The top shown item, taken out of the pile; none when the stock is 0 or nothing is shown. With
  // autoSpendResource the stock goes down by one too; a thief lowers it himself.
  Idler::IdlerItem* Get(bool autoSpendResource);
  // Puts back an item that Get handed out and nobody could take (the stock is the caller's).
  void PutBack(Idler::IdlerItem* item);
  void StartMining();
  void StopMining();
  void UpLevel();

  void EnableBuilding() override;
  void DisableBuilding() override;
  void SaveData() override;

  std::string Validate() const;

  template <class V>
  void Fields(V& v) {
    ResourceContainer::Fields(v);
    v("_mineLevels", _mineLevels);
  }

 protected:
  std::unique_ptr<Abilities::Resource> CreateResource() override;
  void OnResourceContainerInitialized() override;
  void OnUpdate(float deltaTime) override;
  void OnDestroyOverride() override;
  void ShakeView(const Animations::ShakeSettings& settings) override;

 private:
  void UpdateView();
  // Makes the shown items agree with the stock: missing ones are made (flying in from the pick-up
  // zone's item point unless immediate), surplus ones removed from the top.
  void SyncShownItems(bool immediate);
  void CheckForMaxResources(float value);
  void SetAnimationActive();
  Idler::IdlerItem* ItemTemplate() const;

  std::vector<engine::Ref<MineConfig>> _mineLevels;
  engine::Ref<MineConfig> _currentConfig;
  engine::Ref<MineView> _view;
  MineSaveData _saveData;
  bool _hasSaveData = false;
  Core::Components::Timer _getResourceTimer;
  engine::Quaternion _regularToBounceRotation = engine::Quaternion::identity;
  engine::ScopedConnection _stockChanged;
  bool _isMineFull = false;
  bool _canMining = false;
};

}  // namespace Scripts::Buildings::Mines
