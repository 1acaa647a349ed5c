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
#include "Engine/Core/ComponentErrors.h"
#include "Engine/Core/Core.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Platform/EventStream.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Prefs/SqlitePrefsStore.h"
#include "Autoplay/Autoplay.h"
#include "FrameOutput.h"
#include "RunnerOptions.h"
#include "Scripts/RegisterScriptTypes.h"
#include "ZorrelCommons/Runtime/RegisterFrameworkTypes.h"

namespace {

// Returns the exit code 1 so that a caller can report and leave, or record the failure, in one
// expression.
int Fail(const std::string& message) {
  std::fprintf(stderr, "zorrel-game: %s\n", engine::PrintableText(message).c_str());
  return 1;
}

}  // namespace

// Exit codes: 0 for a good run or --help, 2 for bad options, 1 for what fails later. The order of
// setup and teardown matters: the preference store is installed before the world exists and
// removed after it is gone, so components can use it in their last callbacks.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto parsed = app::ParseOptions(args, error);
  if (!parsed) {
    std::fprintf(stderr, "zorrel-game: %s\n%s", engine::PrintableText(error).c_str(), app::UsageText().c_str());
    return 2;
  }
  const app::RunnerOptions& options = *parsed;
  // Comes before the store is opened, so asking for help touches no user data. A bad option beside
  // --help still ends as an error above.
  if (options.help) {
    std::fputs(app::UsageText().c_str(), stdout);
    return 0;
  }
  engine::Debug::SetQuiet(options.quiet);

  // 0 stands for no sink, which the removal at the end tests.
  int eventSink = 0;
  if (options.events)
    eventSink = engine::EventStream::AddSink([](const std::string& line) {
      // Flushed line by line, so that a program reading the pipe sees each event as it happens.
      std::fwrite(line.data(), 1, line.size(), stdout);
      std::fputc('\n', stdout);
      std::fflush(stdout);
    });

  // Counted from here, so that the teardown's callbacks count too.
  const int errorsBefore = engine::ComponentErrors::Count();
  // Held outside the world's block, so errors raised while the world is torn down are still
  // emitted.
  engine::ScopedConnection onComponentError =
      engine::ComponentErrors::Raised().Subscribe([](const engine::ComponentError& error) {
        engine::EventStream::Emit("component_error", {{"object", error.object},
                                                      {"component", error.component},
                                                      {"callback", error.callback},
                                                      {"message", error.message}});
      });

  try {
    std::filesystem::path storePath = options.storePath.empty() ? engine::DefaultPrefsPath() : std::filesystem::path(options.storePath);
    auto store = engine::SqlitePrefsStore::Open(storePath);
    if (!store.Ok()) return Fail(store.Error());  // the message names the file or folder
    engine::PlayerPrefs::Install(std::shared_ptr<engine::PrefsStore>(std::move(store.Value())));
    if (!options.quiet) engine::Debug::Log("Preference store: " + storePath.string());

    std::filesystem::path contentDir = options.contentDir.empty() ? std::filesystem::path(ZORREL_CONTENT_DIR) : std::filesystem::path(options.contentDir);

    // Failures found after the loop are stored here instead of returned at once, so that the
    // teardown and the final save still run.
    int exitCode = 0;
    {
      // The world lives only in this block. Its end destroys the components before the preferences
      // are saved and the errors counted, so both include what the teardown did.
      engine::World world(options.seed);
      // Seeded before any scene loads, so that random draws made while loading repeat with the
      // same seed too.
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

      // Subscribed before the first LoadScene, so that the first scene is reported as well.
      engine::ScopedConnection onLoaded = engine::SceneManager::sceneLoaded().Subscribe([](engine::Scene* scene, engine::LoadSceneMode) {
        engine::EventStream::Emit("scene_activated", {{"scene", scene->name()}, {"buildIndex", scene->buildIndex()}});
        if (!engine::Debug::Quiet()) engine::Debug::Log("Scene activated: " + scene->name());
      });

      engine::SceneManager::LoadScene(0);
      std::unique_ptr<app::autoplay::Autoplay> autoplay;
      if (options.autoplay)
        autoplay = std::make_unique<app::autoplay::Autoplay>(world, [](const std::string& line) {
          std::fwrite(line.data(), 1, line.size(), stdout);
          std::fputc('\n', stdout);
          std::fflush(stdout);
        });
      // Declared after the world and the autoplay, hence destroyed before them.
      app::FrameOutput output(options);
      if (std::string failed = output.Open(); !failed.empty()) return Fail(failed);

      // --seconds wins in either mode; only a headless run without it falls back to the 30 s
      // default.
      const double limit = options.seconds ? *options.seconds : (options.headless ? app::kDefaultHeadlessSeconds : 1e300);
      double simulated = 0;  // the sum of the frames' own times, as the world counts it
      // The request is global state; one left over from before the loop would end the run without
      // a frame.
      engine::Application::ResetQuitRequest();
      // Both conditions are tested before a frame, so --seconds 0 runs none. With --dt 0.5 and
      // --seconds 1.2 the sums are 0.5, 1.0 and 1.5, and the run stops after three frames.
      while (!app::ReachedLimit(simulated, limit) && !engine::Application::quitRequested()) {
        // A held frame adds nothing to simulated, so a pause does not use up --seconds; the loop's
        // test still sees a quit.
        if (!output.BeforeFrame(world)) continue;
        world.Tick(options.dt);
        simulated += static_cast<double>(options.dt);
        // Checked after each tick, since a game may change scenes at any frame, and before the
        // output, so that no picture is written after a failed load.
        if (std::string failed = engine::SceneManager::lastLoadError(); !failed.empty())
          return Fail("a scene failed to load: " + failed);
        if (std::string failed = output.AfterFrame(world, simulated); !failed.empty()) return Fail(failed);
        if (autoplay) autoplay->AfterFrame(engine::Time::time());
      }
      if (autoplay) {
        autoplay->Finish(engine::Time::time());
        // Sets the exit code without returning, so the quit callbacks and run_ended still follow.
        if (autoplay->Failed()) exitCode = Fail("the economy audit found violations");
      }
      // Raised here only when the time limit ended the loop; after a quit request it is not raised
      // again.
      if (!engine::Application::quitRequested()) engine::Application::RaiseQuit();
      // Emitted while the world still exists, so component_error lines from the teardown can come
      // after it.
      engine::EventStream::Emit("run_ended", {{"seconds", simulated}, {"frames", engine::Time::frameCount()}});
    }
    engine::SceneManager::SetBuildList({});
    // Must come before the store is taken out on the next line, or there would be nothing to save
    // into.
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Install(nullptr);
    if (eventSink) engine::EventStream::RemoveSink(eventSink);
    // Only errors since errorsBefore count. When the audit failed as well, both messages are
    // printed and the code stays 1.
    if (const int errors = engine::ComponentErrors::Count() - errorsBefore; errors > 0)
      exitCode = Fail(std::to_string(errors) + " error(s) in components' callbacks during the run");
    return exitCode;
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
}
