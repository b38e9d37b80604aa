// What new, named, loaded and pasted parts ask their neighbours: the Windows-font check of the
// buttons' default font, the fonts' code pages of a loaded button, the key button's text kind, the
// word button's condition step on paste, and the numeric parts' project-database question,
// alignment and the share of the kind defaults a named part takes.
#include <gtest/gtest.h>

#include "ButtonsAndCommands/CBitButton.h"
#include "InputsAndDisplays/CChrInput.h"
#include "ButtonsAndCommands/CKeyButton.h"
#include "InputsAndDisplays/CNumDisplay.h"
#include "InputsAndDisplays/CNumInput.h"
#include "Window/CScreenEntitiesWnd.h"
#include "ButtonsAndCommands/CWordButton.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "MessageBoxAnswerer.h"
#include "PartOwnersTest.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/WindowsFontEntry.h"
#include "ScreenEntitiesSeries.h"

namespace
{
// Puts doubles into the slots that parts ask while they are built. The handlers read the fixture's
// members when a message arrives, so a test changes an answer by setting a member before it
// creates the part. Each double is declared after the members its handler uses: they are
// constructed before it and destroyed after it, so a message sent early or late still finds them
// alive.
class PartCreationTest : public PartOwnersTest
{
protected:
    // A message box fails the test even when its expectations held. ADD_FAILURE is non-fatal, so
    // the loop reports the text of each recorded box instead of stopping at the first.
    void TearDown() override
    {
        for (const auto& box : m_boxes.Boxes())
            ADD_FAILURE() << "unexpected box: " << box.text;
    }

    MessageBoxAnswerer m_boxes;
    CString m_fontName;
    int m_codePageRequests = 0;
    // Answers 1 for the four font requests, with the result written through lParam, and 0 for
    // other messages. What lParam points to depends on the message: a number, a CString or a
    // WindowsFontEntry, so each case makes its own cast.
    SlotDouble m_fonts{m_process.Table(), SLOT_FONT_MANAGER, [this](UINT m, WPARAM, LPARAM l) {
                           switch (m)
                           {
                           case WM_FONT_GET_DEFAULT_NUMBER: *reinterpret_cast<int32_t*>(l) = 3; return LRESULT(1);
                           case WM_FONT_GET_NAME: *reinterpret_cast<CString*>(l) = m_fontName; return LRESULT(1);
                           case WM_FONT_GET_WINDOWS_FONT:
                               // Only the face name is filled in; a font that took its entry from
                               // here is recognised by "Arial" in its lfFaceName.
                               reinterpret_cast<WindowsFontEntry*>(l)->m_FaceName = "Arial";
                               return LRESULT(1);
                           case WM_FONT_GET_CODE_PAGE:
                               // Counting the requests shows how many fonts asked, which the
                               // written value alone could not, since both fonts receive the same
                               // 1252.
                               ++m_codePageRequests;
                               *reinterpret_cast<int32_t*>(l) = 1252;
                               return LRESULT(1);
                           default: return LRESULT(0);
                           }
                       }};
    int32_t m_panelAnswer = -1; // what the project database writes for 1058 and 1095; -1 writes nothing
    int m_colourQuestions = 0;
    SlotDouble m_database{m_process.Table(), SLOT_PROJECT_DB, [this](UINT m, WPARAM, LPARAM l) {
                              // The question is counted before the handler decides whether to
                              // answer it, so a test sees that a part asked even while
                              // m_panelAnswer is -1 and the request returns 0.
                              m_colourQuestions += m == WM_PDB_IS_COLOUR_DISPLAY ? 1 : 0;
                              // A refused question returns 0 and leaves the caller's variable
                              // untouched; the part then has to go on with whatever value it
                              // started from.
                              if ((m != WM_PDB_IS_COLOUR_DISPLAY && m != WM_PDB_GET_TEXT_KIND) || m_panelAnswer == -1)
                                  return LRESULT(0);
                              *reinterpret_cast<int32_t*>(l) = m_panelAnswer;
                              return LRESULT(1);
                          }};
    std::vector<WPARAM> m_steppedConditions;
    // Logs the condition number carried in wParam, in order of arrival. Every message is answered
    // with 1, so a step that was asked for also looks successful to the part.
    SlotDouble m_conditions{m_process.Table(), SLOT_TRIGGER_CONDITIONS, [this](UINT m, WPARAM w, LPARAM) {
                                if (m == WM_TRIG_STEP_CONDITION)
                                    m_steppedConditions.push_back(w);
                                return LRESULT(1);
                            }};
    // Answers 1 for a single workspace value, WSV_INCREMENTS, and 0 for other values and messages.
    // It keeps no state, so the tests cannot influence it.
    SlotDouble m_core{m_process.Table(), SLOT_CORE,
                      [](UINT m, WPARAM w, LPARAM) { return LRESULT(m == WM_CORE_GET_VALUE && w == WSV_INCREMENTS); }};
    // The kind defaults the service window keeps for the numeric kinds.
    bool m_withDefaults = true;
    std::vector<int32_t> m_syncedKinds; // the type codes that asked for their kind's frame words, in order
    // Stands for the service window in two roles: it logs requests to align frame words and hands
    // out kind defaults. The last test replaces it in the slot with a real window.
    SlotDouble m_kinds{m_process.Table(), SLOT_SCREEN_ENTITIES, [this](UINT m, WPARAM w, LPARAM l) {
                           if (m == WM_SE_SYNC_KIND_DEFAULTS)
                           {
                               // The request must bring a result variable in wParam that already
                               // holds 0. If it is absent or holds something else, -1 is logged in
                               // place of the type code, so a badly prepared request breaks the
                               // comparison with the expected kinds.
                               const bool preset = w != 0 && *reinterpret_cast<int32_t*>(w) == 0;
                               const auto* synced = reinterpret_cast<FigureRecord*>(l);
                               m_syncedKinds.push_back(preset && synced != nullptr ? synced->m_TypeCode : -1);
                               return LRESULT(1);
                           }
                           if (m != WM_SE_GET_KIND_DEFAULTS || !m_withDefaults)
                               return LRESULT(0);
                           // The message carries only an address, so the record's real type is
                           // found at run time. A record that is not a DataPartsRecord gets 0 and
                           // stays unchanged.
                           auto* record = dynamic_cast<DataPartsRecord*>(reinterpret_cast<DataRecord*>(l));
                           if (record == nullptr)
                               return LRESULT(0);
                           // The values differ from what the parts have without defaults, so each
                           // assertion can tell a copied setting from a kept one. Alignment 0, for
                           // instance, stands out against the 2 of a new input.
                           NumericPartFields::StyleWord(*record) = 2;
                           NumericPartFields::Alignment(*record) = 0;
                           NumericPartFields::InputTextColour(*record) = 0x123;
                           NumericPartFields::DisplayTextColour(*record) = 0x456;
                           NumericPartFields::FontSizeCode(*record) = 7;
                           NumericPartFields::KeypadLinkMode(*record) = 0; // not a text setting
                           return LRESULT(1);
                       }};
};

TEST_F(PartCreationTest, AButtonUnderTheWindowsFontLoadsBothFontsMarkedToBeStored)
{
    // The font name is compared with regard to case: "Windows" sets the flag, while "windows"
    // counts as an ordinary name, just like "Gothic".
    const struct
    {
        const char* name;
        uint32_t windowsFont;
    } cases[] = {{"Windows", 1}, {"windows", 0}, {"Gothic", 0}};
    for (const auto& c : cases)
    {
        // Must be set before the part is built, because the constructor is what asks for the name.
        m_fontName = c.name;
        for (int mode : {CREATION_PLACED, CREATION_NAMED})
        {
            CBitButton part(mode, BitButtonRecord());
            BitButtonRecord& record = part.Record();
            EXPECT_EQ(PartFields::PanelFontNumber(record), 3) << c.name << " mode " << mode;
            EXPECT_EQ(PartFields::WindowsFontFlag(record), c.windowsFont) << c.name << " mode " << mode;
            for (FontRecord* font : {&PartFields::OnFont(record), &PartFields::OffFont(record)})
            {
                // The pending mark follows the flag in both directions: 1 on both fonts under the
                // Windows font, and 0 on both otherwise, so an ordinary button has no font waiting
                // to be stored.
                EXPECT_EQ(font->m_RegisterPending, static_cast<int32_t>(c.windowsFont)) << c.name << " mode " << mode;
                if (c.windowsFont == 1)
                {
                    EXPECT_STREQ(font->m_LogFont.lfFaceName, "Arial") << "loaded from the font manager";
                }
            }
        }
    }
}

TEST_F(PartCreationTest, ALoadedButtonWithWindowsFontsHasTheirCodePagesExceptTheWordButton)
{
    BitButtonRecord bit;
    PartFields::DesignSource(bit) = DESIGN_PLAIN;
    PartFields::WindowsFontFlag(bit) = 1;
    CBitButton loaded(CREATION_LOADED, bit);
    // Two requests are one for the ON font and one for the OFF font.
    EXPECT_EQ(m_codePageRequests, 2);
    EXPECT_EQ(PartFields::OnFont(loaded.Record()).m_CodePage, 1252);
    EXPECT_EQ(PartFields::OffFont(loaded.Record()).m_CodePage, 1252);

    m_codePageRequests = 0;
    WordButtonRecord word;
    PartFields::DesignSource(word) = DESIGN_PLAIN;
    PartFields::WindowsFontFlag(word) = 1;
    CWordButton wordButton(CREATION_LOADED, word);
    // The word button is loaded with the same design source and the same flag as the bit button
    // above, so the missing requests come from its kind and not from its record.
    EXPECT_EQ(m_codePageRequests, 0);
    // Reuses the bit button's record with only the flag changed, which leaves the flag as the sole
    // reason for the count staying at 0.
    PartFields::WindowsFontFlag(bit) = 0;
    CBitButton plain(CREATION_LOADED, bit);
    EXPECT_EQ(m_codePageRequests, 0) << "no Windows fonts, no request";
}

TEST_F(PartCreationTest, AKeyButtonsTextKindFollowsTheProjectDatabase)
{
    // The answer is mapped, not copied: 0 gives kind 2, 1 gives kind 1, and another number such as
    // 5 gives 0. With -1 the double refuses the question, and the kind is 0 as well.
    const struct
    {
        int32_t answer;
        uint8_t kind;
    } cases[] = {{0, 2}, {1, 1}, {5, 0}, {-1, 0}};
    for (const auto& c : cases)
    {
        m_panelAnswer = c.answer;
        for (int mode : {CREATION_PLACED, CREATION_NAMED})
        {
            CKeyButton key(mode, KeyButtonRecord());
            EXPECT_EQ(PartFields::TextKindByte(key.Record()), c.kind) << "answer " << c.answer << " mode " << mode;
        }
    }
}

TEST_F(PartCreationTest, APastedWordButtonLetsTheLibraryStepItsFirstConditionEvenUnset)
{
    for (uint32_t condition : {0u, 44u})
    {
        // The log belongs to the fixture and would otherwise carry the step of the first pass into
        // the second.
        m_steppedConditions.clear();
        WordButtonRecord source;
        PartFields::DesignSource(source) = DESIGN_PLAIN;
        PartFields::ConditionNumber(source, 1) = condition;
        CWordButton part;
        ASSERT_EQ(part.RefreshFromRecord(3, &source), 1);
        // The whole list is compared, so exactly one step must have been asked for. With condition
        // 0 the expected list is {0} and not an empty one: the unset number is sent too.
        EXPECT_EQ(m_steppedConditions, std::vector<WPARAM>{condition});
    }
}

// A new input asks the project database and is right-aligned unless its kind defaults say otherwise;
// a new display asks nothing and keeps its alignment.
TEST_F(PartCreationTest, ANewNumericInputIsRightAlignedBeforeItsDefaultsApply)
{
    for (bool withDefaults : {false, true})
    {
        m_withDefaults = withDefaults;
        m_colourQuestions = 0;
        CNumInput input(CREATION_PLACED, NumInputRecord());
        EXPECT_EQ(m_colourQuestions, 1);
        // Without defaults the input's own right alignment, 2, remains. With them the double's 0
        // replaces it, which shows that the alignment is set first and the defaults are applied
        // over it.
        EXPECT_EQ(NumericPartFields::Alignment(input.Record()), withDefaults ? 0u : 2u);
        EXPECT_EQ(NumericPartFields::InputTextColour(input.Record()), withDefaults ? 0x123u : 0u);
        m_colourQuestions = 0;
        CNumDisplay display(CREATION_PLACED, NumDisplayRecord());
        EXPECT_EQ(m_colourQuestions, 0);
        // An untouched record supplies the expected alignment, so the test does not depend on
        // which value a display record starts with.
        NumDisplayRecord fresh;
        EXPECT_EQ(NumericPartFields::Alignment(display.Record()),
                  withDefaults ? 0u : NumericPartFields::Alignment(fresh));
    }
}

// A named numeric part takes the text look of its kind defaults and nothing else; the alignment only
// when it brings no pictures, which centre it.
TEST_F(PartCreationTest, ANamedNumericPartTakesOnlyTheTextSettingsOfItsDefaults)
{
    for (uint32_t import : {0u, 1u})
    {
        m_colourQuestions = 0;
        NumInputRecord given;
        given.m_PictureImportFlag = import;
        CNumInput input(CREATION_NAMED, given);
        NumInputRecord& in = input.Record();
        EXPECT_EQ(NumericPartFields::StyleWord(in), 2u) << "import " << import;
        EXPECT_EQ(NumericPartFields::InputTextColour(in), 0x123u) << "import " << import;
        // With import 0 the defaults' alignment 0 arrives; with import 1 the part is centred, 1,
        // although the defaults offered 0.
        EXPECT_EQ(NumericPartFields::Alignment(in), import == 1 ? 1u : 0u) << "import " << import;
        // The double offers 0 for this field, so the 2 proves that a setting outside the text look
        // was not copied.
        EXPECT_EQ(NumericPartFields::KeypadLinkMode(in), 2u) << "import " << import;
        EXPECT_EQ(NumericPartFields::FontSizeCode(in), 0u) << "an input keeps its size code";
        // Bringing pictures also suppresses the colour question: one is asked with import 0 and
        // none with import 1.
        EXPECT_EQ(m_colourQuestions, import == 1 ? 0 : 1) << "import " << import;

        NumDisplayRecord shown;
        shown.m_PictureImportFlag = import;
        CNumDisplay display(CREATION_NAMED, shown);
        NumDisplayRecord& out = display.Record();
        // The same defaults offer size code 7 to both kinds; the display takes it, while the input
        // above stays at 0.
        EXPECT_EQ(NumericPartFields::FontSizeCode(out), 7u) << "import " << import;
        EXPECT_EQ(NumericPartFields::DisplayTextColour(out), 0x456u) << "import " << import;
        EXPECT_EQ(NumericPartFields::Alignment(out), import == 1 ? 1u : 0u) << "import " << import;
        EXPECT_EQ(NumericPartFields::InputTextColour(out), 0u) << "a display keeps its input colour";
    }
}

// Only a named part that brings no pictures of its own aligns its frame words with its kind's default;
// one whose pictures fail to import falls back to the library design without it.
TEST_F(PartCreationTest, ANamedPartWithoutPicturesSyncsItsKindsFrameWords)
{
    for (uint32_t import : {0u, 1u})
    {
        m_syncedKinds.clear();
        NumDisplayRecord shown;
        shown.m_PictureImportFlag = import;
        CNumDisplay display(CREATION_NAMED, shown);
        BitButtonRecord button;
        button.m_PictureImportFlag = import;
        CBitButton bit(CREATION_NAMED, button);
        // The order is that in which the parts are built, display before button. With import 1 the
        // list must be empty, so neither part may have asked.
        const std::vector<int32_t> expected = import == 1 ? std::vector<int32_t>{}
                                                          : std::vector<int32_t>{TYPE_NUM_DISPLAY, TYPE_BIT_BUTTON};
        EXPECT_EQ(m_syncedKinds, expected) << "import " << import;
    }
}
// Where the series takes a named text frame's kind defaults first, an input asks the colour question
// and a display none, whatever pictures the record brings; the alignment is the kind's; and the
// previous record holds the kind's text settings with the record's own design, which the library's
// (the requested design) replaces only after it.
TEST_F(PartCreationTest, ANamedTextFrameTakesItsKindDefaultsBeforeItsDesignWhereTheSeriesSaysSo)
{
    // Lets the colour question succeed; with the initial -1 it would be refused.
    m_panelAnswer = 0;
    for (const ScreenEntitiesSeries* series :
         {&SevaScreenEntitiesSeries(), &CimoScreenEntitiesSeries(), &RaskScreenEntitiesSeries()})
    {
        const bool first = series->namedTextFramesTakeDefaultsFirst;
        CScreenEntitiesWnd window(*series);
        ASSERT_EQ(1, window.Initialize()) << series->name;
        // From here the defaults come from this series' real window instead of the m_kinds double,
        // so the expectations follow the series' own settings.
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, window.GetSafeHwnd());
        NumInputRecord inputDefaults;
        NumericPartFields::StyleWord(inputDefaults) = 2;
        NumericPartFields::Alignment(inputDefaults) = 0;
        // SendMessage returns only after the window has handled the message, so the defaults are
        // in place before the first part is built.
        window.SendMessage(WM_SE_SET_KIND_DEFAULTS, TYPE_NUM_INPUT, reinterpret_cast<LPARAM>(&inputDefaults));
        NumDisplayRecord displayDefaults;
        NumericPartFields::Alignment(displayDefaults) = 0;
        window.SendMessage(WM_SE_SET_KIND_DEFAULTS, TYPE_NUM_DISPLAY, reinterpret_cast<LPARAM>(&displayDefaults));
        for (uint32_t import : {0u, 1u})
        {
            const std::string label = std::string(series->name) + ", import " + std::to_string(import);
            m_colourQuestions = 0;
            NumInputRecord given;
            given.m_PictureImportFlag = import;
            // Design 9 marks the moment of the design reset: a record that shows it was taken
            // after the reset.
            given.m_RequestedDesign = 9;
            CNumInput input(CREATION_NAMED, given);
            // The condition groups as (first || import == 0) ? 1 : 0. With import 1 the input
            // therefore asks only where the defaults come first.
            EXPECT_EQ(m_colourQuestions, first || import == 0 ? 1 : 0) << label;
            EXPECT_EQ(NumericPartFields::Alignment(input.Record()), first || import == 0 ? 0u : 1u) << label;
            NumInputRecord saved(input.SavedRecord());
            EXPECT_EQ(NumericPartFields::StyleWord(saved), 2u) << label;
            EXPECT_EQ(PartFields::DesignA(input.Record()), 9) << label;
            // The current record has design 9 in every case. The saved one still has a new
            // record's design where the defaults come first, because it was taken between the two
            // steps.
            EXPECT_EQ(PartFields::DesignA(input.SavedRecord()), first ? PartFields::DesignA(NumInputRecord()) : 9)
                << label << ": the previous record is taken before the design reset only where the series says";

            m_colourQuestions = 0;
            NumDisplayRecord shown;
            shown.m_PictureImportFlag = import;
            shown.m_RequestedDesign = 9;
            CNumDisplay display(CREATION_NAMED, shown);
            // Unlike the input, a display asks in one combination only: the series does not take
            // the defaults first and the record brings no pictures.
            EXPECT_EQ(m_colourQuestions, !first && import == 0 ? 1 : 0) << label;
            EXPECT_EQ(NumericPartFields::Alignment(display.Record()), first || import == 0 ? 0u : 1u) << label;
            EXPECT_EQ(PartFields::DesignA(display.SavedRecord()), first ? PartFields::DesignA(NumDisplayRecord()) : 9)
                << label;

            m_colourQuestions = 0;
            ChrInputRecord typed;
            typed.m_PictureImportFlag = import;
            CChrInput chr(CREATION_NAMED, typed);
            EXPECT_EQ(m_colourQuestions, first || import == 0 ? 1 : 0) << label;
            ChrInputRecord fresh;
            // No defaults were set for this kind here, so the 2 comes from the part itself; in the
            // other series the alignment stays that of a new record.
            EXPECT_EQ(NumericPartFields::Alignment(chr.Record()), first ? 2u : NumericPartFields::Alignment(fresh))
                << label << ": right-aligned before its kind's text settings";
        }
        // The window is destroyed at the end of this pass, so its handle must leave the slot
        // first.
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, nullptr);
    }
}
} // namespace
