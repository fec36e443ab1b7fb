#pragma once
// Creates the data managers registered for the running game, finds them by
// type, saves them all, and hands server records to them.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/ModelRegister.h"
#include "game/foundation/data/DataManagerBase.h"

namespace GameFramework {

class DataManagerPool {
 public:
  using Factory = std::function<std::unique_ptr<DataManagerBase>()>;

  static DataManagerPool& Instance();

  // The game's manager classes in declared order (the registration attribute
  // and a factory per class).
  template <class T>
  static void RegisterType(const std::string& className, ModelRegister attribute) {
    RegisterType(std::type_index(typeid(T)), className, std::move(attribute), [] { return std::make_unique<T>(); });
  }
  static void RegisterType(std::type_index type, const std::string& className, ModelRegister attribute,
                           Factory factory);
  static void ClearTypes();
  // The record keys (class names) registered for a game, in declared order.
  static std::vector<std::string> TypeNames(const std::string& gameName);
  // The record a fresh player starts with under a key, as a new manager of
  // that key would save it, without reading or writing any file; empty when
  // the game keeps no such record or its manager saves nothing when fresh.
  static std::string FreshRecord(const std::string& gameName, const std::string& key);

  static void SetSaveDisabled(bool disabled);
  static bool IsSaveDisabled();

  bool autoRegister = true;

  // Creates and loads every manager of the running game (with autoRegister).
  void OnInit();
  // Stores a manager under its type (loading it with init); a type already
  // held keeps its earlier manager, logs an error and drops the new one.
  // Gives the manager the pool holds for the type.
  template <class T>
  T* AddModel(std::unique_ptr<T> manager, bool init) {
    return static_cast<T*>(AddModel(std::type_index(typeid(T)), std::move(manager), init));
  }
  DataManagerBase* AddModel(std::type_index type, std::unique_ptr<DataManagerBase> manager, bool init);
  // Saves every manager; one that throws does not stop the others.
  void SaveData();
  void OnRelease();

  // nullptr (and a warning) when the game has no such manager.
  template <class T>
  T* GetModel() {
    return static_cast<T*>(Find(std::type_index(typeid(T)), typeid(T).name()));
  }
  DataManagerBase* FindByKey(const std::string& dataKey);
  // A server answer for one record: the manager takes it and keeps it in its
  // file. A record the manager cannot read is refused (false): the local
  // record stays in use, untouched, and nothing is written.
  bool ReceiveServerData(const std::string& dataKey, const std::string& text);
  // Each named manager saves its record for the upload queue only (no local write).
  void UploadData(const std::vector<std::string>& dataKeys);
  size_t Count() const { return managers_.size(); }
  const std::vector<DataManagerBase*> Managers() const;

 private:
  DataManagerBase* Find(std::type_index type, const char* name);
  struct Entry {
    std::type_index type;
    std::unique_ptr<DataManagerBase> manager;
  };
  std::vector<Entry> managers_;
};

}  // namespace GameFramework
