/*
 * Checks bindings that write model values into sprites, images, meshes, materials and text labels.
 * A test makes assets with Asset(), puts a renderer on a new object with On(), binds to that
 * object and runs a frame before it changes the model. Bindings that write the same property get
 * separate objects, so that the last writer does not hide the other. Where a material is tinted or
 * filled, the tests also check that the shared asset stays as it was, since other renderers may
 * use it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "ViewModelFixture.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Image/VMImage.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Label/VMLabel.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Mesh/VMMesh.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Sprite/VMSprite.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/RadialFill/VMSpriteFill.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Ref;

class RendererTest : public vmtest::ViewModelTest {
 protected:
  // The database owns the new asset, and the returned pointer is a borrowed one that tests must
  // not delete.
  template <class A>
  A* Asset(const std::string& id) {
    return world.Service<engine::AssetDatabase>().Add(id, std::make_unique<A>()).Get();
  }
  // Returns the component and not its object, so callers pass gameObject() on to Bind. A binding
  // finds its renderer on the object it is bound to.
  template <class C>
  C* On(const std::string& name = "view") {
    return View(name)->AddComponent<C>();
  }
};

struct FillCase {
  bool invert;
  float value;
  float arc;
};

class SpriteFillTest : public RendererTest, public ::testing::WithParamInterface<FillCase> {};

// The fill must go into a copy of the material that belongs to this renderer. The checks prove it
// from both sides: the renderer no longer holds the shared material, and the shared one never
// gained the property.
TEST_P(SpriteFillTest, WritesTheArcIntoTheRenderersOwnMaterial) {
  Material* shared = Asset<Material>("ring");
  auto* renderer = On<engine::SpriteRenderer>();
  auto* other = On<engine::SpriteRenderer>("other");
  Material* slots[] = {shared};
  renderer->SetSharedMaterials(slots);
  other->SetSharedMaterials(slots);
  auto* binding = Bind<Utils::RadialFill::VMSpriteFill>("Float", renderer->gameObject());
  binding->invert = GetParam().invert;
  Frame();
  model->number.SetValue(GetParam().value);
  EXPECT_FLOAT_EQ(renderer->sharedMaterial()->GetFloat("_Arc1"), GetParam().arc);
  EXPECT_NE(renderer->sharedMaterial(), shared);
  EXPECT_FALSE(shared->HasProperty("_Arc1"));
}

// The value is held to 0..1 and spread over 360 degrees, so 0.25 gives 90 and 1.5 gives 360.
// Invert takes the rest of the circle: 360 - 90 = 270, and 0 for a full value.
INSTANTIATE_TEST_SUITE_P(Values, SpriteFillTest,
                         ::testing::Values(FillCase{false, 0.25f, 90}, FillCase{true, 0.25f, 270},
                                           FillCase{false, 1.5f, 360}, FillCase{true, 1.5f, 0},
                                           FillCase{false, -1, 0}));

TEST_F(RendererTest, SpriteRendererBindingsWriteColourAndSprite) {
  auto* renderer = On<engine::SpriteRenderer>();
  GameObject* go = renderer->gameObject();
  engine::Sprite* on = Asset<engine::Sprite>("on");
  engine::Sprite* off = Asset<engine::Sprite>("off");
  engine::Sprite* content = Asset<engine::Sprite>("content");

  Bind<Sprite::VMSpriteColor>("Color", go);
  Frame();
  model->color.SetValue(Color(0, 1, 0, 1));
  EXPECT_EQ(renderer->color(), Color(0, 1, 0, 1));

  // The toggle and the gradient get renderers of their own, because the content binding also
  // writes a sprite and the colour binding also writes a colour.
  auto* toggle = Bind<Sprite::VMSpriteRendererToggle>("Flag", On<engine::SpriteRenderer>("toggle")->gameObject());
  toggle->onTrue = on;
  toggle->onFalse = off;
  Bind<Sprite::VMSpriteRendererContent>("Sprite", go);
  auto* graded = Bind<Sprite::VMSpriteRendererColorGradient>("Float", On<engine::SpriteRenderer>("graded")->gameObject());
  graded->gradient.SetKeys({{Color(0, 0, 0, 1), 0}, {Color(1, 0, 0, 1), 1}}, {});
  Frame();
  auto* toggled = toggle->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(toggled->sprite(), off);
  model->flag.SetValue(true);
  EXPECT_EQ(toggled->sprite(), on);
  model->sprite.SetValue(Ref<engine::Sprite>(content));
  EXPECT_EQ(renderer->sprite(), content);
  model->number.SetValue(0.5f);
  EXPECT_EQ(graded->GetComponent<engine::SpriteRenderer>()->color(), graded->gradient.Evaluate(0.5f));
}

TEST_F(RendererTest, ImageBindingsWriteColourSpriteAndFill) {
  auto* image = On<engine::Image>();
  GameObject* go = image->gameObject();
  engine::Sprite* on = Asset<engine::Sprite>("on");
  engine::Sprite* off = Asset<engine::Sprite>("off");
  engine::Sprite* content = Asset<engine::Sprite>("content");
  Bind<Image::VMImageColor>("Color", go);
  Bind<Image::VMImageFill>("Float", go);
  Bind<Image::VMImageContent>("Sprite", go);
  auto* toggleImage = On<engine::Image>("toggle");
  auto* toggle = Bind<Image::VMImageToggle>("Flag", toggleImage->gameObject());
  toggle->onTrue = on;
  toggle->onFalse = off;
  auto* gradedImage = On<engine::Image>("graded");
  auto* graded = Bind<Image::VMImageColorGradient>("Float", gradedImage->gameObject());
  graded->gradient.SetKeys({{Color(0, 0, 1, 1), 0}, {Color(1, 1, 0, 1), 1}}, {});
  Frame();
  EXPECT_EQ(toggleImage->sprite(), off);

  model->color.SetValue(Color(0.2f, 0.4f, 0.6f, 1));
  // One number drives two bindings here: the fill of the first image and the gradient of the
  // third.
  model->number.SetValue(0.4f);
  model->sprite.SetValue(Ref<engine::Sprite>(content));
  model->flag.SetValue(true);
  EXPECT_EQ(image->color(), Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.4f);
  EXPECT_EQ(image->sprite(), content);
  EXPECT_EQ(toggleImage->sprite(), on);
  EXPECT_EQ(gradedImage->color(), graded->gradient.Evaluate(0.4f));
}

// The value is held to 0..1 and then mapped from minValue to maxValue. At 0.3 the default range
// gives 30, and 20..60 gives 20 + 0.3 * 40 = 32. At 2 both weights stop at their maximum, 100 and
// 60.
TEST_F(RendererTest, BlendShapeMapsTheValueOntoItsRange) {
  engine::Mesh* face = Asset<engine::Mesh>("face");
  // The mesh needs two named shapes before weights at index 0 and 1 mean anything, so the test
  // stops here if the field cannot be set.
  ASSERT_TRUE(engine::SetField(*face, "_blendShapes", R"(["Smile", "Blink"])"));
  auto* renderer = On<engine::SkinnedMeshRenderer>();
  renderer->SetSharedMesh(face);
  auto* smile = Bind<Mesh::VMBlendShape>("Float", renderer->gameObject());
  auto* blink = Bind<Mesh::VMBlendShape>("Float", renderer->gameObject());
  blink->index = 1;
  blink->minValue = 20;
  blink->maxValue = 60;
  Frame();
  model->number.SetValue(0.3f);
  EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(0), 30);
  EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(1), 32);
  (void)smile;
  model->number.SetValue(2);
  EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(0), 100);
  EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(1), 60);
}

// Mesh and colour bindings can share an object because they write different things. Colour and
// material bindings are kept apart: tinting puts a copy into the slot, so a comparison with the
// gold asset would fail there.
TEST_F(RendererTest, MeshBindingsSwapMeshesAndMaterialsAndTintOwnCopies) {
  engine::Mesh* rock = Asset<engine::Mesh>("rock");
  Material* stone = Asset<Material>("stone");
  Material* gold = Asset<Material>("gold");
  Material* glow = Asset<Material>("glow");

  GameObject* meshView = View("mesh");
  auto* filter = meshView->AddComponent<engine::MeshFilter>();
  auto* meshRenderer = meshView->AddComponent<engine::MeshRenderer>();
  // With two slots, matIndex 1 can be told from the default index 0, which the skinned colour
  // binding uses below.
  Material* two[] = {stone, glow};
  meshRenderer->SetSharedMaterials(two);
  Bind<Mesh::VMMesh>("Mesh", meshView);
  Bind<Mesh::VMMeshColor>("Color", meshView)->matIndex = 1;

  auto* skinned = On<engine::SkinnedMeshRenderer>("skinned");
  Material* one[] = {stone};
  skinned->SetSharedMaterials(one);
  Bind<Mesh::VMSkinnedMesh>("Mesh", skinned->gameObject());
  Bind<Mesh::VMSkinnedMeshColor>("Color", skinned->gameObject());

  auto* swapped = On<engine::MeshRenderer>("swapped");
  Bind<Mesh::VMMeshMaterial>("Material", swapped->gameObject());
  auto* skinnedSwapped = On<engine::SkinnedMeshRenderer>("skinnedSwapped");
  Bind<Mesh::VMSkinnedMeshMaterial>("Material", skinnedSwapped->gameObject());
  auto* toggled = On<engine::SkinnedMeshRenderer>("toggled");
  auto* toggle = Bind<Mesh::VMSkinnedMeshMaterialToggle>("Flag", toggled->gameObject());
  toggle->onTrue = gold;
  toggle->onFalse = stone;
  Frame();
  EXPECT_EQ(toggled->sharedMaterial(), stone);

  model->mesh.SetValue(Ref<engine::Mesh>(rock));
  model->material.SetValue(Ref<Material>(gold));
  model->color.SetValue(Color(1, 0, 0, 1));
  model->flag.SetValue(true);
  EXPECT_EQ(filter->sharedMesh(), rock);
  EXPECT_EQ(skinned->sharedMesh(), rock);
  EXPECT_EQ(swapped->sharedMaterial(), gold);
  EXPECT_EQ(skinnedSwapped->sharedMaterial(), gold);
  EXPECT_EQ(toggled->sharedMaterial(), gold);
  EXPECT_EQ(meshRenderer->sharedMaterials()[1]->color(), Color(1, 0, 0, 1));
  EXPECT_EQ(skinned->sharedMaterials()[0]->color(), Color(1, 0, 0, 1));
  // The renderers' materials are red by now while these assets are still white, so the tint went
  // into copies. Stone is used by several renderers, and a direct write would have coloured them
  // too.
  EXPECT_EQ(glow->color(), Color::white) << "the shared asset is left alone";
  EXPECT_EQ(stone->color(), Color::white);
}

// The renderer was given no materials, so index 3 has no slot. The starting colour alone triggers
// the write during the first frame, which must log one error and not throw.
TEST_F(RendererTest, MeshColourWithAnIndexPastTheMaterialsIsLoggedAndIgnored) {
  auto* renderer = On<engine::MeshRenderer>();
  Bind<Mesh::VMMeshColor>("Color", renderer->gameObject())->matIndex = 3;
  Frame();
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

struct LabelCase {
  std::string mask;
  std::string text;
  std::string shown;
};

class LabelTest : public RendererTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelTest, ShowsTheMaskWithTheValue) {
  auto* label = On<engine::TextLabel>();
  auto* binding = Bind<Label::VMLabel>("Text", label->gameObject());
  // A case without a mask leaves the binding's own default in place.
  if (!GetParam().mask.empty()) binding->mask = GetParam().mask;
  Frame();
  model->text.SetValue(GetParam().text);
  EXPECT_EQ(label->text(), GetParam().shown);
}

// Each {0} in the mask is replaced, not just the first: "{0}/{0}" with 5 shows 5/5.
INSTANTIATE_TEST_SUITE_P(Masks, LabelTest,
                         ::testing::Values(LabelCase{"", "Level 3", "Level 3"}, LabelCase{"x{0}!", "12", "x12!"},
                                           LabelCase{"{0}/{0}", "5", "5/5"}));

// The label is marked scale-static as soon as it is bound, before a frame has run. The first frame
// writes the text and must clear the mark, so the order of the checks around Frame() matters.
TEST_F(RendererTest, LabelMarksItsScaleStaticUntilItWritesAndLabelColourTints) {
  auto* label = On<engine::TextLabel>();
  Bind<Label::VMLabel>("Text", label->gameObject());
  Bind<Label::VMLabelColor>("Color", label->gameObject());
  EXPECT_TRUE(label->isTextObjectScaleStatic());
  Frame();
  EXPECT_FALSE(label->isTextObjectScaleStatic());
  model->color.SetValue(Color(0, 0, 1, 1));
  EXPECT_EQ(label->color(), Color(0, 0, 1, 1));
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels
