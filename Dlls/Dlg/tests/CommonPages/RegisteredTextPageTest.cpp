// The registered-text page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll", on its
// template of "Seva\LexiroEn.dll", with the installed font manager "Seva\SevaFontManager.dll": typed ON
// and OFF texts (the OFF one mirroring the ON one unless it is set apart), message numbers with their
// range check at Apply, panel and Windows fonts, point sizes, alignments, colours, the multi-state
// lamp's reduced page, the page's keys and the text-conversion program's answer. The dialog loader
// (the colour chooser, code 63, and the Windows-font dialog, code 77) and the message manager are
// recording windows in their slots.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>
#include <string>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "CStringArray.h"
#include "TextInput/CTextInputReceiver.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/ScreenObjects/FontRecord.h"
#include "Records/Values/TextItemRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace RegisteredTextPageTests
{
constexpr int kColourChooserCode = 63;
constexpr int kWindowsPosition = 8; // the font manager's Windows font in the page's list
// The font manager's numbers of those fonts, which the record keeps, and of its position 13 (type 10),
// the list's entry 10 after the left-out positions 10 to 12.
constexpr uint32_t kWindowsFont = 20;
constexpr uint32_t kPointsFont = 21; // a font sized in points (type 9), the list's entry 9
constexpr uint32_t kLastPointsFont = 25;

std::vector<std::string> ListItems(HWND page, int list)
{
    std::vector<std::string> items;
    const LRESULT count = ::SendDlgItemMessageA(page, list, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
    {
        char text[128] = {};
        ::SendDlgItemMessageA(page, list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

void ChooseItem(HWND page, int list, int position)
{
    ::SendDlgItemMessageA(page, list, CB_SETCURSEL, position, 0);
    ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE), reinterpret_cast<LPARAM>(::GetDlgItem(page, list)));
}

std::string EditFace(HWND page, int edit)
{
    LOGFONTA font = {};
    HFONT handle = reinterpret_cast<HFONT>(::SendDlgItemMessageA(page, edit, WM_GETFONT, 0, 0));
    if (handle == nullptr || ::GetObjectA(handle, sizeof font, &font) == 0)
        return "<none>";
    return font.lfFaceName;
}

class RegisteredTextPageTest : public PartSheetPageFixture
{
protected:
    static void SetUpTestSuite()
    {
        PartSheetPageFixture::SetUpTestSuite();
        s_fonts = AfxLoadLibrary(InstalledFile("Seva\\SevaFontManager.dll").c_str());
    }
    static void TearDownTestSuite()
    {
        if (s_fonts != nullptr)
            AfxFreeLibrary(s_fonts);
        s_fonts = nullptr;
        PartSheetPageFixture::TearDownTestSuite();
    }
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        ASSERT_NE(s_fonts, nullptr);
        m_loader.SetScript([this](UINT message, WPARAM code, LPARAM record) -> LRESULT {
            if (message != WM_DLGLOADER_RUN_DIALOG)
                return 0;
            if (code == kColourChooserCode)
                reinterpret_cast<StyledTextItemRecord*>(record)->m_TextItem.m_ColourValue = m_chosenColour;
            if (code == DLG_WINDOWS_FONT && m_fontAnswer == 1)
            {
                auto* font = reinterpret_cast<FontRecord*>(record);
                lstrcpyA(font->m_LogFont.lfFaceName, "Tahoma");
                font->m_LogFont.lfWeight = FW_BOLD;
                font->m_CharacterSpacing = 30;
                font->m_LineSpacing = 40;
                font->m_RegisterPending = 1;
            }
            return code == DLG_WINDOWS_FONT ? m_fontAnswer : 1;
        });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // Runs the sheet on the registered-text page with the action, then presses the button.
    int RunOnText(PartsRecord& record, const PageAction& action, int button)
    {
        return RunOnPage(record, "CCommonRegTextPPage", action, button);
    }

    static HINSTANCE s_fonts;
    RecordingWindow m_loader;
    uint32_t m_chosenColour = 0x0000FF;
    LRESULT m_fontAnswer = 1;
};

HINSTANCE RegisteredTextPageTest::s_fonts = nullptr;

// The record's texts open in the edits; with the OFF text not set apart typing the ON text copies it
// into the OFF edit, which stays disabled, and OK writes both; set apart, each keeps its own.
TEST_F(RegisteredTextPageTest, TheOffTextMirrorsTheOnTextUnlessSetApart)
{
    MultiButtonRecord part;
    part.m_OnStateText = "Run";
    part.m_OffStateText = "Stop";
    std::string shownOn, shownOff;
    bool offEnabled = true;
    EXPECT_EQ(RunOnText(
                  part,
                  [&](CPropertySheet&, HWND page) {
                      shownOn = ControlText(page, IDC_REGTEXT_ON_TEXT);
                      shownOff = ControlText(page, IDC_REGTEXT_OFF_TEXT);
                      DialogDriver::SetControlText(page, IDC_REGTEXT_ON_TEXT, "Pump on");
                      offEnabled = Enabled(page, IDC_REGTEXT_OFF_TEXT);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(shownOn, "Run");
    EXPECT_EQ(shownOff, "Run") << "not set apart, the OFF edit shows the ON text";
    EXPECT_FALSE(offEnabled);
    EXPECT_EQ(std::string(part.m_OnStateText), "Pump on");
    EXPECT_EQ(std::string(part.m_OffStateText), "Pump on");
    EXPECT_EQ(part.m_SeparateOffTextFlag, 0u);

    EXPECT_EQ(RunOnText(
                  part,
                  [&](CPropertySheet&, HWND page) {
                      Click(page, IDC_REGTEXT_SEPARATE_OFF);
                      offEnabled = Enabled(page, IDC_REGTEXT_OFF_TEXT);
                      DialogDriver::SetControlText(page, IDC_REGTEXT_OFF_TEXT, "Pump off");
                      DialogDriver::SetControlText(page, IDC_REGTEXT_ON_TEXT, "Pump running");
                  },
                  IDOK),
              IDOK);
    EXPECT_TRUE(offEnabled);
    EXPECT_EQ(std::string(part.m_OnStateText), "Pump running");
    EXPECT_EQ(std::string(part.m_OffStateText), "Pump off");
    EXPECT_EQ(part.m_SeparateOffTextFlag, 1u);
}

// Setting the OFF label apart enables the OFF controls of the label's source, which were disabled:
// the text and its conversion, or the message number with its spin and chooser.
TEST_F(RegisteredTextPageTest, ASeparateOffLabelEnablesTheOffControlsOfItsSource)
{
    const struct
    {
        bool messages;
        std::vector<int> controls;
    } cases[] = {
        {false, {IDC_REGTEXT_OFF_TEXT, IDC_REGTEXT_OFF_CONVERT}},
        {true, {IDC_REGTEXT_OFF_NUMBER, IDC_REGTEXT_OFF_NUMBER_SPIN, IDC_REGTEXT_OFF_CHOOSE}},
    };
    for (const auto& c : cases)
    {
        MultiButtonRecord part;
        std::vector<int> enabledBefore;
        std::vector<int> enabledAfter;
        RunOnText(
            part,
            [&](CPropertySheet&, HWND page) {
                if (c.messages)
                    Click(page, IDC_REGTEXT_MESSAGE_SOURCE);
                for (int id : c.controls)
                    if (Enabled(page, id))
                        enabledBefore.push_back(id);
                Click(page, IDC_REGTEXT_SEPARATE_OFF);
                for (int id : c.controls)
                    if (Enabled(page, id))
                        enabledAfter.push_back(id);
            },
            IDOK);
        EXPECT_EQ(enabledBefore, std::vector<int>{}) << "messages " << c.messages;
        EXPECT_EQ(enabledAfter, c.controls) << "messages " << c.messages;
    }
}

// In the message-number source both numbers must lie within 1 to 32000 (the ON one checked first, an
// empty edit read as 0): a refused OK shows message text 262 and keeps the sheet open; valid numbers
// reach the record with both texts emptied.
TEST_F(RegisteredTextPageTest, MessageNumbersOutsideTheRangeRefuseOk)
{
    const struct
    {
        const char* on;
        const char* off;
        bool accepted;
    } cases[] = {{"0", "5", false}, {"", "5", false}, {"32001", "5", false}, {"5", "0", false},
                 {"1", "32000", true}, {"32000", "1", true}};
    for (const auto& c : cases)
    {
        MultiButtonRecord part;
        part.m_OnStateText = "typed";
        m_boxes.SetDefaultAnswer(IDOK);
        const size_t boxesBefore = m_boxes.Count();
        const int result = RunOnText(
            part,
            [&](CPropertySheet&, HWND page) {
                Click(page, IDC_REGTEXT_MESSAGE_SOURCE);
                Click(page, IDC_REGTEXT_SEPARATE_OFF);
                DialogDriver::SetControlText(page, IDC_REGTEXT_ON_NUMBER, c.on);
                DialogDriver::SetControlText(page, IDC_REGTEXT_OFF_NUMBER, c.off);
            },
            IDOK);
        EXPECT_EQ(m_boxes.Count() - boxesBefore, c.accepted ? 0u : 1u) << c.on << "/" << c.off;
        if (!c.accepted)
        {
            EXPECT_EQ(result, IDCANCEL) << c.on << "/" << c.off;
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_MESSAGE_NUMBER_RANGE));
            continue;
        }
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(part.m_OnStateMessageNumber, static_cast<uint32_t>(std::atoi(c.on)));
        EXPECT_EQ(part.m_OffStateMessageNumber, static_cast<uint32_t>(std::atoi(c.off)));
        EXPECT_TRUE(part.m_OnStateText.IsEmpty());
    }
}

// A WM_COPYDATA of the answer's kind that no launch of the page awaits changes nothing.
TEST_F(RegisteredTextPageTest, AStrayTextAnswerChangesNothing)
{
    MultiButtonRecord part;
    part.m_OnStateText = "Before";
    std::string afterStray;
    LRESULT answer = 0;
    EXPECT_EQ(RunOnText(
                  part,
                  [&](CPropertySheet&, HWND page) {
                      char stray[] = "Injected";
                      COPYDATASTRUCT data = {CTextInputReceiver::kTextAnswer, sizeof stray, stray};
                      answer = ::SendMessageA(page, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
                      afterStray = ControlText(page, IDC_REGTEXT_ON_TEXT);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(afterStray, "Before");
    EXPECT_EQ(std::string(part.m_OnStateText), "Before");
    EXPECT_EQ(std::string(part.m_OffStateText), "Before");
}

// The font list is the font manager's without its positions 10 to 12; choosing "Windows" previews
// both texts in the record's Windows fonts and enables the descriptions, which show the ON font; OK
// writes the Windows-font flag, the font's number, the style text and the character set's code.
TEST_F(RegisteredTextPageTest, TheWindowsEntryUsesTheRecordsFontsAndAPanelFontItsOwn)
{
    CStringArray managerNames;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_LIST_NAMES, 2, reinterpret_cast<LPARAM>(&managerNames));
    ASSERT_GT(managerNames.GetSize(), 13);
    MultiButtonRecord part;
    part.m_OnStateText = "Run";
    lstrcpyA(part.OnFont().m_LogFont.lfFaceName, "Courier New");
    part.OnFont().m_LogFont.lfItalic = 1;
    part.OnFont().m_LogFont.lfCharSet = ANSI_CHARSET;
    lstrcpyA(part.OffFont().m_LogFont.lfFaceName, "Arial");
    std::vector<std::string> items;
    std::string onFace, offFace, described;
    bool descriptionOn = false, weightOn = true;
    EXPECT_EQ(RunOnText(
                  part,
                  [&](CPropertySheet&, HWND page) {
                      items = ListItems(page, IDC_REGTEXT_FONT);
                      Click(page, IDC_REGTEXT_SEPARATE_OFF);
                      ChooseItem(page, IDC_REGTEXT_FONT, kWindowsPosition);
                      onFace = EditFace(page, IDC_REGTEXT_ON_TEXT);
                      offFace = EditFace(page, IDC_REGTEXT_OFF_TEXT);
                      described = ControlText(page, IDC_REGTEXT_ON_FACE);
                      descriptionOn = Enabled(page, IDC_REGTEXT_ON_WINDOWS_FONT);
                      weightOn = Enabled(page, IDC_REGTEXT_WEIGHT);
                  },
                  IDOK),
              IDOK);
    ASSERT_EQ(items.size(), static_cast<size_t>(managerNames.GetSize() - 3));
    for (int skipped = 10; skipped <= 12; ++skipped)
        EXPECT_EQ(std::count(items.begin(), items.end(), std::string(managerNames[skipped])), 0) << skipped;
    EXPECT_EQ(items[kWindowsPosition], FONT_TYPE_NAME_WINDOWS);
    EXPECT_EQ(onFace, "Courier New");
    EXPECT_EQ(offFace, "Arial");
    EXPECT_EQ(described, "Courier New");
    EXPECT_TRUE(descriptionOn);
    EXPECT_FALSE(weightOn) << "Windows fonts carry their own weight";
    EXPECT_EQ(part.WindowsFontFlag(), 1u);
    EXPECT_EQ(part.FontIndex(), kWindowsFont);
    EXPECT_EQ(std::string(part.OnFont().m_StyleName), UiTextOf(TXT_UI_FONT_STYLE_ITALIC));
    EXPECT_EQ(part.OnFont().m_CodePage, 1252) << "the code of the ANSI character set";

    // A panel font drops the Windows fonts again.
    EXPECT_EQ(RunOnText(
                  part, [&](CPropertySheet&, HWND page) { ChooseItem(page, IDC_REGTEXT_FONT, 1); }, IDOK),
              IDOK);
    EXPECT_EQ(part.WindowsFontFlag(), 0u);
    EXPECT_EQ(part.FontIndex(), 2u) << "the number of the list's second font";
}

// The Windows-font dialog (code 77) changes the page's copy of the font; OK writes it with its
// percentages and the dialog's flag, the OFF font following the ON one while not set apart; a
// dialog that answers no (or Cancel of the sheet) leaves the record.
TEST_F(RegisteredTextPageTest, TheWindowsFontDialogReachesTheRecordOnlyAtOk)
{
    for (int sheetButton : {IDOK, IDCANCEL})
    {
        MultiButtonRecord part;
        part.FontIndex() = kWindowsFont;
        part.WindowsFontFlag() = 1;
        std::string described;
        RunOnText(
            part,
            [&](CPropertySheet&, HWND page) {
                Click(page, IDC_REGTEXT_ON_WINDOWS_FONT);
                described = ControlText(page, IDC_REGTEXT_ON_STYLE);
            },
            sheetButton);
        EXPECT_EQ(described, UiTextOf(TXT_UI_FONT_STYLE_BOLD));
        const bool kept = sheetButton == IDOK;
        EXPECT_EQ(std::string(part.OnFont().m_LogFont.lfFaceName), kept ? "Tahoma" : "Arial") << sheetButton;
        EXPECT_EQ(std::string(part.OffFont().m_LogFont.lfFaceName), kept ? "Tahoma" : "Arial") << sheetButton;
        EXPECT_EQ(part.OnFont().m_CharacterSpacing, kept ? 30 : 0);
        EXPECT_EQ(part.OffFont().m_LineSpacing, kept ? 40 : 0);
        EXPECT_EQ(part.OnFont().m_RegisterPending, kept ? 1 : 0);
    }
    m_fontAnswer = 0;
    MultiButtonRecord refused;
    refused.FontIndex() = kWindowsFont;
    refused.WindowsFontFlag() = 1;
    RunOnText(refused, [&](CPropertySheet&, HWND page) { Click(page, IDC_REGTEXT_ON_WINDOWS_FONT); }, IDOK);
    EXPECT_EQ(std::string(refused.OnFont().m_LogFont.lfFaceName), "Arial");
    EXPECT_EQ(refused.OnFont().m_RegisterPending, 0);
}

// Fonts sized in points (types 9 and 10) show the point size in place of weight and magnifications:
// a size above 128 or no number is refused while typing (message 48 with 8 and 128), one below 8 at
// Apply, which keeps the sheet open; a size in the range reaches the record.
TEST_F(RegisteredTextPageTest, PointSizedFontsTakeAPointSizeWithinTheRange)
{
    CString rangeText;
    rangeText.Format(CString(MessageTextOf(TXT_MSG_VALUE_RANGE_FORMAT).c_str()), 8, 128);
    const struct
    {
        uint32_t fontNumber;
        const char* typed;
        size_t boxesWhileTyping;
        bool accepted;
    } cases[] = {{kPointsFont, "24", 0, true},   {kLastPointsFont, "128", 0, true},
                 {kPointsFont, "129", 1, false}, {kPointsFont, "x", 1, false},
                 {kLastPointsFont, "5", 0, false}};
    for (const auto& c : cases)
    {
        MultiButtonRecord part;
        part.FontIndex() = c.fontNumber;
        bool pointsShown = false, magnificationShown = true;
        size_t whileTyping = 0;
        const size_t before = m_boxes.Count();
        const int result = RunOnText(
            part,
            [&](CPropertySheet&, HWND page) {
                pointsShown = Shown(page, IDC_REGTEXT_POINT_SIZE);
                magnificationShown = Shown(page, IDC_REGTEXT_H_MAGNIFICATION);
                DialogDriver::SetControlText(page, IDC_REGTEXT_POINT_SIZE, c.typed);
                whileTyping = m_boxes.Count() - before;
            },
            IDOK);
        EXPECT_TRUE(pointsShown) << c.typed;
        EXPECT_FALSE(magnificationShown) << c.typed;
        EXPECT_EQ(whileTyping, c.boxesWhileTyping) << c.typed;
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL) << c.typed;
        if (c.accepted)
            EXPECT_EQ(part.PointSize(), std::atoi(c.typed));
        else
            EXPECT_EQ(m_boxes.Last().text, std::string(rangeText)) << c.typed;
    }
}

// The older builds have no point sizes: a font of a point-sized kind shows the weight and the
// magnifications, the size edit stays hidden and the record's size, even one the Seva build refuses,
// is kept unchecked. Each build's magnification lists hold its own scales: nine, or the older six.
TEST_F(RegisteredTextPageTest, OnlyTheSevaBuildTakesAPointSize)
{
    const struct
    {
        const char* library;
        bool pointsShown;
        int result;
        LRESULT scales; // the entries of the magnification lists
    } cases[] = {{"Seva\\SevaDlg.dll", true, IDCANCEL, 9}, {"Lobi\\LobiDlg.dll", false, IDOK, 6}};
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        MultiButtonRecord part;
        part.FontIndex() = kPointsFont;
        part.PointSize() = 3;
        bool pointsShown = !c.pointsShown, magnificationShown = c.pointsShown;
        LRESULT scales = 0;
        const size_t before = m_boxes.Count();
        const int result = RunOnText(
            part,
            [&](CPropertySheet&, HWND page) {
                pointsShown = Shown(page, IDC_REGTEXT_POINT_SIZE) || Shown(page, IDC_REGTEXT_POINT_SIZE_SPIN);
                magnificationShown = Shown(page, IDC_REGTEXT_H_MAGNIFICATION);
                scales = ::SendDlgItemMessageA(page, IDC_REGTEXT_V_MAGNIFICATION, CB_GETCOUNT, 0, 0);
            },
            IDOK);
        EXPECT_EQ(scales, c.scales) << c.library;
        EXPECT_EQ(pointsShown, c.pointsShown) << c.library;
        EXPECT_EQ(magnificationShown, !c.pointsShown) << c.library;
        EXPECT_EQ(result, c.result) << c.library;
        EXPECT_EQ(m_boxes.Count() - before, c.result == IDOK ? 0u : 1u) << c.library;
        if (c.result == IDOK)
        {
            EXPECT_EQ(part.PointSize(), 3) << c.library << ": the size is left as it is";
            EXPECT_EQ(part.FontIndex(), kPointsFont) << c.library;
        }
    }
}

// Horizontal alignment 5 (spread) adds vertical 8 (fill) at position 3, selects it and locks the
// vertical list; another horizontal value takes it away again. The message source offers no spread:
// a spread record switched to it gets horizontal 1 and vertical 1.
TEST_F(RegisteredTextPageTest, TheSpreadAlignmentBringsTheFillAndTheMessageSourceDropsBoth)
{
    MultiButtonRecord part;
    part.m_HorizontalAlignment = 0;
    part.m_VerticalAlignment = 3;
    std::vector<std::string> withSpread, afterLeft, horizontalInMessages;
    bool verticalOn = true;
    EXPECT_EQ(RunOnText(
                  part,
                  [&](CPropertySheet&, HWND page) {
                      ChooseItem(page, IDC_REGTEXT_H_ALIGNMENT, 3);
                      withSpread = ListItems(page, IDC_REGTEXT_V_ALIGNMENT);
                      verticalOn = Enabled(page, IDC_REGTEXT_V_ALIGNMENT);
                  },
                  IDOK),
              IDOK);
    ASSERT_EQ(withSpread.size(), 4u);
    EXPECT_EQ(withSpread[3], UiTextOf(TXT_UI_REGTEXT_ALIGN_FILL));
    EXPECT_FALSE(verticalOn);
    EXPECT_EQ(part.m_HorizontalAlignment, 5u);
    EXPECT_EQ(part.m_VerticalAlignment, 8u);

    std::string vertical;
    EXPECT_EQ(RunOnText(
                  part,
                  [&](CPropertySheet&, HWND page) {
                      ChooseItem(page, IDC_REGTEXT_H_ALIGNMENT, 0);
                      afterLeft = ListItems(page, IDC_REGTEXT_V_ALIGNMENT);
                      vertical = SelectedText(page, IDC_REGTEXT_V_ALIGNMENT);
                      ChooseItem(page, IDC_REGTEXT_H_ALIGNMENT, 3);
                      Click(page, IDC_REGTEXT_MESSAGE_SOURCE);
                      horizontalInMessages = ListItems(page, IDC_REGTEXT_H_ALIGNMENT);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(afterLeft.size(), 3u);
    EXPECT_EQ(vertical, UiTextOf(TXT_UI_REGTEXT_ALIGN_CENTRE));
    EXPECT_EQ(horizontalInMessages.size(), 3u);
    EXPECT_EQ(part.m_HorizontalAlignment, 1u);
    EXPECT_EQ(part.m_VerticalAlignment, 1u);
}

// A damaged record opens without a crash: alignments, font index, weight and hidden style outside
// their lists show no selection and keep their values; a magnification code outside 0 to 8 shows
// and writes 1.
TEST_F(RegisteredTextPageTest, ValuesOutsideTheListsShowNothingAndKeepTheirValues)
{
    MultiButtonRecord part;
    part.m_HorizontalAlignment = 9;
    part.m_VerticalAlignment = 7;
    part.FontIndex() = 400;
    part.WeightChoice() = 0;
    part.HiddenStyleChoice() = 77;
    part.m_HorizontalMagnification = 12;
    part.m_VerticalMagnification = 0xFFFFFFFFu;
    std::string horizontal, font, magnification;
    EXPECT_EQ(RunOnText(
                  part,
                  [&](CPropertySheet&, HWND page) {
                      horizontal = SelectedText(page, IDC_REGTEXT_H_ALIGNMENT);
                      font = SelectedText(page, IDC_REGTEXT_FONT);
                      magnification = SelectedText(page, IDC_REGTEXT_H_MAGNIFICATION);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(horizontal, "<none>");
    EXPECT_EQ(font, "<none>");
    EXPECT_EQ(magnification, UiTextOf(TXT_UI_REGTEXT_MAGNIFY_1));
    EXPECT_EQ(part.m_HorizontalAlignment, 9u);
    EXPECT_EQ(part.m_VerticalAlignment, 7u);
    EXPECT_EQ(part.FontIndex(), 400u);
    EXPECT_EQ(part.WeightChoice(), 0u);
    EXPECT_EQ(part.HiddenStyleChoice(), 77u);
    EXPECT_EQ(part.m_HorizontalMagnification, 1u);
    EXPECT_EQ(part.m_VerticalMagnification, 1u);
}

// The colour buttons run the colour chooser (code 63); OK and Apply write both colours; the grey that
// stands for no colour becomes 0 (ON) and 0xFFFFFF (OFF) in the typed source.
TEST_F(RegisteredTextPageTest, TheTextColoursComeFromTheChooser)
{
    PrintButtonRecord part;
    m_chosenColour = 0x00FF00;
    EXPECT_EQ(RunOnText(
                  part,
                  [&](CPropertySheet&, HWND page) {
                      Click(page, IDC_REGTEXT_ON_COLOUR_BUTTON);
                      ::SendMessageA(::GetParent(page), WM_COMMAND, kSheetApplyNow, 0);
                  },
                  IDCANCEL),
              IDCANCEL);
    EXPECT_EQ(part.OnTextColour(), 0x00FF00u) << "Apply wrote the colour before Cancel";
    EXPECT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 1);

    m_chosenColour = 0xC8D0D4;
    EXPECT_EQ(RunOnText(
                  part,
                  [&](CPropertySheet&, HWND page) {
                      Click(page, IDC_REGTEXT_ON_COLOUR);
                      Click(page, IDC_REGTEXT_SEPARATE_OFF);
                      Click(page, IDC_REGTEXT_OFF_COLOUR);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(part.OnTextColour(), 0u);
    EXPECT_EQ(part.OffTextColour(), 0xFFFFFFu);
}

// The multi-state lamp keeps its texts on its own page: only the font, size, alignment controls and
// the source box stay visible, and no weight, which its screen file record does not keep. A part without a label (operation mode 1) or without a view (view
// kind 2) opens on a disabled page; operation mode 1 also empties the label.
TEST_F(RegisteredTextPageTest, TheLampsAndPartsWithoutALabelGetTheirReducedPage)
{
    MultiLampRecord lamp;
    std::vector<int> shown;
    RunOnText(
        lamp,
        [&](CPropertySheet&, HWND page) {
            for (int id : {IDC_REGTEXT_ON_TEXT, IDC_REGTEXT_OFF_TEXT, IDC_REGTEXT_SEPARATE_OFF, IDC_REGTEXT_ON_COLOUR,
                           IDC_REGTEXT_ON_FACE, IDC_REGTEXT_FONT, IDC_REGTEXT_WEIGHT, IDC_REGTEXT_H_ALIGNMENT,
                           IDC_REGTEXT_MESSAGE_SOURCE})
                if (Shown(page, id))
                    shown.push_back(id);
        },
        IDOK);
    // no weight: the lamp's screen file record keeps none, and a save would lose it
    EXPECT_EQ(shown, (std::vector<int>{IDC_REGTEXT_FONT, IDC_REGTEXT_H_ALIGNMENT, IDC_REGTEXT_MESSAGE_SOURCE}));

    const struct
    {
        int32_t operationMode;
        int32_t viewKind;
        bool emptied;
    } cases[] = {{1, 0, true}, {0, 2, false}};
    for (const auto& c : cases)
    {
        KeyButtonRecord part;
        part.m_KeyCode = 65; // its General page accepts a key button with a key only
        part.m_KeyText = "A";
        part.OperationMode() = c.operationMode;
        part.DesignKind() = c.viewKind;
        part.m_OnStateText = "Label";
        part.m_OnStateMessageNumber = 5;
        bool pageOn = true;
        EXPECT_EQ(RunOnText(
                      part, [&](CPropertySheet&, HWND page) { pageOn = ::IsWindowEnabled(page) != FALSE; }, IDOK),
                  IDOK);
        EXPECT_FALSE(pageOn) << c.operationMode << "/" << c.viewKind;
        EXPECT_EQ(part.m_OnStateText.IsEmpty(), c.emptied);
        EXPECT_EQ(part.m_OnStateMessageNumber, c.emptied ? 0u : 5u);
    }
}

// The page's keys (accelerator table 217) reach it through the sheet: Ctrl+M switches the source.
TEST_F(RegisteredTextPageTest, TheKeysOfThePageWorkInTheSheet)
{
    MultiButtonRecord part;
    bool numbersShown = false;
    RunOnText(
        part,
        [&](CPropertySheet& sheet, HWND page) {
            BYTE keys[256] = {};
            ::GetKeyboardState(keys);
            keys[VK_CONTROL] = 0x80;
            ::SetKeyboardState(keys);
            MSG key = {::GetDlgItem(page, IDC_REGTEXT_ON_TEXT), WM_KEYDOWN, 'M', 0};
            EXPECT_TRUE(sheet.PreTranslateMessage(&key));
            keys[VK_CONTROL] = 0;
            ::SetKeyboardState(keys);
            numbersShown = Shown(page, IDC_REGTEXT_ON_NUMBER);
        },
        IDOK);
    EXPECT_TRUE(numbersShown);
    EXPECT_EQ(part.TextSource(), 1u);
}

// The text-conversion program, started by the page in the installed library from below the running
// program's folder, gets the ON text; its answer (WM_COPYDATA to the page) becomes the ON text and,
// not set apart, the OFF text too.
TEST_F(RegisteredTextPageTest, TheConvertersAnswerBecomesTheText)
{
    TempFolder folder;
    RecordingWindow project([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == WM_PM_GET_PROJECT_FOLDER)
            *reinterpret_cast<CString*>(lParam) = folder.Path().c_str();
        return 1;
    });
    RegisterSlot(SLOT_PROJECT_MANAGER, project.Handle());
    std::ofstream(folder.File("Answer.txt"), std::ios::binary) << "Converted";
    ASSERT_TRUE(::SetEnvironmentVariableA("CODEXA_UNATTENDED", folder.File("Answer.txt").c_str()));
    MultiButtonRecord part;
    part.m_OnStateText = "Before";
    std::string shown;
    RunOnText(
        part,
        [&](CPropertySheet&, HWND page) {
            Click(page, IDC_REGTEXT_ON_CONVERT);
            // The program answers from its own process; the page takes the answer while the loop runs.
            const DWORD start = ::GetTickCount();
            while (ControlText(page, IDC_REGTEXT_ON_TEXT) == "Before" && ::GetTickCount() - start < 60000)
            {
                MSG message;
                while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
                    ::DispatchMessageA(&message);
                ::Sleep(10);
            }
            shown = ControlText(page, IDC_REGTEXT_OFF_TEXT);
        },
        IDOK);
    ::SetEnvironmentVariableA("CODEXA_UNATTENDED", nullptr);
    EXPECT_EQ(TempFolder::Read(folder.File("MBCS.txt")), "Before");
    EXPECT_EQ(TempFolder::Read(folder.File("CodexaSeen.txt")).rfind("WINHANDLE:", 0), 0u);
    EXPECT_EQ(shown, "Converted");
    EXPECT_EQ(std::string(part.m_OnStateText), "Converted");
    EXPECT_EQ(std::string(part.m_OffStateText), "Converted");
}

// A record in the message-number source opens with the source box checked, the text edits, the font
// list and the conversion buttons off, the numbers shown ("1" for 0) and the messages' texts from the
// message manager in the edits; the browser's choice (answer 1138) takes the chosen number, and OK
// writes the numbers with both texts emptied.
TEST_F(RegisteredTextPageTest, TheMessageSourceShowsTheMessagesAndTakesTheBrowsersChoice)
{
    std::vector<std::string> browserRequests;
    RecordingWindow messages([&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_MSGM_GET_MESSAGE)
        {
            reinterpret_cast<TextFontRecord*>(lParam)->m_Text.Format("Message %d", static_cast<int>(wParam));
            return 1;
        }
        if (message != WM_MSGM_EDIT_MESSAGE)
            return 0;
        auto* request = reinterpret_cast<ConditionTextRecord*>(lParam);
        browserRequests.push_back(std::to_string(wParam) + ":" + std::to_string(request->m_MessageNumber) + ":" +
                                  std::to_string(request->GetMode()));
        request->m_MessageNumber = 12;
        return 1138;
    });
    RegisterSlot(SLOT_MESSAGE_MANAGER, messages.Handle());
    MultiButtonRecord part;
    part.TextSource() = 1;
    part.m_SeparateOffTextFlag = 1;
    part.m_OnStateMessageNumber = 7;
    part.m_OnStateText = "stale";
    std::string numbers, texts, chosen;
    bool sourceChecked = false, textOn = true, fontOn = true, convertOn = true;
    EXPECT_EQ(RunOnText(
                  part,
                  [&](CPropertySheet&, HWND page) {
                      sourceChecked = Checked(page, IDC_REGTEXT_MESSAGE_SOURCE);
                      textOn = Enabled(page, IDC_REGTEXT_ON_TEXT);
                      fontOn = Enabled(page, IDC_REGTEXT_FONT);
                      convertOn = Enabled(page, IDC_REGTEXT_ON_CONVERT);
                      numbers = ControlText(page, IDC_REGTEXT_ON_NUMBER) + "/" + ControlText(page, IDC_REGTEXT_OFF_NUMBER);
                      texts = ControlText(page, IDC_REGTEXT_ON_TEXT) + "/" + ControlText(page, IDC_REGTEXT_OFF_TEXT);
                      Click(page, IDC_REGTEXT_ON_CHOOSE);
                      chosen = ControlText(page, IDC_REGTEXT_ON_NUMBER) + "/" + ControlText(page, IDC_REGTEXT_ON_TEXT);
                  },
                  IDOK),
              IDOK);
    EXPECT_TRUE(sourceChecked);
    EXPECT_FALSE(textOn);
    EXPECT_FALSE(fontOn);
    EXPECT_FALSE(convertOn);
    EXPECT_EQ(numbers, "7/1");
    EXPECT_EQ(texts, "Message 7/Message 1");
    EXPECT_EQ(browserRequests, std::vector<std::string>{"29:7:29"});
    EXPECT_EQ(chosen, "12/Message 12");
    EXPECT_EQ(part.TextSource(), 1u);
    EXPECT_EQ(part.m_OnStateMessageNumber, 12u);
    EXPECT_EQ(part.m_OffStateMessageNumber, 1u);
    EXPECT_TRUE(part.m_OnStateText.IsEmpty());
    EXPECT_EQ(part.WindowsFontFlag(), 0u);

    // Apply with a number outside the range sends nothing to the screen objects and clears the
    // sheet's apply result.
    int applyResult = -1;
    RunOnText(
        part,
        [&](CPropertySheet& sheet, HWND page) {
            DialogDriver::SetControlText(page, IDC_REGTEXT_ON_NUMBER, "32001");
            ::SendMessageA(::GetParent(page), WM_COMMAND, kSheetApplyNow, 0);
            applyResult = static_cast<CPartsObjectPSheet&>(sheet).m_ApplyResult;
        },
        IDCANCEL);
    EXPECT_EQ(applyResult, 0);
    EXPECT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 0);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_MESSAGE_NUMBER_RANGE));
}

// The grey that stands for no colour stays a text colour of the message source; leaving that source
// turns both colours to 0.
TEST_F(RegisteredTextPageTest, LeavingTheMessageSourceDropsTheGreyColours)
{
    for (bool leave : {false, true})
    {
        MultiButtonRecord part;
        part.TextSource() = 1;
        part.OnTextColour() = 0xC8D0D4;
        part.OffTextColour() = 0xC8D0D4;
        RunOnText(
            part,
            [&](CPropertySheet&, HWND page) {
                if (leave)
                    Click(page, IDC_REGTEXT_MESSAGE_SOURCE);
            },
            IDOK);
        EXPECT_EQ(part.OnTextColour(), leave ? 0u : 0xC8D0D4u) << leave;
        EXPECT_EQ(part.OffTextColour(), leave ? 0u : 0xC8D0D4u) << leave;
        EXPECT_EQ(part.TextSource(), leave ? 0u : 1u);
    }
}

// A focus request (1 or 4 the ON text, 2 or 5 the OFF text) opens the page with that edit focused and
// its text selected, and is used once.
TEST_F(RegisteredTextPageTest, AFocusRequestPutsTheFocusIntoItsTextOnce)
{
    const struct
    {
        int32_t request;
        int edit;
    } cases[] = {{1, IDC_REGTEXT_ON_TEXT}, {4, IDC_REGTEXT_ON_TEXT}, {2, IDC_REGTEXT_OFF_TEXT}, {5, IDC_REGTEXT_OFF_TEXT},
                 {3, 0}};
    for (const auto& c : cases)
    {
        MultiButtonRecord part;
        part.m_OnStateText = "Start";
        part.m_OffStateText = "Stop";
        part.m_SeparateOffTextFlag = 1;
        part.FocusRequest() = c.request;
        HWND focus = nullptr, expected = nullptr;
        DWORD selection = 0;
        RunOnText(
            part,
            [&](CPropertySheet&, HWND page) {
                MSG message;
                while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
                    ::DispatchMessageA(&message);
                focus = ::GetFocus();
                expected = c.edit != 0 ? ::GetDlgItem(page, c.edit) : nullptr;
                if (expected != nullptr)
                    selection = static_cast<DWORD>(::SendMessageA(expected, EM_GETSEL, 0, 0));
            },
            IDOK);
        if (expected != nullptr)
        {
            EXPECT_EQ(focus, expected) << c.request;
            EXPECT_EQ(LOWORD(selection), 0u) << c.request;
            EXPECT_EQ(HIWORD(selection), c.edit == IDC_REGTEXT_ON_TEXT ? 5u : 4u) << c.request;
        }
        EXPECT_EQ(part.FocusRequest(), -1) << c.request;
    }
}

// The systems without the text-conversion program (the hub's answers 2, 3 and 4) hide its buttons.
TEST_F(RegisteredTextPageTest, OldSystemsHideTheConversionButtons)
{
    int32_t version = 0;
    RecordingWindow hub([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == WM_HUB_GET_OS_VERSION)
            *reinterpret_cast<int32_t*>(lParam) = version;
        return 1;
    });
    RegisterSlot(SLOT_HUB, hub.Handle());
    for (int32_t answer : {1, 2, 3, 4, 5})
    {
        version = answer;
        MultiButtonRecord part;
        bool onShown = false, offShown = false;
        RunOnText(
            part,
            [&](CPropertySheet&, HWND page) {
                onShown = Shown(page, IDC_REGTEXT_ON_CONVERT);
                offShown = Shown(page, IDC_REGTEXT_OFF_CONVERT);
            },
            IDOK);
        const bool old = answer >= 2 && answer <= 4;
        EXPECT_EQ(onShown, !old) << answer;
        EXPECT_EQ(offShown, !old) << answer;
    }
}

// The extra button toggles the page's state between the captions 37 and 38; the record keeps it.
TEST_F(RegisteredTextPageTest, TheExtraButtonTogglesThePagesState)
{
    for (uint32_t before : {0u, 1u})
    {
        MultiButtonRecord part;
        part.ExtraButtonState() = before;
        std::string caption;
        RunOnText(
            part,
            [&](CPropertySheet& sheet, HWND) {
                auto& partSheet = static_cast<CPartsObjectPSheet&>(sheet);
                ASSERT_TRUE(partSheet.CreateExtraButton());
                HWND extra = ::GetDlgItem(sheet.GetSafeHwnd(), CPartsObjectPSheet::ID_EXTRA_BUTTON);
                ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(CPartsObjectPSheet::ID_EXTRA_BUTTON, BN_CLICKED),
                               reinterpret_cast<LPARAM>(extra));
                caption = DialogDriver::WindowText(extra);
            },
            IDOK);
        EXPECT_EQ(caption, UiTextOf(before == 0 ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW)) << before;
        EXPECT_EQ(part.ExtraButtonState(), before == 0 ? 1u : 0u) << before;
    }
}

// A pilot lamp that shows nothing in its OFF state (set on the view page) opens with its OFF label set
// apart; the spins step the message number and the point size within their ranges.
TEST_F(RegisteredTextPageTest, APilotLampWithoutOffDisplaySetsItsOffLabelApartAndTheSpinsStep)
{
    LampRecord lamp;
    lamp.m_PartsOption2 = 1;
    lamp.m_OnStateText = "On";
    bool separate = false, offOn = false;
    EXPECT_EQ(RunOnText(
                  lamp,
                  [&](CPropertySheet&, HWND page) {
                      separate = Checked(page, IDC_REGTEXT_SEPARATE_OFF);
                      offOn = Enabled(page, IDC_REGTEXT_OFF_TEXT);
                      DialogDriver::SetControlText(page, IDC_REGTEXT_OFF_TEXT, "");
                  },
                  IDOK),
              IDOK);
    EXPECT_TRUE(separate);
    EXPECT_TRUE(offOn);
    EXPECT_EQ(lamp.m_SeparateOffTextFlag, 1u);
    EXPECT_TRUE(lamp.m_OffStateText.IsEmpty());

    const auto spin = [](HWND page, int id, int position, int delta) {
        NMUPDOWN change = {};
        change.hdr.hwndFrom = ::GetDlgItem(page, id);
        change.hdr.idFrom = static_cast<UINT_PTR>(id);
        change.hdr.code = UDN_DELTAPOS;
        change.iPos = position;
        change.iDelta = delta;
        return ::SendMessageA(page, WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&change));
    };
    MultiButtonRecord part;
    part.FontIndex() = kPointsFont;
    part.PointSize() = 20;
    std::string number;
    uint8_t afterHigh = 0, afterLow = 0;
    RunOnText(
        part,
        [&](CPropertySheet&, HWND page) {
            spin(page, IDC_REGTEXT_POINT_SIZE_SPIN, 128, 1);
            afterHigh = part.PointSize();
            spin(page, IDC_REGTEXT_POINT_SIZE_SPIN, 30, -1);
            afterLow = part.PointSize();
            Click(page, IDC_REGTEXT_MESSAGE_SOURCE);
            spin(page, IDC_REGTEXT_ON_NUMBER_SPIN, 41, 1);
            number = ControlText(page, IDC_REGTEXT_ON_NUMBER) + "/" + ControlText(page, IDC_REGTEXT_OFF_NUMBER);
        },
        IDCANCEL);
    EXPECT_EQ(afterHigh, 20) << "129 lies outside the range";
    EXPECT_EQ(afterLow, 29);
    EXPECT_EQ(number, "42/42") << "the OFF number follows while not set apart";
}

// The group sheets' registered-text page on a merged record of buttons: every field the parts do not
// share (-1) opens without a choice and stays -1 through kill-active and OK; a choice the engineer
// makes reaches the record.
TEST_F(RegisteredTextPageTest, TheGroupPageKeepsEveryDifferingField)
{
    constexpr uint32_t kDiffers = 0xFFFFFFFFu;
    const int lists[] = {IDC_REGTEXT_FONT,    IDC_REGTEXT_HIDDEN_STYLE, IDC_REGTEXT_WEIGHT,    IDC_REGTEXT_H_MAGNIFICATION,
                         IDC_REGTEXT_V_MAGNIFICATION, IDC_REGTEXT_H_ALIGNMENT, IDC_REGTEXT_V_ALIGNMENT};
    for (int chosen : {0, IDC_REGTEXT_WEIGHT, IDC_REGTEXT_H_MAGNIFICATION})
    {
        MultiButtonRecord group;
        group.m_SeparateOffTextFlag = kDiffers;
        group.TextSource() = kDiffers;
        group.FontIndex() = kDiffers;
        group.HiddenStyleChoice() = kDiffers;
        group.WeightChoice() = kDiffers;
        group.m_HorizontalMagnification = kDiffers;
        group.m_VerticalMagnification = kDiffers;
        group.m_HorizontalAlignment = kDiffers;
        group.m_VerticalAlignment = kDiffers;
        std::vector<std::string> shown;
        bool separate = true, numbers = true;
        m_sheetCode = DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET;
        EXPECT_EQ(RunOnPage(group, "CGroupCommonRegTextPPage",
                            [&](CPropertySheet& sheet, HWND page) {
                                for (int list : lists)
                                    shown.push_back(SelectedText(page, list));
                                separate = Checked(page, IDC_REGTEXT_SEPARATE_OFF);
                                numbers = Checked(page, IDC_REGTEXT_MESSAGE_SOURCE);
                                if (chosen != 0)
                                    ChooseItem(page, chosen, 1);
                                DialogDriver::ShowPage(sheet, 0); // kill-active writes, and must keep -1
                                ShowPageOfClass(sheet, "CGroupCommonRegTextPPage");
                            },
                            IDOK),
                  IDOK)
            << "choice " << chosen;
        EXPECT_EQ(shown, std::vector<std::string>(std::size(lists), "<none>")) << "choice " << chosen;
        EXPECT_FALSE(separate);
        EXPECT_FALSE(numbers) << "a differing text source opens in the direct-text source";
        EXPECT_EQ(group.m_SeparateOffTextFlag, kDiffers);
        EXPECT_EQ(group.TextSource(), kDiffers);
        EXPECT_EQ(group.FontIndex(), kDiffers);
        EXPECT_EQ(group.HiddenStyleChoice(), kDiffers);
        EXPECT_EQ(group.WeightChoice(), chosen == IDC_REGTEXT_WEIGHT ? 2u : kDiffers) << "choice " << chosen;
        EXPECT_EQ(group.m_HorizontalMagnification, chosen == IDC_REGTEXT_H_MAGNIFICATION ? 1u : kDiffers)
            << "choice " << chosen;
        EXPECT_EQ(group.m_VerticalMagnification, kDiffers);
        EXPECT_EQ(group.m_HorizontalAlignment, kDiffers);
        EXPECT_EQ(group.m_VerticalAlignment, kDiffers);
    }
}

// On the group page message number 0 shows as 0 and passes Apply; Apply Now previews with the group
// update code; the design lock disables the texts.
TEST_F(RegisteredTextPageTest, TheGroupPageTakesMessageZeroAndPreviewsWithTheGroupCode)
{
    MultiButtonRecord group;
    group.TextSource() = 1;
    group.m_OnStateMessageNumber = 0;
    m_sheetCode = DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET;
    std::string shownNumber;
    EXPECT_EQ(RunOnPage(group, "CGroupCommonRegTextPPage",
                        [&](CPropertySheet& sheet, HWND page) {
                            shownNumber = ControlText(page, IDC_REGTEXT_ON_NUMBER);
                            m_screenObjects.Clear();
                            ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, kSheetApplyNow, 0);
                        },
                        IDOK),
              IDOK);
    EXPECT_EQ(shownNumber, "0");
    EXPECT_EQ(m_boxes.Count(), 0u) << "no refusal of message 0";
    EXPECT_EQ(m_screenObjects.WParamsOf(WM_SE_APPLY_DIALOG_CHANGES), std::vector<WPARAM>{95});
    EXPECT_EQ(group.m_OnStateMessageNumber, 0u);

    MultiButtonRecord locked;
    locked.m_DesignLock = 1;
    locked.m_OnStateText = "Kept";
    bool textEnabled = true;
    EXPECT_EQ(RunOnPage(locked, "CGroupCommonRegTextPPage",
                        [&](CPropertySheet&, HWND page) { textEnabled = Enabled(page, IDC_REGTEXT_ON_TEXT); }, IDOK),
              IDOK);
    EXPECT_FALSE(textEnabled);
    EXPECT_EQ(std::string(locked.m_OnStateText), "Kept");
}
// The group page's message numbers in every build: a number the parts do not share opens as an empty
// edit, and an empty edit leaves each part's own number (-1 stays) through OK and Apply; a typed number
// must lie from 0 to 32000, else message 262, its text selected and nothing written.
TEST_F(RegisteredTextPageTest, TheGroupPageLeavesAnEmptyMessageNumberAsItIs)
{
    constexpr uint32_t kDiffers = 0xFFFFFFFFu;
    struct Case
    {
        const char* on;   // typed into the ON edit; nullptr: left as it opened
        int button;
        uint32_t onAfter; // the record's ON number after the button
        bool refused;
    } cases[] = {
        {nullptr, IDOK, kDiffers, false},  {"", IDOK, kDiffers, false},    {nullptr, kSheetApplyNow, kDiffers, false},
        {"32000", IDOK, 32000, false},     {"0", IDOK, 0, false},          {"32001", IDOK, kDiffers, true},
        {"32001", kSheetApplyNow, kDiffers, true}, {"7", IDCANCEL, kDiffers, false},
    };
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
        for (const Case& c : cases)
        {
            UseSeriesLibrary(library);
            MultiButtonRecord group;
            group.TextSource() = 1;
            group.m_SeparateOffTextFlag = 1;
            group.m_OnStateMessageNumber = kDiffers;
            group.m_OffStateMessageNumber = kDiffers;
            m_sheetCode = DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET;
            const size_t before = m_boxes.Count();
            std::string shownOn = "?", shownOff = "?";
            bool focused = false;
            const int result = RunOnPage(group, "CGroupCommonRegTextPPage",
                                         [&](CPropertySheet& sheet, HWND page) {
                                             shownOn = ControlText(page, IDC_REGTEXT_ON_NUMBER);
                                             shownOff = ControlText(page, IDC_REGTEXT_OFF_NUMBER);
                                             if (c.on != nullptr)
                                                 DialogDriver::SetControlText(page, IDC_REGTEXT_ON_NUMBER, c.on);
                                             if (c.button == kSheetApplyNow)
                                             {
                                                 ApplyNow(sheet);
                                                 focused = ::GetFocus() == ::GetDlgItem(page, IDC_REGTEXT_ON_NUMBER);
                                             }
                                         },
                                         c.button == kSheetApplyNow ? IDCANCEL : c.button);
            const std::string where = std::string(library) + " " + (c.on ? c.on : "<untouched>") + " " +
                                      std::to_string(c.button);
            EXPECT_EQ(shownOn, "") << where;
            EXPECT_EQ(shownOff, "") << where;
            EXPECT_EQ(group.m_OffStateMessageNumber, kDiffers) << where << ": the OFF edit was left empty";
            if (c.button == IDCANCEL)
            {
                EXPECT_EQ(result, IDCANCEL) << where;
                EXPECT_EQ(group.m_OnStateMessageNumber, kDiffers) << where;
                continue;
            }
            if (c.button == IDOK)
            {
                EXPECT_EQ(result, c.refused ? IDCANCEL : IDOK) << where;
            }
            if (!c.refused)
            {
                EXPECT_EQ(m_boxes.Count(), before) << where;
                if (c.button == IDOK)
                {
                    EXPECT_EQ(group.m_OnStateMessageNumber, c.onAfter) << where;
                }
                continue;
            }
            ASSERT_EQ(m_boxes.Count(), before + 1) << where;
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_MESSAGE_NUMBER_RANGE)) << where;
            if (c.button == kSheetApplyNow)
            {
                EXPECT_TRUE(focused) << where;
            }
        }
}
// The size lists hold the series' scales: nine in the Seva build, six (half, 1, 2, 3, 4 and 8) in the
// older ones, on the part's page and on the group's. Each listed code opens at its place and is written
// back; a code the list lacks opens as the second entry and is written back as 1; a group's size the
// parts do not share (-1) opens without a choice and is kept.
TEST_F(RegisteredTextPageTest, TheSizeListsHoldTheSeriesScales)
{
    constexpr uint32_t kDiffers = 0xFFFFFFFFu;
    const struct
    {
        const char* library;
        bool group;
        uint32_t stored;
        LRESULT entries;
        LRESULT place;
        uint32_t written;
    } cases[] = {
        {"Seva\\SevaDlg.dll", false, 5, 9, 5, 5},
        {"Seva\\SevaDlg.dll", false, 8, 9, 8, 8},
        {"Seva\\SevaDlg.dll", false, 200, 9, 1, 1},
        {"Lobi\\LobiDlg.dll", false, 0, 6, 0, 0},
        {"Lobi\\LobiDlg.dll", false, 1, 6, 1, 1},
        {"Lobi\\LobiDlg.dll", false, 2, 6, 2, 2},
        {"Lobi\\LobiDlg.dll", false, 3, 6, 3, 3},
        {"Lobi\\LobiDlg.dll", false, 4, 6, 4, 4},
        {"Lobi\\LobiDlg.dll", false, 8, 6, 5, 8},
        {"Lobi\\LobiDlg.dll", false, 5, 6, 1, 1},
        {"Lobi\\LobiDlg.dll", false, 7, 6, 1, 1},
        {"Lobi\\LobiDlg.dll", false, 200, 6, 1, 1},
        {"Lobi\\LobiDlg.dll", true, 8, 6, 5, 8},
        {"Lobi\\LobiDlg.dll", true, kDiffers, 6, -1, kDiffers},
        {"Seva\\SevaDlg.dll", true, kDiffers, 9, -1, kDiffers},
    };
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        m_sheetCode = c.group ? DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET : DLG_PARTS_OBJECT_PSHEET;
        MultiButtonRecord part;
        part.m_HorizontalMagnification = c.stored;
        part.m_VerticalMagnification = c.stored;
        LRESULT entries[2] = {};
        LRESULT places[2] = {-2, -2};
        const std::string where =
            std::string(c.library) + (c.group ? " group " : " part ") + std::to_string(c.stored);
        EXPECT_EQ(RunOnPage(
                      part, c.group ? "CGroupCommonRegTextPPage" : "CCommonRegTextPPage",
                      [&](CPropertySheet&, HWND page)
                      {
                          int i = 0;
                          for (int list : {IDC_REGTEXT_H_MAGNIFICATION, IDC_REGTEXT_V_MAGNIFICATION})
                          {
                              entries[i] = ::SendDlgItemMessageA(page, list, CB_GETCOUNT, 0, 0);
                              places[i++] = ::SendDlgItemMessageA(page, list, CB_GETCURSEL, 0, 0);
                          }
                      },
                      IDOK),
                  IDOK)
            << where;
        for (int i = 0; i < 2; ++i)
        {
            EXPECT_EQ(entries[i], c.entries) << where;
            EXPECT_EQ(places[i], c.place) << where;
        }
        EXPECT_EQ(part.m_HorizontalMagnification, c.written) << where;
        EXPECT_EQ(part.m_VerticalMagnification, c.written) << where;
    }
}

} // namespace RegisteredTextPageTests
