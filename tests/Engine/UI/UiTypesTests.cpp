/*
 * Checks that UI and input components can be built by name from content and that their JSON fields
 * reach them. The registry creates an object behind a base pointer and fills it through the type's
 * own field reader, so the tests cast back to the concrete class to look at the result. A second
 * test covers what happens to the transform when UI components are added to a plain object.
 */
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Input/InputTypes.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Math/MathTestUtil.h"
#include "Engine/Serialization/Json.h"
#include "Engine/UI/UiTestSupport.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/UiTypes.h"

namespace engine {
namespace {

// Gives the tests their own suite name while keeping the fixture's world and canvas.
class UiTypesTest : public UiFixture {};

TEST_F(UiTypesTest, ContentBuildsUiComponentsByNameAndReadsTheirFields) {
  TypeRegistry& registry = world.Service<TypeRegistry>();
  // The lookups below need both registrations to have run first, as the list mixes names from the
  // two.
  RegisterUiTypes(registry);
  RegisterInputTypes(registry);
  for (const char* name : {"Canvas", "CanvasScaler", "CanvasGroup", "GraphicRaycaster", "Image", "RawImage", "TextLabel",
                           "Button", "Toggle", "Slider", "ScrollRect", "RectMask2D", "Mask", "LayoutElement",
                           "HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup", "Joystick"})
    EXPECT_NE(registry.Find(name), nullptr) << name;

  const ContentType* type = registry.Find("Image");
  ASSERT_NE(type, nullptr);
  std::unique_ptr<Object> made = type->create();
  // Enums are read as numbers: 3 becomes Filled here, and 4 becomes MiddleCenter for the layout
  // group below. A renumbered enum would change the meaning of stored content.
  auto doc = JsonDocument::Parse(R"({"_color": [1, 0, 0, 0.5], "_type": 3, "_fillAmount": 0.25, "_raycastTarget": false})");
  ReadContext ctx;
  ASSERT_TRUE(type->readFields(*made, doc.Value().Root(), ctx)) << ctx.Error().ToString();
  auto* image = dynamic_cast<Image*>(made.get());
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(Near(image->color(), Color(1, 0, 0, 0.5f)));
  EXPECT_EQ(image->type(), Image::Type::Filled);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
  EXPECT_FALSE(image->raycastTarget());

  const ContentType* group = registry.Find("VerticalLayoutGroup");
  std::unique_ptr<Object> layout = group->create();
  // Nested objects such as the padding may name only some of their members.
  auto groupDoc = JsonDocument::Parse(R"({"_padding": {"left": 4, "top": 8}, "_spacing": 6, "_childAlignment": 4})");
  ReadContext groupCtx;
  ASSERT_TRUE(group->readFields(*layout, groupDoc.Value().Root(), groupCtx)) << groupCtx.Error().ToString();
  auto* v = dynamic_cast<VerticalLayoutGroup*>(layout.get());
  EXPECT_EQ(v->padding().left, 4);
  EXPECT_EQ(v->padding().top, 8);
  EXPECT_FLOAT_EQ(v->spacing(), 6);
  EXPECT_EQ(v->childAlignment(), TextAnchor::MiddleCenter);
}

TEST_F(UiTypesTest, AUiComponentOnAPlainObjectGetsARectTransform) {
  GameObject* go = GameObject::Create("Loaded", root());
  Button* b = go->AddComponent<Button>();
  // The image arrives after the button, yet targetGraphic() must return it, so the button cannot
  // depend on what the object held when it was added.
  go->AddComponent<Image>();
  ASSERT_NE(b->rectTransform(), nullptr);
  EXPECT_EQ(b->rectTransform()->parent(), root());
  EXPECT_EQ(b->targetGraphic(), go->GetComponent<Image>());
}

}  // namespace
}  // namespace engine
