// Texts of result codes and the library's two exception classes.
#pragma once

#include <string>

#include "AAX.h"

// Name of a result code: the named codes, "plug-in defined error" for the plug-in range,
// "<unknown error code>" for everything else.
std::string ResultCodeName (AAX_Result iCode);

// The code in decimal ("-20004").
std::string FormatResultNumber (AAX_Result iCode);

// Name and number: "AAX_ERROR_NULL_OBJECT (-20004)".
std::string DescribeResult (AAX_Result iCode);

namespace AAX
{
namespace Exception
{
    // Base exception of the library. Deliberately not derived from std::exception:
    // handlers for standard exceptions do not catch it.
    class Any
    {
    public:
        explicit Any (std::string iDescription, std::string iFunction = {}, std::string iLine = {});
        virtual ~Any();

        Any (const Any&) = default;
        Any (Any&&) = default;
        Any& operator= (const Any&) = default;
        Any& operator= (Any&&) = default;

        const std::string& Description() const noexcept { return mDescription; }
        const std::string& Function() const noexcept    { return mFunction; }
        const std::string& Line() const noexcept        { return mLine; }
        const std::string& What() const noexcept        { return mWhat; }

        // description, then " func:" + function when there is one, then " line:" + line when there is one.
        static std::string ComposeWhat (const std::string& iDescription,
                                        const std::string& iFunction,
                                        const std::string& iLine);

    private:
        std::string mDescription;
        std::string mFunction;
        std::string mLine;
        std::string mWhat;
    };

    // A result code that failed; its description is DescribeResult of the code.
    class ResultError : public Any
    {
    public:
        explicit ResultError (AAX_Result iCode);
        ~ResultError() override;

        ResultError (const ResultError&) = default;
        ResultError (ResultError&&) = default;
        ResultError& operator= (const ResultError&) = default;
        ResultError& operator= (ResultError&&) = default;

        AAX_Result Code() const noexcept { return mCode; }

    private:
        AAX_Result mCode;
    };
} // namespace Exception
} // namespace AAX
