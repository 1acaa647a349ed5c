/*
 * Checks how renderers share and copy materials, how material properties are stored, and how
 * skinned meshes and lines treat indices. Renderers begin with shared materials owned by the asset
 * database; asking for material() or materials() swaps in private copies, and later reads of the
 * shared slots see those copies. The tests change one side and then look at the other to prove the
 * two are separate. Bad indices are expected to log an error and leave the stored data alone,
 * which LogCapture makes visible.
 */
#include "Engine/Rendering/Renderer.h"

#include <gtest/gtest.h>

#include <array>

#include "Engine/Content/Content.h"
#include "Engine/Core/Core.h"
#include "Engine/Rendering/RenderingTypes.h"

namespace engine {
namespace {

class RendererTest : public ::testing::Test {
 protected:
  // Moves the material into the database, which owns it from then on, and returns a plain pointer
  // for the test to use. The id also becomes the material's name, which is where "mat-hero
  // (Instance)" gets its first part.
  Material* AddMaterial(const std::string& id, const Color& color) {
    auto material = std::make_unique<Material>();
    material->SetColor(color);
    material->SetFloat("_OutlineWidth", 1);
    return database().Add(id, std::move(material)).Get();
  }
  AssetDatabase& database() { return world.Service<AssetDatabase>(); }
  World world;
};

TEST_F(RendererTest, MaterialGivesTheRendererItsOwnCopyAndLeavesTheSharedOneAlone) {
  Material* shared = AddMaterial("mat-hero", Color::red);
  auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);

  // The first call clones the shared material, properties included, and puts the clone in the
  // renderer's slot. That is why sharedMaterial() returns the clone further down, while b still
  // has the original.
  Material* own = a->material();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->name(), "mat-hero (Instance)");
  EXPECT_EQ(own->color(), Color::red);
  EXPECT_FLOAT_EQ(own->GetFloat("_OutlineWidth"), 1);
  own->SetFloat("_OutlineWidth", 3);
  own->SetColor(Color::blue);

  EXPECT_EQ(a->material(), own);  // the copy is made once
  EXPECT_EQ(a->sharedMaterial(), own);
  EXPECT_FLOAT_EQ(shared->GetFloat("_OutlineWidth"), 1);
  EXPECT_EQ(shared->color(), Color::red);
  EXPECT_EQ(b->sharedMaterial(), shared);

  // The copy dies with its renderer.
  const Ref<Material> ownRef(own);
  // A Ref turns false once its object is destroyed, so it can be tested here where the plain
  // pointer own must not be used any more. The shared material belongs to the database and
  // outlives the renderer.
  Object::DestroyImmediate(a->gameObject());
  EXPECT_FALSE(ownRef);
  EXPECT_TRUE(Ref<Material>(shared));
}

TEST_F(RendererTest, MaterialsGivesEverySlotItsOwnCopy) {
  Material* body = AddMaterial("mat-body", Color::white);
  Material* trim = AddMaterial("mat-trim", Color::black);
  auto* r = GameObject::Create("Unit")->AddComponent<SkinnedMeshRenderer>();
  const std::array<Material*, 3> slots{body, trim, nullptr};
  r->SetSharedMaterials(slots);
  // The null entry still counts as a slot.
  EXPECT_EQ(r->materialCount(), 3);

  std::vector<Material*> own = r->materials();
  ASSERT_EQ(own.size(), 3u);
  own[1]->SetColor(Color::green);
  EXPECT_EQ(trim->color(), Color::black);
  // The copies replace the entries in the slots, so the green set through own shows here while the
  // database's trim stays black.
  EXPECT_EQ(r->sharedMaterials()[1]->color(), Color::green);
  EXPECT_EQ(own[2]->color(), Color::white);  // a null slot gets a fresh material
  EXPECT_EQ(r->materials(), own);

  auto* empty = GameObject::Create("Empty")->AddComponent<MeshRenderer>();
  // No slots at all is different from a null slot: there is nothing to copy, so the result is null
  // and no material is made.
  EXPECT_EQ(empty->material(), nullptr);
}

TEST(MaterialTest, PropertiesByNameAndIdAreTheSame) {
  World world;
  Material m;
  EXPECT_FALSE(m.HasProperty("_Arc1"));
  // Reading a missing float gives 0.
  EXPECT_FLOAT_EQ(m.GetFloat("_Arc1"), 0);
  m.SetFloat("_Arc1", 0.25f);
  EXPECT_TRUE(m.HasProperty(Shader::PropertyToID("_Arc1")));
  EXPECT_FLOAT_EQ(m.GetFloat(Shader::PropertyToID("_Arc1")), 0.25f);

  // First set by id, read by name.
  m.SetFloat(Shader::PropertyToID("_Fill"), 0.5f);
  EXPECT_FLOAT_EQ(m.GetFloat("_Fill"), 0.5f);

  // "_Color" is the main colour.
  m.SetColor("_Color", Color::cyan);
  EXPECT_EQ(m.color(), Color::cyan);
  m.SetColor(Color::magenta);
  // The main colour and the "_Color" property are one value, so a write through either is seen
  // through the other.
  EXPECT_EQ(m.GetColor(Shader::PropertyToID("_Color")), Color::magenta);
  EXPECT_TRUE(m.HasProperty("_Color"));

  m.SetColor("_EmissionColor", Color::yellow);
  EXPECT_EQ(m.GetColor("_EmissionColor"), Color::yellow);
  // A missing colour reads as zero in every channel, alpha included, not as white.
  EXPECT_EQ(m.GetColor("_Missing"), Color(0, 0, 0, 0));
  m.SetVector("_Offset", {1, 2, 3, 4});
  EXPECT_EQ(m.GetVector("_Offset"), Vector4(1, 2, 3, 4));
  Texture texture;
  m.SetTexture("_MainTex", &texture);
  EXPECT_EQ(m.GetTexture("_MainTex"), &texture);
  EXPECT_EQ(m.GetTexture("_Other"), nullptr);
}

TEST(SkinnedMeshRendererTest, BlendShapeWeightsByIndexWithinTheMesh) {
  World world;
  auto mesh = std::make_unique<Mesh>();
  // Sets the names through the field's serialized form. A shape's index is its position in this
  // list, so "Blink" is 1 and an unknown name gives -1.
  ASSERT_TRUE(SetField(*mesh, "_blendShapes", R"(["Smile", "Blink"])"));
  Mesh* m = world.Service<AssetDatabase>().Add("mesh-face", std::move(mesh)).Get();
  EXPECT_EQ(m->GetBlendShapeIndex("Blink"), 1);
  EXPECT_EQ(m->GetBlendShapeIndex("Frown"), -1);

  auto* r = GameObject::Create("Face")->AddComponent<SkinnedMeshRenderer>();
  r->SetSharedMesh(m);
  r->SetBlendShapeWeight(1, 80);
  EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(1), 80);
  EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(0), 0);

  LogCapture log;
  // With two shapes the valid indices are 0 and 1, so 2 is the first one past the end.
  r->SetBlendShapeWeight(2, 50);
  EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(-1), 0);
  EXPECT_TRUE(log.Contains(LogType::Error,
                           "SkinnedMeshRenderer.SetBlendShapeWeight: blend shape index 2 out of range (mesh 'mesh-face' "
                           "has 2)"));
  // One error comes from the setter with index 2 and one from the getter with index -1. Neither
  // throws, and the weight stored for index 1 is unchanged.
  EXPECT_EQ(log.Count(LogType::Error), 2);
  EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(1), 80);
}

TEST(LineRendererTest, PositionsCountAndBounds) {
  World world;
  auto* line = GameObject::Create("Rope")->AddComponent<LineRenderer>();
  EXPECT_EQ(line->positionCount(), 0);
  line->SetPositionCount(2);
  line->SetPosition(1, {1, 2, 3});
  // Positions added by growing the count start at zero.
  EXPECT_EQ(line->GetPosition(0), Vector3::zero);
  EXPECT_EQ(line->GetPosition(1), Vector3(1, 2, 3));

  std::vector<Vector3> points(128);
  for (size_t i = 0; i < points.size(); ++i) points[i] = {static_cast<float>(i), 0, 0};
  // Replaces the points and the count together, from 2 to 128, with no SetPositionCount call
  // before it.
  line->SetPositions(points);
  EXPECT_EQ(line->positionCount(), 128);
  std::array<Vector3, 4> firstFour{};
  // Copies as many points as the buffer holds and returns that number: 4 of the 128, the last one
  // being the point at x = 3.
  EXPECT_EQ(line->GetPositions(firstFour), 4);
  EXPECT_EQ(firstFour[3], Vector3(3, 0, 0));

  LogCapture log;
  line->SetPosition(128, {9, 9, 9});
  EXPECT_EQ(line->GetPosition(-1), Vector3::zero);
  EXPECT_EQ(log.Count(LogType::Error), 2);
  EXPECT_TRUE(log.Contains(LogType::Error, "LineRenderer.SetPosition: index 128 out of range (positionCount 128)"));

  // A negative count is treated as 0.
  line->SetPositionCount(-3);
  EXPECT_EQ(line->positionCount(), 0);
  line->SetEnabled(false);
  EXPECT_FALSE(line->enabled());
}

TEST(RendererContentTest, InstantiateCopiesDeclaredMaterialsNotRunTimeCopies) {
  World world;
  RegisterRenderingTypes(world.Service<TypeRegistry>());
  auto shared = std::make_unique<Material>();
  Material* sharedRaw = world.Service<AssetDatabase>().Add("mat-shared", std::move(shared)).Get();
  GameObject* original = GameObject::Create("Sprite");
  auto* sprite = original->AddComponent<SpriteRenderer>();
  ASSERT_TRUE(SetFieldRefs(*sprite, "_materials", {sharedRaw}));
  sprite->SetColor(Color::green);
  // material() gives the sprite a run-time copy, and only that copy gets _Arc1. The declared
  // _materials entry still names the shared material.
  sprite->material()->SetFloat("_Arc1", 0.7f);

  SpriteRenderer* copy = Instantiate(sprite);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->sharedMaterial(), sharedRaw);
  EXPECT_EQ(copy->color(), Color::green);
  EXPECT_NE(copy->material(), sprite->material());
  // The new renderer clones the shared material, where _Arc1 was never set, so it reads 0 and not
  // 0.7.
  EXPECT_FLOAT_EQ(copy->material()->GetFloat("_Arc1"), 0);
}

}  // namespace
}  // namespace engine
