/*
 * Maps a protocol id to its name and URL path through one table indexed by the id, with a fallback
 * for ids outside 1 to 19.
 */
#include "net/http/HttpProtocolType.h"

namespace GameFramework {

namespace {
struct Row {
  const char* name;
  const char* path;
};
// Rows must follow the order of HttpProtocolType without gaps, because the position is the id: id
// 3 reads kRows[2], "Login". A new row also needs the upper bound in Find raised, or its id stays
// unknown.
constexpr Row kRows[] = {
    {"Heart", ""},
    {"ServerTime", "/sys/nowTime"},
    {"Login", "/auth/login"},
    {"UpLoadPlayerData", "/data/private/update"},
    {"GetAllPlayerData", "/data/private/getall"},
    {"GetPlayerData", "/data/private/get"},
    {"DeletePlayerData", "/data/private/delete"},
    {"GetOtherPlayerData", "/data/visit/get"},
    {"UploadCommonData", "/data/public/update"},
    {"GetCommonData", "/data/public/get"},
    {"DeleteCommonData", "/data/public/delete"},
    {"Version", "/data/private/version"},
    {"UserIsExists", "/data/private/exists"},
    {"CutoverLogin", "/data/bind"},
    {"LoginOut", "/data/unreg"},
    {"UploadUserExt", "/data/user/ext"},
    {"LoginForcedBind", "/auth/unsafe/bind"},
    {"DataUploaded", "/data/user/uploaded"},
    {"GetUserAttachment", "/data/attachment/get"},
};
const Row* Find(int id) { return id >= 1 && id <= 19 ? &kRows[id - 1] : nullptr; }
}  // namespace

std::string HttpProtocolName(int protocolId) {
  const Row* r = Find(protocolId);
  // An id outside the table, such as 42, gives the text "42", so log lines still identify it.
  return r ? r->name : std::to_string(protocolId);
}

const char* HttpProtocolPath(int protocolId) {
  const Row* r = Find(protocolId);
  return r ? r->path : "";
}

}  // namespace GameFramework
