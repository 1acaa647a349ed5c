#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Sources/Source.h"
#include "Scripts/Sources/SourceView.h"

namespace Scripts::Sources::Testing {

// Enough stages that a test's strikes never wear the source out; unlocked at its full size at once.
inline void UnlockWithStages(Source& source, int stages = 32) {
  std::vector<engine::Object*> views;
  for (int i = 0; i < stages; ++i)
    views.push_back(
        engine::GameObject::Create("Stage " + std::to_string(i), source.transform())->AddComponent<SourceView>());
  EXPECT_TRUE(engine::SetFieldRefs(source, "_sourceViews", views).Ok());
  const engine::Vector3 scale = source.transform()->localScale();
  source.Unlock();
  engine::Tween::Kill(source.transform());
  source.transform()->SetLocalScale(scale);
}

}  // namespace Scripts::Sources::Testing
