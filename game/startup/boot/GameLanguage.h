#pragma once
// The game's own texts (time units, month names) follow the language the UI
// framework's language module chose at start-up.

namespace Tolvane {

void FollowChosenLanguage();

}  // namespace Tolvane
