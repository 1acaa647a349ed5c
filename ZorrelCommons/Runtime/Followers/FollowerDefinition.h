#pragma once
// FollowerDefinition: one kind of follower, made from a pooled template.
#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/SettingsAssetWithGuid.h"

namespace ZorrelCommons::Runtime::Followers {

class ModelFollower;

class FollowerDefinition : public ZorrelCore::Utils::SettingsAssetWithGuid {
 public:
  // `template` in content.
  engine::Ref<ModelFollower> followerTemplate;

  template <class V>
  void Fields(V& v) {
    SettingsAssetWithGuid::Fields(v);
    v("template", followerTemplate);
  }

  // A follower from the template's pool with its Definition set; null (logged) without a template.
  ModelFollower* Spawn();
  void Remove(ModelFollower* follower);
};

}  // namespace ZorrelCommons::Runtime::Followers
