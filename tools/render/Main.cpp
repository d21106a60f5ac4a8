// drovane-render: loads a VST3 plug-in bundle the way a host does and renders a generated test
// signal through it into a 24-bit stereo WAV file at 48 kHz.
//
//     drovane-render <bundle.vst3> <out.wav> [seconds] [--destroy]

#include "VST3Host.h"

#include <juce_events/juce_events.h>

#include <iostream>

namespace
{

// The same rate and block size are given to loading, to the silence and to processing.
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

int usage()
{
    std::cerr << "usage: drovane-render <bundle.vst3> <out.wav> [seconds] [--destroy]\n";
    return 2;
}

juce::String describe (const drovane::host::Level& level)
{
    return "peak " + juce::String (level.peakDb, 1) + " dBFS, RMS " + juce::String (level.rmsDb, 1) + " dBFS";
}

} // namespace

int main (int argc, char** argv)
{
    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    // "--destroy" may stand anywhere and is removed before the positional arguments are counted.
    // For example, "in.vst3 out.wav --destroy 2" turns Destroy on and leaves three arguments, the
    // last giving two seconds.
    const auto destroy = arguments.contains ("--destroy");
    arguments.removeString ("--destroy");

    if (arguments.size() < 2 || arguments.size() > 3)
        return usage();

    const auto seconds = arguments.size() == 3 ? arguments[2].getDoubleValue() : 3.0;

    // Text that is not a number reads as 0 and is refused, as is anything above 600 seconds.
    if (! (seconds > 0.0 && seconds <= 600.0))
        return usage();

    const auto cwd = juce::File::getCurrentWorkingDirectory();
    // Passing the path through findBundle lets the argument also name the module binary inside the
    // bundle.
    const auto bundle = drovane::host::findBundle (cwd.getChildFile (arguments[0]));
    const auto output = cwd.getChildFile (arguments[1]);

    juce::ScopedJuceInitialiser_GUI juce;
    juce::String error;
    auto plugin = drovane::host::loadVST3 (bundle, sampleRate, blockSize, error);

    if (plugin == nullptr)
    {
        std::cerr << "drovane-render: " << error << "\n";
        return 1;
    }

    if (destroy)
    {
        // 1.0 is the top of the normalised range. A missing parameter only produces a warning, and
        // rendering goes on.
        if (auto* parameter = drovane::host::findParameter (*plugin, "Destroy"))
            parameter->setValueNotifyingHost (1.0f);
        else
            std::cerr << "drovane-render: the plug-in has no \"Destroy\" parameter\n";
    }

    // A moment of silence first, so that a plug-in loading data in the background is ready.
    drovane::host::feedSilence (*plugin, sampleRate, blockSize, 0.3, 0.2);

    auto audio = drovane::host::makeTestSignal (sampleRate, seconds);
    // Levels are measured before and after because processing overwrites the signal in place.
    const auto in = drovane::host::measure (audio);
    drovane::host::process (*plugin, audio, blockSize);
    const auto out = drovane::host::measure (audio);

    // The plug-in is released and destroyed before the file is written.
    plugin->releaseResources();
    plugin.reset();

    if (! drovane::host::writeWav24 (output, audio, sampleRate))
    {
        std::cerr << "drovane-render: cannot write " << output.getFullPathName() << "\n";
        return 1;
    }

    std::cout << bundle.getFileName() << ": " << juce::String (seconds, 2) << " s at 48 kHz"
              << (destroy ? ", Destroy on" : "") << "; in " << describe (in) << "; out " << describe (out)
              << "; wrote " << output.getFullPathName() << std::endl;
    return 0;
}
