#pragma once
// One step of a fold over a value. Abilities own their lists; code that appends a modifier keeps its
// shared_ptr to change its operand or to remove that same modifier later.
#include <memory>
#include <vector>

namespace Scripts::Abilities::Modifiers {

class Modifier {
 public:
  virtual ~Modifier() = default;
  Modifier(const Modifier&) = delete;
  Modifier& operator=(const Modifier&) = delete;

  virtual float GetModifiedValue(float value) const = 0;
  // Replaces the stored operand.
  virtual void ChangeModifier(float value) = 0;

 protected:
  Modifier() = default;
};

using ModifierList = std::vector<std::shared_ptr<Modifier>>;

// An empty list with room for the few modifiers an ability usually carries.
inline ModifierList NewModifierList() {
  ModifierList list;
  list.reserve(4);
  return list;
}

}  // namespace Scripts::Abilities::Modifiers
