// The parameter family: linear taper, number display, parameter values and AAX_CParameter<float>
// with its names, steps, conversions and the value protocol with the host's automation, plus
// the packet handler.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "AAX_CPacketDispatcher.h"
#include "AAX_IPacketHandler.h"

#include "HostString.h"
#include "ParameterFakes.h"

using aaxtest::FloatParameter;
using aaxtest::LinearTaper;
using aaxtest::NumberDisplay;
using aaxtest::RecordingAutomation;
using Call = RecordingAutomation::Call;

namespace
{
// Used where a NaN must be passed as a normalized value; it compares unequal to everything, itself
// included.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The library's view of a string the host owns.
AAX_IString& libraryView (acfhost::HostString& hostString)
{
    // The host keeps ownership; the returned reference is valid only while hostString lives.
    return *static_cast<AAX_IString*> (hostString.asPluginString());
}

// The sentinel makes a ReadFloat that fails without writing visible in the returned value as well
// as in the expectation.
float valueOf (const FloatParameter& parameter)
{
    float value = -999.0f;
    EXPECT_TRUE (parameter.ReadFloat (&value));
    return value;
}
} // namespace

//==============================================================================
TEST (LinearTaper, MapsBetweenRealAndNormalizedValues)
{
    struct Case
    {
        float  minimum, maximum;
        double normalized;
        float  real;        // ToRealValue (normalized)
    };

    // Expected values follow minimum + normalized × (maximum − minimum), clamped into the bounds.
    // For 20..20000 at 0.5 this gives 20 + 0.5 × 19980 = 10010. The reversed 1..0 at 0.25 gives 1
    // + 0.25 × (0 − 1) = 0.75.
    const Case toReal[] =
    {
        { 0.0f,  1.0f,  0.25,  0.25f },
        { 20.0f, 20000.0f, 0.5, 10010.0f },
        { -12.0f, 12.0f, 0.0,  -12.0f },
        { 0.0f,  1.0f,  1.7,   1.0f },      // clamped after the line
        { 0.0f,  1.0f,  -0.3,  0.0f },
        { 0.0f,  1.0f,  1e300, 1.0f },      // far beyond the float range: still the upper bound
        { 2.0f,  2.0f,  0.8,   2.0f },      // equal bounds: always the minimum
        { 1.0f,  0.0f,  0.25,  0.75f },     // reversed bounds run the line backwards
    };

    for (const auto& c : toReal)
        EXPECT_FLOAT_EQ (LinearTaper (c.minimum, c.maximum).ToRealValue (c.normalized), c.real)
            << c.minimum << ".." << c.maximum << " at " << c.normalized;

    struct NormalizedCase
    {
        float  minimum, maximum, real;
        double normalized;
    };

    // The inverse line is (real − minimum) / (maximum − minimum), after clamping the real value.
    // For −12..12 at 6 it gives 18 / 24 = 0.75, and for 1..0 at 0.25 it gives −0.75 / −1 = 0.75.
    // Equal bounds would divide by zero, and the taper answers one half instead.
    const NormalizedCase toNormalized[] =
    {
        { 0.0f,  1.0f,  0.25f,   0.25 },
        { -12.0f, 12.0f, 6.0f,   0.75 },
        { 0.0f,  1.0f,  3.0f,    1.0 },     // clamped first
        { 0.0f,  1.0f,  -3.0f,   0.0 },
        { 2.0f,  2.0f,  7.0f,    0.5 },     // equal bounds: always one half
        { 2.0f,  2.0f,  2.0f,    0.5 },
        { 1.0f,  0.0f,  0.25f,   0.75 },
    };

    for (const auto& c : toNormalized)
        EXPECT_DOUBLE_EQ (LinearTaper (c.minimum, c.maximum).ToNormalizedValue (c.real), c.normalized)
            << c.minimum << ".." << c.maximum << " at " << c.real;
}

TEST (LinearTaper, ClampKeepsValuesBetweenTheBoundsInEitherOrder)
{
    struct Case
    {
        float minimum, maximum, input, clamped;
    };

    // Reversed bounds clamp into the same interval as ordered ones, so 1..0 keeps 0.5 and pulls
    // 1.5 and −1 to 1 and 0.
    const Case cases[] =
    {
        { 0.0f, 1.0f, 0.5f,  0.5f },
        { 0.0f, 1.0f, 1.5f,  1.0f },
        { 0.0f, 1.0f, -1.0f, 0.0f },
        { 1.0f, 0.0f, 1.5f,  1.0f },
        { 1.0f, 0.0f, -1.0f, 0.0f },
        { 1.0f, 0.0f, 0.5f,  0.5f },
        { 3.0f, 3.0f, -9.0f, 3.0f },
        { 3.0f, 3.0f, std::numeric_limits<float>::quiet_NaN(), 3.0f },   // equal bounds win over NaN
    };

    for (const auto& c : cases)
        EXPECT_EQ (LinearTaper (c.minimum, c.maximum).Clamp (c.input), c.clamped)
            << c.minimum << ".." << c.maximum << " clamping " << c.input;

    // With distinct bounds a NaN input passes through Clamp unchanged, unlike the equal-bounds
    // case above.
    EXPECT_TRUE (std::isnan (LinearTaper (0.0f, 1.0f).Clamp (std::numeric_limits<float>::quiet_NaN())));
}

TEST (LinearTaper, DefaultsToTheUnitRangeAndCopiesItsBounds)
{
    const LinearTaper unit;
    EXPECT_EQ (unit.GetMinimum(), 0.0f);
    EXPECT_EQ (unit.GetMaximum(), 1.0f);

    const LinearTaper original (-6.0f, 18.0f);
    // Copy hands back a new object that the caller owns, hence the unique_ptr; its ToRealValue at
    // 0.5 gives −6 + 0.5 × 24 = 6.
    const std::unique_ptr<AAX_ITaperDelegate<float>> copy (original.Copy());
    EXPECT_EQ (copy->GetMinimum(), -6.0f);
    EXPECT_EQ (copy->GetMaximum(), 18.0f);
    EXPECT_FLOAT_EQ (copy->ToRealValue (0.5), 6.0f);
}

//==============================================================================
TEST (NumberDisplay, FormatsWithThreeDecimals)
{
    struct Case
    {
        float       value;
        const char* text;
    };

    // Every value is written with exactly three decimals, rounding the fourth: 1234.5678 becomes
    // 1234.568.
    const Case cases[] =
    {
        { 0.5f,   "0.500" },
        { 1.0f,   "1.000" },
        { -2.0f,  "-2.000" },
        { 1234.5678f, "1234.568" },
        { 0.0f,   "0.000" },
    };

    const NumberDisplay display;

    for (const auto& c : cases)
    {
        // Starting from non-empty text shows that Format replaces the string rather than appending
        // to it.
        AAX_CString text ("old text is replaced");
        EXPECT_TRUE (display.Format (c.value, text));
        EXPECT_STREQ (text.Get(), c.text);
    }
}

TEST (NumberDisplay, LimitedFormatCutsAndDropsATrailingPoint)
{
    struct Case
    {
        float       value;
        int32_t     limit;
        const char* text;
    };

    // The three-decimal text is cut to the limit, and a cut that ends on the decimal point drops
    // the point too. For example, 0.5 is 0.500, and a limit of two gives "0." which becomes "0". A
    // limit of zero or less gives empty text, yet FormatLimited still answers true.
    const Case cases[] =
    {
        { 0.5f,  4,  "0.50" },
        { 0.5f,  5,  "0.500" },
        { 0.5f,  2,  "0" },        // "0." loses its point
        { 0.5f,  1,  "0" },
        { 0.5f,  0,  "" },
        { 0.5f,  -1, "" },
        { 12.5f, 3,  "12" },       // "12." loses its point
        { 12.5f, 10, "12.500" },   // a limit beyond the text changes nothing
        { -2.0f, 3,  "-2" },
    };

    const NumberDisplay display;

    for (const auto& c : cases)
    {
        AAX_CString text ("old");
        EXPECT_TRUE (display.FormatLimited (c.value, c.limit, text));
        EXPECT_STREQ (text.Get(), c.text) << c.value << " limited to " << c.limit;
    }
}

TEST (NumberDisplay, ParsesALeadingNumberAndZeroesOnFailure)
{
    struct Case
    {
        const char* text;
        bool        parses;
        float       value;
    };

    // Parsing skips leading spaces, accepts an exponent and ignores trailing text such as a unit.
    // When no number leads the text, Parse answers false and sets the value to zero, which the
    // starting 42 makes visible.
    const Case cases[] =
    {
        { "0.25 dB", true,  0.25f },
        { "  -3",    true,  -3.0f },
        { "1e3",     true,  1000.0f },
        { "abc",     false, 0.0f },
        { "",        false, 0.0f },
        { "-",       false, 0.0f },
    };

    const NumberDisplay display;

    for (const auto& c : cases)
    {
        float value = 42.0f;
        EXPECT_EQ (display.Parse (AAX_CString (c.text), value), c.parses) << c.text;
        EXPECT_EQ (value, c.value) << c.text;
    }

    // The copy formats as the original does.
    const std::unique_ptr<AAX_IDisplayDelegate<float>> copy (display.Copy());
    AAX_CString text;
    copy->Format (0.5f, text);
    EXPECT_STREQ (text.Get(), "0.500");
}

//==============================================================================
TEST (ParameterValue, HoldsAnIdentifierAndAFloat)
{
    const AAX_CParameterValue<float> value ("GAIN_TOP", 0.75f);
    const std::unique_ptr<AAX_IParameterValue> copy (value.Copy());

    // The original and its copy are checked alike, so Copy must keep both the identifier and the
    // float.
    for (const AAX_IParameterValue* v : { static_cast<const AAX_IParameterValue*> (&value), static_cast<const AAX_IParameterValue*> (copy.get()) })
    {
        EXPECT_STREQ (v->GetIdentifier(), "GAIN_TOP");

        float f = 0.0f;
        EXPECT_TRUE (v->ReadFloat (&f));
        EXPECT_EQ (f, 0.75f);

        // The other questions are refused and leave their outs alone.
        bool b = true;
        int32_t i = 7;
        double d = 7.0;
        AAX_CString text ("kept");
        EXPECT_FALSE (v->ReadBool (&b));
        EXPECT_FALSE (v->ReadInt32 (&i));
        EXPECT_FALSE (v->ReadDouble (&d));
        EXPECT_FALSE (v->ReadText (&text));
        EXPECT_TRUE (b);
        EXPECT_EQ (i, 7);
        EXPECT_EQ (d, 7.0);
        EXPECT_STREQ (text.Get(), "kept");
    }
}

TEST (ParameterValue, IdentifiersKeepAtMost31CharactersAndReportLongerOnes)
{
    // The recorder installs the host services for this scope, so it must exist before the values
    // whose construction reports.
    aaxtest::AssertionRecorder recorder;

    // 31 characters is the longest identifier kept whole, so it is stored unchanged and nothing is
    // reported.
    const std::string exactFit (31, 'a');
    const AAX_CParameterValue<float> fits (exactFit.c_str(), 0.0f);
    EXPECT_EQ (std::string (fits.GetIdentifier()), exactFit);
    EXPECT_TRUE (recorder.assertions().empty());

    const std::string tooLong = std::string (31, 'b') + "XYZ";
    // Three characters over: the stored identifier is cut to its first 31, and one failed check is
    // recorded with its condition text, a file name containing AAX_CParameter and flags 1.
    const AAX_CParameterValue<float> cut (tooLong.c_str(), 0.0f);
    EXPECT_EQ (std::string (cut.GetIdentifier()), std::string (31, 'b'));

    ASSERT_EQ (recorder.assertions().size(), 1u);
    EXPECT_EQ (recorder.assertions()[0].condition, "len < eParemeterDefaultMaxIdentifierSize");
    EXPECT_EQ (recorder.assertions()[0].line, 194);
    EXPECT_NE (recorder.assertions()[0].file.find ("AAX_CParameter"), std::string::npos);
    EXPECT_EQ (recorder.assertions()[0].flags, 1);

    // A parameter whose identifier is cut answers to the cut identifier.
    const auto parameter = aaxtest::makeParameter (tooLong.c_str());
    // The parameter's identifier comes through the same cut, so it too is 31 characters.
    EXPECT_EQ (std::string (parameter->GetIdentifier()), std::string (31, 'b'));
}

//==============================================================================
TEST (Parameter, NewParameterHasItsDefaults)
{
    acfhost::HostString hostName ("Gain Bottom");
    // Built directly from a string the host owns, rather than through makeParameter, so the name
    // is read through the library's string interface.
    const FloatParameter parameter ("GAIN_BOTTOM", libraryView (hostName), 0.25f, LinearTaper(), NumberDisplay(), true);

    EXPECT_STREQ (parameter.GetIdentifier(), "GAIN_BOTTOM");
    EXPECT_STREQ (parameter.Name().Get(), "Gain Bottom");
    EXPECT_TRUE (parameter.IsAutomatable());
    // A continuous parameter gets 128 steps at construction; with the unit taper the normalized
    // value and the normalized default equal the real default 0.25.
    EXPECT_EQ (parameter.GetNumberOfSteps(), 128u);
    EXPECT_EQ (parameter.GetType(), AAX_eParameterType_Continuous);
    EXPECT_EQ (parameter.GetOrientation(), 0);
    EXPECT_EQ (valueOf (parameter), 0.25f);
    EXPECT_DOUBLE_EQ (parameter.GetNormalized(), 0.25);
    EXPECT_DOUBLE_EQ (parameter.GetNormalizedDefaultValue(), 0.25);

    EXPECT_FALSE (aaxtest::makeParameter ("X", 0.5f, "X", false)->IsAutomatable());
}

TEST (Parameter, DefaultOutsideTheTaperIsKeptButTheValueIsClamped)
{
    // 1.7 lies outside the 0..1 taper: the value is clamped to 1, but the default is stored as
    // given.
    auto parameter = aaxtest::makeParameter ("FREQ_TOP", 1.7f);

    EXPECT_EQ (valueOf (*parameter), 1.0f);
    EXPECT_DOUBLE_EQ (parameter->GetNormalizedDefaultValue(), 1.0);

    // The stored default is still 1.7: a wider taper shows it.
    parameter->ReplaceTaper (LinearTaper (0.0f, 2.0f), true);
    // Under 0..2 the stored default 1.7 maps to 0.85, computed in float as 1.7f divided by 2.
    EXPECT_DOUBLE_EQ (parameter->GetNormalizedDefaultValue(), 1.7f / 2.0);

    // Resetting now sets the real value 1.7, which the wider taper allows.
    parameter->ResetToDefault();
    EXPECT_EQ (valueOf (*parameter), 1.7f);
}

TEST (Parameter, DefaultValueSetFromNormalizedIsClampedAndLeavesTheValue)
{
    auto parameter = aaxtest::makeParameter ("Q_TOP", 0.5f);

    // The default is set through the taper and stored as a float, so it reads back as 0.2f rather
    // than the double 0.2; the current value is not touched.
    parameter->SetNormalizedDefaultValue (0.2);
    EXPECT_DOUBLE_EQ (parameter->GetNormalizedDefaultValue(), 0.2f);
    EXPECT_EQ (valueOf (*parameter), 0.5f);

    // Normalized 3 is clamped to the taper's upper bound, so the default becomes 1.
    parameter->SetNormalizedDefaultValue (3.0);
    EXPECT_DOUBLE_EQ (parameter->GetNormalizedDefaultValue(), 1.0);

    parameter->ResetToDefault();
    EXPECT_EQ (valueOf (*parameter), 1.0f);
}

TEST (Parameter, NamesAreChosenByTheLengthAvailable)
{
    // Names are picked by length. The full name is used when it fits or when the length is
    // negative. Otherwise the longest short name that fits is used, and failing that the shortest
    // short name.
    auto parameter = aaxtest::makeParameter ("FREQ", 0.5f, "Frequency");

    // Without short names every length gives the full name.
    for (int32_t length : { -1, 0, 3, 9, 40 })
        EXPECT_STREQ (parameter->GetNameForLength (length).Get(), "Frequency") << length;

    parameter->AddShortenedName ("Freq");
    parameter->AddShortenedName ("Fq");

    struct Case
    {
        int32_t     length;
        const char* name;
    };

    // Worked through with Frequency (9), Freq (4) and Fq (2): length 8 is too short for the full
    // name but fits Freq, length 3 fits only Fq, and lengths 1 and 0 fit nothing.
    const Case cases[] =
    {
        { 40, "Frequency" }, { 9, "Frequency" },
        { 8, "Freq" }, { 4, "Freq" },
        { 3, "Fq" }, { 2, "Fq" },
        { 1, "Fq" }, { 0, "Fq" },      // nothing fits: the shortest
        { -1, "Frequency" },
    };

    for (const auto& c : cases)
        EXPECT_STREQ (parameter->GetNameForLength (c.length).Get(), c.name) << c.length;

    // One short name per length: a second of the same length replaces the first.
    parameter->AddShortenedName ("Frqn");
    // Frqn has the length of Freq and has replaced it, so length 6 now gives Frqn.
    EXPECT_STREQ (parameter->GetNameForLength (6).Get(), "Frqn");

    parameter->ClearShortNames();
    // With the short names cleared, the full name comes back even for a length it exceeds.
    EXPECT_STREQ (parameter->GetNameForLength (4).Get(), "Frequency");

    parameter->SetName (AAX_CString ("Freq Top"));
    EXPECT_STREQ (parameter->Name().Get(), "Freq Top");
    EXPECT_TRUE (parameter->Name() == "Freq Top");
}

//==============================================================================
TEST (Parameter, StepConversionsRoundHalfUpAndStayInRange)
{
    auto parameter = aaxtest::makeParameter ("Q_BOTTOM");
    ASSERT_EQ (parameter->GetNumberOfSteps(), 128u);

    struct Case
    {
        double   normalized;
        uint32_t step;
    };

    // A step is normalized × (steps − 1), rounded half up and kept in 0..127. So 0.25 × 127 =
    // 31.75 gives 32, 0.5 × 127 = 63.5 gives 64, and 0.75 × 127 = 95.25 gives 95. NaN gives step
    // 0, and values past either end give the end step.
    const Case toStep[] =
    {
        { 0.0, 0 }, { 0.25, 32 }, { 0.5, 64 }, { 0.75, 95 }, { 1.0, 127 },
        { 1.7, 127 }, { -0.3, 0 }, { kNaN, 0 }, { 1e300, 127 },
    };

    for (const auto& c : toStep)
        EXPECT_EQ (parameter->NormalizedToStep (c.normalized), c.step) << c.normalized;

    // The inverse divides the step by 127, and a step past the last answers 1.
    EXPECT_DOUBLE_EQ (parameter->StepToNormalized (0), 0.0);
    EXPECT_DOUBLE_EQ (parameter->StepToNormalized (64), 64.0 / 127.0);
    EXPECT_DOUBLE_EQ (parameter->StepToNormalized (127), 1.0);
    EXPECT_DOUBLE_EQ (parameter->StepToNormalized (200), 1.0);

    // With two steps the split falls at one half: 0.5 × 1 rounds up to step 1, and 0.49 rounds
    // down to 0.
    parameter->SetNumberOfSteps (2);
    EXPECT_EQ (parameter->NormalizedToStep (0.5), 1u);
    EXPECT_EQ (parameter->NormalizedToStep (0.49), 0u);
    EXPECT_DOUBLE_EQ (parameter->StepToNormalized (1), 1.0);
}

TEST (Parameter, CurrentStepFollowsTheValue)
{
    auto parameter = aaxtest::makeParameter ("DISTOR_TOP", 0.5f);
    // 0.5 lies at step 64 of 128.
    EXPECT_EQ (parameter->GetCurrentStep(), 64u);

    parameter->SetNumberOfSteps (5);
    // Five steps lie at quarters, so step 3 sets 3 / 4 = 0.75.
    parameter->SetCurrentStep (3);
    EXPECT_EQ (valueOf (*parameter), 0.75f);
    EXPECT_EQ (parameter->GetCurrentStep(), 3u);

    parameter->SetCurrentStep (9);   // beyond the last step: the maximum
    EXPECT_EQ (valueOf (*parameter), 1.0f);
}

TEST (Parameter, FewerThanTwoStepsGiveZeroAndIgnoreStepChanges)
{
    auto parameter = aaxtest::makeParameter ("POWER", 0.6f);
    // With a single step every conversion answers zero, and setting the step leaves the value at
    // 0.6.
    parameter->SetNumberOfSteps (1);

    EXPECT_EQ (parameter->NormalizedToStep (0.9), 0u);
    EXPECT_DOUBLE_EQ (parameter->StepToNormalized (1), 0.0);
    EXPECT_EQ (parameter->GetCurrentStep(), 0u);

    parameter->SetCurrentStep (1);
    EXPECT_EQ (valueOf (*parameter), 0.6f);
}

TEST (Parameter, ZeroStepsAreRefusedAndReported)
{
    aaxtest::AssertionRecorder recorder;
    auto parameter = aaxtest::makeParameter ("DESTROY");
    parameter->SetNumberOfSteps (2);

    // Zero is refused: the step count stays 2 and one failed check is recorded.
    parameter->SetNumberOfSteps (0);

    EXPECT_EQ (parameter->GetNumberOfSteps(), 2u);
    ASSERT_EQ (recorder.assertions().size(), 1u);
    EXPECT_EQ (recorder.assertions()[0].condition, "0 < numSteps");
    EXPECT_EQ (recorder.assertions()[0].line, 834);
    EXPECT_NE (recorder.assertions()[0].file.find ("AAX_CParameter"), std::string::npos);
}

TEST (Parameter, TypeAndOrientationAreStored)
{
    auto parameter = aaxtest::makeParameter ("DESTROY");

    parameter->SetType (AAX_eParameterType_Discrete);
    // The three orientation flags are stored as their combined value, which reads back as 19.
    parameter->SetOrientation (AAX_eParameterOrientation_RightMinLeftMax | AAX_eParameterOrientation_TopMinBottomMax
                               | AAX_eParameterOrientation_RotaryRightMinLeftMax);

    EXPECT_EQ (parameter->GetType(), AAX_eParameterType_Discrete);
    EXPECT_EQ (parameter->GetOrientation(), 19);
    EXPECT_EQ (parameter->GetNumberOfSteps(), 128u) << "the type chooses the step count only at construction";
}

//==============================================================================
TEST (Parameter, WithoutAutomationValuesAreStoredAtOnce)
{
    // No automation delegate is attached, so every setter stores its value at once.
    auto parameter = aaxtest::makeParameter ("GAIN_TOP", 0.5f);

    EXPECT_TRUE (parameter->SetValueWithFloat (0.3f));
    EXPECT_EQ (valueOf (*parameter), 0.3f);

    parameter->SetNormalized (0.8);
    EXPECT_EQ (valueOf (*parameter), 0.8f);

    // 4 is past the 0..1 taper and is clamped to 1.
    parameter->SetRealValue (4.0f);   // through the taper: clamped
    EXPECT_EQ (valueOf (*parameter), 1.0f);

    parameter->ResetToDefault();
    EXPECT_EQ (valueOf (*parameter), 0.5f);
}

TEST (Parameter, WithAutomationAChangeIsRequestedAndStoredWhenTheHostApplies)
{
    RecordingAutomation automation;
    auto parameter = aaxtest::makeParameter ("GAIN_TOP", 0.5f);
    parameter->AttachAutomation (&automation);
    // Attaching records a register call, which is cleared so that only the calls of the change
    // remain.
    automation.calls.clear();

    // With a delegate, the change is sent as touch, request and release, and the value waits for
    // the host.
    EXPECT_TRUE (parameter->SetValueWithFloat (0.3f));

    EXPECT_EQ (valueOf (*parameter), 0.5f) << "not stored before the host answers";
    const std::vector<Call> requested { { "touch", "GAIN_TOP" }, { "request", "GAIN_TOP", 0.3f }, { "release", "GAIN_TOP" } };
    EXPECT_EQ (automation.calls, requested);

    automation.calls.clear();
    // ApplyNormalized is the host's answer: it stores the value and reports it once.
    parameter->ApplyNormalized (0.3f);

    EXPECT_EQ (valueOf (*parameter), 0.3f);
    const std::vector<Call> reported { { "report", "GAIN_TOP", 0.3f } };
    EXPECT_EQ (automation.calls, reported);

    // The host applying the value the parameter already has changes and reports nothing.
    automation.calls.clear();
    parameter->ApplyNormalized (0.3f);
    EXPECT_TRUE (automation.calls.empty());
}

TEST (Parameter, EveryPlugInSideChangeGoesThroughTheHost)
{
    struct Case
    {
        const char* what;
        void (*change) (FloatParameter&);
        double requested;
    };

    // Each setter asks for the normalized value it computes: the default 0.5, step 1 of 5 at 0.25,
    // and the parsed text 0.125.
    const Case cases[] =
    {
        { "SetNormalized",    [] (FloatParameter& p) { p.SetNormalized (0.75); },                 0.75 },
        { "ResetToDefault",   [] (FloatParameter& p) { p.ResetToDefault(); },                     0.5 },
        { "SetCurrentStep",   [] (FloatParameter& p) { p.SetNumberOfSteps (5); p.SetCurrentStep (1); }, 0.25 },
        { "SetValueFromText", [] (FloatParameter& p) { EXPECT_TRUE (p.SetValueFromText (AAX_CString ("0.125"))); }, 0.125 },
    };

    for (const auto& c : cases)
    {
        RecordingAutomation automation;
        auto parameter = aaxtest::makeParameter ("Q_TOP", 0.5f);
        // Set before the delegate is attached, so it is stored at once; the stored 0.9 must
        // survive every change below.
        parameter->SetRealValue (0.9f);
        parameter->AttachAutomation (&automation);
        automation.calls.clear();

        c.change (*parameter);

        const std::vector<Call> expected { { "touch", "Q_TOP" }, { "request", "Q_TOP", c.requested }, { "release", "Q_TOP" } };
        EXPECT_EQ (automation.calls, expected) << c.what;
        EXPECT_EQ (valueOf (*parameter), 0.9f) << c.what;
    }
}

TEST (Parameter, ReportsTheAppliedNormalizedValueNotTheStoredOne)
{
    RecordingAutomation automation;
    auto parameter = aaxtest::makeParameter ("FREQ_BOTTOM", 0.5f);
    parameter->AttachAutomation (&automation);
    automation.calls.clear();

    // 1.7 is stored clamped to 1, but the report carries the normalized value as the host applied
    // it.
    parameter->ApplyNormalized (1.7);

    EXPECT_EQ (valueOf (*parameter), 1.0f);
    const std::vector<Call> expected { { "report", "FREQ_BOTTOM", 1.7 } };
    EXPECT_EQ (automation.calls, expected);

    // A NaN never equals the stored value, so it is always stored and reported.
    automation.calls.clear();
    // Each NaN compares unequal to the stored value, so each call reports again.
    parameter->ApplyNormalized (kNaN);
    EXPECT_EQ (automation.calls.size(), 1u);
    parameter->ApplyNormalized (kNaN);
    EXPECT_EQ (automation.calls.size(), 2u);
}

TEST (Parameter, GesturesAndTheAutomationLifecycle)
{
    RecordingAutomation first, second;
    // Every call on this delegate answers an error, yet the expected sequences below are the same
    // as with success.
    first.result = AAX_ERROR_NULL_OBJECT;   // the parameter ignores what the delegate answers

    {
        // Gestures without a delegate send nothing. Attaching sends register, and each later
        // attach first unregisters the delegate held, even when it is the same one. Attaching
        // nullptr only unregisters, and destruction unregisters the delegate still held.
        auto parameter = aaxtest::makeParameter ("DISTOR_BOTTOM");
        parameter->BeginGesture();            // nothing to tell without a delegate
        parameter->EndGesture();

        parameter->AttachAutomation (&first);
        parameter->BeginGesture();
        parameter->EndGesture();
        parameter->AttachAutomation (&first);   // attaching again registers again
        parameter->AttachAutomation (&second);
        parameter->AttachAutomation (nullptr);
        parameter->AttachAutomation (&second);
    }   // destroyed while attached

    // Six calls reach first: register, then touch and release for the gesture, then unregister and
    // register for the repeated attach, and unregister when second replaces it.
    const std::vector<Call> firstCalls
    {
        { "register", "DISTOR_BOTTOM" }, { "touch", "DISTOR_BOTTOM" }, { "release", "DISTOR_BOTTOM" },
        { "unregister", "DISTOR_BOTTOM" }, { "register", "DISTOR_BOTTOM" }, { "unregister", "DISTOR_BOTTOM" },
    };
    // Second is registered and unregistered twice: around the nullptr attach, and again at
    // destruction.
    const std::vector<Call> secondCalls
    {
        { "register", "DISTOR_BOTTOM" }, { "unregister", "DISTOR_BOTTOM" },
        { "register", "DISTOR_BOTTOM" }, { "unregister", "DISTOR_BOTTOM" },
    };
    EXPECT_EQ (first.calls, firstCalls);
    EXPECT_EQ (second.calls, secondCalls);
}

TEST (Parameter, ReplacingTheTaperReappliesTheValue)
{
    RecordingAutomation automation;
    auto parameter = aaxtest::makeParameter ("GAIN", 0.5f);
    parameter->AttachAutomation (&automation);
    automation.calls.clear();

    // The same taper again: the real value does not change, yet it is stored and reported.
    parameter->ReplaceTaper (LinearTaper (0.0f, 1.0f), false);
    const std::vector<Call> same { { "report", "GAIN", 0.5 } };
    EXPECT_EQ (automation.calls, same);

    // Keeping the normalized value moves the real value onto the new range.
    automation.calls.clear();
    parameter->ReplaceTaper (LinearTaper (0.0f, 2.0f), false);
    // The normalized 0.5, kept under 0..2, gives the real value 1.
    EXPECT_EQ (valueOf (*parameter), 1.0f);
    const std::vector<Call> moved { { "report", "GAIN", 0.5 } };
    EXPECT_EQ (automation.calls, moved);

    // Keeping the real value asks the host for its normalized value under the new taper.
    automation.calls.clear();
    // Keeping the real value 1 under 0..4 gives normalized 0.25, which is requested through touch,
    // request and release rather than reported.
    parameter->ReplaceTaper (LinearTaper (0.0f, 4.0f), true);
    const std::vector<Call> kept { { "touch", "GAIN" }, { "request", "GAIN", 0.25 }, { "release", "GAIN" } };
    EXPECT_EQ (automation.calls, kept);
    // GetNormalized already answers 0.25 because it maps the stored real value 1 through the new
    // taper, even though the host has not applied the request.
    EXPECT_DOUBLE_EQ (parameter->GetNormalized(), 0.25);

    // A taper of another value type does not fit and is ignored.
    automation.calls.clear();
    // A taper over double does not fit this float parameter; ReplaceTaper leaves the taper, the
    // value and the delegate untouched.
    struct DoubleTaper : AAX_ITaperDelegate<double>
    {
        DoubleTaper* Copy() const override { return new DoubleTaper(); }
        double GetMaximum() const override { return 10.0; }
        double GetMinimum() const override { return 0.0; }
        double Clamp (double v) const override { return v; }
        double ToRealValue (double n) const override { return n * 10.0; }
        double ToNormalizedValue (double r) const override { return r / 10.0; }
    };
    parameter->ReplaceTaper (DoubleTaper(), false);
    EXPECT_TRUE (automation.calls.empty());
    EXPECT_DOUBLE_EQ (parameter->GetNormalized(), 0.25);
}

TEST (Parameter, ReplacingTheDisplayReportsTheValue)
{
    struct PercentDisplay : AAX_IDisplayDelegate<float>
    {
        PercentDisplay* Copy() const override { return new PercentDisplay(); }
        bool FormatLimited (float v, int32_t, AAX_CString& t) const override { return Format (v, t); }
        // Multiplies by 100, truncates to an int and appends a percent sign, so 0.5 becomes 50%.
        bool Format (float v, AAX_CString& t) const override { t.Set ((std::to_string (static_cast<int> (v * 100.0f)) + "%").c_str()); return true; }
        bool Parse (const AAX_CString&, float&) const override { return false; }
    };

    RecordingAutomation automation;
    auto parameter = aaxtest::makeParameter ("DISTOR_TOP", 0.5f);
    parameter->AttachAutomation (&automation);
    automation.calls.clear();

    // Replacing the display reports the current normalized value 0.5, and later texts come from
    // the new display.
    parameter->ReplaceDisplay (PercentDisplay());

    AAX_CString text;
    EXPECT_TRUE (parameter->GetValueText (&text));
    EXPECT_STREQ (text.Get(), "50%");
    const std::vector<Call> expected { { "report", "DISTOR_TOP", 0.5 } };
    EXPECT_EQ (automation.calls, expected);
}

//==============================================================================
TEST (Parameter, ValueTexts)
{
    auto parameter = aaxtest::makeParameter ("GAIN", 0.5f);

    AAX_CString text;
    // Limited texts are cut from the three-decimal text: 0.500 cut to 4 is 0.50, and 0.250 cut to
    // 3 is 0.2.
    EXPECT_TRUE (parameter->GetValueTextLimited (4, &text));
    EXPECT_STREQ (text.Get(), "0.50");
    EXPECT_TRUE (parameter->GetValueText (&text));
    EXPECT_STREQ (text.Get(), "0.500");

    // Texts of other normalized values, inside and outside the range.
    EXPECT_TRUE (parameter->TextFromNormalized (0.25, &text));
    EXPECT_STREQ (text.Get(), "0.250");
    EXPECT_TRUE (parameter->TextFromNormalizedLimited (0.25, 3, &text));
    EXPECT_STREQ (text.Get(), "0.2");
    EXPECT_TRUE (parameter->TextFromNormalized (1.5, &text));   // clamped into the range
    EXPECT_STREQ (text.Get(), "1.000");

    // The host reads the value text into its own string.
    acfhost::HostString hostText ("old");
    // ReadText writes the value text into the host's string through the library's string
    // interface; a null string answers false.
    EXPECT_TRUE (parameter->ReadText (&libraryView (hostText)));
    EXPECT_EQ (hostText.text, "0.500");
    EXPECT_FALSE (parameter->ReadText (nullptr));
}

TEST (Parameter, ReversedTaperTextsAreWrittenButRefused)
{
    // The reversed 1..0 taper runs the line backwards, as in the taper tests.
    auto parameter = std::make_unique<FloatParameter> ("REV", AAX_CString ("Rev"), 0.5f, LinearTaper (1.0f, 0.0f), NumberDisplay());

    for (double normalized : { 0.0, 0.5, 1.0 })
    {
        AAX_CString text ("old");
        // Both calls answer false at every normalized value, yet the full-text call has already
        // overwritten the string.
        EXPECT_FALSE (parameter->TextFromNormalized (normalized, &text)) << normalized;
        EXPECT_STRNE (text.Get(), "old");
        EXPECT_FALSE (parameter->TextFromNormalizedLimited (normalized, 8, &text)) << normalized;
    }
}

TEST (Parameter, OnlyFloatConversionsAreOffered)
{
    auto parameter = aaxtest::makeParameter ("GAIN", 0.5f);

    double normalized = -1.0;
    bool flag = true;
    int32_t integer = 7;
    float real = -1.0f;
    double number = 7.0;

    // Bool, int32 and double conversions, reads and writes answer false and leave their outs
    // alone; only float and text conversions are answered.
    EXPECT_FALSE (parameter->NormalizedFromBool (true, &normalized));
    EXPECT_FALSE (parameter->NormalizedFromInt32 (1, &normalized));
    EXPECT_FALSE (parameter->NormalizedFromDouble (0.5, &normalized));
    EXPECT_FALSE (parameter->BoolFromNormalized (1.0, &flag));
    EXPECT_FALSE (parameter->Int32FromNormalized (1.0, &integer));
    EXPECT_FALSE (parameter->DoubleFromNormalized (1.0, &number));
    EXPECT_FALSE (parameter->ReadBool (&flag));
    EXPECT_FALSE (parameter->ReadInt32 (&integer));
    EXPECT_FALSE (parameter->ReadDouble (&number));
    EXPECT_EQ (normalized, -1.0);
    EXPECT_TRUE (flag);
    EXPECT_EQ (integer, 7);
    EXPECT_EQ (number, 7.0);

    EXPECT_TRUE (parameter->NormalizedFromFloat (0.25f, &normalized));
    EXPECT_DOUBLE_EQ (normalized, 0.25);
    // 3 is clamped to the taper's upper bound, so the normalized value is 1.
    EXPECT_TRUE (parameter->NormalizedFromFloat (3.0f, &normalized));
    EXPECT_DOUBLE_EQ (normalized, 1.0);
    EXPECT_TRUE (parameter->FloatFromNormalized (0.75, &real));
    EXPECT_EQ (real, 0.75f);

    // Text is parsed by the display, which ignores the trailing unit; the result has float
    // precision, hence 0.4f.
    EXPECT_TRUE (parameter->NormalizedFromText (AAX_CString ("0.4 units"), &normalized));
    EXPECT_DOUBLE_EQ (normalized, 0.4f);
    normalized = -1.0;
    // A failed parse leaves the out untouched, so normalized stays −1.
    EXPECT_FALSE (parameter->NormalizedFromText (AAX_CString ("loud"), &normalized));
    EXPECT_EQ (normalized, -1.0);

    // Writes of other types change nothing.
    EXPECT_FALSE (parameter->WriteBool (true));
    EXPECT_FALSE (parameter->WriteInt32 (1));
    EXPECT_FALSE (parameter->WriteDouble (0.9));
    EXPECT_EQ (valueOf (*parameter), 0.5f);
}

TEST (Parameter, TextFromTheHostSetsTheValueOnlyWhenItParses)
{
    auto parameter = aaxtest::makeParameter ("GAIN", 0.5f);

    acfhost::HostString good ("0.75 dB");
    // WriteText parses the host's string and, with no delegate, stores 0.75 at once; text that
    // does not parse changes nothing.
    EXPECT_TRUE (parameter->WriteText (libraryView (good)));
    EXPECT_EQ (valueOf (*parameter), 0.75f);

    acfhost::HostString bad ("loud");
    EXPECT_FALSE (parameter->WriteText (libraryView (bad)));
    EXPECT_FALSE (parameter->SetValueFromText (AAX_CString ("")));
    EXPECT_EQ (valueOf (*parameter), 0.75f);
}

TEST (Parameter, CopiedValueIsASnapshot)
{
    auto parameter = aaxtest::makeParameter ("Q_BOTTOM", 0.25f);
    // The copy holds the value at the time of the call. Without a delegate the later set is stored
    // at once, yet the copy still reads 0.25.
    const std::unique_ptr<AAX_IParameterValue> snapshot (parameter->CopyValue());

    parameter->SetValueWithFloat (0.9f);

    float value = 0.0f;
    EXPECT_STREQ (snapshot->GetIdentifier(), "Q_BOTTOM");
    EXPECT_TRUE (snapshot->ReadFloat (&value));
    EXPECT_EQ (value, 0.25f);
}

//==============================================================================
namespace
{
struct HandlerTarget
{
    // Each member logs its call with the packet's field index and returns its own code, 11 or 12,
    // so the tests can tell which member ran.
    AAX_Result withId (AAX_CParamID id, AAX_CPacketRecord& packet)
    {
        seen.push_back (std::string ("with ") + id + " field " + std::to_string (packet.fieldIndex));
        return 11;
    }

    AAX_Result withoutId (AAX_CPacketRecord& packet)
    {
        seen.push_back ("without, field " + std::to_string (packet.fieldIndex));
        return 12;
    }

    std::vector<std::string> seen;
};

using TargetHandler = AAX_CPacketHandler<HandlerTarget>;
} // namespace

TEST (PacketHandler, CallsItsFunctionOnItsObject)
{
    HandlerTarget target;
    AAX_CPacketRecord packet (3);

    // One handler type holds either member form: the form with an identifier receives the
    // identifier passed to Invoke, and the other receives only the packet. The copy keeps both the
    // object and the function.
    const TargetHandler withId (&target, &HandlerTarget::withId);
    const TargetHandler withoutId (&target, &HandlerTarget::withoutId);
    const std::unique_ptr<AAX_IPacketHandler> copy (withId.Copy());

    EXPECT_EQ (withId.Invoke ("MasterBypassID", packet), 11);
    EXPECT_EQ (withoutId.Invoke ("MasterBypassID", packet), 12);
    EXPECT_EQ (copy->Invoke ("POWER", packet), 11);

    const std::vector<std::string> expected { "with MasterBypassID field 3", "without, field 3", "with POWER field 3" };
    EXPECT_EQ (target.seen, expected);
}

TEST (PacketHandler, WithoutAFunctionOrObjectAnswersNullObject)
{
    HandlerTarget target;
    AAX_CPacketRecord packet (0);

    // The cast picks the constructor for an identifier-taking member, since a bare nullptr would
    // convert to both member-pointer forms.
    const TargetHandler neither (&target, static_cast<TargetHandler::ProcWithID> (nullptr));
    const TargetHandler noObject (nullptr, &HandlerTarget::withId);

    // A null function or a null object makes Invoke answer AAX_ERROR_NULL_OBJECT without calling
    // anything, and a copy of such a handler answers the same.
    EXPECT_EQ (neither.Invoke ("X", packet), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (std::unique_ptr<AAX_IPacketHandler> (neither.Copy())->Invoke ("X", packet), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (noObject.Invoke ("X", packet), AAX_ERROR_NULL_OBJECT);
    EXPECT_TRUE (target.seen.empty());
}
