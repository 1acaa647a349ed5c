#pragma once
// TextLabel: a text with a font size and a colour (alpha is the colour's). On a canvas it is a UI
// graphic; on an object without one it is a world-space label. text() is the raw text as set; Parse()
// reads its rich-text tags (when richText is on):
//
//   <color=#RRGGBB> / <color=#RRGGBBAA> / <color=red> (or "red") ... </color>   a coloured run
//   <b> <i> <u> <s> <size=..> and their closings                               formatting, dropped
//   <sprite name=X> / <sprite name="X"> / <sprite=N>                           an inline sprite of the
//       label's sprite sheet (else the default one, TextSettings); a name or index the sheet lacks
//       keeps the tag as text
//
// Any other tag stays as text. The parsed text holds the visible characters; a sprite takes no
// character and is listed with its byte position in that text.
#include <string>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace engine {

// A sheet of named sprites that labels show inline.
class TextSpriteSheet : public Asset {
 public:
  struct Entry {
    std::string name;
    Ref<Sprite> sprite;
    template <class V>
    void Fields(V& v) {
      v("name", name);
      v("sprite", sprite);
    }
  };

  const std::vector<Entry>& sprites() const { return _sprites; }
  void Add(std::string name, Sprite* sprite = nullptr) { _sprites.push_back({std::move(name), Ref<Sprite>(sprite)}); }
  // The first entry of that name; -1 when none.
  int IndexOf(const std::string& name) const;

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_sprites", _sprites);
  }

 private:
  std::vector<Entry> _sprites;
};

// Per-world text settings: the sprite sheet of labels that name none.
class TextSettings : public WorldService {
 public:
  explicit TextSettings(World&) {}
  static TextSpriteSheet* defaultSpriteSheet();
  static void SetDefaultSpriteSheet(TextSpriteSheet* sheet);

 private:
  Ref<TextSpriteSheet> _default;
};

struct RichText {
  struct SpriteTag {
    std::string name;
    int index = -1;       // in the sheet
    size_t position = 0;  // byte offset in text
  };
  struct ColorRun {
    size_t begin = 0;
    size_t end = 0;  // exclusive
    Color color;
  };
  std::string text;
  std::vector<SpriteTag> sprites;
  std::vector<ColorRun> colors;
};

class TextLabel : public Graphic {
 public:
  const std::string& text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  float fontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  float alpha() const { return color().a; }
  void SetAlpha(float alpha);
  bool richText() const { return _richText; }
  void SetRichText(bool value) { _richText = value; }
  // Its own sheet, else the default one.
  TextSpriteSheet* spriteAsset() const;
  void SetSpriteAsset(TextSpriteSheet* sheet) { _spriteAsset = sheet; }
  // A hint to the text renderer that the label's scale stays put.
  bool isTextObjectScaleStatic() const { return _isTextObjectScaleStatic; }
  void SetIsTextObjectScaleStatic(bool value) { _isTextObjectScaleStatic = value; }

  RichText Parse() const;
  std::string GetParsedText() const { return Parse().text; }

  // Parses text against a sheet (null: no sprite resolves).
  static RichText ParseRichText(const std::string& text, const TextSpriteSheet* sheet);

  template <class V>
  void Fields(V& v) {
    Graphic::Fields(v);
    v("_text", _text);
    v("_fontSize", _fontSize);
    v("_richText", _richText);
    v("_spriteAsset", _spriteAsset);
    v("_isTextObjectScaleStatic", _isTextObjectScaleStatic);
  }

  // Outside a canvas (a world-space label) it keeps a plain Transform.
  void Awake() override;

 private:
  std::string _text;
  float _fontSize = 36;
  bool _richText = true;
  Ref<TextSpriteSheet> _spriteAsset;
  bool _isTextObjectScaleStatic = false;
};

}  // namespace engine
