#pragma once
// Where resources enter and leave the economy: drops, production and rewards create them; payments,
// shop charges and the trash consume them; escapes, expiries and full warehouses lose them. The game
// notes each flow where it happens; an observer (the play-through's audit) listens. With nobody
// listening a note costs a lookup and nothing else.
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/World.h"
#include "Scripts/Money/ResourceType.h"

namespace Scripts::Money {

enum class EconomyFlow { Created = 0, Consumed = 1, Lost = 2 };

struct EconomyEntry {
  EconomyFlow flow = EconomyFlow::Created;
  ResourceType type = ResourceType::Crystals;
  int amount = 0;
  // What happened ("drop", "payment", "escape", ...): a literal.
  std::string_view rule;
  // The instance id of the object where it happened (a zone, a window), 0 when none.
  int site = 0;
};

class EconomyLedger : public engine::WorldService {
 public:
  explicit EconomyLedger(engine::World&) {}

  engine::Event<const EconomyEntry&> Noted;

  // Raised on the current world's ledger when there is one; amounts of 0 or less are no flow.
  static void Note(EconomyFlow flow, ResourceType type, int amount, std::string_view rule, int site = 0) {
    if (amount <= 0) return;
    engine::World* world = engine::World::CurrentOrNull();
    if (world == nullptr) return;
    if (EconomyLedger* ledger = world->FindService<EconomyLedger>()) ledger->Noted.Invoke({flow, type, amount, rule, site});
  }
};

}  // namespace Scripts::Money
