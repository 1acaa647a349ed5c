#pragma once
#include "Scripts/Buildings/Base/Building.h"
#include "Scripts/Core/Services/AnalyticsService/Interfaces/IAnalyticsService.h"

namespace Scripts::Extensions {

class BuildingExtensions {
 public:
  // Reports a completed purchase: "Tower Purchased: " and the pay-in zone's key without its
  // "Building_Trigger_" parts for a tower, else "Building Purchased: " and the building's key; in the
  // key every "_" reads as a blank. A building without the key it needs is logged and not reported.
  static void PushAnalytics(const Buildings::Base::Building& building,
                            Core::Services::AnalyticsService::Interfaces::IAnalyticsService& analyticsService);
};

}  // namespace Scripts::Extensions
