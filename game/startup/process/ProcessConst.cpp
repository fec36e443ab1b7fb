/*
 * Spells out a ChannelType for log text; a value outside the enumerators, possible through a cast,
 * passes the switch and gives "?".
 */
#include "game/startup/process/ProcessConst.h"

namespace Tolvane::ProcessConst {

const char* Name(ChannelType type) {
  switch (type) {
    case ChannelType::NoAB: return "NoAB";
    case ChannelType::ChannelA: return "ChannelA";
    case ChannelType::ChannelB: return "ChannelB";
    case ChannelType::ChannelC: return "ChannelC";
    case ChannelType::ChannelD: return "ChannelD";
    case ChannelType::ChannelE: return "ChannelE";
  }
  return "?";
}

}  // namespace Tolvane::ProcessConst
