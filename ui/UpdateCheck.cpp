/*
 * Runs the product's update query against the configured service, blocking until answered.
 */
#include "processor/Menu.h"
#include "UpdateNotice.h"

namespace merrowtone
{

bool Menu::checkForUpdate()
{
    return askUpdateService (getUpdateServiceAddress(), productTag, updateRequestTimeoutMs);
}

} // namespace merrowtone
