#pragma once
// A gathering tool held by the hero or a worker while it strikes sources. Made from a tool template
// under the holder's weapon point; a swing strikes every source in its sphere at the attack moment.
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/LayerMask.h"
#include "Engine/Physics/OverlapQuery.h"
#include "Scripts/Progression/SaveKey.h"
#include "Scripts/Units/Tools/ToolConfig.h"
#include "Scripts/Units/Tools/ToolView.h"

namespace Scripts::Sources {
class Source;
}
namespace Scripts::Units::Base {
class Unit;
}

namespace Scripts::Units::Tools {

class Tool : public engine::Behaviour {
 public:
  // The destroy token, a sphere area, the swing's animator hash, then LoadData.
  void Init();
  // Config and CurrentLevel from the stored level (1 when absent), clamped into the level list.
  void LoadData();
  // The holder, the layers searched, and the transform the sphere is placed on (no obstacle test).
  void Setup(engine::LayerMask layerMask, Base::Unit* owner, engine::Transform* centre);
  // Animator speed, the wait after a strike for this holder kind, the sphere, and a fresh view.
  void Configure(ToolConfig& config);
  // Starts a swing unless one runs; returns at once.
  void Execute();

  // The first source the sphere touches now; none when it touches none.
  Sources::Source* FindSource();

  Progression::SaveKey* SaveKey() const { return _saveKey.Get(); }
  const std::vector<engine::Ref<ToolConfig>>& ToolLevels() const { return _toolLevels; }
  engine::OverlapQuery& Area() { return _area; }
  bool InProgress() const { return _inProgress; }
  float CooldownAfterAttack() const { return _cooldownAfterAttack; }
  ToolConfig* Config() const { return _config.Get(); }
  ToolView* View() const { return _view.Get(); }
  Base::Unit* Owner() const;
  engine::LayerMask LayerMask() const { return _layerMask; }
  int CurrentLevel() const { return _currentLevel; }
  // The sources the last swing struck, in the order found.
  const std::vector<Sources::Source*>& FoundSources() const { return _foundSources; }

  template <class V>
  void Fields(V& v) {
    v("_saveKey", _saveKey);
    v("_attackAnimationKey", _attackAnimationKey);
    v("_toolLevels", _toolLevels);
    v("_area", _area);
  }

 private:
  static engine::Task<void> Swing(engine::Ref<Tool> tool, engine::CancellationToken token);
  bool OwnerIsMinion() const;
  void StrikeSources();

  engine::Ref<Progression::SaveKey> _saveKey;
  std::string _attackAnimationKey;
  std::vector<engine::Ref<ToolConfig>> _toolLevels;
  engine::OverlapQuery _area;

  std::vector<Sources::Source*> _foundSources;
  engine::CancellationToken _cancellationToken;
  bool _inProgress = false;
  float _cooldownAfterAttack = 0.5f;
  int _attackAnimationHash = 0;
  engine::Ref<ToolConfig> _config;
  engine::Ref<ToolView> _view;
  engine::Ref<Base::Unit> _owner;
  engine::LayerMask _layerMask;
  int _currentLevel = 1;
};

}  // namespace Scripts::Units::Tools
