/*
 * Text becomes a tree by stripping line breaks and handing the rest to a JsonHelper, and a tree
 * becomes text by a recursive walk over the node kinds. A failed scan ends here as a null result,
 * so callers don't see JsonReadError.
 */
#include "framework/json/Json.h"

#include "framework/json/DataType.h"
#include "framework/json/JsonHelper.h"
#include "framework/text/TextHelpers.h"

namespace GameFramework::Tools {
namespace {

// One pass from left to right; a match formed by joining the pieces around a removed one is not
// looked for.
void RemoveAll(std::string& s, const char* what, size_t n) {
  std::string out;
  out.reserve(s.size());
  size_t pos = 0, hit;
  while ((hit = s.find(what, pos, n)) != std::string::npos) {
    out.append(s, pos, hit - pos);
    pos = hit + n;
  }
  out.append(s, pos, std::string::npos);
  s.swap(out);
}

void WriteTree(std::string& out, const JsonData& d) {
  const std::string& t = d.Type();
  if (t == DataType::NUMBER) {
    out += d.ToString();
  } else if (t == DataType::BOOL) {
    out += GameFramework::Text::Lower(d.ToString());
  } else if (t == DataType::STRING) {
    out += '"';
    out += d.ToString();
    out += '"';
  } else if (t == DataType::ARRAY) {
    out += '[';
    bool first = true;
    auto list = d.GetList();
    // GetList leaves out null elements, so an array is written without them, whereas a null object
    // member is written as null.
    for (const JsonData* e : *list) {
      if (!first) out += ',';
      first = false;
      WriteTree(out, *e);
    }
    out += ']';
  } else if (t == DataType::OBJECT) {
    out += '{';
    bool first = true;
    for (const std::string& name : *d.GetKeys()) {
      if (!first) out += ',';
      first = false;
      out += '"';
      out += name;
      out += "\":";
      const JsonData* child = d.Get(JsonData::Key(name));
      if (!child) out += "null";
      else WriteTree(out, *child);
    }
    out += '}';
  }
}

}  // namespace

Json& Json::Instance() {
  static Json instance;
  return instance;
}

std::unique_ptr<JsonData> Json::ToObject(const std::string& text) {
  std::string s = text;
  // The pairs must go first: once the bare breaks are removed, the space after them could no
  // longer be recognised.
  RemoveAll(s, "\r ", 2);
  RemoveAll(s, "\n ", 2);
  RemoveAll(s, "\r", 1);
  RemoveAll(s, "\n", 1);
  try {
    JsonHelper helper;
    return helper.GetJsonData(s);
  } catch (const JsonReadError&) {
    return nullptr;
  }
}

std::string Json::ToJson(const JsonData& data) {
  std::string out;
  WriteTree(out, data);
  return out;
}

}  // namespace GameFramework::Tools
