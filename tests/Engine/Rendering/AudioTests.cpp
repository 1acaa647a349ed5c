/*
 * Playback is checked as data: calls on an AudioSource are read back from the source's own log and
 * from the world's AudioRecorder, which gathers the records of all sources. The tests put clips of
 * a chosen length into the asset database of a fresh World and move time only through world.Tick.
 * Clip progress therefore follows from tick length, pitch and looping alone.
 */
#include "Engine/Rendering/Audio.h"

#include <gtest/gtest.h>

#include "Engine/Content/Content.h"
#include "Engine/Core/Core.h"

namespace engine {
namespace {

class AudioTest : public ::testing::Test {
 protected:
  // Ownership moves into the asset database, so the caller gets a plain pointer and must not
  // delete it.
  AudioClip* Clip(const std::string& id, float length) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetLength(length);
    return world.Service<AssetDatabase>().Add(id, std::move(clip)).Get();
  }
  World world;
};

TEST_F(AudioTest, PlayOneShotIsRecordedOnTheSourceAndInTheWorld) {
  AudioClip* shot = Clip("sfx-shot", 0.2f);
  AudioClip* hit = Clip("sfx-hit", 0.3f);
  auto* gun = GameObject::Create("Gun")->AddComponent<AudioSource>();
  auto* other = GameObject::Create("Other")->AddComponent<AudioSource>();
  gun->SetVolume(0.5f);
  // Ticking first gives the log entries a time of 0.25, which a time left at zero could not match.
  world.Tick(0.25f);
  gun->PlayOneShot(shot);
  other->PlayOneShot(hit, 0.4f);
  gun->PlayOneShot(hit, 2);

  ASSERT_EQ(gun->log().size(), 2u);
  EXPECT_EQ(gun->log()[0].action, AudioAction::PlayOneShot);
  EXPECT_EQ(gun->log()[0].clip.Get(), shot);
  EXPECT_EQ(gun->log()[0].clipName, "sfx-shot");
  EXPECT_FLOAT_EQ(gun->log()[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(gun->log()[0].time, 0.25f);
  EXPECT_FLOAT_EQ(gun->log()[1].volume, 1.0f);  // source volume times the scale

  const auto& all = world.Service<AudioRecorder>().records();
  ASSERT_EQ(all.size(), 3u);
  // The world's records keep call order across sources (gun, other, gun), so index 1 belongs to
  // the other source.
  EXPECT_EQ(all[1].source.Get(), other);
  EXPECT_EQ(all[1].clipName, "sfx-hit");
  EXPECT_FLOAT_EQ(all[1].volume, 0.4f);
  EXPECT_FALSE(gun->isPlaying());  // one-shots leave the source's own clip alone
}

TEST_F(AudioTest, NullClipIsAnErrorAndNotRecorded) {
  auto* source = GameObject::Create("Source")->AddComponent<AudioSource>();
  // Must exist before the two calls, since it is what catches the errors they log.
  LogCapture log;
  source->PlayOneShot(nullptr);
  source->Play();
  EXPECT_TRUE(log.Contains(LogType::Error, "AudioSource.PlayOneShot was called with a null clip"));
  EXPECT_TRUE(log.Contains(LogType::Error, "AudioSource.Play: the source has no clip"));
  EXPECT_TRUE(source->log().empty());
  EXPECT_TRUE(world.Service<AudioRecorder>().records().empty());
}

TEST_F(AudioTest, PlayRunsForTheClipLengthOverPitchUnlessLooping) {
  AudioClip* music = Clip("music", 1.0f);
  GameObject* go = GameObject::Create("Radio");
  // Kept inactive until clip and pitch are set, because playing on awake needs the clip to be
  // there already.
  go->SetActive(false);
  auto* source = go->AddComponent<AudioSource>();
  source->SetClip(music);
  source->SetPitch(2);
  go->SetActive(true);  // playOnAwake
  EXPECT_TRUE(source->isPlaying());
  world.Tick(0.1f);  // Start, then the first Update
  world.Tick(0.2f);
  // 0.1 s + 0.2 s at pitch 2 is 0.6 s into the clip.
  EXPECT_NEAR(source->time(), 0.6f, 1e-5f);
  EXPECT_TRUE(source->isPlaying());
  world.Tick(0.2f);  // 1 s of clip in 0.5 s
  EXPECT_FALSE(source->isPlaying());

  source->SetLoop(true);
  source->Play();
  // 2 s of ticks at pitch 2 cover 4 s of a 1 s clip, so only looping can keep it playing.
  for (int i = 0; i < 10; ++i) world.Tick(0.2f);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  std::vector<AudioAction> actions;
  for (const auto& r : source->log()) actions.push_back(r.action);
  // The first run ended by itself and left no entry; only the explicit Stop is logged.
  EXPECT_EQ(actions, (std::vector<AudioAction>{AudioAction::Play, AudioAction::Play, AudioAction::Stop}));
}

}  // namespace
}  // namespace engine
