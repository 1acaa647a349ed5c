/*
 * Small components and assets record what the engine does to them, so that tests can compare it
 * with expected lines and counts. Components write their callbacks to a journal kept per world,
 * while TestSettings counts its callbacks in its own members. A templated Fields method lists the
 * members that content can set, save or copy; members left out of it are plain run-time state. The
 * fixture registers the types before it points the database at the test content, so a test can
 * load by id straight away.
 */
#pragma once
// Test-only component and asset types for the content tests, and the fixture that registers them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Content/Content.h"
#include "Engine/Core/Core.h"

namespace engine::test {

// Lifecycle lines in call order, e.g. "Awake Probe Hero".
struct Journal : WorldService {
  explicit Journal(World&) {}
  std::vector<std::string> lines;
  // Static, so that a component callback can log without holding a world; the line goes to the
  // journal of the world that is current at the time of the call.
  static void Write(const std::string& line) { World::Current().Service<Journal>().lines.push_back(line); }
};

class Probe : public Behaviour {
 public:
  float _speed = 1.5f;
  std::string _label = "probe";
  int order = 0;  // run-time only

  // The visitor v is handed a name and a reference for each content field, so one method serves
  // reading as well as writing. The name is the key used in files and by SetField.
  template <class V> void Fields(V& v) {
    v("_speed", _speed);
    v("_label", _label);
  }
  int ExecutionOrder() const override { return order; }
  void Awake() override { Journal::Write("Awake Probe " + name()); }
  void OnEnable() override { Journal::Write("OnEnable Probe " + name()); }
  void Start() override { Journal::Write("Start Probe " + name()); }
};

// Wakes before the others of its batch.
class EarlyProbe : public Probe {
 public:
  int ExecutionOrder() const override { return -10; }
  // Only Awake and the order are overridden. OnEnable and Start are inherited, so their lines
  // still say "Probe".
  void Awake() override { Journal::Write("Awake EarlyProbe " + name()); }
};

// Turret and TestSettings refer to each other, so one of them has to be declared ahead.
class TestSettings;

// Holds one field of each reference shape the tests need: an object, a component, an asset, a list
// of transforms, and a plain number for contrast.
class Turret : public Behaviour {
 public:
  Ref<GameObject> _muzzle;
  Ref<Probe> _sibling;
  Ref<TestSettings> _settings;
  std::vector<Ref<Transform>> _points;
  float _range = 10;

  template <class V> void Fields(V& v) {
    v("_muzzle", _muzzle);
    v("_sibling", _sibling);
    v("_settings", _settings);
    v("_points", _points);
    v("_range", _range);
  }
  std::string Validate() const { return _range < 0 ? "_range must not be negative" : ""; }
  void Awake() override {
    // The copy is complete before any callback: references already point inside this copy.
    const bool own = _muzzle && _muzzle->transform()->IsChildOf(transform());
    Journal::Write("Awake Turret " + name() + (own ? " own muzzle" : ""));
  }
};

class TestSettings : public Asset {
 public:
  int _count = 1;
  Ref<Turret> _turretTemplate;
  std::vector<Ref<TestSettings>> _others;
  int loads = 0;    // run-time only
  int enables = 0;  // run-time only
  // Optional counter outside the asset. It must outlive the asset, since OnDisable also runs while
  // the world is ending.
  int* disables = nullptr;

  template <class V> void Fields(V& v) {
    // The base visits its own fields first; without this call they would be lost to content.
    Asset::Fields(v);
    v("_count", _count);
    v("_turretTemplate", _turretTemplate);
    v("_others", _others);
  }
  std::string Validate() const { return _count < 0 ? "_count must not be negative" : ""; }
  void OnLoad() override { ++loads; }
  void OnEnable() override { ++enables; }
  void OnDisable() override {
    if (disables) ++*disables;
  }
};

// Has no members of its own; it serves as the wrong type in lookups.
class OtherSettings : public Asset {};

// A component nobody registered.
class Stray : public Component {};

// GoogleTest destroys the fixture after TearDown, so a derived TearDown can still use the world.
class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TypeRegistry& reg = world.Service<TypeRegistry>();
    reg.Component<Probe>("Probe");
    reg.Component<EarlyProbe>("EarlyProbe");
    reg.Component<Turret>("Turret");
    reg.Asset<TestSettings>("TestSettings");
    reg.Asset<OtherSettings>("OtherSettings");
    database().SetRoot(DataRoot());
  }

  // ZORREL_TEST_DATA_DIR comes from the build and must be a string.
  static std::string DataRoot() { return std::string(ZORREL_TEST_DATA_DIR) + "/Content"; }
  AssetDatabase& database() { return world.Service<AssetDatabase>(); }
  std::vector<std::string>& journal() { return world.Service<Journal>().lines; }

  World world;
};

}  // namespace engine::test
