#pragma once
// The home's entry to the hosted web game and the mini-game centre: when it
// unlocks, its unlock pop-up and guides, its two pictures from the content
// folder, and opening the two addresses.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "game/level/modes/ModeJson.h"
#include "game/level/modes/ModeRecordManager.h"


namespace Tolvane {

struct H5GaneEntryData {
  bool isUnlockH5Enter = false;
  bool havePopH5UnlockPopUI = false;
  int curCulTipGuideLv = 0;
};
TOLVANE_MODE_RECORD_JSON(H5GaneEntryData, isUnlockH5Enter, havePopH5UnlockPopUI, curCulTipGuideLv)

class H5GaneEntryManager : public ModeRecordManager<H5GaneEntryData> {
 protected:
  std::string RecordName() const override { return "H5GaneEntryData"; }
  bool SaveAllowed() const override;
};

class H5GaneEntryControl : public GameFramework::ControlBase<H5GaneEntryControl>, public GameFramework::IControl {
 public:
  static constexpr const char* kIconName = "h5GameIcon.png";
  static constexpr const char* kUnlockImgName = "h5GameUnlockImg.png";
  // A picture larger than this, in bytes or pixels a side, counts as a failed download.
  static constexpr std::size_t kMaxPictureBytes = 8u << 20;
  static constexpr int kMaxPictureSide = 4096;

  ~H5GaneEntryControl() override;
  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnInit() override;
  void Updata(float, float) override {}
  void OnDispose() override;

  bool IsOpenGuide() const;
  int UnlockLv() const;
  bool IsOpenTipGuide() const;
  int PerLvShowTipGuide() const;
  std::string H5GameName() const;
  std::string H5GameUrl() const;
  std::string H5GameCenterUrl() const;
  bool IsUnlockH5Enter() const;
  void SetIsUnlockH5Enter(bool on);
  bool HavePopH5UnlockPopUI() const;
  void SetHavePopH5UnlockPopUI(bool on);
  int CurCulTipGuideLv() const;
  void SetCurCulTipGuideLv(int n);

  void CheckIsNeedPopUI();
  bool CheckH5GameGuide(bool& isUnlockGuide);
  void EnterH5GameEntry();
  void EnterH5GameCenterEntry();

  // The decoded picture of a reply, or null when it is not a PNG within the limits.
  static std::unique_ptr<engine::Texture2D> DecodePicture(const std::string& name,
                                                          std::span<const std::uint8_t> bytes);

  // The four online parameters of the entry, as read at start-up.
  struct Params {
    bool isOpen = false;
    int unlockLv = 0;
    bool isOpenTipGuide = false;
    int perTipGuideLv = 0;
    std::string h5GameName, h5GameUrl, gameCenterUrl;
  };
  static Params OnlineParams();
  std::function<Params()> params = &OnlineParams;

  std::string cdnDomain;
  std::string cloudFolderUrl;
  bool isGuiding = false;
  std::unique_ptr<engine::Texture2D> h5GameIconTex;
  std::unique_ptr<engine::Texture2D> h5GameUnlockImgTex;
  std::unique_ptr<engine::Sprite> sp_h5GameIcon;
  std::unique_ptr<engine::Sprite> sp__h5GameUnlockImg;

 private:
  friend class GameFramework::ControlBase<H5GaneEntryControl>;
  H5GaneEntryControl() = default;
  H5GaneEntryData& Data() const;
  void Save();
  void ReportVisit();
  void OpenAddress(const std::string& url);

  H5GaneEntryManager* h5GaneEntryManager_ = nullptr;
  H5GaneEntryData fallback_;
  engine::RoutineHandle loadRoutine_;
  std::shared_ptr<engine::WebRequest> iconRequest_;
  std::shared_ptr<engine::WebRequest> unlockImgRequest_;
  bool activeUpdate_ = false;
};

void RegisterH5GaneEntryControl();

}  // namespace Tolvane
