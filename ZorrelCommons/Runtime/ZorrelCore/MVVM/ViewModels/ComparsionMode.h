#pragma once
// How a comparison binding tests its bound value against its condition.
#include <type_traits>

#include "Engine/Core/Errors.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels {

enum class ComparsionMode { Exact = 0, Min = 1, Max = 2 };

// Exact: equal (floats with no tolerance); Min: value >= condition; Max: value <= condition. Any
// other mode (a bad number in content) raises ArgumentOutOfRangeException.
template <class T>
bool Compare(ComparsionMode mode, T value, T condition) {
  switch (mode) {
    case ComparsionMode::Exact: return value == condition;
    case ComparsionMode::Min: return value >= condition;
    case ComparsionMode::Max: return value <= condition;
  }
  throw engine::ArgumentOutOfRangeException("mode");
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels
