/*
 * Checks how TextLabel turns raw text into plain text plus sprite and colour runs. The fixture
 * registers a two-sprite sheet with the world's asset database and gives it to a label under the
 * canvas. Tests set the raw text and then parse it, so the sheet and the rich text switch in force
 * at parse time decide the result. The last tests cover alpha and a label outside a canvas.
 */
#include "Engine/Content/AssetDatabase.h"
#include "Engine/Math/MathTestUtil.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UiTestSupport.h"

namespace engine {
namespace {

class TextLabelTest : public UiFixture {
 protected:
  TextLabelTest() {
    // The database takes over the sheet, and the fixture keeps only a plain pointer to it. The
    // order of the Add calls gives the indices: coin is 0 and gem is 1.
    auto owned = std::make_unique<TextSpriteSheet>();
    owned->Add("coin");
    owned->Add("gem");
    sheet = world.Service<AssetDatabase>().Add("icons", std::move(owned)).Get();
    label = MakeRect("Label", root(), {0, 0}, {300, 50})->gameObject()->AddComponent<TextLabel>();
    label->SetSpriteAsset(sheet);
  }
  TextSpriteSheet* sheet = nullptr;
  TextLabel* label = nullptr;
};

TEST_F(TextLabelTest, SpriteTagsResolveAgainstTheSheetAndUnknownOnesStayAsText) {
  struct Case {
    const char* raw;
    const char* parsed;
    std::vector<std::pair<std::string, size_t>> sprites;  // name, position
  };
  // Positions count characters of the parsed text, not of the raw one: in "5\n7" the gem sits at 1
  // and the coin at 3, after the last character. A number selects by index, so 1 is the gem, while
  // 9 is outside the sheet and its tag stays as text.
  const Case cases[] = {
      {"120<sprite name=coin>", "120", {{"coin", 3}}},
      {"5<sprite name=\"gem\">\n7<sprite name=coin>", "5\n7", {{"gem", 1}, {"coin", 3}}},
      {"<sprite=1> x2", " x2", {{"gem", 0}}},
      {"<sprite name=ruby> left", "<sprite name=ruby> left", {}},
      {"<sprite=9>", "<sprite=9>", {}},
      {"FREE", "FREE", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    label->SetText(c.raw);
    EXPECT_EQ(label->text(), c.raw);  // the raw text is kept as set
    const RichText parsed = label->Parse();
    EXPECT_EQ(parsed.text, c.parsed);
    ASSERT_EQ(parsed.sprites.size(), c.sprites.size());
    for (size_t i = 0; i < c.sprites.size(); ++i) {
      EXPECT_EQ(parsed.sprites[i].name, c.sprites[i].first);
      EXPECT_EQ(parsed.sprites[i].position, c.sprites[i].second);
      EXPECT_EQ(parsed.sprites[i].index, sheet->IndexOf(c.sprites[i].first));
    }
  }
}

TEST_F(TextLabelTest, WithoutAnOwnSheetTheDefaultOneIsUsed) {
  label->SetSpriteAsset(nullptr);
  label->SetText("<sprite name=coin>");
  EXPECT_EQ(label->GetParsedText(), "<sprite name=coin>");
  // The text is not set again, yet the next parse finds the sprite, so the default sheet is looked
  // up on each parse.
  TextSettings::SetDefaultSpriteSheet(sheet);
  EXPECT_EQ(label->GetParsedText(), "");
  label->SetRichText(false);
  EXPECT_EQ(label->GetParsedText(), "<sprite name=coin>");
}

TEST_F(TextLabelTest, ColourTagsMarkRunsAndFormattingTagsDrop) {
  label->SetText("<b>Buy</b> <color=#FF0000>10<color=\"white\">!</color></color> <foo>");
  const RichText parsed = label->Parse();
  EXPECT_EQ(parsed.text, "Buy 10! <foo>");
  ASSERT_EQ(parsed.colors.size(), 2u);
  // Runs are half open: "Buy " fills 0 to 3, "10" is 4 up to 6 and "!" is 6 up to 7. The inner
  // colour ends the outer run instead of overlapping it.
  EXPECT_EQ(parsed.colors[0].begin, 4u);
  EXPECT_EQ(parsed.colors[0].end, 6u);
  EXPECT_TRUE(Near(parsed.colors[0].color, Color::red));
  EXPECT_EQ(parsed.colors[1].begin, 6u);
  EXPECT_EQ(parsed.colors[1].end, 7u);
  EXPECT_TRUE(Near(parsed.colors[1].color, Color::white));
  // A colour that cannot be read leaves its tag in the text, as an unknown tag such as <foo> does.
  EXPECT_EQ(TextLabel::ParseRichText("<color=nope>x", nullptr).text, "<color=nope>x");
}

TEST_F(TextLabelTest, AlphaIsTheColoursAlpha) {
  label->SetColor(Color(1, 0, 0, 1));
  label->SetAlpha(0.25f);
  EXPECT_TRUE(Near(label->color(), Color(1, 0, 0, 0.25f)));
  EXPECT_FLOAT_EQ(label->alpha(), 0.25f);
}

TEST_F(TextLabelTest, AWorldSpaceLabelKeepsAPlainTransform) {
  GameObject* go = GameObject::Create("Floating");
  // There is no canvas above this object, and adding the label must not swap its transform for a
  // RectTransform.
  TextLabel* world3d = go->AddComponent<TextLabel>();
  EXPECT_EQ(dynamic_cast<RectTransform*>(go->transform()), nullptr);
  EXPECT_EQ(world3d->canvas(), nullptr);
  EXPECT_NE(dynamic_cast<RectTransform*>(label->transform()), nullptr);
}

}  // namespace
}  // namespace engine
