#pragma once
// Namespace-qualified type names in the dotted form ("GameFramework.Procedure.
// IProcedureManager"): the stand-in for reflection's full names, used for
// module keys, state identities and machine keys.

#include <string>
#include <string_view>
#include <typeinfo>

namespace GameFramework {

class TypeName {
 public:
  // Full dotted name of a run-time type; cached, the reference stays valid.
  static const std::string& Of(const std::type_info& type);
  template <class T>
  static const std::string& Of() {
    static const std::string& name = Of(typeid(T));
    return name;
  }
  // The part after the last dot outside template arguments.
  static std::string_view Simple(std::string_view fullName);
  // Everything before the simple name (empty for a type in no namespace).
  static std::string_view Namespace(std::string_view fullName);
};

}  // namespace GameFramework
