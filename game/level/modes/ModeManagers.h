#pragma once
// The data managers of the level modes, one save file each (named by class).

#include "game/level/modes/ModeRecordManager.h"
#include "game/level/modes/ModeRecords.h"

namespace Tolvane {

class StickLevelManager : public ModeRecordManager<StickLevelData> {
 protected:
  std::string RecordName() const override { return "StickLevelData"; }
  bool InRange(const StickLevelData& d) const override { return d.InRange(); }
  void Repair(StickLevelData& d) const override;
  bool SaveAllowed() const override;
};

class LipstickLevelManager : public ModeRecordManager<LipstickLevelData> {
 public:
  // Today's 00:00:00 and 23:59:59 become the record's day bounds.
  void UpdateLimTimeSpan();

 protected:
  std::string RecordName() const override { return "LipstickLevelData"; }
  LipstickLevelData Fresh() const override;
  bool InRange(const LipstickLevelData& d) const override { return d.InRange(); }
  void Repair(LipstickLevelData& d) const override;
  bool SaveAllowed() const override;
};

class EndlessLevelManager : public ModeRecordManager<EndlessLevelData> {
 protected:
  std::string RecordName() const override { return "EndlessLevelData"; }
  EndlessLevelData Fresh() const override;
  bool InRange(const EndlessLevelData& d) const override { return d.InRange(); }
  void Repair(EndlessLevelData& d) const override;
  bool SaveAllowed() const override;
};

class EndLessTLevelManager : public ModeRecordManager<EndLessTLevelData> {
 protected:
  std::string RecordName() const override { return "EndLessTLevelData"; }
  bool InRange(const EndLessTLevelData& d) const override { return d.InRange(); }
  bool SaveAllowed() const override;
};

class EndgameLevelManager : public ModeRecordManager<EndgameLevelData> {
 protected:
  std::string RecordName() const override { return "EndgameLevelData"; }
  bool InRange(const EndgameLevelData& d) const override { return d.InRange(); }
  void Repair(EndgameLevelData& d) const override;
  bool SaveAllowed() const override;
};

// The data-manager base of the limited-time activities (T derives from LimTimeALevelDataBase).
template <class T>
class LimTimeALevelMgerBase : public ModeRecordManager<T> {
 public:
  void OnSave() override {
    // Every save during a count-down stamps the time, so the next start takes the time away off it.
    if (this->data && this->canSave && this->data->curTimeDown > 0) this->data->exitTimeSpan = StampNow();
    ModeRecordManager<T>::OnSave();
  }

 protected:
  std::string RecordName() const override { return "LimTimeALevelMgerBase"; }
  T Fresh() const override {
    T d{};
    ResetActivityData(d);
    return d;
  }
  bool InRange(const T& d) const override { return d.InRange(); }
  void Repair(T& d) const override {
    if (d.curLevelIndex == 0) d.curLevelIndex = 1;
  }
  virtual void ResetActivityData(T&) const {}
  static int64_t StampNow();
};

// The data-manager base of the activities inside the normal line; the
// concrete managers read their own records.
template <class T>
class ActivityLevelManagerBase : public ModeRecordManager<T> {
 public:
  bool isNeedSaveData() const { return this->canSave; }

 protected:
  bool InRange(const T& d) const override { return d.InRange(); }
};

// A festival's data manager (subsystem 14 derives one per festival).
class SpecialLvManager : public ModeRecordManager<SpecialLevelData> {
 protected:
  std::string RecordName() const override { return "SpecialLevelData"; }
  bool InRange(const SpecialLevelData& d) const override { return d.InRange(); }
  void Repair(SpecialLevelData& d) const override;
};

int64_t ModeStampNow();
template <class T>
int64_t LimTimeALevelMgerBase<T>::StampNow() {
  return ModeStampNow();
}

// The mode managers of this game with the data-manager pool.
void RegisterModeDataManagers();

}  // namespace Tolvane
