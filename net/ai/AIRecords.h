/*
 * Maps plain structs to and from JSON through functions that nlohmann finds by argument type. The
 * request side is generated by a macro that reads and writes; the reply is read from AIRespondData
 * down through its choices to the Message in each. Members read with value() fall back to a
 * default when absent, while those read with at() throw.
 */
#pragma once
// The chat-completion service's JSON: the request body and the reply. A
// reply's choice must carry its message; every other member may be missing.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace GameFramework::AI {

struct MessagesData {
  std::string role;
  std::string content;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MessagesData, role, content)

struct AIPostData {
  std::vector<MessagesData> messages;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AIPostData, messages)

struct Message {
  std::string role;
  std::string content;
};
inline void from_json(const nlohmann::json& j, Message& m) {
  m.role = j.value("role", std::string());
  // A null content throws as well, since null does not convert to a string.
  j.at("content").get_to(m.content);
}

struct CompletionChoice {
  int index = 0;
  std::string finish_reason;
  Message message;
};
inline void from_json(const nlohmann::json& j, CompletionChoice& c) {
  c.index = j.value("index", 0);
  c.finish_reason = j.value("finish_reason", std::string());
  j.at("message").get_to(c.message);
}

struct Usage {
  int completion_tokens = 0;
  int prompt_tokens = 0;
  int total_tokens = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Usage, completion_tokens, prompt_tokens, total_tokens)

struct AIRespondData {
  std::string id;
  std::string object;
  std::int64_t created = 0;
  std::string model;
  std::vector<CompletionChoice> choices;
  Usage usage;
};
inline void from_json(const nlohmann::json& j, AIRespondData& r) {
  r.id = j.value("id", std::string());
  r.object = j.value("object", std::string());
  r.created = j.value("created", std::int64_t{0});
  r.model = j.value("model", std::string());
  // An empty array is accepted, so check it before taking the first choice.
  j.at("choices").get_to(r.choices);
  if (j.contains("usage")) j.at("usage").get_to(r.usage);
}

}  // namespace GameFramework::AI
