#pragma once
// A world with one object to tween, and a recorder of callback names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Math/MathTestUtil.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Tween/TweenManager.h"

namespace engine {

class TweenFixture : public ::testing::Test {
 protected:
  void Tick(float dt, int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Tick(dt);
  }
  float X() const { return box->localPosition().x; }
  // Appends `name` to the record when called.
  std::function<void()> Note(std::string name) {
    return [this, name] { record.push_back(name); };
  }

  World world{1234};
  GameObject* go = GameObject::Create("Box");
  Transform* box = go->transform();
  std::vector<std::string> record;
};

using Record = std::vector<std::string>;

}  // namespace engine
