// The preset name label: number text, embedded font, half-scale layout and drawing, double-click
// editing with its restricted character set, and the listener calls after an edit.

#include <gtest/gtest.h>

#include "TestHelpers.h"
#include "ui/Snapshots.h"

#include "ui/Label.h"
#include "ui/LabelLookAndFeel.h"

#include <atomic>
#include <thread>
#include <vector>

namespace
{

using drovane::test::pumpMessages;

//==============================================================================
// The typeface is made once, even when the first calls come from several threads at once.
TEST (LabelFont, EmbeddedTypefaceIsCreatedOnceForAllThreads)
{
    // Eight threads wait on the same flag, so their first calls to getEmbeddedFont overlap as
    // closely as the scheduler allows. A typeface made more than once would show up as a different
    // pointer in seen.
    constexpr int numThreads = 8;
    std::atomic<bool> go { false };
    // Each thread writes only its own slot, seen[i], so no lock is needed. A nullptr left over
    // would mean that thread never stored its result.
    std::vector<juce::Typeface*> seen (numThreads, nullptr);
    std::vector<std::thread> threads;

    for (int i = 0; i < numThreads; ++i)
        threads.emplace_back ([&, i]
        {
            // The thread yields rather than sleeps, so it stays ready to make its call the moment
            // go turns true.
            while (! go.load())
                std::this_thread::yield();

            seen[(size_t) i] = merrowtone::getEmbeddedFont().getTypefacePtr().get();
        });

    // The flag is raised only after all eight threads exist, so the calls they make are as close
    // to simultaneous as the threads allow.
    go = true;

    // Joining every thread makes their writes to seen visible here before the vector is read.
    for (auto& t : threads)
        t.join();

    const auto font = merrowtone::getEmbeddedFont();
    ASSERT_NE (font.getTypefacePtr(), nullptr);

    // Each pointer a thread recorded must be the one a later call returns. The expected result is
    // eight equal pointers and no nullptr.
    for (auto* typeface : seen)
        EXPECT_EQ (typeface, font.getTypefacePtr().get());

    // Once the race is over, a further call must still return the same typeface rather than a new
    // one.
    EXPECT_EQ (merrowtone::getEmbeddedFont().getTypefacePtr(), font.getTypefacePtr());
    EXPECT_FLOAT_EQ (font.getHeight(), 14.0f);
    EXPECT_EQ (font.getTypefaceName(), "Drovane Display");
}

TEST (LabelFont, LookAndFeelGivesTheEmbeddedFontAtHeight30)
{
    merrowtone::LabelLookAndFeel lookAndFeel;
    juce::Label anyLabel;
    const auto embedded = merrowtone::getEmbeddedFont().getTypefacePtr();

    // The label font and the popup-menu font are checked alike: each must have height 30 and the
    // same typeface pointer as the embedded font at 14.
    for (const auto& font : { lookAndFeel.getLabelFont (anyLabel), lookAndFeel.getPopupMenuFont() })
    {
        EXPECT_FLOAT_EQ (font.getHeight(), 30.0f);
        EXPECT_EQ (font.getTypefacePtr(), embedded);
    }

    // The popup menu background is expected to be opaque black.
    EXPECT_EQ (lookAndFeel.findColour (juce::PopupMenu::backgroundColourId), juce::Colour (0xff000000));
}

//==============================================================================
TEST (LabelNumber, FormatsTwoDigitsAndAFullStop)
{
    // The number is zero-based, and isFactory decides whether the text adds one to it.
    struct Case { int number; bool isFactory; const char* text; };

    // Two digits are a minimum width, not a cap. For example, 99 that is not a factory entry shows
    // as 100 and becomes "100.", while factory 9 is padded to "09.".
    const Case cases[] {
        { 0,  false, "01." },  // others count from 1
        { 0,  true,  "00." },  // factory entries count from 0
        { 4,  false, "05." },
        { 9,  false, "10." },
        { 9,  true,  "09." },
        { 10, true,  "10." },
        { 98, false, "99." },
        { 99, false, "100." },
        { 99, true,  "99." },
    };

    // The streamed text names the failing row, since the loop makes one assertion per case.
    for (const auto& c : cases)
        EXPECT_EQ (merrowtone::Label::formatNumber (c.number, c.isFactory), juce::String (c.text))
            << c.number << (c.isFactory ? " factory" : "");
}

//==============================================================================
struct RecordingListener : merrowtone::Label::Listener
{
    // Both listeners share one journal by reference, so the order of calls across listeners is
    // kept in a single vector.
    RecordingListener (std::vector<juce::String>& journalToUse, const char* idToUse)
        : journal (journalToUse), id (idToUse) {}

    void presetNameEdited (int number, juce::String text) override
    {
        // Each call is recorded as "id number text", for example "second 7 Lead1". A test can then
        // check the order and the arguments with one vector comparison.
        journal.push_back (juce::String (id) + " " + juce::String (number) + " " + text);
    }

    // This reference must not outlive the journal. In LabelTest the journal is declared before the
    // listeners, so it is built first and destroyed last.
    std::vector<juce::String>& journal;
    const char* id;
};

/** A label as the menu bar holds it: 608 x 40 in the menu-bar picture's pixels, on a window of half
    that size, so that the name editor can take the keyboard focus. */
class LabelTest : public ::testing::Test
{
protected:
    LabelTest()
    {
        // The window is 344 wide: 304 for the label at half scale plus 40 for the focus target at
        // x 304.
        window.setSize (304 + 40, 20);
        window.addAndMakeVisible (label);
        window.addAndMakeVisible (elsewhere);
        // The bounds are in picture pixels. The label's half-scale transform maps them onto the
        // window's 304 x 20.
        label.setBounds (0, 0, 608, 40);
        elsewhere.setBounds (304, 0, 40, 20);
        // This component gives focus somewhere to go, so the focusLost case can end an edit
        // without Return or Escape.
        elsewhere.setWantsKeyboardFocus (true);
        // The listeners are added first then second. The listener tests expect the calls in the
        // reverse order.
        label.addListener (&first);
        label.addListener (&second);
    }

    ~LabelTest() override
    {
        // This takes down the native window that showWindow may have created before the members
        // are destroyed.
        window.removeFromDesktop();
    }

    void showWindow()
    {
        // The peer is added only once, so showWindow can be called again, as openEditor does for
        // every case.
        if (! window.isOnDesktop())
            window.addToDesktop (juce::ComponentPeer::windowHasTitleBar);

        window.setVisible (true);
        window.toFront (true);
        // Messages are pumped for up to 2000 ms until the window shows and its peer has the
        // operating-system focus.
        pumpMessages (2000, [this] { return window.isShowing() && window.getPeer() != nullptr && window.getPeer()->isFocused(); });
    }

    void setPreset (int number, const juce::String& name, bool isFactory = false)
    {
        // What the menu bar does when it shows an entry.
        label.number = number;
        // The fields are set directly, and the inner label's text is set with
        // dontSendNotification. Setting up a preset therefore never reaches the listeners.
        label.name = name;
        label.isFactory = isFactory;
        label.label.setText (name, juce::dontSendNotification);
        // The repaint makes the next snapshot draw the new number and name.
        label.repaint();
    }

    juce::MouseEvent mouseEvent (int numberOfClicks)
    {
        // The same timestamp is used for the event time and the mouse-down time, so each event
        // looks like an instant press.
        const auto now = juce::Time::getCurrentTime();
        // The event is placed at the centre of the inner label, in the inner label's own
        // coordinates, so it lands on the inner label.
        const auto centre = label.label.getLocalBounds().getCentre().toFloat();
        // The event comes from the inner label and is aimed at it. Only numberOfClicks tells a
        // single click from the second click of a double-click.
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), centre,
                                 juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
                                 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &label.label, &label.label,
                                 now, centre, now, numberOfClicks, false);
    }

    // The mouse callbacks as JUCE's event dispatch calls them (public in juce::Component).
    juce::Component& innerLabel() { return label.label; }

    void singleClick()
    {
        // A lone click has a count of 1 and must not start editing.
        innerLabel().mouseDown (mouseEvent (1));
        innerLabel().mouseUp (mouseEvent (1));
    }

    void doubleClick()
    {
        // A double-click arrives as a full first click, then a second press with count 2.
        // mouseDoubleClick falls between that press and its release.
        singleClick();
        innerLabel().mouseDown (mouseEvent (2));
        innerLabel().mouseDoubleClick (mouseEvent (2));
        innerLabel().mouseUp (mouseEvent (2));
    }

    juce::TextEditor* openEditor()
    {
        // The window must be shown and focused first, or the editor cannot take the keyboard
        // focus.
        showWindow();
        doubleClick();
        // This is null when the double-click opened no editor, which is why callers assert on it.
        return label.label.getCurrentTextEditor();
    }

    /** Return or Escape: the editor posts them to itself, so the message loop runs until it closed. */
    void press (juce::TextEditor& editor, int keyCode)
    {
        editor.keyPressed (juce::KeyPress (keyCode));
        // Messages are pumped for up to 500 ms until the inner label stops editing.
        pumpMessages (500, [this] { return ! label.label.isBeingEdited(); });
    }

    static void type (juce::TextEditor& editor, const juce::String& keys)
    {
        // Each character is sent as a KeyPress with no modifiers, so the editor's input rules see
        // the characters one at a time. insertTextAtCaret, by contrast, hands over a whole string
        // at once.
        for (auto c : keys)
            editor.keyPressed (juce::KeyPress ((int) c, juce::ModifierKeys(), c));
    }

    /** Red pixels of the drawn display, as the menu bar shows it (at twice its on-screen size). */
    juce::Rectangle<int> redArea (juce::Rectangle<int> within)
    {
        // A 2x snapshot of the 304 x 20 display gives a 608 x 40 image. The within area is
        // therefore in the same pixels as the label's own bounds.
        const auto image = window.createComponentSnapshot ({ 0, 0, 304, 20 }, true, 2.0f);
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
        juce::Rectangle<int> area;

        for (int y = within.getY(); y < within.getBottom(); ++y)
            for (int x = within.getX(); x < within.getRight(); ++x)
            {
                const auto c = pixels.getPixelColour (x, y);

                // Only strongly red pixels pass this test. The dark strip (0e0e0e) and the
                // dark-grey window fail on the red channel.
                if (c.getRed() > 128 && c.getGreen() < 60 && c.getBlue() < 60)
                    area = area.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : area.getUnion ({ x, y, 1, 1 });
            }

        return area;
    }

    // The journal comes before the listeners, which hold a reference to it.
    std::vector<juce::String> journal;
    RecordingListener first { journal, "first" }, second { journal, "second" };

    struct Window : juce::Component
    {
        // The dark grey fill tells the window apart from the label's darker strip in snapshots.
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::darkgrey); }
    } window;

    juce::Component elsewhere;
    // The label is declared last, so it is destroyed first, while the listeners it points to still
    // exist.
    merrowtone::Label label;
};

TEST_F (LabelTest, NewLabelShowsNumberOneAndNoName)
{
    // This label is made outside the fixture window and gets no preset, so its default state can
    // be checked.
    merrowtone::Label fresh;
    EXPECT_EQ (fresh.number, 0);
    EXPECT_TRUE (fresh.name.isEmpty());
    EXPECT_FALSE (fresh.isFactory);
    EXPECT_TRUE (fresh.label.getText().isEmpty());
    // Zero with isFactory false shows as "01.", which gives the test its name.
    EXPECT_EQ (merrowtone::Label::formatNumber (fresh.number, fresh.isFactory), "01.");
    EXPECT_EQ (&fresh.getLookAndFeel(), &fresh.lookAndFeel);
    EXPECT_EQ (&fresh.label.getLookAndFeel(), &fresh.lookAndFeel);
    EXPECT_EQ (fresh.label.getParentComponent(), &fresh);
}

TEST_F (LabelTest, DrawsAtHalfScaleWithTheNameStartingEightPercentIn)
{
    EXPECT_TRUE (label.getTransform() == juce::AffineTransform::scale (0.5f));
    EXPECT_EQ (window.getLocalArea (&label, label.getLocalBounds()), juce::Rectangle<int> (0, 0, 304, 20));
    // The inner label is offset by 49, which is 8 % of 608 (48.64) rounded. It keeps the full
    // width of 608, so it runs 49 past the label's right edge.
    EXPECT_EQ (label.label.getBounds(), juce::Rectangle<int> (49, 0, 608, 40));

    // The inner label and its editor get the embedded font at 30, which shows 15 pixels high.
    const auto font = label.getLookAndFeel().getLabelFont (label.label);
    // A height of 30 in label space shows as 15 pixels on screen under the half-scale transform.
    EXPECT_FLOAT_EQ (font.getHeight(), 30.0f);
    EXPECT_EQ (font.getTypefacePtr(), merrowtone::getEmbeddedFont().getTypefacePtr());
}

TEST_F (LabelTest, PaintsTheNumberInRedOverTheDarkStrip)
{
    setPreset (4, {});
    // Points near opposite corners both show the strip colour, so the strip fills the whole label
    // and not only the text.
    const auto image = window.createComponentSnapshot ({ 0, 0, 304, 20 }, true, 2.0f);
    EXPECT_EQ (image.getPixelAt (2, 2), juce::Colour (0xff0e0e0e));
    EXPECT_EQ (image.getPixelAt (600, 37), juce::Colour (0xff0e0e0e));

    // "05." starts at 1.5 % of the width (x 9), vertically centred; nothing red where the name goes.
    const auto number = redArea ({ 0, 0, 608, 40 });
    ASSERT_FALSE (number.isEmpty());
    EXPECT_GE (number.getX(), 9);
    EXPECT_LE (number.getX(), 12);
    EXPECT_LE (number.getRight(), 52);
    EXPECT_NEAR (number.getCentreY(), 20, 3);
    // Since the snapshot is in label pixels, the digits' ink is expected to be 15 to 30 high at
    // font height 30.
    EXPECT_GE (number.getHeight(), 15);
    EXPECT_LE (number.getHeight(), 30);

    // The name is searched for only to the right of x 52, so the number's red pixels are not
    // counted.
    setPreset (4, "HeavyDrive");
    const auto name = redArea ({ 52, 0, 556, 40 });
    ASSERT_FALSE (name.isEmpty());
    // The name's ink must begin at x 54 or later, which puts it right of the inner label's 49
    // offset.
    EXPECT_GE (name.getX(), 54);
    EXPECT_NEAR (name.getCentreY(), 20, 3);
}

TEST_F (LabelTest, OnlyADoubleClickOpensTheNameEditor)
{
    showWindow();
    setPreset (2, "Crunch");

    // A single click must leave the text as a plain display.
    singleClick();
    EXPECT_FALSE (label.label.isBeingEdited());

    doubleClick();
    ASSERT_TRUE (label.label.isBeingEdited());

    auto* editor = label.label.getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    // The editor opens holding the current name.
    EXPECT_EQ (editor->getText(), "Crunch");
    EXPECT_FLOAT_EQ (editor->getFont().getHeight(), 30.0f);
    EXPECT_EQ (editor->getFont().getTypefacePtr(), merrowtone::getEmbeddedFont().getTypefacePtr());
    // The outline and text-highlight colours are the strip colour, so neither stands out from the
    // dark strip.
    EXPECT_EQ (editor->findColour (juce::TextEditor::focusedOutlineColourId), juce::Colour (0xff0e0e0e));
    EXPECT_EQ (editor->findColour (juce::TextEditor::highlightColourId), juce::Colour (0xff0e0e0e));
}

TEST_F (LabelTest, NameEditorTakesOnlyLettersWithoutWAndDigitsUpTo20)
{
    // The paste flag selects insertTextAtCaret, which hands over the whole string at once, instead
    // of typing it key by key.
    struct Case { const char* what; juce::String keys; const char* expected; bool paste; };

    // Worked example: the pasted "Big Wall-Of 8" loses both spaces, the W and the hyphen, leaving
    // "BigallOf8". Typed and pasted text alike are cut to 20 characters.
    const Case cases[] {
        { "capital W",         "W",                     "",                     false },
        { "small w",           "w",                     "",                     false },
        { "space",             " ",                     "",                     false },
        { "hyphen",            "-",                     "",                     false },
        { "punctuation",       "._/'!",                 "",                     false },
        { "accented letter",   juce::String::fromUTF8 ("\xc3\xa9"), "",          false },
        { "letters and digits", "Av9z0",                "Av9z0",                false },
        { "21st character",    "ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRST", false },
        { "20 then more",      "abcdefghijklmnopqrst12", "abcdefghijklmnopqrst", false },
        { "pasted text",       "Big Wall-Of 8",         "BigallOf8",            true  },
        { "pasted too long",   "0123456789012345678901234", "01234567890123456789", true },
    };

    // The name is empty, so each case's editor starts with no text.
    setPreset (0, {});

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Every case opens a new editor. The Escape at the end throws the text away, so the next
        // case starts empty again.
        auto* editor = openEditor();
        ASSERT_NE (editor, nullptr);

        if (c.paste)
            editor->insertTextAtCaret (c.keys);
        else
            type (*editor, c.keys);

        // Rejected keys must be dropped without ending the edit.
        ASSERT_TRUE (label.label.isBeingEdited()) << "typing must not close the editor";
        EXPECT_EQ (editor->getText(), juce::String (c.expected));

        press (*editor, juce::KeyPress::escapeKey);
        EXPECT_FALSE (label.label.isBeingEdited());
    }

    // Escape never reports an edit, so no listener heard anything across all the cases.
    EXPECT_TRUE (journal.empty());
}

TEST_F (LabelTest, ListenersHearOfTheNameOnlyWhenItChanged)
{
    enum class Finish { returnKey, escapeKey, focusLost };

    struct Case { const char* what; const char* keys; Finish finish; std::vector<juce::String> calls; const char* name; };

    // Only a changed name ended by Return or by a loss of focus reaches the listeners. Every other
    // row leaves the name as "Crunch" and the journal empty.
    const Case cases[] {
        { "unchanged, Return",          "",         Finish::returnKey, {},                                  "Crunch" },
        { "retyped the same, Return",   "Crunch",   Finish::returnKey, {},                                  "Crunch" },
        { "changed, Escape",            "Lead1",    Finish::escapeKey, {},                                  "Crunch" },
        // Listeners are called from the last added to the first, with the label's number.
        { "changed, Return",            "Lead1",    Finish::returnKey, { "second 7 Lead1", "first 7 Lead1" }, "Lead1" },
        { "changed, focus moved away",  "Lead1",    Finish::focusLost, { "second 7 Lead1", "first 7 Lead1" }, "Lead1" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        journal.clear();
        // The preset is reset for each case, so a name committed by an earlier row does not carry
        // over.
        setPreset (7, "Crunch");

        auto* editor = openEditor();
        ASSERT_NE (editor, nullptr);
        type (*editor, c.keys);
        ASSERT_TRUE (label.label.isBeingEdited());

        switch (c.finish)
        {
            case Finish::returnKey: press (*editor, juce::KeyPress::returnKey); break;
            case Finish::escapeKey: press (*editor, juce::KeyPress::escapeKey); break;
            // Moving the keyboard focus to the other component ends the edit, and is expected to
            // commit it just as Return does.
            case Finish::focusLost: elsewhere.grabKeyboardFocus(); pumpMessages (500, [this] { return ! label.label.isBeingEdited(); }); break;
        }

        EXPECT_FALSE (label.label.isBeingEdited());
        EXPECT_EQ (journal, c.calls);
        // The stored name and the inner label's text must both follow a committed edit, and both
        // must stay unchanged after Escape.
        EXPECT_EQ (label.name, juce::String (c.name));
        EXPECT_EQ (label.label.getText(), juce::String (c.name));
    }
}

TEST_F (LabelTest, AListenerAddedTwiceHearsOnce)
{
    // first is already registered by the fixture. Adding it again must not create a second entry,
    // so two calls are expected, not three.
    label.addListener (&first);
    setPreset (3, "Old");

    auto* editor = openEditor();
    ASSERT_NE (editor, nullptr);
    type (*editor, "Fresh");
    press (*editor, juce::KeyPress::returnKey);

    EXPECT_EQ (journal, (std::vector<juce::String> { "second 3 Fresh", "first 3 Fresh" }));
}

// Pictures for a person to look at, at the size of the menu-bar picture (twice the size on screen).
TEST_F (LabelTest, WritesSnapshots)
{
    const juce::Rectangle<int> display { 0, 0, 304, 20 };

    setPreset (4, "HeavyDrive");
    EXPECT_TRUE (drovane::test::writeSnapshot (window.createComponentSnapshot (display, true, 2.0f), "label_preset"));

    // A factory entry at 0 shows as "00." in this picture.
    setPreset (0, "Default", true);
    EXPECT_TRUE (drovane::test::writeSnapshot (window.createComponentSnapshot (display, true, 2.0f), "label_factory_default"));

    auto* editor = openEditor();
    ASSERT_NE (editor, nullptr);
    type (*editor, "MyPreset2");
    EXPECT_TRUE (drovane::test::writeSnapshot (window.createComponentSnapshot (display, true, 2.0f), "label_editing"));
    // Escape closes the editor without telling the listeners.
    press (*editor, juce::KeyPress::escapeKey);
}

} // namespace
