#pragma once
// Forward declarations of the content types, so that headers stay light.
namespace engine {
class Asset;
class AssetDatabase;
class TypeRegistry;
class ContentError;
class ContentReadContext;
class CloneMap;
}  // namespace engine
