/*
 * Pins down how a model's observables are published under string names and fetched again by name
 * and type. The fixture hangs a MyModel on an object named Door; a lookup yields the address of a
 * member or null, and the captured log tells whether a warning came with it. Three outcomes are
 * kept apart: a match, a known name of another kind or type (null, silent), and an unpublished
 * name (null plus a warning). A derived model shows what happens when a name is published twice.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Engine/Core/Core.h"
#include "Engine/Math/Color.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM {
namespace {

using engine::LogType;

class Sprite : public engine::Behaviour {};

class MyModel : public ModelBehaviour {
 public:
  MyModel() {
    Publish("Level", _level);
    Publish("Ratio", _ratio);
    Publish("Clicked", _clicked);
    Publish("Picked", _picked);
    // The name is published but its getter yields null, so a lookup must return null without the
    // "not found" warning.
    Publish("Nothing", [] { return static_cast<ObservableBase*>(nullptr); });
  }
  ObservableData<int> _level{3};
  ObservableData<float> _ratio{0.5f};
  ObservableChannel<> _clicked;
  ObservableChannel<int> _picked;
};

class MyDerivedModel : public MyModel {
 public:
  // Runs after MyModel's constructor has published the same name, so this later publication has to
  // replace the earlier one.
  MyDerivedModel() { Publish("Level", _otherLevel); }
  ObservableData<int> _otherLevel{9};
};

class ModelBehaviourTest : public ::testing::Test {
 protected:
  // Members are built in this order, so the world and the log capture exist before the initialiser
  // of model creates Door.
  engine::World world;
  engine::LogCapture log;
  MyModel* model = engine::GameObject::Create("Door")->AddComponent<MyModel>();
};

TEST_F(ModelBehaviourTest, FindsEachKindByName) {
  EXPECT_EQ(model->GetData<int>("Level"), &model->_level);
  EXPECT_EQ(model->GetData<float>("Ratio"), &model->_ratio);
  EXPECT_EQ(model->GetChannel("Clicked"), &model->_clicked);
  EXPECT_EQ(model->GetChannel<int>("Picked"), &model->_picked);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ModelBehaviourTest, AnotherKindOrTypeArgumentIsNullWithoutAMessage) {
  EXPECT_EQ(model->GetData<int>("Ratio"), nullptr);
  EXPECT_EQ(model->GetData<float>("Clicked"), nullptr);
  EXPECT_EQ(model->GetChannel("Picked"), nullptr);
  EXPECT_EQ(model->GetChannel<int>("Level"), nullptr);
  EXPECT_EQ(model->GetData<int>("Nothing"), nullptr) << "a property that reads null";
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ModelBehaviourTest, NamesAreCaseSensitive) {
  EXPECT_EQ(model->GetData<int>("level"), nullptr);
  EXPECT_TRUE(log.Contains(LogType::Warning, "Observable<Int32> level in MyModel not found (Property required)"));
}

TEST_F(ModelBehaviourTest, MissingNameWarnsWithTheModelAsContext) {
  // The result is ignored; the test is about the single log entry, whose context is the name of
  // the GameObject, not of the class.
  model->GetData<int>("Speed");
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].type, LogType::Warning);
  EXPECT_EQ(log.Entries()[0].message, "Observable<Int32> Speed in MyModel not found (Property required)");
  EXPECT_EQ(log.Entries()[0].context, "Door");
}

struct MissingCase {
  const char* name;
  // Wraps the whole call because the sought type is a template argument and can't be passed as a
  // test value.
  std::function<void(ModelBehaviour&)> lookup;
  const char* warning;
};

class ModelMissingNameTest : public ModelBehaviourTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(ModelMissingNameTest, WarningNamesTheSoughtType) {
  GetParam().lookup(*model);
  EXPECT_TRUE(log.Contains(LogType::Warning, GetParam().warning)) << (log.Entries().empty() ? "" : log.Entries()[0].message);
}

// The texts show bool, float and int as Boolean, Single and Int32, and a Ref by the type it points
// to. A typed channel shares the Observable wording with data; the channel without a type argument
// has its own.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ModelMissingNameTest,
    ::testing::Values(
        MissingCase{"Flag", [](ModelBehaviour& m) { m.GetData<bool>("X"); },
                    "Observable<Boolean> X in MyModel not found (Property required)"},
        MissingCase{"Float", [](ModelBehaviour& m) { m.GetData<float>("X"); },
                    "Observable<Single> X in MyModel not found (Property required)"},
        MissingCase{"Text", [](ModelBehaviour& m) { m.GetData<std::string>("X"); },
                    "Observable<String> X in MyModel not found (Property required)"},
        MissingCase{"Colour", [](ModelBehaviour& m) { m.GetData<engine::Color>("X"); },
                    "Observable<Color> X in MyModel not found (Property required)"},
        MissingCase{"Handle", [](ModelBehaviour& m) { m.GetData<engine::Ref<Sprite>>("X"); },
                    "Observable<Sprite> X in MyModel not found (Property required)"},
        MissingCase{"TypedChannel", [](ModelBehaviour& m) { m.GetChannel<int>("X"); },
                    "Observable<Int32> X in MyModel not found (Property required)"},
        MissingCase{"PlainChannel", [](ModelBehaviour& m) { m.GetChannel("X"); },
                    "ObservableChannel X in MyModel not found (Property required)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ModelBehaviourDerivedTest, DerivedModelWinsANameAndIsNamedInWarnings) {
  engine::World world;
  engine::LogCapture log;
  auto* model = engine::GameObject::Create("m")->AddComponent<MyDerivedModel>();
  EXPECT_EQ(model->GetData<int>("Level"), &model->_otherLevel);
  EXPECT_EQ(model->GetData<float>("Ratio"), &model->_ratio) << "the base's names stay published";
  model->GetChannel("Gone");
  EXPECT_TRUE(log.Contains(LogType::Warning, "ObservableChannel Gone in MyDerivedModel not found (Property required)"));
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM
