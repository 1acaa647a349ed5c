#pragma once
// Key codes. The numbers follow the common engine convention (letters are their lower-case ASCII
// codes, arrows from 273, mouse buttons from 323), so content written against it keeps meaning.
// As a declared field a KeyCode is written and read by name ("T", "LeftArrow", "Alpha1"); an unknown
// name fails with the field's path.
#include <optional>
#include <string_view>

#include "Engine/Serialization/Fields.h"

namespace engine {

#define ENGINE_KEYCODES(KEY)                                                                                        \
  KEY(None, 0) KEY(Backspace, 8) KEY(Tab, 9) KEY(Clear, 12) KEY(Return, 13) KEY(Pause, 19) KEY(Escape, 27)          \
  KEY(Space, 32) KEY(Quote, 39) KEY(Comma, 44) KEY(Minus, 45) KEY(Period, 46) KEY(Slash, 47) KEY(Alpha0, 48)        \
  KEY(Alpha1, 49) KEY(Alpha2, 50) KEY(Alpha3, 51) KEY(Alpha4, 52) KEY(Alpha5, 53) KEY(Alpha6, 54)                   \
  KEY(Alpha7, 55) KEY(Alpha8, 56) KEY(Alpha9, 57) KEY(Semicolon, 59) KEY(Equals, 61) KEY(LeftBracket, 91)           \
  KEY(Backslash, 92) KEY(RightBracket, 93) KEY(BackQuote, 96) KEY(A, 97) KEY(B, 98) KEY(C, 99) KEY(D, 100)          \
  KEY(E, 101) KEY(F, 102) KEY(G, 103) KEY(H, 104) KEY(I, 105) KEY(J, 106) KEY(K, 107) KEY(L, 108) KEY(M, 109)       \
  KEY(N, 110) KEY(O, 111) KEY(P, 112) KEY(Q, 113) KEY(R, 114) KEY(S, 115) KEY(T, 116) KEY(U, 117) KEY(V, 118)       \
  KEY(W, 119) KEY(X, 120) KEY(Y, 121) KEY(Z, 122) KEY(Delete, 127) KEY(Keypad0, 256) KEY(Keypad1, 257)              \
  KEY(Keypad2, 258) KEY(Keypad3, 259) KEY(Keypad4, 260) KEY(Keypad5, 261) KEY(Keypad6, 262) KEY(Keypad7, 263)       \
  KEY(Keypad8, 264) KEY(Keypad9, 265) KEY(KeypadEnter, 271) KEY(UpArrow, 273) KEY(DownArrow, 274)                   \
  KEY(RightArrow, 275) KEY(LeftArrow, 276) KEY(Insert, 277) KEY(Home, 278) KEY(End, 279) KEY(PageUp, 280)           \
  KEY(PageDown, 281) KEY(F1, 282) KEY(F2, 283) KEY(F3, 284) KEY(F4, 285) KEY(F5, 286) KEY(F6, 287) KEY(F7, 288)     \
  KEY(F8, 289) KEY(F9, 290) KEY(F10, 291) KEY(F11, 292) KEY(F12, 293) KEY(RightShift, 303) KEY(LeftShift, 304)      \
  KEY(RightControl, 305) KEY(LeftControl, 306) KEY(RightAlt, 307) KEY(LeftAlt, 308) KEY(Mouse0, 323)                \
  KEY(Mouse1, 324) KEY(Mouse2, 325) KEY(Mouse3, 326) KEY(Mouse4, 327) KEY(Mouse5, 328) KEY(Mouse6, 329)

enum class KeyCode : int {
#define ENGINE_KEYCODE_ENUM(name, value) name = value,
  ENGINE_KEYCODES(ENGINE_KEYCODE_ENUM)
#undef ENGINE_KEYCODE_ENUM
};

// "LeftArrow"; an undeclared number gives "".
std::string_view KeyCodeName(KeyCode key);
// Exact, case-sensitive names; nullopt for anything else.
std::optional<KeyCode> ParseKeyCode(std::string_view name);

template <>
struct FieldCodec<KeyCode> {
  static void Write(JsonWriter& w, KeyCode value);
  static bool Read(const JsonValue& json, KeyCode& out, ReadContext& ctx);
};

}  // namespace engine
