#pragma once
// Forward declarations of the serialization types.
namespace engine {
template <class T> class Result;
struct Failure;
class JsonValue;
class JsonDocument;
class JsonWriter;
class WriteContext;
class ReadContext;
struct FieldError;
template <class T, class Enable> struct FieldCodec;
}  // namespace engine
