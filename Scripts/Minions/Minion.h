#pragma once
// A bought worker that gathers one stored resource on its own.
#include "Scripts/Units/Base/Unit.h"

namespace Scripts::Minions {

class Minion : public Units::Base::Unit {};

}  // namespace Scripts::Minions
