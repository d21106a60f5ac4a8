#include "processor/Menu.h"

namespace merrowtone
{

bool Menu::checkForUpdate() { return false; }

} // namespace merrowtone
