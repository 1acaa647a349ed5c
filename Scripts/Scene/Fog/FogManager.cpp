/*
 * Applies fog presets to the global render settings, either at once or through a tween. The
 * tween's only memory of its starting look is what CrossFadeFog reads from those settings, so a
 * fade can begin in the middle of another one. _lerpFogTween keeps the latest fade so that the
 * next can stop it.
 */
#include "Scripts/Scene/Fog/FogManager.h"

#include "Engine/Math/Mathf.h"
#include "Engine/Rendering/RenderSettings.h"

namespace Scripts::Scene::Fog {

using engine::RenderSettings;

void FogManager::SetDefaultFogImmediate() {
  RenderSettings::SetFog(_defaultFog.Enabled());
  RenderSettings::SetFogColor(_defaultFog.Color());
  RenderSettings::SetFogStartDistance(_defaultFog.StartDistance());
  RenderSettings::SetFogEndDistance(_defaultFog.EndDistance());
}

void FogManager::CrossFadeFog(const FogPreset& preset) {
  RenderSettings::SetFog(preset.Enabled());
  if (!preset.Enabled()) return;

  const engine::Color startColor = RenderSettings::fogColor();
  const float startDistance = RenderSettings::fogStartDistance();
  const float endDistance = RenderSettings::fogEndDistance();
  const engine::Color targetColor = preset.Color();
  const float targetStart = preset.StartDistance();
  const float targetEnd = preset.EndDistance();
  // Two live fades would both write the same settings each frame, so the old one ends before the
  // new one starts.
  _lerpFogTween.Kill();
  _lerpFogTween = engine::Tween::Virtual(0, 1, preset.BlendTime(),
                                         [=](float value) {
                                           // An ease that overshoots could pass 1; the clamp keeps
                                           // the fog from going beyond the target. From start
                                           // distance 10 to 30, t 0.5 gives 20.
                                           const float t = engine::Mathf::Clamp01(value);
                                           RenderSettings::SetFogColor(startColor + (targetColor - startColor) * t);
                                           RenderSettings::SetFogStartDistance(startDistance + (targetStart - startDistance) * t);
                                           RenderSettings::SetFogEndDistance(endDistance + (targetEnd - endDistance) * t);
                                         })
                      .SetEase(preset.BlendEase())
                      .SetUpdate(engine::UpdateType::Late)
                      .SetLink(gameObject());
}

}  // namespace Scripts::Scene::Fog
