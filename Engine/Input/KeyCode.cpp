/*
 * Expands the shared key list into a table of name and code pairs, which both lookups scan from
 * the front and the field codec relies on.
 */
#include "Engine/Input/KeyCode.h"

#include <array>
#include <string>
#include <utility>

namespace engine {
namespace {
struct NamedKey {
  std::string_view name;
  KeyCode key;
};
// The # operator turns each identifier into its text, so the spelling in the list is exactly the
// spelling content must use.
constexpr NamedKey kKeys[] = {
#define ENGINE_KEYCODE_ENTRY(name, value) {#name, KeyCode::name},
    ENGINE_KEYCODES(ENGINE_KEYCODE_ENTRY)
#undef ENGINE_KEYCODE_ENTRY
};
}  // namespace

std::string_view KeyCodeName(KeyCode key) {
  for (const NamedKey& k : kKeys)
    if (k.key == key) return k.name;
  return {};
}

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
  for (const NamedKey& k : kKeys)
    if (k.name == name) return k.key;
  return std::nullopt;
}

void FieldCodec<KeyCode>::Write(JsonWriter& w, KeyCode value) {
  std::string_view name = KeyCodeName(value);
  if (name.empty()) w.Int(static_cast<int64_t>(value));
  else w.String(name);
}

bool FieldCodec<KeyCode>::Read(const JsonValue& json, KeyCode& out, ReadContext& ctx) {
  std::optional<std::string_view> text = json.AsString();
  if (!text) return ctx.FailExpected("key name", json);
  std::optional<KeyCode> key = ParseKeyCode(*text);
  if (!key) return ctx.Fail("unknown key '" + std::string(*text) + "'");
  // Assigned only once both checks have passed, so a failed read leaves the caller's value alone.
  out = *key;
  return true;
}

}  // namespace engine
