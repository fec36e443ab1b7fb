/*
 * Fetches the text for a key from the framework's UI services.
 */
#include "game/foundation/util/LangSource.h"

#include "framework/services/UiServices.h"

namespace Tolvane {

std::string LangSource::Get(const std::string& key) { return GameFramework::UiServices()->LangText(key); }

}  // namespace Tolvane
