/*
 * Turns login failure codes into their names and the login request's env record into JSON text.
 */
#include "net/login/LoginTypes.h"

#include <nlohmann/json.hpp>

namespace CommonGameModule::Login {

const char* LoginFailCodeName(LoginFailCode code) {
  switch (code) {
    case LoginFailCode::unknown: return "unknown";
    case LoginFailCode::ServerConnection: return "ServerConnection";
    case LoginFailCode::LoginSDK: return "LoginSDK";
    case LoginFailCode::LoginServer: return "LoginServer";
    case LoginFailCode::SynData: return "SynData";
    case LoginFailCode::SDKCutoverLogin: return "SDKCutoverLogin";
    case LoginFailCode::ServerCutoverLogin: return "ServerCutoverLogin";
    case LoginFailCode::CheckConnectionOften: return "CheckConnectionOften";
    case LoginFailCode::FSMStateError: return "FSMStateError";
  }
  // Reached by a value outside the enumerators, such as an integer cast to the type; it reads the
  // same as code 0.
  return "unknown";
}

std::string LoginExt::ToJson() const {
  // An empty string becomes JSON null instead of "", and ordered_json keeps the keys in the order
  // they are assigned below.
  auto text = [](const std::string& s) { return s.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(s); };
  nlohmann::ordered_json j;
  j["os"] = text(os);
  j["network"] = text(network);
  j["device"] = text(device);
  j["appver"] = text(appver);
  j["deviceModel"] = text(deviceModel);
  j["nickName"] = text(nickName);
  j["platform"] = text(platform);
  j["channel"] = text(channel);
  j["country"] = text(country);
  j["userChannel"] = text(userChannel);
  j["selectLobby"] = selectLobby;
  return j.dump();
}

}  // namespace CommonGameModule::Login
