#pragma once
// One stage of a source (a child model): the items dropped when a hit reaches it.
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Idler/IdlerItem.h"

namespace Scripts::Sources {

class SourceDropData {
 public:
  Idler::IdlerItem* IdlerItemTemplate() const { return _idlerItemTemplate.Get(); }
  int Count() const { return _count; }

  template <class V>
  void Fields(V& v) {
    v("_idlerItemTemplate", _idlerItemTemplate);
    v("_count", _count);
  }

 private:
  engine::Ref<Idler::IdlerItem> _idlerItemTemplate;
  int _count = 1;
};

class SourceView : public engine::Behaviour {
 public:
  const std::vector<SourceDropData>& DropDatas() const { return _dropDatas; }

  template <class V>
  void Fields(V& v) {
    v("_dropDatas", _dropDatas);
  }

 private:
  std::vector<SourceDropData> _dropDatas;
};

}  // namespace Scripts::Sources
