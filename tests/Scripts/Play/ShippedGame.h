#pragma once
// The shipped game booted in-process the way the runner boots it (types, build list, boot scene,
// then the game scene behind the loading screen), on a store the test owns. The hero is steered
// through the on-screen joystick only; everything else is read back from the scene.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "Engine/Content/Content.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Core.h"
#include "Engine/Core/Random.h"
#include "Engine/Input/Input.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Prefs/MemoryPrefsStore.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Core/GameBootstrapper.h"
#include "Scripts/RegisterScriptTypes.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Player/PlayerMovement.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "ZorrelCommons/Runtime/RegisterFrameworkTypes.h"

namespace Scripts::Testing {

// Tests hold it in a unique_ptr and reset it explicitly: g++ 12 under the sanitizers was seen to skip
// the destructor of such a stack object at the end of a long test body, leaking the whole world.
class ShippedGame {
 public:
  static constexpr float kDt = 1.0f / 60.0f;

  // A content folder other than the shipped one boots as `zorrel-game --content` does.
  explicit ShippedGame(std::shared_ptr<engine::PrefsStore> store, uint32_t seed = 0,
                       const std::filesystem::path& content = ZORREL_CONTENT_DIR)
      : _prefs(std::move(store)), world(seed) {
    engine::Random::InitState(seed);
    engine::TypeRegistry& types = world.Service<engine::TypeRegistry>();
    ZorrelCommons::Runtime::RegisterFrameworkTypes(types);
    RegisterScriptTypes(types);
    engine::SceneManager::SetBuildList(engine::LoadBuildList(content));
    engine::Application::ResetQuitRequest();
    engine::SceneManager::LoadScene(0);
  }
  ~ShippedGame() { engine::SceneManager::SetBuildList({}); }
  ShippedGame(const ShippedGame&) = delete;
  ShippedGame& operator=(const ShippedGame&) = delete;

  // Ticks until the game scene's scope is built; false after maxSeconds or once a scene failed to
  // load (SceneManager::lastLoadError tells why).
  bool BootToGame(float maxSeconds = 10) {
    for (float t = 0; t < maxSeconds && engine::SceneManager::lastLoadError().empty(); t += kDt) {
      if (const Core::GameBootstrapper* scope = world.FindObjectOfType<Core::GameBootstrapper>(); scope && scope->built())
        return true;
      Tick();
    }
    return false;
  }

  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      world.Tick(kDt);
      if (onFrame) onFrame();
    }
  }
  void Seconds(float seconds) { Tick(static_cast<int>(seconds / kDt + 0.5f)); }
  // Coarser frames for stretches in which the test needs no single frame (workers walking and chopping).
  void Seconds(float seconds, float dt) {
    for (int i = 0, frames = static_cast<int>(seconds / dt + 0.5f); i < frames; ++i) {
      world.Tick(dt);
      if (onFrame) onFrame();
    }
  }

  Units::Player::PlayerUnit* Hero() const { return world.FindObjectOfType<Units::Player::PlayerUnit>(); }
  Buildings::Warehouses::Warehouse* FindWarehouse(Money::ResourceType type) const {
    for (Buildings::Warehouses::Warehouse* warehouse : world.FindObjectsOfType<Buildings::Warehouses::Warehouse>(true))
      if (warehouse->ResourceType() == type) return warehouse;
    return nullptr;
  }
  engine::IObjectResolver& Container() const { return *world.FindObjectOfType<Core::GameBootstrapper>()->container(); }

  void Joystick(const engine::Vector2& direction) { world.Service<engine::InputState>().SetScriptedJoystick(direction); }
  void LetGo() { Joystick(engine::Vector2::zero); }

  // Holds the joystick toward the target (on the ground plane) until the hero is within `within` of
  // it (or until `arrived` holds, say a shop opened on the way), then lets go and lets him come to rest.
  // False when he did not get there in maxSeconds.
  bool WalkTo(const engine::Vector3& target, float within = 0.25f, float maxSeconds = 20,
              const std::function<bool()>& arrived = nullptr) {
    for (float t = 0; t < maxSeconds; t += kDt) {
      engine::Vector3 offset = target - Hero()->transform()->position();
      offset.y = 0;
      if (offset.magnitude() <= within || (arrived && arrived())) {
        LetGo();
        Tick(2);
        return true;
      }
      const engine::Vector3 direction = offset.normalized();
      Joystick({direction.x, direction.z});
      Tick();
    }
    LetGo();
    Tick(2);
    return false;
  }

  // One frame of defending: the hero closes in on the nearest enemy until it is well inside his
  // weapon's reach and stands still there, where he aims and shoots. False when no enemy is about.
  bool FightStep(float reach = 5) {
    const engine::Vector3 hero = Hero()->transform()->position();
    engine::Vector3 chase = engine::Vector3::zero;
    float nearest = -1;
    for (Units::EnemyUnit* enemy : world.FindObjectsOfType<Units::EnemyUnit>()) {
      engine::Vector3 offset = enemy->transform()->position() - hero;
      offset.y = 0;
      if (nearest < 0 || offset.magnitude() < nearest) nearest = offset.magnitude(), chase = offset;
    }
    if (nearest > reach) {
      const engine::Vector3 direction = chase.normalized();
      Joystick({direction.x, direction.z});
    } else {
      LetGo();
    }
    Tick();
    return nearest >= 0;
  }

  // The application quits: everything registered with the save system is written.
  void Quit() {
    engine::Application::RaiseQuit();
    Tick();
  }

  std::function<void()> onFrame;

 private:
  engine::PrefsScope _prefs;

 public:
  engine::World world;
};

}  // namespace Scripts::Testing
