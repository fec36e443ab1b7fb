#pragma once
// The seam to the phone's Java layer: static calls by class name, method name
// and arguments, each returning a JavaValue of the requested result type.
// Answers to asynchronous requests come back later as one-string messages
// through JavaMessageQueue.
//
// A failed call (missing class or method, an exception on the Java side)
// throws JavaException; the bridge neither catches nor retries.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/JavaValue.h"

namespace platform {

class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JavaBridge;

// An instance of a Java helper class; static calls go to its class.
class JavaObject {
 public:
  JavaObject(JavaBridge& bridge, std::string className) : bridge_(&bridge), className_(std::move(className)) {}
  const std::string& ClassName() const { return className_; }
  JavaValue CallStatic(const std::string& method, const std::vector<JavaValue>& args, JavaType result) const;
  void CallStaticVoid(const std::string& method, const std::vector<JavaValue>& args = {}) const;

 private:
  JavaBridge* bridge_;
  std::string className_;
};

class JavaBridge {
 public:
  virtual ~JavaBridge() = default;

  // One static call. The method is found by name and by the Java types of the
  // arguments and of the result.
  virtual JavaValue CallStatic(const std::string& className, const std::string& methodName,
                               const std::vector<JavaValue>& args, JavaType result) = 0;
  void CallStaticVoid(const std::string& className, const std::string& methodName,
                      const std::vector<JavaValue>& args = {});

  // Creates an instance through the class's constructor without arguments;
  // nullopt when the class cannot be created (the caller may try again).
  std::optional<JavaObject> NewObject(const std::string& className);

  // --- the bridge in use (lazily a DesktopJavaLayer with built-in answers) ---
  static JavaBridge& Current();
  static void Install(std::unique_ptr<JavaBridge> bridge);

 protected:
  virtual bool CreateInstance(const std::string& className) = 0;
};

}  // namespace platform
