/*
 * Hashes names index for index, so hashes[i] belongs to names[i]; a repeated name gives a repeated
 * hash.
 */
#include "Scripts/Core/Extensions/AnimatorExtensions.h"

#include "Engine/Rendering/Animator.h"

namespace Scripts::Core::Extensions {

std::vector<int> AnimatorExtensions::ConvertToHashArray(const std::vector<std::string>& names) {
  std::vector<int> hashes;
  hashes.reserve(names.size());
  for (const std::string& name : names) hashes.push_back(engine::Animator::StringToHash(name));
  return hashes;
}

}  // namespace Scripts::Core::Extensions
