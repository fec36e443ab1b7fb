/*
 * Tests the files and folders a run depends on and turns the first problem found into one line of
 * text, which main prints or shows before it exits. Each check goes from the general to the
 * particular (there, of the right kind, then usable), so the line names the nearest cause.
 * Filesystem queries take an error_code, so a failing one yields an answer and not an exception.
 * Output files and the data folder share one write probe.
 */
#include "app/StartChecks.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonDepth.h"

namespace tolvane_app {

namespace fs = std::filesystem;

namespace {
// Creates and removes a probe file: permission bits alone do not say whether
// a folder takes files (root, read-only mounts).
std::string ProbeWritable(const fs::path& folder) {
  const fs::path probe = folder / (".tolvane-probe-" + std::to_string(::getpid()));
  // O_EXCL refuses a name already there, so the unlink below removes only a file this call made.
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}
}  // namespace

std::string CheckInputFile(const std::string& path) {
  std::error_code ec;
  const std::string head = "cannot read input script '" + path + "': ";
  if (!fs::exists(path, ec)) return head + "no such file";
  // Asked before opening: on Linux a folder can open for reading and fail only at the first read.
  if (fs::is_directory(path, ec)) return head + "it is a folder";
  std::ifstream in(path, std::ios::binary);
  if (!in) return head + std::strerror(errno);
  return {};
}

std::string CheckOutputFile(const std::string& path, const std::string& what) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return "the " + what + " '" + path + "' is a folder, not a file";
  fs::path folder = fs::path(path).parent_path();
  // A bare "shot.png" has an empty parent, meaning the current folder; "out/shot.png" gives "out".
  if (folder.empty()) folder = ".";
  const std::string head = "the folder of the " + what + " '" + path + "' ";
  if (!fs::exists(folder, ec)) return head + "does not exist";
  if (!fs::is_directory(folder, ec)) return head + "is not a folder";
  std::string cause = ProbeWritable(folder);
  if (!cause.empty()) return head + "is not writable (" + cause + ")";
  return {};
}

std::string PrepareDataFolder(const std::string& path) {
  std::error_code ec;
  if (fs::exists(path, ec) && !fs::is_directory(path, ec)) return "the data folder " + path + " is a file";
  // Makes missing parents too. It returns false for a folder already there, so ec alone tells
  // failure.
  fs::create_directories(path, ec);
  if (ec) return "cannot make the data folder " + path + " (" + ec.message() + ")";
  std::string cause = ProbeWritable(path);
  if (!cause.empty()) return "the data folder " + path + " is not writable (" + cause + ")";
  return {};
}

std::string CheckContentFolder(const std::string& path) {
  std::error_code ec;
  if (path.empty()) return "no content folder was built or given (--content DIR)";
  if (!fs::exists(path, ec)) return "the content folder " + path + " is missing";
  if (!fs::is_directory(path, ec)) return "the content folder " + path + " is not a folder";
  return {};
}

std::string CheckDesktopJava(const std::string& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return path + ": the desktop Java layer's settings are missing";
  std::ifstream in(path, std::ios::binary);
  if (!in) return path + ": the desktop Java layer's settings cannot be read (" + std::strerror(errno) + ")";
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = engine::JsonDepth::Parse(text.str(), path);
  if (parsed.is_discarded() || !parsed.is_object())
    return path + ": the desktop Java layer's settings are damaged (not a JSON object)";
  return {};
}

std::string CheckJavaAnswers(const std::string& path) {
  std::error_code ec;
  const std::string head = "--java-answers: " + path + ": ";
  if (!fs::exists(path, ec)) return head + "no such file";
  // Refuses pipes as well as folders: reading one here would use up its text before the Java layer
  // gets to it.
  if (!fs::is_regular_file(path, ec)) return head + "it is not a file";
  std::ifstream in(path, std::ios::binary);
  if (!in) return head + "cannot be read (" + std::strerror(errno) + ")";
  std::stringstream text;
  text << in.rdbuf();
  const auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
  // A syntax error gives a discarded value, which is no object, so the first test covers it.
  // contains() must precede the const [], which requires the key to exist. {"answers": {}} passes,
  // {"answers": []} does not.
  if (!parsed.is_object() || !parsed.contains("answers") || !parsed["answers"].is_object())
    return head + "not a JSON object with an \"answers\" object";
  return {};
}

}  // namespace tolvane_app
