#pragma once
// Clearing a benchmark's save folder: saves are written off the calling
// thread, so the queued ones land first, or the writer races the removal.

#include <filesystem>
#include <system_error>

#include "framework/files/FileManager.h"

inline void RemoveSaveFolder(const std::filesystem::path& dir) {
  GameFramework::Tools::FileManager::Instance().Flush();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
