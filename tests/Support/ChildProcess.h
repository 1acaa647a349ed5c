#pragma once
// Running a piece of a test in a child process: for kills, for several processes at once on one
// file, and for permissions, which root would bypass (the child then runs as "nobody").
#include <sys/wait.h>
#include <grp.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace testing_support {

inline constexpr uid_t kNobody = 65534;

// Root ignores file permissions: a child that tests them first becomes "nobody". Returns false when
// that fails.
inline bool DropPrivileges() {
  if (geteuid() != 0) return true;
  return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

// Whether the user DropPrivileges becomes can reach the path: as root, every folder above it must let
// others through (a checkout under a private temporary folder does not).
inline bool ReachableUnprivileged(const std::filesystem::path& path) {
  if (geteuid() != 0) return true;
  std::error_code ec;
  for (std::filesystem::path p = std::filesystem::absolute(path, ec).parent_path(); !p.empty(); p = p.parent_path()) {
    const std::filesystem::perms mode = std::filesystem::status(p, ec).permissions();
    if (ec || (mode & std::filesystem::perms::others_exec) == std::filesystem::perms::none) return false;
    if (p == p.root_path()) break;
  }
  return true;
}

// Hands a folder tree to the user DropPrivileges becomes, so that its modes decide what it may do.
inline void GiveToUnprivileged(const std::filesystem::path& root) {
  if (geteuid() != 0) return;
  std::error_code ec;
  if (lchown(root.c_str(), kNobody, kNobody) != 0) return;
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec); !ec && it != std::filesystem::recursive_directory_iterator();
       it.increment(ec)) {
    if (lchown(it->path().c_str(), kNobody, kNobody) != 0) return;
  }
}

// Writes all of text to fd.
inline void WriteAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

inline std::string ReadAll(int fd) {
  std::string text;
  std::array<char, 4096> buffer{};
  for (ssize_t n; (n = read(fd, buffer.data(), buffer.size())) > 0;) text.append(buffer.data(), static_cast<size_t>(n));
  return text;
}

// Runs body in a forked child (unprivileged when asked) and returns what it returned; "child
// failed ..." when it could not run or did not end normally. The child never returns into the test.
inline std::string RunInChild(const std::function<std::string()>& body, bool unprivileged = false) {
  int out[2];
  if (pipe(out) != 0) return "child failed: no pipe";
  const pid_t child = fork();
  if (child < 0) return "child failed: no fork";
  if (child == 0) {
    close(out[0]);
    const std::string result = unprivileged && !DropPrivileges() ? "child failed: could not drop privileges" : body();
    WriteAll(out[1], result);
    close(out[1]);
    _exit(0);
  }
  close(out[1]);
  std::string result = ReadAll(out[0]);
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed: status " + std::to_string(status);
  return result;
}

}  // namespace testing_support
