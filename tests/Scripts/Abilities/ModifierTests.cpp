/*
 * Checks the arithmetic modifiers, the factory that makes them from an operation, the fold over a
 * list of them, and rounding. A modifier holds one operand and applies it to the value passed in,
 * and ApplyOperation does the same sum without an object. Both routes are compared on the same
 * numbers, so they cannot drift apart unnoticed. Values outside the enumerations are cast in to
 * check that they throw std::out_of_range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Scripts/Abilities/Modifiers/DivideModifier.h"
#include "Scripts/Abilities/Modifiers/MinusModifier.h"
#include "Scripts/Abilities/Modifiers/ModifiedValuesExt.h"
#include "Scripts/Abilities/Modifiers/ModifierExtensions.h"
#include "Scripts/Abilities/Modifiers/MultiplierModifier.h"
#include "Scripts/Abilities/Modifiers/PlusModifier.h"

namespace Scripts::Abilities::Modifiers {
namespace {

using Core::Enumerations::MathOperation;
using Core::Enumerations::RoundType;

constexpr float kInf = std::numeric_limits<float>::infinity();

// Operand 4 on the value 10, and 2 after ChangeModifier.
struct OperationCase {
  MathOperation operation;
  // Both results start from 10: Divide gives 10 / 4 = 2.5, then 10 / 2 = 5. The numbers are exact
  // in binary floating point, so plain equality is enough.
  float withFour, withTwo;
};
constexpr OperationCase kOperations[] = {
    {MathOperation::Plus, 14, 12},
    {MathOperation::Minus, 6, 8},
    {MathOperation::Multiply, 40, 20},
    {MathOperation::Divide, 2.5f, 5},
};

TEST(ModifierTest, CreatedModifiersApplyAndChangeTheirOperand) {
  for (const OperationCase& c : kOperations) {
    std::shared_ptr<Modifier> modifier = ModifierExtensions::CreateModifier(4, c.operation);
    ASSERT_NE(modifier, nullptr);
    EXPECT_EQ(modifier->GetModifiedValue(10), c.withFour) << static_cast<int>(c.operation);
    // The new operand replaces the old one instead of adding to it: Plus gives 10 + 2 = 12, not
    // 16.
    modifier->ChangeModifier(2);
    EXPECT_EQ(modifier->GetModifiedValue(10), c.withTwo) << static_cast<int>(c.operation);
    // The operation a modifier applies is the same as ApplyOperation's.
    EXPECT_EQ(ModifierExtensions::ApplyOperation(10, 4, c.operation), c.withFour) << static_cast<int>(c.operation);
  }
}

TEST(ModifierTest, CreateModifierMakesTheKindOfTheOperation) {
  // The temporary shared pointer lives until the end of the whole expression, so the raw pointer
  // from get() is still valid when it is cast and compared. The cast gives null for any other kind
  // of modifier.
  EXPECT_NE(dynamic_cast<PlusModifier*>(ModifierExtensions::CreateModifier(1, MathOperation::Plus).get()), nullptr);
  EXPECT_NE(dynamic_cast<MinusModifier*>(ModifierExtensions::CreateModifier(1, MathOperation::Minus).get()), nullptr);
  EXPECT_NE(dynamic_cast<MultiplierModifier*>(ModifierExtensions::CreateModifier(1, MathOperation::Multiply).get()),
            nullptr);
  EXPECT_NE(dynamic_cast<DivideModifier*>(ModifierExtensions::CreateModifier(1, MathOperation::Divide).get()), nullptr);
}

TEST(ModifierTest, DivisionByZeroFollowsFloatDivision) {
  // There is no special case for a zero operand: 3 / 0 gives infinity, and the sign follows the
  // value divided.
  EXPECT_EQ(DivideModifier(0).GetModifiedValue(3), kInf);
  EXPECT_EQ(ModifierExtensions::ApplyOperation(-3, 0, MathOperation::Divide), -kInf);
  // 0 / 0 is NaN, which is unequal even to itself, so an equality check could not be used here.
  EXPECT_TRUE(std::isnan(DivideModifier(0).GetModifiedValue(0)));
}

TEST(ModifierTest, UnknownOperationsThrow) {
  // Neither number is an operation. Both entry points must reject them rather than return the
  // value unchanged.
  for (int raw : {-1, 4}) {
    const auto operation = static_cast<MathOperation>(raw);
    EXPECT_THROW(ModifierExtensions::CreateModifier(1, operation), std::out_of_range) << raw;
    EXPECT_THROW(ModifierExtensions::ApplyOperation(1, 1, operation), std::out_of_range) << raw;
  }
}

TEST(ModifierTest, ModifiedFoldsInListOrder) {
  std::vector<std::shared_ptr<Modifier>> modifiers;
  // An empty list gives the value back as it was.
  EXPECT_EQ(ModifiedValuesExt::Modified(7, modifiers), 7);
  modifiers.push_back(std::make_shared<MinusModifier>(1.0f));
  modifiers.push_back(std::make_shared<DivideModifier>(2.0f));
  modifiers.push_back(std::make_shared<PlusModifier>(0.5f));
  // (7 - 1) / 2 + 0.5 = 3.5. Folding from the back would give (7 + 0.5) / 2 - 1 = 2.75, so the
  // result depends on the order.
  EXPECT_EQ(ModifiedValuesExt::Modified(7, modifiers), 3.5f);
}

// Ties tell this rule apart from rounding half away from zero, which would turn 2.5 into 3 and
// -2.5 into -3. A result of negative zero for -0.5 would still pass, because it compares equal to
// 0.
TEST(ModifierTest, RoundGoesToTheNearestEvenOnTies) {
  struct Case {
    float value;
    RoundType type;
    float expected;
  } cases[] = {
      {2.5f, RoundType::Default, 2},  {3.5f, RoundType::Default, 4}, {-2.5f, RoundType::Default, -2},
      {-0.5f, RoundType::Default, 0}, {2.6f, RoundType::Default, 3}, {7, RoundType::Default, 7},
      {3.5f, RoundType::ToInt, 4},    {2.5f, RoundType::ToInt, 2},   {-1.5f, RoundType::ToInt, -2},
      {9.4f, RoundType::ToInt, 9},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ModifierExtensions::Round(c.value, c.type), c.expected)
        << c.value << " type " << static_cast<int>(c.type);
  }
}

TEST(ModifierTest, UnknownRoundTypeThrowsNamingTheParameterAndValue) {
  // Caught by hand because EXPECT_THROW checks the type but gives no access to the message.
  try {
    ModifierExtensions::Round(1, static_cast<RoundType>(2));
    // FAIL records the failure and returns from the test, so the handler below does not swallow
    // it.
    FAIL() << "no throw";
  } catch (const std::out_of_range& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("roundType"), std::string::npos) << message;
    EXPECT_NE(message.find('2'), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace Scripts::Abilities::Modifiers
