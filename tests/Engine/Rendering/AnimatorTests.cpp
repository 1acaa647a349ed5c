/*
 * Drives an Animator through its parameters, states, layers, IK goals and controller loading,
 * without any real animation data. Most tests share one hand-built controller, held by the world's
 * asset database, and an animator on a "Hero" object that starts from its defaults. Calls such as
 * CrossFade and SetFloat take effect at once, while playback time, fades and IK callbacks move on
 * only when the world ticks. Misuse is checked through captured log messages, which makes the
 * exact wording and the number of warnings part of the tested behaviour.
 */
#include "Engine/Rendering/Animator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "Engine/Content/Content.h"
#include "Engine/Core/Core.h"
#include "Engine/Rendering/RenderingTypes.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;

// The tests below rely on these values. Each parameter has a float, an int and a bool default, of
// which the one matching its type is read. The base layer names Idle as its default although Run
// is listed first, so an animator that simply took the first state would be caught. Only Torso has
// its IK pass switched on, and its weight is 0.25.
std::unique_ptr<RuntimeAnimatorController> HeroController() {
  auto c = std::make_unique<RuntimeAnimatorController>();
  c->AddParameter({"Movement", Type::Float, 0.5f, 0, false});
  c->AddParameter({"State", Type::Int, 0, 2, false});
  c->AddParameter({"Aim", Type::Bool, 0, 0, true});
  c->AddParameter({"Attack", Type::Trigger, 0, 0, false});
  AnimatorLayerDefinition base{"Base Layer", 1, false, "Idle", {{"Run", 0.5f, 1, true}, {"Idle", 2, 1, true}}};
  AnimatorLayerDefinition torso{"Torso", 0.25f, true, "", {{"Reloading", 1, 1, false}, {"Mining", 1, 2, true}}};
  c->AddLayer(base);
  c->AddLayer(torso);
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The controller moves into the asset database, and the test keeps a plain pointer that is
    // valid only while the world holds the asset.
    controller = world.Service<AssetDatabase>().Add("hero-animator", HeroController()).Get();
    animator = GameObject::Create("Hero")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
  }
  // Declared before the pointers that refer into it. GameObject::Create is not handed a world, so
  // this one has to exist before SetUp runs.
  World world;
  RuntimeAnimatorController* controller = nullptr;
  Animator* animator = nullptr;
};

TEST(AnimatorHashTest, OurOwnStableHash) {
  // 32-bit FNV-1a read as a signed int.
  EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
  // FNV-1a starts from its offset basis, xors in the byte and multiplies by 16777619, modulo 2^32.
  // For "a" that is 3826002220, which is above the largest int and so reads as -468965076: hashes
  // may be negative.
  EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xE40C292Cu));
  const char* names[] = {"Idle",  "Movement",  "Attack",        "Upgrade",     "Reloading",       "ReloadingSpeed",
                         "State", "Death",     "Aim",           "HoldWeapon",  "OverrideTorso",   "AttackSpeed",
                         "ToolAttackSpeed",    "Mining"};
  // A set drops duplicates, so two names with the same hash would make it smaller than the list.
  std::set<int> hashes;
  for (const char* n : names) hashes.insert(Animator::StringToHash(n));
  EXPECT_EQ(hashes.size(), std::size(names));
  EXPECT_NE(Animator::StringToHash("idle"), Animator::StringToHash("Idle"));
}

// Each setter is checked through the other way of addressing: set by hash and read by name, or the
// reverse. Both must reach one stored value.
TEST_F(AnimatorTest, ParametersByHashAndByNameAreTheSameValues) {
  EXPECT_EQ(animator->parameterCount(), 4);
  EXPECT_FLOAT_EQ(animator->GetFloat("Movement"), 0.5f);  // defaults
  EXPECT_EQ(animator->GetInt("State"), 2);
  EXPECT_TRUE(animator->GetBool("Aim"));
  EXPECT_FALSE(animator->GetBool("Attack"));

  const int movement = Animator::StringToHash("Movement");
  animator->SetFloat(movement, 0.75f);
  EXPECT_FLOAT_EQ(animator->GetFloat("Movement"), 0.75f);
  animator->SetInt("State", 4);
  EXPECT_EQ(animator->GetInt(Animator::StringToHash("State")), 4);
  animator->SetBool(Animator::StringToHash("Aim"), false);
  EXPECT_FALSE(animator->GetBool("Aim"));

  // A trigger is read back through GetBool. It stays set across a tick until ResetTrigger clears
  // it.
  animator->SetTrigger(Animator::StringToHash("Attack"));
  EXPECT_TRUE(animator->GetBool("Attack"));
  world.Tick(0.1f);
  EXPECT_TRUE(animator->GetBool("Attack"));  // no state graph consumes it
  animator->ResetTrigger("Attack");
  EXPECT_FALSE(animator->GetBool(Animator::StringToHash("Attack")));
}

TEST_F(AnimatorTest, BadParametersWarnOnceAndChangeNothing) {
  LogCapture log;
  // Nine bad calls in three rounds may leave only two warnings. The name and the hash of "Speed"
  // count as the same problem, and the call by name comes first, so the message can show the name.
  // Setting a Float as a Bool is the other.
  for (int i = 0; i < 3; ++i) {
    animator->SetFloat("Speed", 1);
    animator->SetFloat(Animator::StringToHash("Speed"), 1);
    animator->SetBool("Movement", true);
  }
  // A failed read gives 0. Here only the hash was ever supplied, so the warning can print nothing
  // but the number.
  EXPECT_EQ(animator->GetInt(Animator::StringToHash("Nope")), 0);
  EXPECT_TRUE(log.Contains(LogType::Warning, "Animator 'Hero': SetFloat: parameter 'Speed' does not exist"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "Animator 'Hero': SetBool: parameter 'Movement' is a Float, not a Bool"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "Animator 'Hero': GetInt: parameter with hash " +
                                                 std::to_string(Animator::StringToHash("Nope")) + " does not exist"));
  EXPECT_EQ(log.Count(LogType::Warning), 3);
  EXPECT_FLOAT_EQ(animator->GetFloat("Movement"), 0.5f);

  // With no controller at all, different methods and parameters share a single warning, worded for
  // the first call. The log is cleared first so that the count covers this animator alone.
  auto* bare = GameObject::Create("Bare")->AddComponent<Animator>();
  log.Clear();
  bare->SetTrigger("Attack");
  bare->SetFloat("Movement", 1);
  EXPECT_FALSE(bare->GetBool("Attack"));
  EXPECT_EQ(log.Count(LogType::Warning), 1);
  EXPECT_TRUE(log.Contains(LogType::Warning, "Animator 'Bare': SetTrigger: the animator has no controller"));
}

TEST_F(AnimatorTest, PlayAndCrossFadeSetTheStateAndAreLogged) {
  const int run = Animator::StringToHash("Run");
  const int mining = Animator::StringToHash("Mining");
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));      // the named default
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Reloading"));  // the first state

  // Half a second passes first, so that the time stored in the first log entry can be told apart
  // from zero.
  world.Tick(0.5f);
  animator->CrossFade(run, 0.25f);  // layer -1: the first layer that has it
  // The target counts as the current state from the moment the fade starts, not from its end.
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, run);
  // A quarter of Idle's 2 s.
  EXPECT_TRUE(animator->IsInTransition(0));
  // Mining exists only in Torso, so the search for a layer ends at 1. The last argument is the
  // normalized time at which the state starts.
  animator->CrossFade(mining, 0.1f, -1, 0.5f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Mining"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f);
  animator->Play("Idle", 0, 0.2f);

  const auto& log = animator->transitionLog();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].kind, AnimatorTransitionKind::CrossFade);
  EXPECT_EQ(log[0].stateHash, run);
  EXPECT_EQ(log[0].layer, 0);
  EXPECT_FLOAT_EQ(log[0].normalizedTransitionDuration, 0.25f);
  EXPECT_FLOAT_EQ(log[0].time, 0.5f);
  EXPECT_EQ(log[1].layer, 1);
  EXPECT_FLOAT_EQ(log[1].normalizedTime, 0.5f);
  EXPECT_EQ(log[2].kind, AnimatorTransitionKind::Play);
  EXPECT_FLOAT_EQ(log[2].normalizedTime, 0.2f);
  EXPECT_FALSE(animator->IsInTransition(0));  // a Play ends the fade

  LogCapture warnings;
  // Neither a missing state nor a missing layer may change the current state or add to the
  // transition log. The repeated "Fly" call is silent, which leaves one warning for it and one for
  // layer 5, even though Run itself exists.
  animator->CrossFade(Animator::StringToHash("Fly"), 0.1f);
  animator->CrossFade(Animator::StringToHash("Fly"), 0.1f);
  animator->Play(run, 5);
  EXPECT_EQ(warnings.Count(LogType::Warning), 2);
  EXPECT_TRUE(warnings.ContainsSubstring(LogType::Warning, "CrossFade: state with hash"));
  EXPECT_TRUE(warnings.ContainsSubstring(LogType::Warning, "Play: layer 5 does not exist"));
  EXPECT_EQ(animator->transitionLog().size(), 3u);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, TimeAdvancesInTheAnimationPhaseAndTransitionsEnd) {
  world.Tick(0.1f);  // Idle (2 s, looping): 0.05
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05f, 1e-5f);
  // The fade length is a fraction of the state being left. Measured against Run's 0.5 s instead,
  // it would last 0.25 s and be over after the next tick.
  animator->CrossFade("Run", 0.5f);  // half of Idle's 2 s: 1 s of fade
  animator->SetSpeed(2);
  world.Tick(0.25f);  // 0.5 s of animator time
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-5f);  // Run is 0.5 s
  EXPECT_TRUE(animator->IsInTransition(0));
  // Speed scales the fade as well as the state. Two ticks of 0.25 s at speed 2 make 1 s of
  // animator time, which ends the fade and takes Run through two full loops.
  world.Tick(0.25f);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f, 1e-5f);  // loops keep counting

  animator->Play("Reloading", 1);  // not looping: holds at 1
  // Speed is still 2, so this tick is worth two lengths of Reloading, and its time must stop at 1
  // instead of running past.
  world.Tick(1);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 1);
  // Playing the current state again without a time keeps its time.
  animator->Play("Reloading");
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 1);

  // Run would gain four loops in the coming tick if a disabled animator still advanced.
  animator->SetEnabled(false);
  const float held = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  world.Tick(1);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, held);
}

// Parameters and states belong to the controller in use. Both controllers have a "Movement", and
// its value must come from the new default instead of being carried over by name.
TEST_F(AnimatorTest, ControllerSwapResetsToTheNewDefaultsAndBack) {
  auto other = std::make_unique<RuntimeAnimatorController>();
  other->AddParameter({"Movement", Type::Float, 3, 0, false});
  other->AddLayer({"Base Layer", 1, false, "", {{"Hold", 1, 1, true}}});
  RuntimeAnimatorController* weaponController = world.Service<AssetDatabase>().Add("weapon", std::move(other)).Get();

  RuntimeAnimatorController* original = animator->runtimeAnimatorController();
  // These differ from the defaults so that swapping back can show that the old values are not
  // remembered: Movement returns to 0.5 and State to 2, not to 0.9 and 7.
  animator->SetFloat("Movement", 0.9f);
  animator->SetInt("State", 7);
  animator->SetRuntimeAnimatorController(weaponController);
  EXPECT_EQ(animator->runtimeAnimatorController(), weaponController);
  EXPECT_EQ(animator->parameterCount(), 1);
  EXPECT_FLOAT_EQ(animator->GetFloat("Movement"), 3);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hold"));
  EXPECT_EQ(animator->layerCount(), 1);

  animator->SetRuntimeAnimatorController(original);
  EXPECT_EQ(animator->parameterCount(), 4);
  EXPECT_FLOAT_EQ(animator->GetFloat("Movement"), 0.5f);
  EXPECT_EQ(animator->GetInt("State"), 2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// Weights are capped at 1, and setting the base layer's weight has no effect. Looking up an
// unknown name quietly gives -1, while setting the weight of a layer that does not exist logs an
// error, not a warning.
TEST_F(AnimatorTest, LayerWeights) {
  EXPECT_EQ(animator->GetLayerIndex("Torso"), 1);
  EXPECT_EQ(animator->GetLayerIndex("Legs"), -1);
  EXPECT_EQ(animator->GetLayerName(1), "Torso");
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.25f);
  animator->SetLayerWeight(1, 1.5f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1);
  animator->SetLayerWeight(0, 0.2f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1);  // the base layer stays full
  LogCapture log;
  animator->SetLayerWeight(2, 1);
  EXPECT_TRUE(log.Contains(LogType::Error, "Animator 'Hero': SetLayerWeight: layer 2 does not exist"));
}

// Aims the right hand at a point in the IK pass, and records the layers it was called for.
class HandAim : public Behaviour, public IAnimatorIK {
 public:
  std::vector<std::pair<int, int>> calls;  // (frame, layer)
  // Writes its goals into the Animator on the same object at every call. The position weight of 2
  // is deliberately out of range, and the look-at call leaves out the head weight so that its
  // default of 1 can be checked.
  void OnAnimatorIK(int layer) override {
    calls.emplace_back(Time::frameCount(), layer);
    auto* a = GetComponent<Animator>();
    a->SetIKPosition(AvatarIKGoal::RightHand, {1, 2, 3});
    a->SetIKPositionWeight(AvatarIKGoal::RightHand, 2);
    a->SetIKRotation(AvatarIKGoal::RightHand, Quaternion::Euler(0, 90, 0));
    a->SetIKRotationWeight(AvatarIKGoal::RightHand, 0.5f);
    a->SetLookAtPosition({0, 1, 5});
    a->SetLookAtWeight(0.8f, 0.1f);
  }
};

TEST_F(AnimatorTest, IKPassCallsHandlersForLayersWithIKPassAndRecordsTheGoals) {
  auto* aim = animator->gameObject()->AddComponent<HandAim>();
  world.Tick(0.1f);
  world.Tick(0.1f);
  // Two ticks give one call each, in frames 1 and 2, and both for layer 1. A call for the base
  // layer would add pairs ending in 0.
  EXPECT_EQ(aim->calls, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}}));  // only the Torso layer
  EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1);  // clamped
  EXPECT_EQ(animator->GetIKRotation(AvatarIKGoal::RightHand), Quaternion::Euler(0, 90, 0));
  EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::RightHand), 0.5f);
  // A goal that no handler has set keeps weight 0.
  EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0);
  EXPECT_EQ(animator->lookAtPosition(), Vector3(0, 1, 5));
  EXPECT_FLOAT_EQ(animator->lookAtWeight(), 0.8f);
  EXPECT_FLOAT_EQ(animator->lookAtBodyWeight(), 0.1f);
  EXPECT_FLOAT_EQ(animator->lookAtHeadWeight(), 1);
  // Unlike a bad parameter or state, a goal outside the enum's range throws.
  EXPECT_THROW(animator->SetIKPosition(static_cast<AvatarIKGoal>(4), {}), ArgumentOutOfRangeException);
}

TEST(AnimatorContentTest, ControllerIsContentAndBadControllersFailToLoad) {
  namespace fs = std::filesystem;
  World world;
  // The JSON files name their type as text, so the type has to be registered before anything is
  // loaded.
  RegisterRenderingTypes(world.Service<TypeRegistry>());
  const fs::path dir = fs::path(::testing::TempDir()) / "zorrel-animator-content";
  // Clears whatever an earlier run that stopped halfway may have left in the folder.
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The stream is a temporary, so the file is flushed and closed by the end of the statement,
  // before the database reads it. Idle has no length here and must come out as 1. The file name
  // differs from the id, and loading goes by the id.
  std::ofstream(dir / "Hero.json") << R"({"id": "hero-animator", "type": "RuntimeAnimatorController", "fields": {
      "_parameters": [{"name": "Movement", "type": 0, "defaultFloat": 0.25}, {"name": "Attack", "type": 3}],
      "_layers": [{"name": "Base Layer", "defaultState": "Idle",
                   "states": [{"name": "Run", "length": 0.8}, {"name": "Idle"}]}]}})";
  std::ofstream(dir / "Bad.json") << R"({"id": "bad-animator", "type": "RuntimeAnimatorController", "fields": {
      "_layers": [{"name": "Base Layer", "defaultState": "Walk", "states": [{"name": "Idle"}]}]}})";
  auto& database = world.Service<AssetDatabase>();
  database.SetRoot(dir);

  Ref<RuntimeAnimatorController> hero = database.Load<RuntimeAnimatorController>("hero-animator");
  auto* animator = GameObject::Create("Hero")->AddComponent<Animator>();
  // Sets the serialized field directly instead of calling SetRuntimeAnimatorController. The
  // animator must still take its parameters and default state from the controller.
  ASSERT_TRUE(SetFieldRef(*animator, "_controller", hero.Get()));
  EXPECT_FLOAT_EQ(animator->GetFloat("Movement"), 0.25f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1);
  animator->Play("Run");
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.8f);

  // A default state that its layer does not contain makes the load fail with a result, and the
  // message has to name both the layer and the state.
  const Result<Asset*> bad = database.TryLoadAsset("bad-animator");
  ASSERT_FALSE(bad);
  EXPECT_NE(bad.Error().find("layer 'Base Layer' has no state 'Walk' for its default"), std::string::npos) << bad.Error();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
