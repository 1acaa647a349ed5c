#pragma once
// TemplatePool<T>: recycles instances of one template (a component's object tree, or a GameObject)
// instead of making and destroying them. One pool per template, made on first request and kept for
// the life of the world.
//
//   Coin* coin = TemplatePool<Coin>::Instance(_coinTemplate.Get()).Spawn();
//   ...
//   TemplatePool<Coin>::Instance(_coinTemplate.Get()).Remove(coin);
//
// Spawn reuses the instance returned last (activating its object), or makes a new one under the
// pool's holder object when none is waiting (as active as the template). The caller places and
// parents the instance; a reused one is not moved back under the holder. Remove deactivates the
// instance and keeps it for reuse; it does not check where the instance came from. An instance
// returned while it already waits in the pool is ignored with a warning, so that two callers never
// get the same one.
//
// The holder, "TemplatePool<template name>", is made in the active scene when first needed and dies
// with it; the first Spawn or Remove after that makes a new holder and forgets the old instances.
// Instances destroyed while waiting in the pool are skipped.
#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Core/World.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Pooling {

template <class T>
class TemplatePool;

// The world's pools, one table per T.
class TemplatePools : public engine::WorldService {
  struct TableBase {
    virtual ~TableBase() = default;
  };

 public:
  template <class T>
  struct Table : TableBase {
    std::unordered_map<engine::Ref<T>, std::unique_ptr<TemplatePool<T>>> pools;
  };

  explicit TemplatePools(engine::World&) {}

  template <class T>
  Table<T>& Of() {
    auto it = _tables.find(std::type_index(typeid(T)));
    if (it == _tables.end()) it = _tables.emplace(std::type_index(typeid(T)), std::make_unique<Table<T>>()).first;
    return static_cast<Table<T>&>(*it->second);
  }

 private:
  std::unordered_map<std::type_index, std::unique_ptr<TableBase>> _tables;
};

template <class T>
class TemplatePool {
  static_assert(std::is_base_of_v<engine::Component, T> || std::is_same_v<T, engine::GameObject>,
                "a pool holds components or objects");

 public:
  // The pool of prototype. Throws EngineError for a null template.
  static TemplatePool& Instance(T* prototype) {
    if (!prototype) throw engine::EngineError("TemplatePool<" + engine::TypeName<T>() + ">: the template is null");
    auto& pools = engine::World::Current().Service<TemplatePools>().Of<T>().pools;
    engine::Ref<T> key(prototype);
    auto it = pools.find(key);
    if (it == pools.end()) it = pools.emplace(key, std::unique_ptr<TemplatePool>(new TemplatePool(prototype))).first;
    return *it->second;
  }

  // Null (with an error logged) when the template has been destroyed.
  T* Spawn() {
    T* prototype = _prototype.Get();
    if (!prototype) {
      engine::Debug::LogError("TemplatePool<" + engine::TypeName<T>() + ">: the template was destroyed; nothing to spawn");
      return nullptr;
    }
    EnsureHolder();
    while (!_pool.empty()) {
      engine::Ref<T> reused = _pool.back();
      _pool.pop_back();
      if (T* instance = reused.Get()) {
        ObjectOf(instance)->SetActive(true);
        return instance;
      }
    }
    return engine::Instantiate(prototype, _holder->transform());
  }

  void Remove(T* instance) {
    if (!instance) {
      engine::Debug::LogError("TemplatePool<" + engine::TypeName<T>() + ">: cannot take back a null instance");
      return;
    }
    EnsureHolder();
    const engine::Ref<T> handle(instance);
    if (std::find(_pool.begin(), _pool.end(), handle) != _pool.end()) {
      engine::Debug::LogWarning("TemplatePool<" + engine::TypeName<T>() + ">: '" + ObjectOf(instance)->name() +
                                "' is already back in the pool; the second return is ignored");
      return;
    }
    ObjectOf(instance)->SetActive(false);
    _pool.push_back(handle);
  }

  engine::GameObject* holder() const { return _holder.Get(); }
  // Instances waiting for reuse (destroyed ones included until a Spawn skips them).
  int pooledCount() const { return static_cast<int>(_pool.size()); }

 private:
  explicit TemplatePool(T* prototype) : _prototype(prototype), _name(ObjectOf(prototype)->name()) {}

  static engine::GameObject* ObjectOf(T* item) {
    if constexpr (std::is_same_v<T, engine::GameObject>) return item;
    else return item->gameObject();
  }

  void EnsureHolder() {
    if (_holder) return;
    if (T* prototype = _prototype.Get()) _name = ObjectOf(prototype)->name();
    _holder = engine::GameObject::Create("TemplatePool<" + _name + ">");
    // What was kept belonged to the scene that took the old holder with it.
    _pool.clear();
  }

  engine::Ref<T> _prototype;
  std::string _name;
  std::vector<engine::Ref<T>> _pool;
  engine::Ref<engine::GameObject> _holder;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::Pooling
