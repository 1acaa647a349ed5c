/*
 * Starts the built game binary as a child process with varying arguments, content folders and
 * input scripts, and judges each run by its exit code, its printed lines and the preference store
 * or PNG files it leaves. Arguments go through RunGame to RunBinary, or through RunShell when a
 * wrapper such as env or xvfb-run has to start the binary. The fixture gives each test its own
 * temporary folder. A test that opens the store between two runs does so in an inner block, so its
 * handle is gone before the next run starts. The RunnerOptionsTest cases start no process and call
 * the option parser directly.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Prefs/SqlitePrefsStore.h"
#include "Engine/Render/Png.h"
#include "RunnerOptions.h"
#include "Support/ChildProcess.h"
#include "tests/Support/PictureChecks.h"

namespace {

// What a finished run left behind. An exit code of -1 means the run could not be started or did
// not end normally; `err` is filled by RunBinary only.
struct RunResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// A whole shell command (the binary under env or xvfb-run), collecting its standard output.
RunResult RunShell(const std::string& command) {
  RunResult r;
  // The command's standard error is thrown away here, so a test that needs the message has to use
  // RunBinary or its own pipe.
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
  // The pipe has been read to its end before this point, so the command cannot be stuck on a full
  // pipe while pclose waits for it.
  const int status = pclose(pipe);
  // WEXITSTATUS means something only after a normal exit. A process cannot exit with -1, so a
  // crash does not pass for an expected code.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// Runs the game binary with these arguments (as "nobody" when asked, so that permissions hold even
// for root), collecting its standard output and error.
RunResult RunBinary(const std::vector<std::string>& args, bool unprivileged = false) {
  RunResult r;
  int out[2];
  int err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return r;
  const pid_t child = fork();
  if (child < 0) return r;
  if (child == 0) {
    // The pipes' write ends take the place of the child's standard streams before exec, since the
    // new program inherits descriptors 1 and 2 and writes to them unaware.
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
    // 125 and 127 lie apart from the game's own codes 0, 1 and 2, so a failed setup shows up as
    // such in a test. _exit is used because a plain exit would run the test program's exit
    // handlers and flush its buffered output a second time from the forked copy.
    if (unprivileged && !testing_support::DropPrivileges()) _exit(125);
    std::vector<char*> argv{const_cast<char*>(ZORREL_GAME_BINARY)};
    // execv takes pointers to non-const characters but does not change them. The pointers stay
    // valid because `args` outlives the call.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    // execv finds the end of the argument list by this null pointer.
    argv.push_back(nullptr);
    execv(ZORREL_GAME_BINARY, argv.data());
    _exit(127);
  }
  // The parent has to give up its copies of the write ends. While one stays open the read below
  // does not see the end of the stream, even after the child is gone.
  close(out[1]);
  close(err[1]);
  // Both streams are watched at once. Reading one to its end first could deadlock, with the child
  // blocked on the other pipe once that is full.
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* into[2] = {&r.out, &r.err};
  std::array<char, 4096> buf{};
  // A run that hangs (a frame time that never adds up) fails the test instead of stalling it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // `open` counts the streams that have not ended yet, so the loop goes on until both standard
  // output and standard error are closed.
  for (int open = 2; open > 0;) {
    // The time left is worked out anew on each turn. A child that keeps printing a little at a
    // time therefore cannot push the deadline back.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      // The killed child is still collected by waitpid below. It ended by a signal, so the exit
      // code becomes -1 and the note in `err` tells why.
      kill(child, SIGKILL);
      r.err += "(killed: the run did not end within 60 s)";
      break;
    }
    if (poll(fds, 2, static_cast<int>(left.count())) < 0) break;
    for (int i = 0; i < 2; ++i) {
      // When the writer is gone and nothing is left to read, Linux reports POLLHUP without POLLIN.
      // Testing for POLLIN alone would miss the end of the stream and spin until the deadline.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      const ssize_t n = read(fds[i].fd, buf.data(), buf.size());
      if (n > 0) {
        into[i]->append(buf.data(), static_cast<size_t>(n));
      } else {
        close(fds[i].fd);
        // poll skips entries with a negative descriptor, so a finished stream stays in the array
        // without waking the loop again.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  // Only streams still open after an early break are left to close; the others were set to -1 in
  // the loop.
  for (const pollfd& fd : fds)
    if (fd.fd >= 0) close(fd.fd);
  int status = 0;
  waitpid(child, &status, 0);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// Splits on spaces with no quoting, so "--dt 0" becomes two arguments and a double space adds
// none. An empty argument, or one with a space inside, cannot be passed this way; such tests call
// RunBinary with a list.
RunResult RunGame(const std::string& args) {
  std::vector<std::string> split;
  for (size_t start = 0; start < args.size();) {
    // Without a further space, find gives npos, the largest size_t, and min turns that into the
    // end of the text.
    const size_t end = std::min(args.find(' ', start), args.size());
    if (end > start) split.push_back(args.substr(start, end - start));
    start = end + 1;
  }
  return RunBinary(split);
}

// True when the text holds a control byte other than a newline; tabs and carriage returns count as
// control bytes too.
bool HasRawControlBytes(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the `< 0x20` test. The
    // cast keeps UTF-8 text from being taken for control bytes.
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\n') || u == 0x7f;
  });
}

// A newline at the end adds no empty last line: "a\nb\n" gives "a" and "b", so back() is the last
// line printed. Empty lines in between are kept. Empty text gives an empty list, on which front()
// and back() must not be called.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name together keep tests that run at the same time, in one
    // process or several, out of each other's folders.
    _dir = std::filesystem::temp_directory_path() / ("zorrel-runner-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(_dir);
  }
  void TearDown() override { std::filesystem::remove_all(_dir); }
  // Names the file without creating it; the first run or the first Open does that.
  std::string Store() const { return (_dir / "prefs.db").string(); }
  std::filesystem::path _dir;
};

TEST_F(RunnerTest, ShippedContentRunsAndReportsTheSceneActivationAsJsonLines) {
  // One second gives the 60 frames checked below, as no --dt is passed and the default frame time
  // applies.
  RunResult r = RunGame("--headless --seconds 1 --events --quiet --store " + Store());
  ASSERT_EQ(r.exitCode, 0);
  std::vector<std::string> lines = Lines(r.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("\"event\":\"scene_activated\""), std::string::npos) << lines.front();
  EXPECT_NE(lines.front().find("\"buildIndex\":0"), std::string::npos) << lines.front();
  EXPECT_NE(lines.back().find("\"event\":\"run_ended\""), std::string::npos) << lines.back();
  EXPECT_NE(lines.back().find("\"frames\":60"), std::string::npos) << lines.back();
  // With --quiet, standard output must hold JSON objects and nothing else, so that a program can
  // read it line by line.
  for (const std::string& line : lines) EXPECT_EQ(line.front(), '{') << line;
  EXPECT_TRUE(std::filesystem::exists(Store()));
}

// The first run starts without a store and must write the defaults. The second starts from values
// changed by hand and must leave the chosen weapon alone instead of selecting the Pistol again.
TEST_F(RunnerTest, BootsIntoTheGameSceneAndSelectsTheDefaultWeaponOnce) {
  RunResult first = RunGame("--seconds 5 --events --quiet --store " + Store());
  ASSERT_EQ(first.exitCode, 0);
  EXPECT_NE(first.out.find("\"scene\":\"Game\",\"buildIndex\":1"), std::string::npos) << first.out;
  {
    auto store = engine::SqlitePrefsStore::Open(Store());
    ASSERT_TRUE(store.Ok()) << store.Error();
    EXPECT_EQ(store.Value()->GetString("Current_Weapon", ""), "Pistol");
    EXPECT_EQ(store.Value()->GetInt("Pistol_Unlocked", 0), 1);
    EXPECT_EQ(store.Value()->GetInt("Pistol_IsPurchased", 0), 1);
    // The hero's record is written when the run quits.
    EXPECT_EQ(store.Value()->GetString("Player_Save_Data", ""),
              R"({"_money":0,"_currentSpeedLevel":1,"_currentInventoryLevel":1})");
    store.Value()->SetString("Current_Weapon", "Bow");  // a selection made in play
    // Level 7 is out of range on purpose: the second run has to bring it down to 3 while the money
    // and the speed level pass through unchanged.
    store.Value()->SetString("Player_Save_Data", R"({"_money":40,"_currentSpeedLevel":2,"_currentInventoryLevel":7})");
  }
  ASSERT_EQ(RunGame("--seconds 5 --quiet --store " + Store()).exitCode, 0);
  auto store = engine::SqlitePrefsStore::Open(Store());
  ASSERT_TRUE(store.Ok());
  EXPECT_EQ(store.Value()->GetString("Current_Weapon", ""), "Bow");
  // Read back, the stack level kept within the hero's three levels, and written again on quit.
  EXPECT_EQ(store.Value()->GetString("Player_Save_Data", ""),
            R"({"_money":40,"_currentSpeedLevel":2,"_currentInventoryLevel":3})");
}

// Both runs use one store, so the second starts from what the first left. The streams must be
// equal even so.
TEST_F(RunnerTest, SameSeedGivesTheSameEventStream) {
  RunResult a = RunGame("--seconds 2 --seed 7 --events --quiet --store " + Store());
  RunResult b = RunGame("--seconds 2 --seed 7 --events --quiet --store " + Store());
  ASSERT_EQ(a.exitCode, 0);
  EXPECT_EQ(a.out, b.out);
}

// Code 2 stands for arguments that are refused, code 1 for accepted arguments whose content or
// store turns out to be unusable.
TEST_F(RunnerTest, ErrorsEndWithANonZeroCode) {
  EXPECT_EQ(RunGame("--dt 0 --store " + Store()).exitCode, 2);
  EXPECT_EQ(RunGame("--bogus").exitCode, 2);
  EXPECT_EQ(RunGame("--seconds 1 --content " + (_dir / "missing").string() + " --store " + Store()).exitCode, 1);
  // A store path that is a directory can't be used.
  EXPECT_EQ(RunGame("--seconds 1 --store " + _dir.string()).exitCode, 1);
}

TEST_F(RunnerTest, MalformedContentIsReportedNotRun) {
  std::filesystem::create_directories(_dir / "content" / "Scenes");
  FILE* f = std::fopen((_dir / "content" / "BuildList.json").c_str(), "w");
  std::fputs("{\"scenes\": [\"Scenes/Bad.json\"]}", f);
  std::fclose(f);
  f = std::fopen((_dir / "content" / "Scenes" / "Bad.json").c_str(), "w");
  // The object's name is a number where text belongs. It is valid JSON, so the scene loader has to
  // notice the wrong type and name the scene file in its message.
  std::fputs("{\"name\": \"Bad\", \"objects\": [{\"id\": 1, \"name\": 5}]}", f);
  std::fclose(f);
  // The message goes to standard error, which RunShell would drop, so the two streams are merged
  // here and read through a pipe of the test's own.
  std::string cmd = std::string(ZORREL_GAME_BINARY) + " --seconds 1 --quiet --store " + Store() + " --content " +
                    (_dir / "content").string() + " 2>&1";
  FILE* pipe = popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
  int status = pclose(pipe);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(out.find("Bad.json"), std::string::npos) << out;
}

TEST_F(RunnerTest, AGameSceneThatFailsToLoadEndsTheRunWithAnError) {
  // The shipped content with a broken game scene: the boot scene runs, its load of the game scene fails.
  std::filesystem::copy(ZORREL_CONTENT_DIR, _dir / "content", std::filesystem::copy_options::recursive);
  // Mode "w" empties the copied Game.json first, so only the broken scene remains while the rest
  // of the content stays as shipped.
  FILE* f = std::fopen((_dir / "content" / "Scenes" / "Game.json").c_str(), "w");
  std::fputs("{\"name\": \"Game\", \"objects\": [{\"id\": 1, \"name\": \"Level\", \"components\": [{\"type\": \"Nope\"}]}]}", f);
  std::fclose(f);
  RunResult r = RunGame("--seconds 5 --events --quiet --content " + (_dir / "content").string() + " --store " + Store());
  EXPECT_EQ(r.exitCode, 1);
  // Events printed before the failure must still reach standard output.
  EXPECT_NE(r.out.find("\"scene\":\"Boot\""), std::string::npos);
}

TEST_F(RunnerTest, TheFrameworkSamplePlaysThroughTwoLevelsOnScriptedInput) {
  const std::string sample = std::string(ZORREL_CONTENT_DIR) + "/FrameworkSample";
  RunResult r = RunGame("--seconds 14 --events --quiet --content " + sample + " --input " + sample +
                        "/WalkToTheExits.txt --store " + Store());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  std::vector<std::string> scenes;
  // Keeps the line from its "scene" field on, which drops the fields before it. The search
  // includes both quotes, so it does not stop at the event name "scene_activated".
  for (const std::string& line : Lines(r.out))
    if (line.find("\"event\":\"scene_activated\"") != std::string::npos) scenes.push_back(line.substr(line.find("\"scene\"")));
  // Each advance goes back through the loader; after the last level comes the first again.
  const std::vector<std::string> expected{
      R"("scene":"Loader","buildIndex":0})", R"("scene":"Meadow","buildIndex":1})", R"("scene":"Loader","buildIndex":0})",
      R"("scene":"Quarry","buildIndex":2})", R"("scene":"Loader","buildIndex":0})", R"("scene":"Meadow","buildIndex":1})"};
  EXPECT_EQ(scenes, expected);

  auto store = engine::SqlitePrefsStore::Open(Store());
  ASSERT_TRUE(store.Ok()) << store.Error();
  EXPECT_EQ(store.Value()->GetInt("Level", -1), 2);
  // The fallback -1 tells a key that was never stored from one stored as 0, which is what is
  // expected here.
  EXPECT_EQ(store.Value()->GetInt("node_fs-legs", -1), 0);
  EXPECT_EQ(store.Value()->GetInt("node_fs-boots", -1), 0) << "locked under its parent";
  EXPECT_EQ(store.Value()->GetInt("vibrationActive", -1), 1);
  EXPECT_TRUE(store.Value()->HasKey("CollectTimefs.mine"));
  EXPECT_EQ(store.Value()->GetInt("fs.experience", -1), 0);
}

TEST_F(RunnerTest, TheFrameworkSampleWorkshopSellsPlanksUpgradesByPadAndCardAndItsQuestQueueResumesOnARerun) {
  const std::string sample = std::string(ZORREL_CONTENT_DIR) + "/FrameworkSample";
  // Four quests: visit the workshop (30 coins), build the workbench on its pad (-20), buy the satchel
  // card at the board (-5, and 10 experience), then carry the sawmill's planks to the market, whose
  // coin heap the last quest watches (20 coins).
  RunResult r = RunGame("--seconds 14 --quiet --content " + sample + " --input " + sample + "/VisitTheWorkshop.txt --store " + Store());
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  {
    auto store = engine::SqlitePrefsStore::Open(Store());
    ASSERT_TRUE(store.Ok()) << store.Error();
    EXPECT_EQ(store.Value()->GetInt("fs.quests", -1), 4);
    EXPECT_EQ(store.Value()->GetInt("node_fs-workbench", -1), 1) << "built on its pad";
    EXPECT_EQ(store.Value()->GetInt("node_fs-satchel", -1), 1) << "bought on its card";
    // 30 coins for the visit, less 20 for the workbench and 5 for the satchel, plus 20 from the
    // market heap, make 25.
    EXPECT_EQ(store.Value()->GetInt("__inventory_fs-coin", -1), 25);
    EXPECT_EQ(store.Value()->GetInt("fs.experience", -1), 10);
  }
  // The rerun goes on with the fifth quest, on the way to the exit; the first four pay nothing again.
  r = RunGame("--seconds 8 --quiet --content " + sample + " --input " + sample + "/WalkToTheExits.txt --store " + Store());
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  auto store = engine::SqlitePrefsStore::Open(Store());
  ASSERT_TRUE(store.Ok()) << store.Error();
  EXPECT_EQ(store.Value()->GetInt("fs.quests", -1), 5);
  // The rerun adds 5 coins to the 25 stored. Had the first four quests paid out again, the sum
  // would be higher, and the experience would have risen above 10.
  EXPECT_EQ(store.Value()->GetInt("__inventory_fs-coin", -1), 30);
  EXPECT_EQ(store.Value()->GetInt("fs.experience", -1), 10);
  EXPECT_EQ(store.Value()->GetInt("Level", -1), 1);
}

TEST_F(RunnerTest, AComponentThatThrowsIsPrintedTheRunGoesOnAndTheExitCodeSaysSo) {
  // A label binding whose mask is malformed throws when it gets its first value, at its start.
  std::filesystem::create_directories(_dir / "content" / "Scenes");
  FILE* f = std::fopen((_dir / "content" / "BuildList.json").c_str(), "w");
  std::fputs("{\"scenes\": [\"Scenes/Roulette.json\"]}", f);
  std::fclose(f);
  f = std::fopen((_dir / "content" / "Scenes" / "Roulette.json").c_str(), "w");
  // The mask "{0" lacks its closing brace. The scene itself loads, so the failure comes from the
  // component while the run is under way, not from the content check.
  std::fputs(R"({"name": "Roulette", "objects": [
    {"id": 1, "name": "Wheel", "components": [{"type": "ModelRoulette"}]},
    {"id": 2, "name": "Message Label", "parent": 1, "components": [
      {"type": "TextLabel"}, {"type": "VMLabel", "fields": {"property": "Message", "mask": "{0"}}]}]})",
             f);
  std::fclose(f);
  RunResult r = RunGame("--seconds 1 --events --quiet --content " + (_dir / "content").string() + " --store " + Store());
  EXPECT_EQ(r.exitCode, 1);
  std::vector<std::string> lines = Lines(r.out);
  ASSERT_FALSE(lines.empty());
  // The error line is searched for because other events may be printed before it.
  const auto error = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("\"event\":\"component_error\"") != std::string::npos;
  });
  ASSERT_NE(error, lines.end()) << r.out;
  EXPECT_NE(error->find("\"object\":\"Message Label\""), std::string::npos) << *error;
  EXPECT_NE(error->find("\"component\":\"VMLabel\""), std::string::npos) << *error;
  EXPECT_NE(error->find("\"callback\":\"Start\""), std::string::npos) << *error;
  EXPECT_NE(lines.back().find("\"frames\":60"), std::string::npos) << "the run went on to its end: " << lines.back();
}

// Checks that the number of frames comes from the frame time as a float, not from the decimal
// typed on the command line.
TEST_F(RunnerTest, TheLoopCountsTimeAsTheFramesDo) {
  // 0.1 as a float is 0.100000001490116: ten frames make the world's time, and the run's, slightly
  // more than one second.
  RunResult r = RunGame("--seconds 1 --dt 0.1 --events --quiet --store " + Store());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string last = Lines(r.out).back();
  EXPECT_NE(last.find("\"frames\":10"), std::string::npos) << last;
  EXPECT_NE(last.find("\"time\":1.0000000149011612"), std::string::npos) << last;
  EXPECT_NE(last.find("\"seconds\":1.0000000149011612"), std::string::npos) << last;
  // A float a hair below its decimal costs no extra frame.
  r = RunGame("--seconds 0.7 --dt 0.7 --events --quiet --store " + Store());
  // 0.7 as a float is about 0.69999999, so 0.7 s divided by it is slightly over 1 and plain
  // rounding up would give 2 frames. The closing brace in the searched text keeps 10 or 12 from
  // matching as 1.
  EXPECT_NE(Lines(r.out).back().find("\"frames\":1}"), std::string::npos) << r.out;
}

TEST_F(RunnerTest, AnUnreadableHeroRecordIsKeptBeforeTheRunSavesOverIt) {
  {
    auto store = engine::SqlitePrefsStore::Open(Store());
    ASSERT_TRUE(store.Ok()) << store.Error();
    // The record breaks off in the middle of a key, as a save that was cut short would.
    store.Value()->SetString("Player_Save_Data", "{\"_money\": 900, \"_currentSpee");
  }
  RunResult r = RunGame("--seconds 5 --quiet --store " + Store());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("Stored value of 'Player_Save_Data' is not a PlayerData"), std::string::npos) << r.err;
  auto store = engine::SqlitePrefsStore::Open(Store());
  ASSERT_TRUE(store.Ok());
  // The damaged text must survive unchanged under the backup key, because the run writes a fresh
  // default record over the original key when it quits.
  EXPECT_EQ(store.Value()->GetString("Player_Save_Data.backup-1"), "{\"_money\": 900, \"_currentSpee");
  EXPECT_EQ(store.Value()->GetString("Player_Save_Data"),
            R"({"_money":0,"_currentSpeedLevel":1,"_currentInventoryLevel":1})");
}

// A store this user may not write stops the run with the file or folder and the permission named,
// and stays as it was.
TEST_F(RunnerTest, AStoreThatCannotBeWrittenStopsTheRunAndIsKept) {
  // The store gets a folder of its own, so that folder's mode can be changed without locking the
  // test out of `_dir`.
  const std::filesystem::path folder = _dir / "save";
  const std::filesystem::path file = folder / "prefs.db";
  {
    std::filesystem::create_directories(folder);
    auto store = engine::SqlitePrefsStore::Open(file);
    ASSERT_TRUE(store.Ok()) << store.Error();
    store.Value()->SetString("Current_Weapon", "Bow");
  }
  // After giving up its rights the child must still reach the binary and the content. If it
  // cannot, the run would fail for a reason that has nothing to do with the store.
  if (!testing_support::ReachableUnprivileged(ZORREL_GAME_BINARY) || !testing_support::ReachableUnprivileged(ZORREL_CONTENT_DIR))
    GTEST_SKIP() << "the runner or its content lies in a folder an unprivileged user cannot enter";
  testing_support::GiveToUnprivileged(_dir);
  const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                        std::filesystem::perms::others_read;
  // Execute permission on a folder lets files in it be reached, while the missing write permission
  // stops new ones from being created.
  const auto enterOnly = readOnly | std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
                         std::filesystem::perms::others_exec;
  // One store path with the modes of the existing file and its folder. `problem` starts with a
  // quote mark because it follows the quoted store path in the message.
  struct Case {
    std::filesystem::path store;
    std::filesystem::perms fileMode, folderMode;
    std::string problem;
  };
  // The second case has a writable file and is refused all the same: SQLite creates its journal
  // next to the database, so the folder must be writable too. The third names a file that does not
  // exist yet and would have to be created there.
  const Case cases[] = {
      {file, readOnly, std::filesystem::perms::owner_all, "' cannot be written: no write permission on the file"},
      {file, readOnly | std::filesystem::perms::owner_write, enterOnly,
       "' cannot be written: no write permission on its folder '" + folder.string() + "'"},
      {folder / "new.db", readOnly, enterOnly, "' cannot be written: no write permission on its folder '" + folder.string() + "'"},
  };
  for (const Case& c : cases) {
    std::filesystem::permissions(file, c.fileMode);
    std::filesystem::permissions(folder, c.folderMode);
    RunResult r = RunBinary({"--seconds", "1", "--quiet", "--store", c.store.string()}, true);
    // Modes are given back before the checks, so that the store can be opened again below and the
    // next case and TearDown find a writable folder.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(r.exitCode, 1);
    // Standard error is compared as a whole, so one extra line of output fails the test as well.
    EXPECT_EQ(r.err, "zorrel-game: Preference store '" + c.store.string() + c.problem + "\n");
    // A store that is merely write-protected must not be treated as a damaged one and set aside
    // under a new name.
    EXPECT_FALSE(std::filesystem::exists(c.store.string() + ".corrupt-1"));
    auto store = engine::SqlitePrefsStore::Open(file);
    ASSERT_TRUE(store.Ok()) << store.Error();
    EXPECT_EQ(store.Value()->GetString("Current_Weapon"), "Bow");
  }
}

TEST_F(RunnerTest, OptionsAndContentTheRunCannotHonourAreErrors) {
  const std::filesystem::path content = _dir / "content";
  std::filesystem::copy(ZORREL_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
  // The explicit length keeps the text behind the NUL byte, where a plain literal would end. The
  // object before it is 16 characters long, so the NUL is reported at column 17.
  std::ofstream(content / "Settings" / "Unused.json") << std::string("{\"id\": \"unused\"}\0 and then text", 32);
  const std::filesystem::path broken = _dir / "broken";
  std::filesystem::create_directories(broken);
  // The doubled backslashes leave JSON escapes in the file. Once parsed, the scene's path holds
  // real ESC and BEL bytes, which the message has to show as \x1b and \x07.
  std::ofstream(broken / "BuildList.json") << "{\"scenes\": [\"Scenes/\\u001b[2J\\u0007.json\"]}";
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string errorPart;
  };
  const Case cases[] = {
      {{"--input", _dir.string()}, 1, _dir.string() + ": is a folder, not an input script"},
      {{"--store", ""}, 2, "--store needs a path, got ''"},
      {{"--dt", "1e-50"}, 2, "is too small for a frame time"},
      {{"--content", content.string()}, 1, "content/Settings/Unused.json: not valid JSON: parse error at line 1, column 17: a NUL byte"},
      {{"--content", broken.string()}, 1, "no file Scenes/\\x1b[2J\\x07.json"},
  };
  for (const Case& c : cases) {
    // The valid arguments come first and the case's own are added after them. For the empty
    // --store the option is thus given twice, and the earlier good path must not hide the bad one.
    std::vector<std::string> args = {"--seconds", "1", "--quiet", "--store", Store()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    RunResult r = RunBinary(args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args[0] << ": " << r.err;
    EXPECT_NE(r.err.find(c.errorPart), std::string::npos) << r.err;
    EXPECT_FALSE(HasRawControlBytes(r.err)) << r.err;
  }
}

TEST_F(RunnerTest, LoggedErrorsShowControlBytesEscaped) {
  // The boot scene loads; the game scene names a component type full of terminal codes.
  std::filesystem::copy(ZORREL_CONTENT_DIR, _dir / "content", std::filesystem::copy_options::recursive);
  // In the raw string the backslashes reach the file as JSON escapes, so the parsed type name
  // holds real ESC, BEL, CR and LF bytes.
  std::ofstream(_dir / "content" / "Scenes" / "Game.json")
      << R"({"name": "Game", "objects": [{"id": 1, "components": [{"type": "\u001b]0;title\u0007\r\nerror: forged"}]}]})";
  RunResult r = RunGame("--seconds 5 --quiet --content " + (_dir / "content").string() + " --store " + Store());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("\\x1b]0;title\\x07\\r\\nerror: forged"), std::string::npos) << r.err;
  EXPECT_FALSE(HasRawControlBytes(r.err)) << r.err;
  // Printed raw, the line break in the type name would start a new line that looks like an error
  // message of the program's own.
  for (const std::string& line : Lines(r.err)) EXPECT_FALSE(line.starts_with("error: forged")) << line;
}

// The paths are made up and need not exist, as parsing does not open them.
TEST(RunnerOptionsTest, ParsesEveryOptionAndRejectsBadValues) {
  std::string error;
  auto o = app::ParseOptions({"--headless", "--seconds", "12.5", "--dt", "0.02", "--seed", "42", "--store", "/x/p.db",
                              "--events", "--quiet", "--input", "in.txt", "--content", "c"},
                             error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(*o->seconds, 12.5);
  // The frame time is kept as a float, hence 0.02f: the double 0.02 would not compare equal.
  EXPECT_EQ(o->dt, 0.02f);
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->storePath, "/x/p.db");
  EXPECT_TRUE(o->events && o->quiet);
  EXPECT_EQ(o->inputFile, "in.txt");
  EXPECT_EQ(o->contentDir, "c");

  struct Case {
    std::vector<std::string> args;
    const char* errorPart;
  };
  // The frame counts show that the float is the divisor: 1e9 s at 0.1 gives 9999999851 frames, not
  // 10000000000. The case with only --dt 1e-9 also shows the run length used when --seconds is
  // absent, 30 s.
  const Case bad[] = {
      {{"--seconds"}, "needs a value"},  {{"--seconds", "-1"}, "--seconds"}, {{"--seconds", "nan"}, "--seconds"},
      {{"--dt", "2"}, "--dt"},           {{"--seed", "-3"}, "--seed"},       {{"--seed", "99999999999"}, "--seed"},
      {{"--what"}, "unknown option"},
      // Frame times the frame's float cannot carry, and runs the frame counter cannot count.
      {{"--dt", "1e-50"}, "--dt 1e-50 is too small for a frame time: as the frame's float it is 0"},
      {{"--dt", "1e-40"}, "--dt 1e-40 is too small for a frame time: as the frame's float it is a denormal number"},
      {{"--dt", "1e-9"}, "a run of 30 s at frame time 1E-09 s needs 30000000849 frames, more than the frame counter holds"},
      {{"--seconds", "1e9", "--dt", "0.1"}, "needs 9999999851 frames"},
      // Empty paths would silently mean the defaults: the user's own store, the shipped content.
      {{"--store", ""}, "--store needs a path, got ''"},
      {{"--content", ""}, "--content needs a path, got ''"},
      {{"--input", ""}, "--input needs a path, got ''"},
  };
  for (const Case& c : bad) {
    // Cleared for each case, so that a message left by the one before cannot satisfy the check.
    error.clear();
    EXPECT_FALSE(app::ParseOptions(c.args, error)) << c.args[0];
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
  }
}

// --at and --every belong to the --snapshot just before them, and each snapshot takes exactly one
// of the two. A second one after the same snapshot is therefore refused like one with no snapshot
// at all.
TEST(RunnerOptionsTest, SnapshotsTakeATimeOrAPeriodAndTheWindowReplacesHeadless) {
  std::string error;
  auto o = app::ParseOptions({"--window", "--snapshot", "a.png", "--at", "1.5", "--snapshot", "b.png", "--every", "2"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->window);
  EXPECT_FALSE(o->headless);
  ASSERT_EQ(o->snapshots.size(), 2u);
  EXPECT_EQ(o->snapshots[0].path, "a.png");
  EXPECT_EQ(*o->snapshots[0].at, 1.5);
  EXPECT_FALSE(o->snapshots[0].every);
  EXPECT_EQ(*o->snapshots[1].every, 2.0);

  struct Case {
    std::vector<std::string> args;
    const char* errorPart;
  };
  const Case bad[] = {
      {{"--at", "1"}, "must follow a --snapshot"},
      {{"--snapshot", "a.png"}, "needs --at S or --every S"},
      {{"--snapshot", "a.png", "--at", "1", "--every", "2"}, "must follow a --snapshot"},
      {{"--snapshot", "a.png", "--every", "0"}, "--every needs"},
      {{"--snapshot", "a.png", "--at", "-1"}, "--at needs"},
      {{"--snapshot"}, "needs a value"},
  };
  for (const Case& c : bad) {
    error.clear();
    EXPECT_FALSE(app::ParseOptions(c.args, error)) << c.args.back();
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
  }
}

// The x of the middle of what the tree crowns cover: the world as the following camera shows it.
float TreeCrownsX(const engine::Surface& frame) {
  double sum = 0;
  int count = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      // Picks dark green: green has to lead red and blue by more than 0.2 and stay under 0.5. A
      // pixel of (0.1, 0.4, 0.1) counts, while a brighter (0.3, 0.7, 0.3) does not.
      const engine::Color c = frame.ColorAt(x, y);
      if (c.g > c.r + 0.2f && c.g > c.b + 0.2f && c.g < 0.5f) sum += x, ++count;
    }
  // Up to 50 matching pixels are too few to stand for the trees. The result is then -1, which the
  // callers' check that the first position is above 0 turns into a failure.
  return count > 50 ? static_cast<float>(sum / count) : -1.0f;
}

TEST_F(RunnerTest, SnapshotsAreWrittenWithoutADisplayAndChangeNoEvent) {
  const std::filesystem::path input = _dir / "walk.txt";
  {
    std::FILE* f = std::fopen(input.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // The stick is pushed right from 3.5 s to 5.5 s. The snapshots at 3.4 s and 5.9 s therefore
    // show the scene just before and just after the walk.
    std::fputs("3.5 joystick 1 0\n5.5 joystick 0 0\n", f);
    std::fclose(f);
  }
  // The run ends at 5.95 s, after the snapshot at 5.9 s but before 6 s. A period of 2 s thus gives
  // pictures at 0, 2 and 4 s, named by milliseconds, and no f-0006000.png.
  const std::string common = "--seconds 5.95 --seed 3 --events --quiet --input " + input.string();
  // Each run has its own store, so both start from nothing and differ only in the snapshots asked
  // for.
  RunResult plain = RunShell("env -u DISPLAY " + std::string(ZORREL_GAME_BINARY) + " " + common + " --store " + (_dir / "a.db").string());
  RunResult drawn = RunShell("env -u DISPLAY " + std::string(ZORREL_GAME_BINARY) + " " + common + " --store " + (_dir / "b.db").string() +
                                " --snapshot " + (_dir / "start.png").string() + " --at 3.4 --snapshot " + (_dir / "end.png").string() +
                                " --at 5.9 --snapshot " + (_dir / "f.png").string() + " --every 2");
  ASSERT_EQ(plain.exitCode, 0);
  ASSERT_EQ(drawn.exitCode, 0);
  EXPECT_EQ(plain.out, drawn.out) << "drawing changes nothing in the run";
  for (const char* name : {"start.png", "f-0000000.png", "f-0002000.png", "f-0004000.png"})
    EXPECT_TRUE(std::filesystem::exists(_dir / name)) << name;
  EXPECT_FALSE(std::filesystem::exists(_dir / "f-0006000.png"));

  auto start = engine::ReadPng(_dir / "start.png");
  auto later = engine::ReadPng(_dir / "end.png");
  ASSERT_TRUE(start.Ok() && later.Ok()) << start.Error() << later.Error();
  // Width times 16 equals height times 9 only for a 9:16 picture, whatever its size in pixels.
  EXPECT_EQ(start.Value().width() * 16, start.Value().height() * 9) << "a phone's portrait frame";
  EXPECT_LT(engine::testing::Spread(start.Value()).largestShare, 0.95);
  // Walking right, the hero stays in the middle and the trees go left.
  const float before = TreeCrownsX(start.Value()), after = TreeCrownsX(later.Value());
  ASSERT_GT(before, 0);
  EXPECT_LT(after, before - 30);

  // A snapshot that cannot be written, here because its folder is missing, must end in a failure
  // code.
  EXPECT_EQ(RunGame("--seconds 1 --quiet --store " + Store() + " --snapshot /nonexistent-dir/x.png --at 0.5").exitCode, 1);
}

TEST_F(RunnerTest, TheWindowOpensUnderXvfbAndTheArrowKeysWalkTheHero) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const std::filesystem::path input = _dir / "keys.txt";
  {
    std::FILE* f = std::fopen(input.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // The same walk as in the joystick test, at the same times, but given as a held arrow key, so
    // that the path from keyboard to stick is covered.
    std::fputs("3.5 key down RightArrow\n5.5 key up RightArrow\n", f);
    std::fclose(f);
  }
  // The screen setting holds spaces and needs the shell's quotes, which is why this goes through
  // RunShell. With -a, xvfb-run looks for a free display number, so servers already running do not
  // get in the way.
  RunResult r = RunShell("xvfb-run -a -s '-screen 0 800x1000x24' " + std::string(ZORREL_GAME_BINARY) + " --window --seconds 6 --events --quiet --store " + Store() +
                            " --input " + input.string() + " --snapshot " + (_dir / "a.png").string() + " --at 3.4 --snapshot " + (_dir / "b.png").string() +
                            " --at 5.9");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find("\"event\":\"run_ended\""), std::string::npos);
  auto a = engine::ReadPng(_dir / "a.png");
  auto b = engine::ReadPng(_dir / "b.png");
  ASSERT_TRUE(a.Ok() && b.Ok()) << a.Error() << b.Error();
  const float before = TreeCrownsX(a.Value()), after = TreeCrownsX(b.Value());
  ASSERT_GT(before, 0);
  EXPECT_LT(after, before - 30) << "the keyboard held the stick right";
}

}  // namespace
