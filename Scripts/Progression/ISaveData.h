#pragma once
// Marks a record stored as JSON under a save key + "_Save_Data". Records are plain values: they are
// copied and never deleted through this base.
#include <concepts>

#include "Engine/Serialization/Fields.h"

namespace Scripts::Progression {

class ISaveData {
 protected:
  ISaveData() = default;
  ~ISaveData() = default;
  ISaveData(const ISaveData&) = default;
  ISaveData& operator=(const ISaveData&) = default;
  ISaveData(ISaveData&&) = default;
  ISaveData& operator=(ISaveData&&) = default;
};

template <class T>
concept SaveRecord = std::derived_from<T, ISaveData> && engine::HasFields<T> && std::default_initializable<T>;

}  // namespace Scripts::Progression
