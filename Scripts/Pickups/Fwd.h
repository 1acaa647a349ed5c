#pragma once
// Names of the Scripts/Pickups types, for headers that need no more than a name.

namespace Scripts::Pickups {
class ExperiencePickupResult;
class Pickup;
class PickupRegistry;
class PickupResult;
class PlayerMoneyPickupResult;
}  // namespace Scripts::Pickups
