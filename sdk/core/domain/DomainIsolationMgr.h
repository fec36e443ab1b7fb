#pragma once
// The domain-isolation table of mini-game native mode: the text asset
// "Domain" with the publisher's privacy domain, each game's business
// endpoints, the shared SDK services and the storage CDNs. Host names live
// only in the table.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ZanthSDK {

struct DomainDefine {
  static constexpr const char* DomainFileName = "Domain";
  static constexpr const char* DefaultBiz = "default";
};

enum class XYXSDKBiz {
  adscfg = 0, Event = 1, remotecfg = 2, rn = 4, feedback = 5, codeman = 6, bestword = 7, bvcfg = 8,
  datatrack = 9, announcement = 10, utils = 11, utils4 = 12, adsreport = 13
};

struct Publish {
  std::string keyword, name, domain;
};

struct Game {
  struct Domains {
    std::string biz, domain;
    int port = 0;
    std::string protocol;
  };
  std::string game_key;
  std::vector<Domains> domains;
};

struct SdkDomain {
  std::string biz, domain, accelerate, ip;
};

struct CDNDomain {
  std::string cdn_key, domain;
};

struct GameDonmainInfo {
  std::string group;
  Publish publish;
  std::vector<Game> game;
  std::map<std::string, SdkDomain> sdk;
  std::map<std::string, CDNDomain> cdn;

  void Log(int logLv) const;
  // nullopt (with the reason) when the text is not such a table.
  static std::optional<GameDonmainInfo> Parse(const std::string& text, std::string* error = nullptr);
};

class DomainIsolationMgr {
 public:
  static void LoadDomainCongfig();
  static std::string GetGameDonmain(const std::string& gameKey, const std::string& bizKey);
  static std::optional<std::vector<std::string>> GetSDKDomain(const std::vector<std::string>& sdkBiz);
  static std::optional<std::vector<std::string>> GetSDKDomain(const std::vector<XYXSDKBiz>& sdkBizes);
  static std::optional<std::string> GetPubliish();

  static bool IsUse();
  // Sets the table and the in-use flag directly (tests, integrators).
  static void SetTable(std::optional<GameDonmainInfo> table, bool isUse);
};

const char* XYXSDKBizName(XYXSDKBiz biz);

}  // namespace ZanthSDK
