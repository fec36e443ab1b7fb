#pragma once
// Removes a folder the game may still be saving into. Saves are written off
// the main thread: the queued ones land first, else a late write puts a file
// back into the folder the next test expects empty, or the removal trips on it.

#include <filesystem>
#include <system_error>

#include "framework/files/FileManager.h"

namespace testsupport {

inline void RemoveSaveFolder(const std::filesystem::path& dir) {
  GameFramework::Tools::FileManager::Instance().Flush();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace testsupport
