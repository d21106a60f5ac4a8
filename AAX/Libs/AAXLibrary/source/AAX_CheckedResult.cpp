/*
 * Wraps a result code that may hold only accepted values. Constructing it with, or assigning it,
 * any code outside mAcceptedResults (which starts as just AAX_SUCCESS) throws ResultError.
 */
#include "AAX_CheckedResult.h"

#include "AAX_Assert.h"
#include "AAX_Enums.h"
#include "AAX_Errors.h"

AAX_CheckedResult::AAX_CheckedResult (AAX_Result iResult)
    : mCurrentResult (iResult),
      mLastError (AAX_SUCCESS),
      mAcceptedResults { AAX_SUCCESS }
{
    Verify();
}

AAX_CheckedResult& AAX_CheckedResult::operator= (AAX_Result iResult)
{
    mCurrentResult = iResult;
    Verify();
    return *this;
}

void AAX_CheckedResult::Verify()
{
    if (mAcceptedResults.find (mCurrentResult) != mAcceptedResults.end())
        return;

    AAX::Exception::ResultError error (mCurrentResult);

    // Before the throw, the failing code moves to mLastError and the current result is reset to
    // AAX_SUCCESS.
    mLastError = mCurrentResult;
    mCurrentResult = AAX_SUCCESS;

    HostTrace (AAX_eTracePriority_Normal, "AAX_CheckedResult - throwing %s", error.What().c_str());

    throw error;
}
