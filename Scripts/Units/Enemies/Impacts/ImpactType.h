/*
 * Tells running impacts apart; a new ImpactRequest starts as a slow-down.
 */
#pragma once

namespace Scripts::Units::Enemies::Impacts {

enum class ImpactType { SlowDown = 0 };

}  // namespace Scripts::Units::Enemies::Impacts
