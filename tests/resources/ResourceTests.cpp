// Checks the compiled-in resources: picture formats and sizes, the preset display font and the
// impulse response, both byte by byte and through the JUCE readers the plug-in uses.

#include <gtest/gtest.h>

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_graphics/juce_graphics.h>

#include "DrovaneBinaryData.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// Non-owning view of a compiled-in resource's bytes; getResource fills it, and a failed lookup
// leaves data null or size zero, which isValid reports.
struct Resource
{
    const uint8_t* data = nullptr;
    size_t size = 0;

    // Both conditions must hold, so a resource found with zero length also counts as missing.
    bool isValid() const noexcept { return data != nullptr && size > 0; }
    // Copies length bytes from offset for comparing tags; each caller first asserts a size large
    // enough to cover the offsets it reads.
    std::string text (size_t offset, size_t length) const { return { (const char*) data + offset, length }; }
};

// Looks the resource up by name in the generated binary data, which reports the size through the
// reference; jmax clamps a negative size to zero so the cast to size_t cannot wrap to a huge
// value.
Resource getResource (const std::string& name)
{
    int size = 0;
    const auto* data = DrovaneBinaryData::getNamedResource (name.c_str(), size);
    return { reinterpret_cast<const uint8_t*> (data), (size_t) juce::jmax (0, size) };
}

// Big-endian, as PNG and OpenType store integers; for example bytes 00 00 09 16 give 2326.
uint32_t readBE32 (const uint8_t* p) { return (uint32_t) p[0] << 24 | (uint32_t) p[1] << 16 | (uint32_t) p[2] << 8 | p[3]; }
// The bytes are promoted to int before shifting, and the cast keeps the low 16 bits.
uint16_t readBE16 (const uint8_t* p) { return (uint16_t) (p[0] << 8 | p[1]); }
// Little-endian, as RIFF/WAVE stores integers; for example bytes 44 AC 00 00 give 44100.
uint32_t readLE32 (const uint8_t* p) { return (uint32_t) p[3] << 24 | (uint32_t) p[2] << 16 | (uint32_t) p[1] << 8 | p[0]; }
uint16_t readLE16 (const uint8_t* p) { return (uint16_t) (p[1] << 8 | p[0]); }

// Lets JUCE pick the decoder from the bytes themselves; an undecodable resource yields an invalid
// Image, which the tests check with isValid.
juce::Image decode (const Resource& r)
{
    return juce::ImageFileFormat::loadFrom (r.data, r.size);
}

//==============================================================================
// Pictures

struct PictureCase
{
    // Binary-data name of the picture, also used as the gtest parameter name.
    std::string resource;
    // Expected pixel size, checked both in the IHDR bytes and in the decoded image.
    int width, height;
    // True when the file must be RGBA (colour type 6) and decode to ARGB; false means RGB (colour
    // type 2).
    bool alpha;
};

// Lets gtest print a case by its resource name instead of a raw byte dump.
std::ostream& operator<< (std::ostream& os, const PictureCase& c) { return os << c.resource; }

struct ButtonCase
{
    // Resource name without the "_normal_png" or "_down_png" suffix.
    std::string stem;
    int width, height;
};

// Same as for PictureCase: failures name the button stem.
std::ostream& operator<< (std::ostream& os, const ButtonCase& c) { return os << c.stem; }

// The menu-bar buttons: each has a normal and a down picture of one size.
const std::vector<ButtonCase> buttonCases {
    { "button_power", 22, 22 },   { "button_home", 41, 41 },     { "button_info", 16, 41 },
    { "button_manual", 51, 41 },  { "button_load", 40, 41 },     { "button_list", 40, 41 },
    { "button_previous", 26, 41 }, { "button_next", 26, 41 },    { "button_save", 41, 41 },
    { "button_delete", 32, 41 },  { "button_slot_a", 34, 33 },   { "button_copy", 35, 33 },
    { "button_slot_b", 24, 33 },  { "destroy", 107, 64 },
};

// Four fixed pictures plus a normal and a down picture per button; with the 14 button stems that
// gives 4 + 28 = 32 cases.
std::vector<PictureCase> pictureCases()
{
    // Background and menu bar are opaque RGB; everything else must carry alpha.
    std::vector<PictureCase> cases {
        { "background_png", 2326, 386, false },
        { "menu_bar_png", 2326, 98, false },
        { "knob_png", 170, 170, true },
        { "info_png", 1088, 1348, true },
    };

    // Both states of a button share its size and always carry alpha.
    for (const auto& b : buttonCases)
        for (const auto* state : { "_normal_png", "_down_png" })
            cases.push_back ({ b.stem + state, b.width, b.height, true });

    return cases;
}

// Empty fixture; it only binds the parameter type for TEST_P.
class PictureFormat : public ::testing::TestWithParam<PictureCase> {};

TEST_P (PictureFormat, IsPlainEightBitPngOfItsSizeAndDecodes)
{
    const auto& c = GetParam();
    const auto r = getResource (c.resource);
    ASSERT_TRUE (r.isValid()) << "missing resource";
    // More than 33 bytes covers the 8-byte signature and the whole IHDR chunk (4 length + 4 type +
    // 13 data + 4 CRC), so reads at offsets up to 28 stay inside.
    ASSERT_GT (r.size, 33u);

    // Signature, then IHDR first: width, height, bit depth, colour type, compression, filter, interlace.
    static const uint8_t signature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    // ASSERT rather than EXPECT so a non-PNG stops before the fixed offsets below are trusted.
    ASSERT_EQ (0, std::memcmp (r.data, signature, sizeof (signature)));
    // Bytes 8..11 hold the chunk length and 12..15 its type; PNG requires IHDR to be the first
    // chunk.
    EXPECT_EQ ("IHDR", r.text (12, 4));
    // IHDR data starts at 16: width at 16, height at 20, then bit depth at 24 and colour type at
    // 25.
    EXPECT_EQ ((uint32_t) c.width, readBE32 (r.data + 16));
    EXPECT_EQ ((uint32_t) c.height, readBE32 (r.data + 20));
    EXPECT_EQ (8, r.data[24]) << "bit depth";
    // Bytes 26 and 27 (compression and filter method) are not checked.
    EXPECT_EQ (c.alpha ? 6 : 2, r.data[25]) << "colour type (2 = RGB, 6 = RGBA)";
    // Interlace method 0 means no interlacing.
    EXPECT_EQ (0, r.data[28]) << "interlace";

    // Decodes through JUCE as well, so the header bytes and the decoder's view must agree.
    const auto image = decode (r);
    ASSERT_TRUE (image.isValid());
    EXPECT_EQ (c.width, image.getWidth());
    EXPECT_EQ (c.height, image.getHeight());
    // The JUCE pixel format must mirror the PNG colour type.
    EXPECT_EQ (c.alpha ? juce::Image::ARGB : juce::Image::RGB, image.getFormat());
}

// Resource names contain only letters, digits and underscores, which gtest accepts as parameter
// names.
INSTANTIATE_TEST_SUITE_P (Resources, PictureFormat, ::testing::ValuesIn (pictureCases()),
                          [] (const auto& testCase) { return testCase.param.resource; });

class ButtonPair : public ::testing::TestWithParam<ButtonCase> {};

TEST_P (ButtonPair, NormalAndDownPicturesClearlyDiffer)
{
    const auto normal = decode (getResource (GetParam().stem + "_normal_png"));
    const auto down = decode (getResource (GetParam().stem + "_down_png"));
    ASSERT_TRUE (normal.isValid() && down.isValid());
    // Equal bounds make every (x, y) visited below valid in both images.
    ASSERT_EQ (normal.getBounds(), down.getBounds());

    // Read-only bitmap access lets pixels be read without writing back to either image.
    const juce::Image::BitmapData a (normal, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData b (down, juce::Image::BitmapData::readOnly);
    // Counts pixels whose largest per-channel difference, including alpha, exceeds 24 of 255.
    int changed = 0;

    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
        {
            const auto p = a.getPixelColour (x, y), q = b.getPixelColour (x, y);
            const auto delta = juce::jmax (std::abs (p.getRed() - q.getRed()), std::abs (p.getGreen() - q.getGreen()),
                                           std::abs (p.getBlue() - q.getBlue()), std::abs (p.getAlpha() - q.getAlpha()));
            // More than a twentieth of the pixels must change; a 22 x 22 button has 484 pixels and
            // so needs at least 25 changed.
            changed += delta > 24 ? 1 : 0;
        }

    // A state change that shows must touch a visible part of the picture, not a stray pixel.
    EXPECT_GT (changed, a.width * a.height / 20) << changed << " of " << a.width * a.height << " pixels differ";
}

INSTANTIATE_TEST_SUITE_P (Resources, ButtonPair, ::testing::ValuesIn (buttonCases),
                          [] (const auto& testCase) { return testCase.param.stem; });

// Mean perceived brightness, from 0 to 1, over a rectangle; the area must lie inside the image, as
// no clipping is done.
float meanLuminance (const juce::Image& image, juce::Rectangle<int> area)
{
    const juce::Image::BitmapData bits (image, juce::Image::BitmapData::readOnly);
    double sum = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            sum += bits.getPixelColour (x, y).getPerceivedBrightness();

    // Dividing by width and then by height equals dividing by the pixel count.
    return (float) (sum / area.getWidth() / area.getHeight());
}

TEST (Resources, TextDrawnOverPicturesFallsOnDarkAreas)
{
    // Areas in picture pixels where the editor writes light text at run time: the eight value
    // labels (58 x 12 at y 223 of the window, the background shown at half size from y 49) and
    // the version in the information window (295, 59 .. 345, 109 of a picture shown at 0.4).
    struct Case { const char* resource; juce::Rectangle<int> area; };
    std::vector<Case> cases;

    // Window x positions are doubled into background pixels; left 138 gives the area x 276, y (223
    // - 49) * 2 = 348, size 116 x 24.
    for (const int left : { 138, 244, 349, 448, 658, 762, 870, 968 })
        cases.push_back ({ "background_png", { left * 2, (223 - 49) * 2, 58 * 2, 12 * 2 } });

    // Given directly in picture pixels of the information picture.
    cases.push_back ({ "info_png", { 738, 186, 110, 46 } });

    for (const auto& c : cases)
    {
        const auto image = decode (getResource (c.resource));
        ASSERT_TRUE (image.isValid()) << c.resource;
        // 0.12 on the 0..1 brightness scale keeps the average dark enough for light text.
        EXPECT_LT (meanLuminance (image, c.area), 0.12f) << c.resource << " " << c.area.toString();
    }
}

TEST (Resources, KnobIsRoundAndPointsToItsLowestValueWhenUpright)
{
    const auto knob = decode (getResource ("knob_png"));
    ASSERT_TRUE (knob.isValid());

    // The editor rotates the whole picture, so its corners must be transparent.
    for (const auto& corner : { juce::Point<int> { 0, 0 }, { 169, 0 }, { 0, 169 }, { 169, 169 } })
        EXPECT_EQ (0, knob.getPixelAt (corner.x, corner.y).getAlpha()) << corner.toString();

    // Upright is the lowest value: the pointer sits at the start of a 298.8 degree sweep that is
    // centred on 12 o'clock, i.e. 149.4 degrees anticlockwise from straight up.
    auto brightnessAlong = [&knob] (float degreesClockwiseFromUp)
    {
        // Clockwise from up maps to x = 85 + r sin and y = 85 - r cos because image y grows
        // downward; at 90 degrees the samples run along y 85 from x 115 to 154.
        const auto angle = juce::degreesToRadians (degreesClockwiseFromUp);
        float sum = 0;

        for (int r = 30; r < 70; ++r)
            sum += knob.getPixelAt (juce::roundToInt (85 + r * std::sin (angle)),
                                    juce::roundToInt (85 - r * std::cos (angle))).getPerceivedBrightness();

        // Forty samples, radius 30 to 69, averaged to a 0..1 brightness.
        return sum / 40;
    };

    // Half of the 298.8 degree sweep, anticlockwise from straight up.
    const auto pointer = brightnessAlong (-149.4f);

    // The pointer ray must be clearly brighter than the rays at the top, right, sweep end and
    // left.
    for (const auto other : { 0.0f, 90.0f, 149.4f, -90.0f })
        EXPECT_GT (pointer, brightnessAlong (other) + 0.3f) << other;
}

//==============================================================================
// Preset display font

struct SfntTable
{
    // Points into the font bytes; null means the table was not found.
    const uint8_t* data = nullptr;
    uint32_t length = 0;
};

// Scans the table directory: numTables sits at offset 4, the 16-byte records start at offset 12
// and hold tag, checksum, offset and length; a table whose range runs past the resource is treated
// as absent.
SfntTable findTable (const Resource& font, const char* tag)
{
    const auto numTables = readBE16 (font.data + 4);

    for (int i = 0; i < numTables; ++i)
    {
        const auto* record = font.data + 12 + 16 * i;

        if (std::memcmp (record, tag, 4) == 0)
        {
            const auto offset = readBE32 (record + 8), length = readBE32 (record + 12);

            // Widening to size_t before adding keeps offset + length from wrapping in 32 bits.
            if ((size_t) offset + length <= font.size)
                return { font.data + offset, length };
        }
    }

    return {};
}

// Characters the preset names and menus may show: printable ASCII and a few typographic marks.
std::vector<juce::juce_wchar> displayCharacters()
{
    std::vector<juce::juce_wchar> chars;

    // 32 to 126 gives the 95 printable ASCII characters; with the nine marks below the list holds
    // 104.
    for (juce::juce_wchar c = 32; c <= 126; ++c)
        chars.push_back (c);

    // En and em dash, single and double curly quotes, bullet, ellipsis and degree sign.
    for (const juce::juce_wchar c : { 0x2013, 0x2014, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2026, 0x00b0 })
        chars.push_back (c);

    return chars;
}

TEST (DisplayFont, IsCffOpenTypeWithFixedAdvanceOnItsOwnEm)
{
    const auto font = getResource ("display_font_otf");
    ASSERT_TRUE (font.isValid());
    ASSERT_GT (font.size, 12u);
    // The sfnt version "OTTO" marks an OpenType font with CFF outlines.
    EXPECT_EQ ("OTTO", font.text (0, 4));

    for (const auto* tag : { "CFF ", "cmap", "head", "hhea", "hmtx", "maxp", "name", "OS/2", "post" })
        EXPECT_NE (nullptr, findTable (font, tag).data) << tag;

    const auto head = findTable (font, "head"), hhea = findTable (font, "hhea"), hmtx = findTable (font, "hmtx");
    // head must reach unitsPerEm at 18, and hhea must reach numberOfHMetrics at 34..35.
    ASSERT_TRUE (head.length >= 54 && hhea.length >= 36);
    EXPECT_EQ (1100, readBE16 (head.data + 18)) << "units per em";

    // Glyphs beyond this count reuse the last entry's advance, so checking these entries covers
    // every glyph.
    const auto numberOfHMetrics = readBE16 (hhea.data + 34);
    ASSERT_GT (numberOfHMetrics, 0);
    // Each long metric is 4 bytes: the advance width, then the left side bearing.
    ASSERT_GE (hmtx.length, numberOfHMetrics * 4u);

    // Only the advance is read; all must be 500 on the 1100-unit em.
    for (int i = 0; i < numberOfHMetrics; ++i)
        EXPECT_EQ (500, readBE16 (hmtx.data + 4 * i)) << "glyph " << i;
}

TEST (DisplayFont, LoadsInJuceAndDrawsEveryCharacterOnTheSameAdvance)
{
    const auto font = getResource ("display_font_otf");
    ASSERT_TRUE (font.isValid());

    // Builds a JUCE typeface straight from the resource bytes, as the plug-in would.
    const auto typeface = juce::Typeface::createSystemTypefaceFor (font.data, font.size);
    ASSERT_NE (nullptr, typeface.get());
    EXPECT_EQ ("Drovane Display", typeface->getName().toStdString());

    // JUCE measures in units of (ascender - descender); a glyph missing from the font would
    // silently come from a fallback typeface with another advance, so compare with the font's own.
    const auto hhea = findTable (font, "hhea");
    ASSERT_GE (hhea.length, 8u);
    // Ascender and descender are signed 16-bit values at offsets 4 and 6 of hhea.
    const auto ascender = (int16_t) readBE16 (hhea.data + 4), descender = (int16_t) readBE16 (hhea.data + 6);
    // For example an ascender - descender of 1000 would give an expected advance of 0.5.
    const auto expectedAdvance = 500.0f / (float) (ascender - descender);

    // FreeType answers a character the font lacks with its .notdef box (same advance), so every
    // character's outline must differ from the one a private-use character gets.
    juce::Array<int> notdefGlyphs;
    juce::Array<float> notdefOffsets;
    // The private-use character yields the glyph used for missing characters, recorded once for
    // comparison below.
    typeface->getGlyphPositions (juce::String::charToString ((juce::juce_wchar) 0xe000), notdefGlyphs, notdefOffsets);
    juce::Path notdef;
    ASSERT_EQ (1, notdefGlyphs.size());
    ASSERT_TRUE (typeface->getOutlineForGlyph (notdefGlyphs[0], notdef));
    ASSERT_FALSE (notdef.isEmpty());

    for (const auto c : displayCharacters())
    {
        const auto text = juce::String::charToString (c);
        // Failures report the character as hex.
        SCOPED_TRACE (juce::String::toHexString ((int) c).toStdString());
        // The width of one character is its advance in JUCE's units; FLOAT_EQ allows only a few
        // ULPs.
        EXPECT_FLOAT_EQ (expectedAdvance, typeface->getStringWidth (text));

        juce::Array<int> glyphs;
        juce::Array<float> offsets;
        typeface->getGlyphPositions (text, glyphs, offsets);
        // Exactly one glyph per character.
        ASSERT_EQ (1, glyphs.size());

        juce::Path outline;
        ASSERT_TRUE (typeface->getOutlineForGlyph (glyphs[0], outline));

        // The space has no ink but has already had its advance checked above.
        if (c == ' ')
        {
            EXPECT_TRUE (outline.isEmpty());
            continue;
        }

        ASSERT_FALSE (outline.isEmpty());
        // Comparing the path strings detects characters drawn with the missing-glyph box.
        EXPECT_NE (notdef.toString(), outline.toString()) << "drawn as the missing-glyph box";
        const auto bounds = outline.getBounds();
        EXPECT_GT (bounds.getWidth(), 0.0f);
        // Ink must stay within the cell from 0 to the advance, with 0.01 tolerance.
        EXPECT_GE (bounds.getX(), -0.01f);
        EXPECT_LE (bounds.getRight(), expectedAdvance + 0.01f) << "ink outside the cell";
    }
}

TEST (DisplayFont, RendersDigitsAsInk)
{
    // Draws the preset number the way the label does and checks that pixels were set.
    const auto font = getResource ("display_font_otf");
    const auto typeface = juce::Typeface::createSystemTypefaceFor (font.data, font.size);
    ASSERT_NE (nullptr, typeface.get());

    // Cleared to transparent, so any alpha above 128 afterwards comes from the text.
    juce::Image image (juce::Image::ARGB, 120, 40, true);
    {
        // The Graphics context ends with this scope, before the pixels are read.
        juce::Graphics g (image);
        g.setColour (juce::Colours::red);
        g.setFont (juce::Font (typeface).withHeight (30.0f));
        // The final true lets the text be shortened with an ellipsis if it does not fit.
        g.drawText ("05.", image.getBounds(), juce::Justification::centredLeft, true);
    }

    int inked = 0;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            inked += image.getPixelAt (x, y).getAlpha() > 128 ? 1 : 0;

    // More than 100 opaque pixels means glyphs actually rendered.
    EXPECT_GT (inked, 100);
}

//==============================================================================
// Impulse response

constexpr int irFrames = 13769;
// 2^23, so dividing signed 24-bit samples maps them into [-1, 1).
constexpr double fullScale24 = 8388608.0;

TEST (ImpulseResponse, HasTheExactRiffWaveLayout)
{
    const auto wav = getResource ("impulse_response_wav");
    // 44-byte header, 82614 data bytes and a 32-byte LIST chunk (8-byte header plus 24 bytes) give
    // 82690.
    ASSERT_EQ (82690u, wav.size);

    struct Tag { size_t offset; const char* text; };
    for (const auto& t : { Tag { 0, "RIFF" }, Tag { 8, "WAVE" }, Tag { 12, "fmt " }, Tag { 36, "data" },
                           Tag { 82658, "LIST" }, Tag { 82666, "INFO" }, Tag { 82670, "ISFT" } })
        EXPECT_EQ (t.text, wav.text (t.offset, 4)) << "at " << t.offset;

    struct Field { size_t offset; int bytes; uint32_t value; const char* what; };
    // The RIFF size is the file size minus 8, and bytes per second is 44100 x 6 = 264600.
    for (const auto& f : { Field { 4, 4, 82682, "RIFF size" },
                           Field { 16, 4, 16, "fmt size" },
                           Field { 20, 2, 1, "format: integer PCM" },
                           Field { 22, 2, 2, "channels" },
                           Field { 24, 4, 44100, "sample rate" },
                           Field { 28, 4, 264600, "bytes per second" },
                           Field { 32, 2, 6, "block align" },
                           Field { 34, 2, 24, "bits per sample" },
                           Field { 40, 4, 82614, "data size" },
                           Field { 82662, 4, 24, "LIST size" },
                           Field { 82674, 4, 12, "ISFT size" } })
        EXPECT_EQ (f.value, f.bytes == 4 ? readLE32 (wav.data + f.offset) : readLE16 (wav.data + f.offset)) << f.what;

    // 13769 frames x 2 channels x 3 bytes = 82614, the data size read above.
    EXPECT_EQ (82614u, (uint32_t) irFrames * 6u);

    // The tool name is text, zero padded to its 12 bytes.
    const auto* text = reinterpret_cast<const char*> (wav.data + 82678);
    // The text starts after the ISFT tag and its size at 82670 + 8; strnlen stops at the first
    // zero or after 12 bytes, which drops the padding.
    const juce::String name (std::string (text, strnlen (text, 12)));
    EXPECT_TRUE (name.isNotEmpty());
    EXPECT_TRUE (name.containsOnly ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ._-")) << name;
}

// Reads the data chunk directly after the 44-byte header: interleaved frames of 6 bytes, left then
// right, each sample 3 bytes little-endian.
std::vector<std::vector<double>> decodeSamples (const Resource& wav)
{
    std::vector<std::vector<double>> channels (2, std::vector<double> (irFrames));

    for (int frame = 0; frame < irFrames; ++frame)
        for (int ch = 0; ch < 2; ++ch)
        {
            const auto* p = wav.data + 44 + frame * 6 + ch * 3;
            // Assembles the 24 bits as an unsigned value first.
            auto v = (int32_t) ((uint32_t) p[0] | (uint32_t) p[1] << 8 | (uint32_t) p[2] << 16);

            // Sign extension: bytes 00 00 80 give 0x800000, and subtracting 0x1000000 leaves
            // -8388608, or -1.0 after scaling.
            if (v & 0x800000)
                v -= 0x1000000;

            channels[(size_t) ch][(size_t) frame] = v / fullScale24;
        }

    return channels;
}

// Zero would give minus infinity, hence the small floor added to the RMS below.
double toDecibels (double x) { return 20.0 * std::log10 (x); }

TEST (ImpulseResponse, PeaksAtFrameTwoAndDecaysWithinTheFirstEighth)
{
    const auto wav = getResource ("impulse_response_wav");
    ASSERT_EQ (82690u, wav.size);
    const auto channels = decodeSamples (wav);
    // 13769 / 8 = 1721 frames; the windows cover 13768 frames and the last frame is left out.
    const size_t eighth = irFrames / 8;

    for (size_t ch = 0; ch < channels.size(); ++ch)
    {
        SCOPED_TRACE ("channel " + std::to_string (ch));
        const auto& x = channels[ch];

        // The strict comparison keeps the earliest of equal peaks.
        size_t peakFrame = 0;
        for (size_t i = 1; i < x.size(); ++i)
            if (std::abs (x[i]) > std::abs (x[peakFrame]))
                peakFrame = i;

        EXPECT_EQ (2u, peakFrame);
        // -0.3 dB is about 0.966 of full scale.
        EXPECT_NEAR (-0.3, toDecibels (std::abs (x[peakFrame])), 0.05);

        for (size_t part = 0; part < 8; ++part)
        {
            double sum = 0;
            for (size_t i = part * eighth; i < (part + 1) * eighth; ++i)
                sum += x[i] * x[i];

            // The 1e-12 floor keeps the logarithm finite for a silent window.
            const auto rmsDb = toDecibels (std::sqrt (sum / (double) eighth) + 1.0e-12);

            if (part == 0)
                EXPECT_NEAR (-25.0, rmsDb, 1.0);
            else
                EXPECT_LT (rmsDb, -60.0) << "eighth " << part;
        }
    }

    // The channels differ a little, but they are one response.
    double dot = 0, left = 0, right = 0;
    // Measured over the first eighth, where the energy lies.
    for (size_t i = 0; i < eighth; ++i)
    {
        dot += channels[0][i] * channels[1][i];
        left += channels[0][i] * channels[0][i];
        right += channels[1][i] * channels[1][i];
    }

    // Normalised correlation: below 0.999 rules out identical channels, above 0.3 requires them to
    // be related.
    const auto correlation = dot / std::sqrt (left * right);
    EXPECT_LT (correlation, 0.999);
    EXPECT_GT (correlation, 0.3);
}

TEST (ImpulseResponse, ReadsThroughJuceWavReaderAsTheBytesSay)
{
    const auto wav = getResource ("impulse_response_wav");
    ASSERT_TRUE (wav.isValid());

    juce::WavAudioFormat format;
    // The stream reads the resource bytes in place, and passing true hands the stream to the
    // reader, which deletes it.
    std::unique_ptr<juce::AudioFormatReader> reader (
        format.createReaderFor (new juce::MemoryInputStream (wav.data, wav.size, false), true));
    ASSERT_NE (nullptr, reader);

    EXPECT_EQ (2u, reader->numChannels);
    EXPECT_EQ (44100.0, reader->sampleRate);
    EXPECT_EQ (24u, reader->bitsPerSample);
    EXPECT_EQ (irFrames, reader->lengthInSamples);
    EXPECT_FALSE (reader->usesFloatingPointData);

    juce::AudioBuffer<float> buffer (2, irFrames);
    // Reads into buffer offset 0 from file frame 0, filling both left and right channels.
    ASSERT_TRUE (reader->read (&buffer, 0, irFrames, 0, true, true));

    const auto channels = decodeSamples (wav);
    // JUCE's conversion must match the hand-decoded value for every sample; ASSERT stops at the
    // first mismatch instead of reporting thousands.
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < irFrames; ++i)
            ASSERT_FLOAT_EQ ((float) channels[(size_t) ch][(size_t) i], buffer.getSample (ch, i)) << ch << ":" << i;
}

} // namespace
