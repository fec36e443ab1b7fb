#pragma once

#include <utility>
#include <vector>

namespace Tolvane {

// The measures a tube skin's size row gives the layout (gaps and sizes in
// units of the 640 x 168 reference tube).
struct CupSizeSkin {
  int id = 0;
  int topGap = 0;
  int bottomGap = 0;
  int horMinGap = 0;
  int tapBotomGap = 0;
  int leftTopGap = 0;
  int rightTopGap = 0;
  int capTopDisGap = 0;
  int capTopEmpGap = 0;
  int capW = 0;
  int capH = 0;
  int pushLineW = 20;
  int capInitPos = 0;
  std::vector<std::pair<int, int>> cupOffsetSp;  // row-gap pairs: gap = second / first
  std::vector<int> fourWaterAngle;
  std::vector<int> fifWaterAngle;
  int sideSpace = 0;
};

}  // namespace Tolvane
