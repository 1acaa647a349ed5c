/*
 * Turns a label's raw text into visible characters plus two side lists, colour runs and inline
 * sprites, both placed by byte offsets into the output text. The scan goes left to right once, and
 * a tag it cannot resolve is copied through unchanged. Parse picks the sheet and runs the static
 * parser afresh at each call, so nothing parsed is kept in the label.
 */
#include "Engine/UI/TextLabel.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "Engine/UI/Canvas.h"

namespace engine {

int TextSpriteSheet::IndexOf(const std::string& name) const {
  for (size_t i = 0; i < _sprites.size(); ++i)
    if (_sprites[i].name == name) return static_cast<int>(i);
  return -1;
}

TextSpriteSheet* TextSettings::defaultSpriteSheet() { return World::Current().Service<TextSettings>()._default.Get(); }
void TextSettings::SetDefaultSpriteSheet(TextSpriteSheet* sheet) {
  World::Current().Service<TextSettings>()._default = sheet;
}

void TextLabel::Awake() {
  if (GetComponentInParent<Canvas>(true)) Graphic::Awake();
}

void TextLabel::SetAlpha(float alpha) {
  Color c = color();
  c.a = alpha;
  SetColor(c);
}

TextSpriteSheet* TextLabel::spriteAsset() const {
  if (TextSpriteSheet* s = _spriteAsset.Get()) return s;
  // May be null when the world has no default sheet; sprite tags then stay as text.
  return TextSettings::defaultSpriteSheet();
}

RichText TextLabel::Parse() const {
  // With rich text off the brackets are ordinary characters, and both lists stay empty.
  if (!_richText) return RichText{_text, {}, {}};
  return ParseRichText(_text, spriteAsset());
}

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast matters because tolower is undefined for negative values, which bytes of UTF-8 text
  // can be where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Unquote(std::string_view v) {
  // The size test keeps a lone quote mark from counting as both the opening and the closing one.
  const bool quoted = v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front();
  return quoted ? v.substr(1, v.size() - 2) : v;
}

bool NamedColor(const std::string& name, Color& out) {
  struct Named {
    const char* name;
    Color color;
  };
  static const Named kNames[] = {
      {"black", Color(0, 0, 0, 1)},          {"blue", Color(0, 0, 1, 1)},   {"green", Color(0, 1, 0, 1)},
      {"orange", Color(1, 0.5f, 0, 1)},      {"purple", Color(0.627f, 0.125f, 0.941f, 1)},
      {"red", Color(1, 0, 0, 1)},            {"white", Color(1, 1, 1, 1)},  {"yellow", Color(1, 1, 0, 1)},
  };
  for (const Named& n : kNames)
    if (name == n.name) {
      out = n.color;
      return true;
    }
  return false;
}

}  // namespace

RichText TextLabel::ParseRichText(const std::string& text, const TextSpriteSheet* sheet) {
  RichText out;
  std::vector<Color> colors;
  size_t runStart = 0;
  // Ends the stretch since runStart in the innermost colour. It must run before the stack changes,
  // or the text already written would take the new colour. For a plain a, red b, nested blue c and
  // red d, the runs are 1..2 red, 2..3 blue and 3..4 red. Empty stretches leave no run.
  auto closeRun = [&] {
    if (!colors.empty() && out.text.size() > runStart) out.colors.push_back({runStart, out.text.size(), colors.back()});
    runStart = out.text.size();
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      out.text += text[i++];
      continue;
    }
    const size_t close = text.find('>', i + 1);
    // An opening bracket that is never closed makes the rest of the text literal.
    if (close == std::string::npos) {
      out.text.append(text, i, std::string::npos);
      break;
    }
    const std::string_view raw = std::string_view(text).substr(i + 1, close - i - 1);
    // Tags match in any case through this copy, while raw keeps the spelling that sprite names
    // need.
    const std::string tag = Lower(raw);
    bool handled = true;
    if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "u" || tag == "/u" || tag == "s" ||
        tag == "/s" || tag == "/size" || tag.rfind("size=", 0) == 0) {
      // formatting only
    } else if (tag.rfind("color=", 0) == 0) {
      const std::string_view value = Unquote(raw.substr(6));
      Color c;
      if (!ColorUtility::TryParseHtmlString(value, c) && !NamedColor(Lower(value), c)) {
        handled = false;
      } else {
        closeRun();
        colors.push_back(c);
      }
    } else if (tag == "/color") {
      closeRun();
      // A closing tag without an opening one is dropped, and the empty stack is left alone.
      if (!colors.empty()) colors.pop_back();
    } else if (tag.rfind("sprite", 0) == 0) {
      int index = -1;
      std::string name;
      std::string_view rest = raw.substr(6);
      if (!rest.empty() && rest.front() == '=') {
        const std::string_view digits = Unquote(rest.substr(1));
        int n = -1;
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // The whole string must be a number: 12 passes, 12a stops the parse before the end and
        // fails.
        if (ec == std::errc() && ptr == digits.data() + digits.size() && sheet && n >= 0 &&
            n < static_cast<int>(sheet->sprites().size())) {
          index = n;
          name = sheet->sprites()[static_cast<size_t>(n)].name;
        }
      } else {
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        if (Lower(rest.substr(0, 5)) == "name=") {
          name = std::string(Unquote(rest.substr(5)));
          if (sheet) index = sheet->IndexOf(name);
        }
      }
      // A sprite is listed at the current output length, so one that follows ab gets position 2.
      if (index < 0) handled = false;
      else out.sprites.push_back({name, index, out.text.size()});
    } else {
      handled = false;
    }
    if (handled) {
      i = close + 1;
    } else {
      out.text.append(text, i, close - i + 1);
      i = close + 1;
    }
  }
  // A colour left open at the end still gets its run here.
  closeRun();
  return out;
}

}  // namespace engine
