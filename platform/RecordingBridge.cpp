#include "platform/RecordingBridge.h"

#include <fstream>

namespace platform {

template <class Map>
auto RecordingBridge::Lookup(Map& map, const std::string& className, const std::string& methodName)
    -> decltype(map.find({})) {
  auto it = map.find({className, methodName});
  if (it == map.end()) it = map.find({"*", methodName});
  return it;
}

std::string JavaCall::Line() const {
  std::string line = className + "." + methodName + " " + Signature() + " ";
  for (const auto& a : args) line += "[" + a.ToText() + "]";
  return line;
}

JavaValue RecordingBridge::CallStatic(const std::string& className, const std::string& methodName,
                                      const std::vector<JavaValue>& args, JavaType result) {
  calls_.push_back(JavaCall{className, methodName, args, result});
  if (!logFile_.empty()) {
    std::ofstream out(logFile_, std::ios::binary | std::ios::app);
    out << calls_.back().Line() << "\n";
  }
  if (missing_.count(className)) throw JavaException("java.lang.ClassNotFoundException: " + className);
  if (auto f = Lookup(failures_, className, methodName); f != failures_.end()) throw JavaException(f->second);
  if (auto a = Lookup(answers_, className, methodName); a != answers_.end() && a->second.Type() == result)
    return a->second;
  if (inner_) return inner_->CallStatic(className, methodName, args, result);
  return JavaValue::Default(result);
}

void RecordingBridge::SetAnswer(const std::string& className, const std::string& methodName, JavaValue answer) {
  answers_[{className, methodName}] = std::move(answer);
}

void RecordingBridge::SetFailure(const std::string& className, const std::string& methodName, std::string text) {
  failures_[{className, methodName}] = std::move(text);
}

void RecordingBridge::SetMissingClass(const std::string& className) { missing_.insert(className); }

std::vector<JavaCall> RecordingBridge::CallsTo(const std::string& methodName) const {
  std::vector<JavaCall> out;
  for (auto& c : calls_)
    if (c.methodName == methodName) out.push_back(c);
  return out;
}

void RecordingBridge::Clear() {
  calls_.clear();
  created_.clear();
}

bool RecordingBridge::CreateInstance(const std::string& className) {
  if (missing_.count(className)) return false;
  if (inner_ && !inner_->NewObject(className)) return false;
  created_.push_back(className);
  return true;
}

}  // namespace platform
