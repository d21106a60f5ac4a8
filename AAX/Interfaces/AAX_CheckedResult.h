// AAX_CheckedResult: holds a result code and throws AAX::Exception::ResultError as soon as
// it is given a code that is not accepted (by default only AAX_SUCCESS is).
#pragma once

#include <set>

#include "AAX.h"
#include "AAX_Exception.h"

class AAX_CheckedResult
{
public:
    // Verifies at once: constructing from a failing result traces and throws.
    AAX_CheckedResult (AAX_Result iResult);

    // Stores the result and verifies it; the last error is kept.
    AAX_CheckedResult& operator= (AAX_Result iResult);

    // Throws when the current result is not accepted. Before throwing it records the code as
    // the last error, resets the current result to AAX_SUCCESS (so the value stays usable
    // after the exception is caught) and traces the error.
    void Verify();

    AAX_Result CurrentResult() const noexcept { return mCurrentResult; }
    AAX_Result LastError() const noexcept     { return mLastError; }

private:
    AAX_Result           mCurrentResult;
    AAX_Result           mLastError;
    std::set<AAX_Result> mAcceptedResults;
};
