#pragma once
// The logic behind the home hub: the level the start button enters, the open
// arguments kept between home visits, and the entry into the normal line.
// Created on first use and kept for the whole run.

namespace Tolvane {

enum class PageType { SkinPage = 1, HomePage = 2, TrophyPage = 3, RankPage = 4 };

class HomeMenuUICtrl {
 public:
  static HomeMenuUICtrl& Instance();
  static void ResetForTests();

  int curSelectLevelIndex = 1;
  int curShowIndex = 1;
  bool isPassLevelBack = false;
  PageType directOpenPage = PageType::HomePage;
  bool levelUpAnimCom = true;
  bool onceFlgAnimIsCom = true;
  bool isShowLevelPro = false;
  bool tempClick = false;
  bool isSkinUIOpening = false;
  bool isLeftLabelUIOpened = false;
  bool isTrophyInsertOpened = false;

  // Enters the selected level of the normal line.
  void StartGame();
  // The home screen's object exists and its open arguments are stored.
  void OnInit();
  void CloseUIBefore();

 private:
  HomeMenuUICtrl();
};

}  // namespace Tolvane
