#pragma once
// Asset: a settings or content record that lives outside any scene (a GameSettings, a LevelConfig).
//
// An asset has a stable id (a guid-like string from its file; stored values are keyed by it, so it
// never changes) and a name (from its file, else the file name; used in texts). Its declared fields
// start at the constructor defaults and the file's values replace them:
//
//   class GameSettings : public engine::Asset {
//    public:
//     template <class V> void Fields(V& v) { Asset::Fields(v); v("_targetFrameRate", _targetFrameRate); }
//    private:
//     int _targetFrameRate = 300;
//   };
//
// Lifecycle: after its fields are read, OnLoad (reset any run-time state, which is never saved) and
// then OnEnable; OnDisable when its database goes (with the world, after every scene object).
// Assets belong to their AssetDatabase: Object::Destroy on an asset is refused with an error.
#include <string>

#include "Engine/Core/Object.h"

namespace engine {

class Asset : public Object {
 public:
  Asset() = default;
  ~Asset() override;

  const std::string& id() const { return _id; }

  virtual void OnLoad() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}

  template <class V>
  void Fields(V&) {}

 protected:
  void DestroyNow() override;

 private:
  friend class AssetDatabase;
  std::string _id;
};

}  // namespace engine
