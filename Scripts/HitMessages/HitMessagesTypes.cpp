#include "Scripts/HitMessages/HitMessagesTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Scripts/HitMessages/HitMessage.h"

namespace Scripts::HitMessages {

// One line per type: its class and the name content files give it.
void RegisterTypes(engine::TypeRegistry& registry) {
  registry.Component<HitMessage>("HitMessage");
}

}  // namespace Scripts::HitMessages
