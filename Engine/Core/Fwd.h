#pragma once
// Forward declarations of the core types, so that headers stay light.
namespace engine {
class Object;
class GameObject;
class Component;
class Behaviour;
class Transform;
class Scene;
class SceneManager;
class World;
class PlayerLoop;
class CancellationToken;
class CancellationTokenSource;
template <class T> class Ref;
template <class... Args> class Event;
class Connection;
class ScopedConnection;
class Collider;
struct Collision;
}  // namespace engine
