#pragma once
// What the save rules reach beyond the files, for a test that saves without
// the start-up road: a login flow the test can set (none by default) and
// cloud saves that keep their calls in order. Seams a fixture has installed
// already are kept.

#include <string>
#include <vector>

#include "game/foundation/services/AccountServices.h"
#include "tests/support/QuietCoreServices.h"

namespace testsupport {

struct SettableLogin : GameFramework::ISaveLoginServices {
  bool HasLoginFlow() override { return hasLoginFlow; }
  int AccountType() override { return accountType; }
  bool IsUseServer() override { return useServer; }
  bool hasLoginFlow = false;
  int accountType = 10;  // None: no login has run
  bool useServer = false;
};

// Each call as "ver:key", "up:key=text" or "ask:key"; a request goes out.
struct RecordingCloudSave : GameFramework::ICloudSaveServices {
  void AddGameVer(const std::string& key) override { calls.push_back("ver:" + key); }
  void QueueUploadPlayerData(const std::string& key, const std::string& text) override {
    calls.push_back("up:" + key + "=" + text);
  }
  bool RequestPlayerData(const std::string& key) override {
    calls.push_back("ask:" + key);
    return true;
  }
  std::vector<std::string> calls;
};

struct SaveNeighbours {
  SettableLogin* login = nullptr;  // null when the fixture had installed its own
  RecordingCloudSave* cloud = nullptr;
};

inline SaveNeighbours InstallSaveNeighbours() {
  SaveNeighbours n;
  if (!GameFramework::SaveLoginServices().IsInstalled())
    n.login = &InstallFake<SettableLogin>(GameFramework::SaveLoginServices());
  if (!GameFramework::CloudSaveServices().IsInstalled())
    n.cloud = &InstallFake<RecordingCloudSave>(GameFramework::CloudSaveServices());
  return n;
}

}  // namespace testsupport
