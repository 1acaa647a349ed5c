/*
 * Names parameter types as text and checks a controller's data, stopping at the first problem and
 * returning it as a message.
 */
#include "Engine/Rendering/AnimatorController.h"

#include <unordered_set>

namespace engine {

const char* AnimatorParameterTypeName(AnimatorControllerParameterType type) {
  switch (type) {
    case AnimatorControllerParameterType::Float: return "Float";
    case AnimatorControllerParameterType::Int: return "Int";
    case AnimatorControllerParameterType::Bool: return "Bool";
    case AnimatorControllerParameterType::Trigger: return "Trigger";
  }
  return "Unknown";
}

std::string RuntimeAnimatorController::Validate() const {
  std::unordered_set<std::string> names;
  for (const auto& p : _parameters) {
    // insert reports false when the name is already in the set, so the second declaration is the
    // one that fails.
    if (!names.insert(p.name).second) return "parameter '" + p.name + "' is declared twice";
    if (static_cast<int>(p.type) < 0 || static_cast<int>(p.type) > 3)
      return "parameter '" + p.name + "' has unknown type " + std::to_string(static_cast<int>(p.type));
  }
  for (const auto& layer : _layers) {
    if (layer.states.empty()) return "layer '" + layer.name + "' has no states";
    // An empty defaultState means the first state, so there is no name to look for.
    bool found = layer.defaultState.empty();
    for (const auto& state : layer.states) {
      // The negated test also rejects NaN, which a plain "length <= 0" would let through.
      if (!(state.length > 0)) return "state '" + state.name + "' of layer '" + layer.name + "' has a length below or at 0";
      if (state.name == layer.defaultState) found = true;
    }
    if (!found) return "layer '" + layer.name + "' has no state '" + layer.defaultState + "' for its default";
  }
  return {};
}

}  // namespace engine
