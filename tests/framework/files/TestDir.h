#pragma once
// A fresh scratch folder per test under the binary's TOLVANE_TEST_TMP.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/SaveFolders.h"

inline std::string FreshTestDir(const std::string& name) {
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  auto info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path dir = std::filesystem::path(base ? base : "/tmp/fwutil-test") /
                              (std::string(info->test_suite_name()) + "." + info->name() + "." + name);
  testsupport::RemoveSaveFolder(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}
