/*
 * Material slots are filled lazily: the first use copies the declared _materials into _slots,
 * unless SetSharedMaterials has already supplied a list, and later changes touch only _slots.
 * material() and materials() replace a slot's shared material with a copy held in _owned. The
 * skinned mesh and line renderers keep per-index data and pass each index through a CheckIndex
 * that logs and refuses a bad one.
 */
#include "Engine/Rendering/Renderer.h"

#include <algorithm>

#include "Engine/Core/Debug.h"

namespace engine {

Renderer::~Renderer() = default;

// Callable from the const getters because _slots and _slotsReady are mutable. Once it has run,
// changes to _materials no longer reach the slots.
void Renderer::EnsureSlots() const {
  if (_slotsReady) return;
  _slots = _materials;
  _slotsReady = true;
}

Material* Renderer::sharedMaterial() const {
  EnsureSlots();
  return _slots.empty() ? nullptr : _slots.front().Get();
}

void Renderer::SetSharedMaterial(Material* material) {
  EnsureSlots();
  // A renderer without slots gains one here, so materialCount goes from 0 to 1.
  if (_slots.empty()) _slots.emplace_back(material);
  else _slots.front() = material;
}

std::vector<Material*> Renderer::sharedMaterials() const {
  EnsureSlots();
  std::vector<Material*> out;
  out.reserve(_slots.size());
  for (const auto& slot : _slots) out.push_back(slot.Get());
  return out;
}

void Renderer::SetSharedMaterials(std::span<Material* const> materials) {
  // Without the flag, the next EnsureSlots would overwrite this list with the declared materials.
  _slotsReady = true;
  _slots.assign(materials.begin(), materials.end());
}

int Renderer::materialCount() const {
  EnsureSlots();
  return static_cast<int>(_slots.size());
}

// The slot must exist, so callers run EnsureSlots and check the size first. A slot already holding
// an owned material keeps it, which makes repeated calls return the same pointer. Two slots
// listing one shared asset get separate copies, as the second still points to the asset when its
// turn comes.
Material* Renderer::OwnCopy(size_t slot) {
  Material* current = _slots[slot].Get();
  for (const auto& owned : _owned)
    if (owned.get() == current) return current;
  std::unique_ptr<Material> copy;
  if (current) {
    copy = Material::CreateInstance(*current);
  } else {
    copy = std::make_unique<Material>();
    copy->SetName("Default (Instance)");
  }
  Material* raw = copy.get();
  // Nothing is removed from _owned, so a copy handed out outlives the reassignment of its slot.
  _owned.push_back(std::move(copy));
  _slots[slot] = raw;
  return raw;
}

Material* Renderer::material() {
  EnsureSlots();
  return _slots.empty() ? nullptr : OwnCopy(0);
}

std::vector<Material*> Renderer::materials() {
  EnsureSlots();
  std::vector<Material*> out;
  out.reserve(_slots.size());
  for (size_t i = 0; i < _slots.size(); ++i) out.push_back(OwnCopy(i));
  return out;
}

// ---- SkinnedMeshRenderer ----

void SkinnedMeshRenderer::SetSharedMesh(Mesh* mesh) {
  _sharedMesh = mesh;
  // Weights are stored by blend shape index, so old values would otherwise land on unrelated
  // shapes of the new mesh.
  _weights.clear();
}

bool SkinnedMeshRenderer::CheckIndex(int index, const char* operation) const {
  const Mesh* mesh = _sharedMesh.Get();
  // Without a mesh the count is 0 and every index is refused.
  const int count = mesh ? mesh->blendShapeCount() : 0;
  if (index >= 0 && index < count) return true;
  Debug::LogError(std::string("SkinnedMeshRenderer.") + operation + ": blend shape index " + std::to_string(index) +
                      " out of range (mesh '" + NameOf(mesh) + "' has " + std::to_string(count) + ")",
                  this);
  return false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (!CheckIndex(index, "GetBlendShapeWeight")) return 0;
  const auto i = static_cast<size_t>(index);
  // _weights reaches only as far as the highest index set, so a valid index past its end has never
  // been set and reads 0.
  return i < _weights.size() ? _weights[i] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (!CheckIndex(index, "SetBlendShapeWeight")) return;
  const auto i = static_cast<size_t>(index);
  // Setting shape 3 first makes the vector four long, with 0 for shapes 0 to 2.
  if (_weights.size() <= i) _weights.resize(i + 1, 0.0f);
  _weights[i] = weight;
}

// ---- LineRenderer ----

bool LineRenderer::CheckIndex(int index, const char* operation) const {
  if (index >= 0 && index < positionCount()) return true;
  Debug::LogError(std::string("LineRenderer.") + operation + ": index " + std::to_string(index) +
                      " out of range (positionCount " + std::to_string(positionCount()) + ")",
                  this);
  return false;
}

void LineRenderer::SetPositionCount(int count) { _positions.resize(static_cast<size_t>(std::max(0, count))); }

Vector3 LineRenderer::GetPosition(int index) const {
  if (!CheckIndex(index, "GetPosition")) return {};
  return _positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (!CheckIndex(index, "SetPosition")) return;
  _positions[static_cast<size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
  _positions.assign(positions.begin(), positions.end());
}

int LineRenderer::GetPositions(std::span<Vector3> out) const {
  // A span of 10 with 4 stored points gets 4 written and its other 6 elements left untouched.
  const size_t n = std::min(out.size(), _positions.size());
  std::copy_n(_positions.begin(), n, out.begin());
  return static_cast<int>(n);
}

}  // namespace engine
