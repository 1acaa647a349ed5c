#pragma once
// A mine's stored level and stock, as {"Level":2,"Received":7}.
#include "Scripts/Progression/ISaveData.h"

namespace Scripts::Buildings::Mines {

struct MineSaveData : Progression::ISaveData {
  MineSaveData() = default;
  int Level = 1;
  int Received = 0;

  template <class V>
  void Fields(V& v) {
    v("Level", Level);
    v("Received", Received);
  }
};

}  // namespace Scripts::Buildings::Mines
