/*
 * Checks when SaveSystem calls SaveData on the objects registered with it: on application events,
 * on its own destruction, on unregistering and on a direct call. Test saveables count their saves,
 * and a test compares the counts before and after a trigger. CountingSaveable registers in
 * Construct and unregisters in OnDestroy; the other two kinds leave out one part of that contract,
 * to show how the save system copes.
 */
#include "Scripts/Progression/SaveSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Prefs/PlayerPrefs.h"

namespace Scripts::Progression {
namespace {

// Counts its saves; unregisters when destroyed, as the game's saveables do.
class CountingSaveable : public engine::Behaviour, public ISaveable {
 public:
  void Construct(SaveSystem* saveSystem) {
    _saveSystem = saveSystem;
    saveSystem->Register(this);
  }
  // The count goes up before the callback runs, so onSave already sees the save it is called for.
  void SaveData() override {
    ++saves;
    if (onSave) onSave();
  }
  void OnDestroy() override {
    if (SaveSystem* saveSystem = _saveSystem.Get()) saveSystem->Unregister(this);
  }

  int saves = 0;
  std::function<void()> onSave;

 private:
  // A Ref rather than a raw pointer, because the save system may be destroyed first; OnDestroy
  // then gets null and skips the unregistering.
  engine::Ref<SaveSystem> _saveSystem;
};

// A scene object without an OnDestroy of its own, so its registration is still in place when it is
// destroyed.
class ForgetfulSaveable : public engine::Behaviour, public ISaveable {
 public:
  void SaveData() override { ++saves; }
  int saves = 0;
};

// Implements the interface without being a Behaviour, the case that Register has to refuse.
class PlainSaveable : public ISaveable {
 public:
  void SaveData() override { ++saves; }
  int saves = 0;
};

class SaveSystemTest : public ::testing::Test {
 protected:
  CountingSaveable* MakeSaveable(const std::string& name) {
    auto* saveable = engine::GameObject::Create(name)->AddComponent<CountingSaveable>();
    saveable->Construct(_saveSystem);
    return saveable;
  }

  engine::PrefsScope _prefs;
  // The world is declared before _saveSystem because that initializer already creates a game
  // object.
  engine::World _world;
  SaveSystem* _saveSystem = engine::GameObject::Create("Save System")->AddComponent<SaveSystem>();
};

struct ApplicationEvent {
  const char* what;
  std::function<void()> raise;
  int saves;
};

TEST_F(SaveSystemTest, SavesEveryObjectOnPauseFocusLossAndQuitOnly) {
  const std::vector<ApplicationEvent> events = {
      {"pause", [] { engine::Application::RaisePause(true); }, 1},
      {"resume", [] { engine::Application::RaisePause(false); }, 0},
      {"focus loss", [] { engine::Application::RaiseFocus(false); }, 1},
      {"focus gain", [] { engine::Application::RaiseFocus(true); }, 0},
      {"quit", [] { engine::Application::RaiseQuit(); }, 1},
  };
  CountingSaveable* hero = MakeSaveable("Hero");
  CountingSaveable* zone = MakeSaveable("Zone");
  // Counts carry over from event to event, so each step checks the difference: after pause, focus
  // loss and quit the totals are 1, 2 and 3, with resume and focus gain adding 0.
  for (const ApplicationEvent& e : events) {
    const int heroBefore = hero->saves;
    const int zoneBefore = zone->saves;
    e.raise();
    EXPECT_EQ(hero->saves - heroBefore, e.saves) << e.what;
    EXPECT_EQ(zone->saves - zoneBefore, e.saves) << e.what;
  }
}

TEST_F(SaveSystemTest, SavesEveryObjectWhenItIsDestroyed) {
  CountingSaveable* hero = MakeSaveable("Hero");
  CountingSaveable* zone = MakeSaveable("Zone");
  engine::Object::Destroy(_saveSystem->gameObject());
  EXPECT_EQ(hero->saves, 0);  // destruction is deferred to the end of the frame
  _world.Tick(0.02f);
  EXPECT_EQ(hero->saves, 1);
  EXPECT_EQ(zone->saves, 1);

  // The objects outlive it; their own destruction finds no save system and saves nothing more.
  engine::Object::DestroyImmediate(hero->gameObject());
  EXPECT_EQ(zone->saves, 1);
}

TEST_F(SaveSystemTest, UnregisteringSavesOnceAndThenNoMore) {
  CountingSaveable* hero = MakeSaveable("Hero");
  // Unregister itself performs a save, so the count is 1 before any event is raised; the pause and
  // the quit must leave it there.
  _saveSystem->Unregister(hero);
  EXPECT_EQ(hero->saves, 1);
  engine::Application::RaisePause(true);
  engine::Application::RaiseQuit();
  EXPECT_EQ(hero->saves, 1);
}

TEST_F(SaveSystemTest, AnObjectDestroyedAfterRegisteringIsSavedOnceOnTheWayOut) {
  CountingSaveable* hero = MakeSaveable("Hero");
  // Kept in a local because hero must not be read once DestroyImmediate returns. It stays -1 if no
  // save happens, and would end at 2 if there were a second one.
  int savesAtDestroy = -1;
  hero->onSave = [&] { savesAtDestroy = hero->saves; };
  engine::Object::DestroyImmediate(hero->gameObject());
  EXPECT_EQ(savesAtDestroy, 1);
  engine::Application::RaisePause(true);  // nothing left to save, and nothing dangling
}

TEST_F(SaveSystemTest, RegisteringTwiceSavesOnce) {
  CountingSaveable* hero = MakeSaveable("Hero");
  // MakeSaveable has registered hero already, so this is the duplicate.
  _saveSystem->Register(hero);
  _saveSystem->SaveData();
  EXPECT_EQ(hero->saves, 1);
}

TEST_F(SaveSystemTest, ASaveableDestroyedWithoutUnregisteringIsSkipped) {
  auto* forgetful = engine::GameObject::Create("Forgetful")->AddComponent<ForgetfulSaveable>();
  _saveSystem->Register(forgetful);
  // Registered after the forgetful object, so a walk in registration order has to get past the
  // dead entry to reach the zone. Saving twice shows that the entry does no harm on a later walk
  // either.
  CountingSaveable* zone = MakeSaveable("Zone");
  engine::Object::DestroyImmediate(forgetful->gameObject());
  _saveSystem->SaveData();
  _saveSystem->SaveData();
  EXPECT_EQ(zone->saves, 2);
}

TEST_F(SaveSystemTest, ASaveableMayUnregisterAnotherWhileSaving) {
  CountingSaveable* first = MakeSaveable("First");
  CountingSaveable* second = MakeSaveable("Second");
  bool unregistered = false;
  // Runs inside the save system's own walk, so Unregister changes the registrations while they are
  // being visited. The flag limits that to the first save, as the callback runs again on the
  // second.
  first->onSave = [&] {
    if (unregistered) return;
    unregistered = true;
    _saveSystem->Unregister(second);
  };
  _saveSystem->SaveData();
  EXPECT_EQ(first->saves, 1);
  // Once at unregistering, and once before that if the walk reached it first; never after.
  EXPECT_GE(second->saves, 1);
  EXPECT_LE(second->saves, 2);
  const int secondSaves = second->saves;
  _saveSystem->SaveData();
  EXPECT_EQ(first->saves, 2);
  EXPECT_EQ(second->saves, secondSaves);
  first->onSave = nullptr;  // it refers to this test's locals; the world's teardown saves again
}

TEST_F(SaveSystemTest, OnlySceneObjectsCanRegister) {
  engine::LogCapture log;
  PlainSaveable plain;
  // Both refusals are reported as logged errors, not exceptions, and the SaveData that follows
  // must touch neither argument.
  _saveSystem->Register(&plain);
  _saveSystem->Register(nullptr);
  _saveSystem->SaveData();
  EXPECT_EQ(plain.saves, 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "SaveSystem.Register: the saveable is not a scene object"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "SaveSystem.Register: no saveable given"));
}

}  // namespace
}  // namespace Scripts::Progression
