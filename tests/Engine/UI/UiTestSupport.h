#pragma once
// A world with a 1080 x 1920 screen and one overlay canvas, and helpers to build UI under it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Raycaster.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    Screen::SetResolution(1080, 1920);
    canvas = MakeCanvas("Canvas");
  }

  Canvas* MakeCanvas(std::string name, int sortingOrder = 0) {
    GameObject* go = CreateUIObject(std::move(name));
    Canvas* c = go->AddComponent<Canvas>();
    c->SetSortingOrder(sortingOrder);
    go->AddComponent<GraphicRaycaster>();
    Canvas::ForceUpdateCanvases();
    return c;
  }

  // A rectangle of the given size whose centre sits at `centre` in the parent's local space (the
  // canvas's local space puts (0, 0) at the screen centre).
  RectTransform* MakeRect(std::string name, Transform* parent, Vector2 centre, Vector2 size) {
    GameObject* go = CreateUIObject(std::move(name), parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    return rt;
  }

  Image* MakeImage(std::string name, Transform* parent, Vector2 centre, Vector2 size) {
    return MakeRect(std::move(name), parent, centre, size)->gameObject()->AddComponent<Image>();
  }

  // A button with an image; clicks append its name to `clicks`.
  Button* MakeButton(std::string name, Transform* parent, Vector2 centre, Vector2 size) {
    Image* image = MakeImage(name, parent, centre, size);
    Button* b = image->gameObject()->AddComponent<Button>();
    b->onClick().AddListener([this, name] { clicks.push_back(name); });
    return b;
  }

  // Screen pixels of a point given relative to the screen centre.
  static Vector2 At(float x, float y) { return {540 + x, 960 + y}; }

  Transform* root() const { return canvas->transform(); }

  World world{7};
  Canvas* canvas = nullptr;
  std::vector<std::string> clicks;
};

}  // namespace engine
