/*
 * Times the drawing of one full frame into a memory surface. BusyScene fills the current World
 * with a camera, boxes, lines, labels and a HUD, so the World has to exist first. After a single
 * tick the loop only draws, which leaves simulation out of the timing and gives every iteration
 * the same scene.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/FrameDrawer.h"
#include "Engine/Render/Surface.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"

namespace {

using namespace engine;

// A busier frame than the shipped level: a ground, state.range(0) boxes (buildings, trees, carried
// items), paths, count labels over the buildings and a HUD of bars and counters.
struct BusyScene {
  // The positions are computed from the loop indices, not drawn at random, so runs with the same
  // box count draw the same layout.
  explicit BusyScene(int boxes) {
    Screen::SetResolution(1080, 1920);
    GameObject* eye = GameObject::Create("Camera");
    eye->SetTag(Camera::kMainCameraTag);
    eye->transform()->SetPosition({0, 12, -10});
    eye->transform()->LookAt(Vector3::zero);
    eye->AddComponent<Camera>();
    for (int i = 0; i < 6; ++i) {
      materials.push_back(std::make_unique<Material>());
      materials.back()->SetColor({0.2f + 0.12f * static_cast<float>(i), 0.5f, 0.8f - 0.1f * static_cast<float>(i), 1});
    }
    ground.SetColor({0.4f, 0.6f, 0.3f, 1});
    GameObject* floor = GameObject::Create("Ground");
    floor->AddComponent<MeshRenderer>()->SetSharedMaterial(&ground);
    floor->transform()->SetLocalScale({80, 0.1f, 80});
    for (int i = 0; i < boxes; ++i) {
      GameObject* go = GameObject::Create("Box");
      // Integer division puts 20 boxes in a row, with rows 1.5 m apart. Box 45 is column 5 of row
      // 2, at x = -5 and z = -3.
      go->transform()->SetPosition({static_cast<float>(i % 20) - 10, 0, static_cast<float>(i / 20) * 1.5f - 6});
      go->AddComponent<MeshRenderer>()->SetSharedMaterial(materials[static_cast<size_t>(i) % materials.size()].get());
    }
    for (int i = 0; i < 8; ++i) {
      auto* line = GameObject::Create("Path")->AddComponent<LineRenderer>();
      line->SetPositions(std::vector<Vector3>{{-8, 0.05f, static_cast<float>(i)}, {0, 0.05f, static_cast<float>(i) + 2}, {8, 0.05f, static_cast<float>(i)}});
      line->SetStartWidth(0.3f);
      line->SetEndWidth(0.3f);
    }
    for (int i = 0; i < 12; ++i) {
      GameObject* go = GameObject::Create("Count");
      go->transform()->SetPosition({static_cast<float>(i) * 1.5f - 9, 3, 2});
      go->AddComponent<TextLabel>()->SetText(std::to_string(i) + "/40");
    }
    GameObject* hud = CreateUIObject("HUD");
    hud->AddComponent<Canvas>();
    for (int i = 0; i < 16; ++i) {
      GameObject* bar = CreateUIObject("Bar", hud->transform());
      // The cast is unchecked and relies on CreateUIObject giving its object a RectTransform.
      auto* rect = static_cast<RectTransform*>(bar->transform());
      rect->SetSizeDelta({400, 60});
      // Two columns, eight rows: bar 5 has column 1 and row 2, which gives (250, -120).
      rect->SetAnchoredPosition({static_cast<float>(i % 2) * 500 - 250, static_cast<float>(i / 2) * 90 - 300});
      Image* image = bar->AddComponent<Image>();
      image->SetType(Image::Type::Filled);
      image->SetFillMethod(Image::FillMethod::Horizontal);
      image->SetFillAmount(0.6f);
      GameObject* text = CreateUIObject("Text", bar->transform());
      static_cast<RectTransform*>(text->transform())->SetSizeDelta({400, 60});
      text->AddComponent<TextLabel>()->SetText("Wood " + std::to_string(i * 3));
    }
    Canvas::ForceUpdateCanvases();
  }

  // The renderers are handed raw pointers to these materials and to ground, so the scene must stay
  // alive for as long as frames are drawn.
  std::vector<std::unique_ptr<Material>> materials;
  Material ground;
};

void BM_DrawBusyFrame(benchmark::State& state) {
  World world(1);
  BusyScene scene(static_cast<int>(state.range(0)));
  world.Tick(1 / 60.f);
  Font font;
  // The drawer is given the font's address, so the font is declared first and is destroyed after
  // it.
  FrameDrawer drawer(&font);
  // Half the 1080 x 1920 screen in each direction, so the aspect ratio is the same.
  Surface frame(540, 960);
  for (auto _ : state) {
    drawer.Draw(world, frame);
    benchmark::DoNotOptimize(frame.pixels().data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawBusyFrame)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
