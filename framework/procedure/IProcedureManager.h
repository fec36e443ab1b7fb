#pragma once
// The procedure module as the game sees it; also the owner type of the
// procedure machine, whose key is therefore "GameFramework.Procedure.IProcedureManager".

#include <typeinfo>

namespace GameFramework::Procedure {

class ProcedureBase;

class IProcedureManager {
 public:
  virtual ~IProcedureManager() = default;
  virtual ProcedureBase* CurrentProcedure() const = 0;
  virtual float CurrentProcedureTime() const = 0;
  virtual void StartProcedure(const std::type_info& procedureType) = 0;
  template <class T>
  void StartProcedure() {
    StartProcedure(typeid(T));
  }
  virtual bool HasProcedure(const std::type_info& procedureType) const = 0;
  template <class T>
  bool HasProcedure() const {
    return HasProcedure(typeid(T));
  }
  virtual ProcedureBase* GetProcedure(const std::type_info& procedureType) const = 0;
  template <class T>
  T* GetProcedure() const {
    return dynamic_cast<T*>(GetProcedure(typeid(T)));
  }
};

}  // namespace GameFramework::Procedure
