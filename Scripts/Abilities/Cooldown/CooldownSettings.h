/*
 * A settings type of its own for cooldowns, adding no fields.
 */
#pragma once
#include "Scripts/Abilities/AbilitySettings.h"

namespace Scripts::Abilities::Cooldown {

class CooldownSettings : public AbilitySettings {};

}  // namespace Scripts::Abilities::Cooldown
