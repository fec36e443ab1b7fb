#pragma once
// A data manager owns one saved record and turns it into text and back; its
// key (the class name) names its save file "<DataKey>.txt".

#include <string>

namespace GameFramework {

class DataManagerBase {
 public:
  virtual ~DataManagerBase() = default;

  virtual std::string DataKey() const { return dataKey_; }
  virtual void OnInit() = 0;
  virtual void OnSave() = 0;
  virtual void OnRelease() = 0;
  // True once the text is stored (or unchanged since the last stored text).
  virtual bool SaveLocalData(const std::string& text);
  virtual std::string ReadLocalData();
  virtual void UpdataData(bool fromServer);
  virtual void UpdateDataCallBack(const std::string& text) {}
  virtual void SynServerTime(long long time) {}

  // Writes the file when the login flow's account type allows it.
  bool WriteLocalFile(const std::string& text);
  // The text read could not be used: the record starts fresh and is saved
  // from then on, and the file is kept aside before it is first written over.
  void MarkLocalDataDamaged(const std::string& why = "its text is not the record");
  // The text with each number its field's range allows (SaveRanges); a file's
  // out-of-range fields are named and the file kept as a copy.
  std::string BringIntoRange(const std::string& text, bool fromFile);

  bool saveToLocal = true;
  bool autoSyn = true;
  // Empty text is a record of its own (the old version's managers store it);
  // for every other manager an empty file is damaged.
  bool emptyTextIsRecord = false;
  std::string lastSavedMd5;

 protected:
  // The pool asks what a fresh record looks like: a save hands its text back
  // and writes nothing, whatever switches say about writing it.
  bool FreshRecordAsked() const { return captured_ != nullptr; }

 private:
  friend class DataManagerPool;
  std::string dataKey_;
  std::string* captured_ = nullptr;  // set: a save hands its text here and writes nothing
  bool readingCloud_ = false;
  bool cloudRefused_ = false;
};

}  // namespace GameFramework
