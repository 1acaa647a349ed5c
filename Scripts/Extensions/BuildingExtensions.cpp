/*
 * Turns a completed purchase into one analytics message. Whether the building is a tower decides
 * which key is read, how it is trimmed and which prefix it gets.
 */
#include "Scripts/Extensions/BuildingExtensions.h"

#include <string>
#include <string_view>

#include "Engine/Core/Debug.h"
#include "Scripts/TowerDefence/Towers/Tower.h"

namespace Scripts::Extensions {

namespace {
// One pass over the original text: removing a part never joins its neighbours into a new one.
std::string EraseAll(std::string_view text, std::string_view part) {
  // from marks the end of the last match, and the output is not searched again: erasing "ab" from
  // "aabb" leaves "ab". The part must not be empty, as an empty match would never move from
  // forward.
  std::string out;
  size_t from = 0;
  for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, from)) {
    out.append(text.substr(from, at - from));
    from = at + part.size();
  }
  out.append(text.substr(from));
  return out;
}
}  // namespace

void BuildingExtensions::PushAnalytics(
    const Buildings::Base::Building& building,
    Core::Services::AnalyticsService::Interfaces::IAnalyticsService& analyticsService) {
  const bool isTower = dynamic_cast<const TowerDefence::Towers::Tower*>(&building) != nullptr;
  const Progression::SaveKey* key = nullptr;
  if (isTower) {
    // A tower without a trigger leaves key null and ends in the warning below.
    if (const TowerDefence::Triggers::PurchaseTrigger* trigger = building.PurchaseTrigger()) key = trigger->SaveKey();
  } else {
    key = building.SaveKey();
  }
  if (key == nullptr) {
    engine::Debug::LogWarning(isTower ? "PushAnalytics: the tower has no pay-in zone key; nothing reported"
                                      : "PushAnalytics: the building has no save key; nothing reported",
                              &building);
    return;
  }
  // Erasing comes before the blanks, because the erased part itself contains underscores:
  // "Building_Trigger_Ice_Tower" becomes "Ice_Tower", then "Ice Tower".
  std::string name = isTower ? EraseAll(key->Key(), "Building_Trigger_") : key->Key();
  for (char& c : name)
    if (c == '_') c = ' ';
  analyticsService.Push((isTower ? "Tower Purchased: " : "Building Purchased: ") + name, true);
}

}  // namespace Scripts::Extensions
