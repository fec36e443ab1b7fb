#include "sdk/core/domain/DomainIsolationMgr.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "framework/CLog.h"
#include "framework/services/TestResets.h"
#include "framework/settings/AppSetting.h"

namespace ZanthSDK {

using GameFramework::CLog;
using nlohmann::json;

namespace {

struct State {
  std::optional<GameDonmainInfo> m_DonmainInfo;
  bool isUse = false;
};

State& S() {
  static State s = [] {
    GameFramework::TestResets::Add("DomainIsolationMgr", [] { S() = State{}; });
    return State{};
  }();
  return s;
}

std::string Str(const json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return {};
  return it->get<std::string>();
}

int Int(const json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return 0;
  return it->get<int>();
}

}  // namespace

const char* XYXSDKBizName(XYXSDKBiz biz) {
  switch (biz) {
    case XYXSDKBiz::adscfg: return "adscfg";
    case XYXSDKBiz::Event: return "Event";
    case XYXSDKBiz::remotecfg: return "remotecfg";
    case XYXSDKBiz::rn: return "rn";
    case XYXSDKBiz::feedback: return "feedback";
    case XYXSDKBiz::codeman: return "codeman";
    case XYXSDKBiz::bestword: return "bestword";
    case XYXSDKBiz::bvcfg: return "bvcfg";
    case XYXSDKBiz::datatrack: return "datatrack";
    case XYXSDKBiz::announcement: return "announcement";
    case XYXSDKBiz::utils: return "utils";
    case XYXSDKBiz::utils4: return "utils4";
    case XYXSDKBiz::adsreport: return "adsreport";
  }
  return "3";
}

std::optional<GameDonmainInfo> GameDonmainInfo::Parse(const std::string& text, std::string* error) {
  try {
    json j = json::parse(text);
    if (!j.is_object()) throw std::runtime_error("the table is not a JSON object");
    GameDonmainInfo info;
    info.group = Str(j, "group");
    if (auto p = j.find("publish"); p != j.end() && p->is_object())
      info.publish = Publish{Str(*p, "keyword"), Str(*p, "name"), Str(*p, "domain")};
    if (auto g = j.find("game"); g != j.end() && g->is_array()) {
      for (auto& e : *g) {
        Game game;
        game.game_key = Str(e, "game_key");
        if (auto d = e.find("domains"); d != e.end() && d->is_array())
          for (auto& x : *d) game.domains.push_back(Game::Domains{Str(x, "biz"), Str(x, "domain"), Int(x, "port"), Str(x, "protocol")});
        info.game.push_back(std::move(game));
      }
    }
    if (auto s = j.find("sdk"); s != j.end() && s->is_object())
      for (auto it = s->begin(); it != s->end(); ++it)
        info.sdk[it.key()] = SdkDomain{Str(*it, "biz"), Str(*it, "domain"), Str(*it, "accelerate"), Str(*it, "ip")};
    if (auto c = j.find("cdn"); c != j.end() && c->is_object())
      for (auto it = c->begin(); it != c->end(); ++it) info.cdn[it.key()] = CDNDomain{Str(*it, "cdn_key"), Str(*it, "domain")};
    return info;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

void GameDonmainInfo::Log(int logLv) const {
  auto line = [](const std::string& s) { engine::Debug::Log(s); };
  line("==========================当前游戏的域名信息=================================");
  line("当前域名组：" + group);
  line("隐私协议信息: 主体key[" + publish.keyword + "] 主体名称[" + publish.name + "] 域名[" + publish.domain + "]");
  for (auto& g : game) {
    line("游戏[" + g.game_key + "]使用到如下[" + std::to_string(g.domains.size()) + "]个域名:");
    for (auto& d : g.domains)
      line("游戏名称[" + g.game_key + "] 业务名称[" + d.biz + "] 域名[" + d.domain + "] 端口[" + std::to_string(d.port) +
           "] 协议类型[" + d.protocol + "]");
  }
  if (logLv < 1) {
    line("游戏使用到如下[" + std::to_string(sdk.size()) + "]个公共SDK域名:");
    for (auto& [k, s] : sdk)
      line("SDK业务名[" + s.biz + "] 域名[" + s.domain + "] 加速[" + s.accelerate + "] Ip[" + s.ip + "]");
    line("游戏使用到如下[" + std::to_string(cdn.size()) + "]个云存储CDN:");
    for (auto& [k, c] : cdn) line("CDNKey[" + c.cdn_key + "] 域名[" + c.domain + "]");
  }
  line("=============================================================================");
}

void DomainIsolationMgr::LoadDomainCongfig() {
  S().isUse = GameFramework::AppSetting::IsXYXNativeMode();
  if (!S().isUse) return;
  CLog::Log("加载域名隔离文件");
  auto* asset = engine::Resources::Load<engine::TextAsset>(DomainDefine::DomainFileName);
  if (!asset) {
    engine::Debug::LogError("域名文件加载异常:找不到文本资源Domain");
    return;
  }
  const std::string text = asset->text();
  CLog::Log("完成加载域名隔离文件：" + text);
  std::string error;
  auto parsed = GameDonmainInfo::Parse(text, &error);
  if (!parsed) {
    engine::Debug::LogError("域名文件加载异常:" + error);
    return;
  }
  S().m_DonmainInfo = std::move(parsed);
  S().m_DonmainInfo->Log(1);
}

std::string DomainIsolationMgr::GetGameDonmain(const std::string& gameKey, const std::string& bizKey) {
  const std::string biz = bizKey.empty() ? DomainDefine::DefaultBiz : bizKey;
  if (!S().m_DonmainInfo) {
    CLog::Error("获取域名失败：域名信为空");
    return {};
  }
  for (auto& g : S().m_DonmainInfo->game) {
    if (g.game_key != gameKey) continue;
    for (auto& d : g.domains)
      if (d.biz == biz) return d.domain;
  }
  CLog::Error("未找到[" + gameKey + "]游戏对应[" + biz + "]业务的游戏域名");
  return {};
}

std::optional<std::vector<std::string>> DomainIsolationMgr::GetSDKDomain(const std::vector<std::string>& sdkBiz) {
  if (!S().isUse) {
    engine::Debug::Log("当前渠道不支持框架控制域名隔离");
    return std::nullopt;
  }
  if (!S().m_DonmainInfo) {
    CLog::Error("获取SDK公共域名失败：域名信为空");
    return std::nullopt;
  }
  std::vector<std::string> out;
  for (auto& name : sdkBiz) {
    auto it = S().m_DonmainInfo->sdk.find(name);
    if (it == S().m_DonmainInfo->sdk.end()) {
      CLog::Error("未找到[" + name + "]公共SDK对应域名");
      out.emplace_back();
    } else {
      out.push_back(it->second.domain);
    }
  }
  return out;
}

std::optional<std::vector<std::string>> DomainIsolationMgr::GetSDKDomain(const std::vector<XYXSDKBiz>& sdkBizes) {
  if (!S().isUse) {
    engine::Debug::Log("当前渠道不支持框架控制域名隔离");
    return std::nullopt;
  }
  std::vector<std::string> names;
  for (auto b : sdkBizes) names.emplace_back(XYXSDKBizName(b));
  return GetSDKDomain(names);
}

std::optional<std::string> DomainIsolationMgr::GetPubliish() {
  if (!S().isUse) {
    engine::Debug::Log("当前渠道不支持框架控制域名隔离");
    return std::nullopt;
  }
  if (!S().m_DonmainInfo) {
    CLog::Error("获取主体隐私域名失败：域名信为空");
    return std::nullopt;
  }
  const auto& p = S().m_DonmainInfo->publish;
  CLog::Log("获取[" + p.keyword + "]主体隐私域名[" + p.domain + "]");
  return p.domain;
}

bool DomainIsolationMgr::IsUse() { return S().isUse; }

void DomainIsolationMgr::SetTable(std::optional<GameDonmainInfo> table, bool isUse) {
  S().m_DonmainInfo = std::move(table);
  S().isUse = isUse;
}

}  // namespace ZanthSDK
