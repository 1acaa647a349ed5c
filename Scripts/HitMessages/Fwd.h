#pragma once
// Names of the Scripts/HitMessages types, for headers that need no more than a name.

namespace Scripts::HitMessages {
class HitMessage;
}  // namespace Scripts::HitMessages
