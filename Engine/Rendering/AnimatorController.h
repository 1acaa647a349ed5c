#pragma once
// RuntimeAnimatorController: the content an animator plays, as data. It names the parameters the
// game drives (float, int, bool, trigger, each with a default) and, per layer, the states the game
// may Play or CrossFade to, with their clip length and speed. Layer 0 is the base layer (weight 1
// always); other layers start at their default weight. A layer's default state is the one named in
// defaultState, else its first state.
//
//   {"id": "hero-animator", "type": "RuntimeAnimatorController", "fields": {
//     "_parameters": [{"name": "Movement", "type": 0}, {"name": "Attack", "type": 3}],
//     "_layers": [{"name": "Base Layer", "states": [{"name": "Idle"}, {"name": "Run", "length": 0.8}]}]}}
//
// Parameter types in content are numbers: Float 0, Int 1, Bool 2, Trigger 3.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Content/Asset.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

// "Float", "Int", "Bool", "Trigger".
const char* AnimatorParameterTypeName(AnimatorControllerParameterType type);

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("type", type);
    v("defaultFloat", defaultFloat);
    v("defaultInt", defaultInt);
    v("defaultBool", defaultBool);
  }
};

struct AnimatorStateDefinition {
  std::string name;
  float length = 1;  // seconds of the state's clip at speed 1
  float speed = 1;
  bool loop = true;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("length", length);
    v("speed", speed);
    v("loop", loop);
  }
};

struct AnimatorLayerDefinition {
  std::string name;
  float defaultWeight = 1;
  bool ikPass = false;  // OnAnimatorIK runs for this layer
  std::string defaultState;
  std::vector<AnimatorStateDefinition> states;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("defaultWeight", defaultWeight);
    v("ikPass", ikPass);
    v("defaultState", defaultState);
    v("states", states);
  }
};

class RuntimeAnimatorController : public Asset {
 public:
  const std::vector<AnimatorControllerParameter>& parameters() const { return _parameters; }
  const std::vector<AnimatorLayerDefinition>& layers() const { return _layers; }

  // For controllers built in code.
  void AddParameter(AnimatorControllerParameter parameter) { _parameters.push_back(std::move(parameter)); }
  void AddLayer(AnimatorLayerDefinition layer) { _layers.push_back(std::move(layer)); }

  // Empty when fine: duplicate parameter names, a layer without states, a default state that the
  // layer does not have, a length that is not positive.
  std::string Validate() const;

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_parameters", _parameters);
    v("_layers", _layers);
  }

 private:
  std::vector<AnimatorControllerParameter> _parameters;
  std::vector<AnimatorLayerDefinition> _layers;
};

}  // namespace engine
