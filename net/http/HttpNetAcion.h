#pragma once
// The reply handlers of the game-server protocol: the manager route's lists
// per id, and the handlers themselves, which turn a reply text into bus
// messages or hand it to the cloud-save synchronisation.

#include <map>
#include <string>
#include <vector>

#include "framework/Delegate.h"

namespace GameFramework {

class HttpNetAcion {
 public:
  using Handler = Delegate<void(const std::string&)>;

  static void SetResponseActcion(int protocolId, const Handler& handler);
  static void RemoveResponseActcion(int protocolId, const Handler& handler);
  // The id's handlers in order; nullptr when it has no list.
  static const std::vector<Handler>* Handlers(int protocolId);
  static void Clear();
  // Ids 1 to 17, one handler each.
  static void RegisterDefaults();
  // The handler of an id as the table of the protocol names it.
  static Handler DefaultHandler(int protocolId);
  // Whether the id's handler reads the reply's data on code 0: such a reply
  // without it is no answer at all.
  static bool ReadsData(int protocolId);
  static bool HasReadableData(int protocolId, const std::string& replyText);

  static void ServerTimeNetAction(const std::string& text);
  static void LoginNetAction(const std::string& text);
  static void UpLoadPlayerDataNetAction(const std::string& text);
  static void GetPlayerDataNetAction(const std::string& text);
  static void GetOtherPlayerDataNetAction(const std::string& text);
  static void ReceiveGameDataVersion(const std::string& text);
  static void ReceiveCutoverLoginData(const std::string& text);
  static void ReceiveForcedBind(const std::string& text);
  static void LoginOutNetAction(const std::string& text);
  static void DataUploadedNetAction(const std::string& text);
  static void ReceiveUserAttachment(const std::string& text);
  static void IgnoreReply(const std::string& text);
};

}  // namespace GameFramework
