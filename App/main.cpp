// The game runner: boots the shipped content (build index 0) and runs the frame loop, headless or in a
// window, writing snapshots when asked.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/Content.h"
#include "Engine/Core/Core.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Platform/EventStream.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Prefs/SqlitePrefsStore.h"
#include "FrameOutput.h"
#include "RunnerOptions.h"
#include "Scripts/RegisterScriptTypes.h"
#include "ZorrelCommons/Runtime/RegisterFrameworkTypes.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "zorrel-game: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto parsed = app::ParseOptions(args, error);
  if (!parsed) {
    std::fprintf(stderr, "zorrel-game: %s\n%s", error.c_str(), app::UsageText().c_str());
    return 2;
  }
  const app::RunnerOptions& options = *parsed;
  if (options.help) {
    std::fputs(app::UsageText().c_str(), stdout);
    return 0;
  }
  engine::Debug::SetQuiet(options.quiet);

  int eventSink = 0;
  if (options.events)
    eventSink = engine::EventStream::AddSink([](const std::string& line) {
      std::fwrite(line.data(), 1, line.size(), stdout);
      std::fputc('\n', stdout);
      std::fflush(stdout);
    });

  try {
    std::filesystem::path storePath = options.storePath.empty() ? engine::DefaultPrefsPath() : std::filesystem::path(options.storePath);
    auto store = engine::SqlitePrefsStore::Open(storePath);
    if (!store.Ok()) return Fail("can't open the preference store " + storePath.string() + ": " + store.Error());
    engine::PlayerPrefs::Install(std::shared_ptr<engine::PrefsStore>(std::move(store.Value())));
    if (!options.quiet) engine::Debug::Log("Preference store: " + storePath.string());

    std::filesystem::path contentDir = options.contentDir.empty() ? std::filesystem::path(ZORREL_CONTENT_DIR) : std::filesystem::path(options.contentDir);

    int exitCode = 0;
    {
      engine::World world(options.seed);
      engine::Random::InitState(options.seed);
      engine::TypeRegistry& types = world.Service<engine::TypeRegistry>();
      ZorrelCommons::Runtime::RegisterFrameworkTypes(types);
      Scripts::RegisterScriptTypes(types);
      if (!options.inputFile.empty()) {
        auto script = engine::ScriptedInput::LoadFile(options.inputFile);
        if (!script.Ok()) return Fail(script.Error());
        world.Service<engine::InputState>().AddSource(script.Value());
      }
      engine::SceneManager::SetBuildList(engine::LoadBuildList(contentDir));
      if (engine::SceneManager::sceneCountInBuildSettings() == 0) return Fail("the build list of " + contentDir.string() + " is empty");

      engine::ScopedConnection onLoaded = engine::SceneManager::sceneLoaded().Subscribe([](engine::Scene* scene, engine::LoadSceneMode) {
        engine::EventStream::Emit("scene_activated", {{"scene", scene->name()}, {"buildIndex", scene->buildIndex()}});
        if (!engine::Debug::Quiet()) engine::Debug::Log("Scene activated: " + scene->name());
      });

      engine::SceneManager::LoadScene(0);
      app::FrameOutput output(options);
      if (std::string failed = output.Open(); !failed.empty()) return Fail(failed);

      const double limit = options.seconds ? *options.seconds : (options.headless ? app::kDefaultHeadlessSeconds : 1e300);
      const float dt = static_cast<float>(options.dt);
      double simulated = 0;
      engine::Application::ResetQuitRequest();
      while (simulated + 1e-9 < limit && !engine::Application::quitRequested()) {
        if (!output.BeforeFrame(world)) continue;
        world.Tick(dt);
        simulated += options.dt;
        if (std::string failed = engine::SceneManager::lastLoadError(); !failed.empty())
          return Fail("a scene failed to load: " + failed);
        if (std::string failed = output.AfterFrame(world, simulated); !failed.empty()) return Fail(failed);
      }
      if (!engine::Application::quitRequested()) engine::Application::RaiseQuit();
      engine::EventStream::Emit("run_ended", {{"seconds", simulated}, {"frames", engine::Time::frameCount()}});
    }
    engine::SceneManager::SetBuildList({});
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Install(nullptr);
    if (eventSink) engine::EventStream::RemoveSink(eventSink);
    return exitCode;
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
}
