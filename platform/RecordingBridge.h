#pragma once
// A Java bridge for tests: records every call and every object creation in
// order and answers from a script (class "*" matches any class). Unscripted
// calls answer the zero value of their result type, or the inner bridge's
// answer when it wraps one.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/JavaBridge.h"

namespace platform {

struct JavaCall {
  std::string className;
  std::string methodName;
  std::vector<JavaValue> args;
  JavaType result = JavaType::Void;

  std::string Signature() const { return JniSignature(args, result); }
  // One line: class.method signature [arg][arg]… (arguments as their text).
  std::string Line() const;
};

class RecordingBridge : public JavaBridge {
 public:
  RecordingBridge() = default;
  // Unscripted calls and object creation are passed on to the inner bridge
  // (a desktop run that keeps a record of its calls).
  explicit RecordingBridge(std::unique_ptr<JavaBridge> inner) : inner_(std::move(inner)) {}
  JavaBridge* Inner() const { return inner_.get(); }
  // Appends each call's line to this file as it is made (empty: none).
  void SetLogFile(std::string path) { logFile_ = std::move(path); }

  JavaValue CallStatic(const std::string& className, const std::string& methodName,
                       const std::vector<JavaValue>& args, JavaType result) override;

  void SetAnswer(const std::string& className, const std::string& methodName, JavaValue answer);
  // The call throws JavaException with this text (a Java-side failure).
  void SetFailure(const std::string& className, const std::string& methodName, std::string text);
  // The class cannot be created and its calls throw, as a missing class does.
  void SetMissingClass(const std::string& className);

  const std::vector<JavaCall>& Calls() const { return calls_; }
  std::vector<JavaCall> CallsTo(const std::string& methodName) const;
  // Every class an instance was created of, in order (repeats kept).
  const std::vector<std::string>& Created() const { return created_; }
  void Clear();

 protected:
  bool CreateInstance(const std::string& className) override;

 private:
  template <class Map>
  static auto Lookup(Map& map, const std::string& className, const std::string& methodName)
      -> decltype(map.find({}));

  std::unique_ptr<JavaBridge> inner_;
  std::string logFile_;
  std::vector<JavaCall> calls_;
  std::vector<std::string> created_;
  std::map<std::pair<std::string, std::string>, JavaValue> answers_;
  std::map<std::pair<std::string, std::string>, std::string> failures_;
  std::set<std::string> missing_;
};

}  // namespace platform
