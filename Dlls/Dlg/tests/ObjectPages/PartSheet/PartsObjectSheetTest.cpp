// The part sheet: its helpers, the Apply button by part kind, OK's apply-then-commit sequence and the
// preview's close question, on the fixture library's pages.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "Frame/CBaseDlg.h"
#include "CGridControl.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "DialogDriver.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogPatterns.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "fixtures/PageFixtureRecord.h"

namespace PartsObjectSheetTests
{
// The sheets are handed pointers to m_part and m_pages, so both records are members and outlive
// any sheet a test puts on its stack. The two recording windows play the string resources and the
// core, and a test steers the pages and the core by changing m_pages and m_minimiseOnPreview while
// a sheet is open.
class PartsObjectSheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT here skips the test body, but TearDown still runs, so TearDown has to
        // cope with a half-finished set-up.
        ASSERT_TRUE(m_process.IsReady());
        m_fixture = AfxLoadLibrary("PageFactoryFixture.dll");
        ASSERT_NE(m_fixture, nullptr);
        // The text handed out is made from the number asked for, so 367 gives "text 367". A test
        // that compares a caption therefore checks which text number the sheet requested.
        m_strings.SetScript([](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_STR_GET_UI_TEXT || message == WM_STR_GET_MESSAGE_TEXT)
                *reinterpret_cast<CString*>(lParam) = ("text " + std::to_string(wParam)).c_str();
            return 1;
        });
        m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_strings.Handle());
        // The script captures this and reads m_minimiseOnPreview when the message arrives, so a
        // test can switch the setting after the sheet is open. The same value goes out whatever
        // value was asked for.
        m_core.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message == WM_CORE_GET_VALUE)
                *reinterpret_cast<int32_t*>(lParam) = m_minimiseOnPreview;
            return 1;
        });
        m_process.Table().RegisterSlot(SLOT_CORE, m_core.Handle());
    }
    void TearDown() override
    {
        // The slots are emptied while the recording windows still exist, so the table does not
        // keep handles of destroyed windows.
        m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, nullptr);
        m_process.Table().RegisterSlot(SLOT_CORE, nullptr);
        if (m_fixture != nullptr)
            AfxFreeLibrary(m_fixture);
    }
    // A sheet of the part kind with the fixture's list 9200 (two pages), shown modeless.
    bool Open(CPartsObjectPSheet& sheet, int typeCode)
    {
        // The switch lasts until Open returns and so covers both the adding of the pages and the
        // creation of the window, which need the fixture's resources.
        ResourceModuleSwitch fixtureCurrent(m_fixture);
        // The kind goes into the shared record before SetData. A second Open in the same test
        // rewrites that record, so the earlier sheet should be destroyed first.
        m_part.m_TypeCode = typeCode;
        sheet.SetData(&m_part);
        sheet.AddPagesFromList(kHostPortCaseListCount, &m_pages);
        return sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_VISIBLE) != FALSE;
    }
    int Count(const char* prefix) const
    {
        int count = 0;
        // rfind with start position 0 can match at the very beginning only, which makes it a
        // prefix test; each match adds 1. "commit 7" counts for "commit", while an event with the
        // word further in does not.
        for (const std::string& event : m_pages.events)
            count += event.rfind(prefix, 0) == 0;
        return count;
    }

    // Declared first, so it is built before the recording windows and destroyed after them.
    SlotTableProcess m_process;
    RecordingWindow m_strings;
    RecordingWindow m_core;
    int32_t m_minimiseOnPreview = 0;
    HINSTANCE m_fixture = nullptr;
    FigureRecord m_part;
    PageFixtureRecord m_pages;
};

TEST(PartsObjectSheetHelpers, ConversionsOfTheComboIndexesAndTexts)
{
    const struct
    {
        int index, code;
        // The cases hold both edges of the range 0 to 8. Index -1 and index 9 fall back to code 1
        // and factor 1.0, and index 0 is the one whose factor, 0.5, differs from its code.
        double factor;
    } cases[] = {{-1, 1, 1.0}, {0, 0, 0.5}, {1, 1, 1.0}, {2, 2, 2.0}, {8, 8, 8.0}, {9, 1, 1.0}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(CPartsObjectPSheet::ComboIndexToCode(c.index), c.code) << "index " << c.index;
        EXPECT_DOUBLE_EQ(CPartsObjectPSheet::ComboIndexToFactor(c.index), c.factor) << "index " << c.index;
    }
    // The line ends at the carriage return and line feed pair. A carriage return alone is kept,
    // both inside the text and at its end.
    EXPECT_STREQ(CPartsObjectPSheet::FirstLineOf("ab\rcd\r\nef"), "ab\rcd");
    EXPECT_STREQ(CPartsObjectPSheet::FirstLineOf("one line\r"), "one line\r");
    EXPECT_EQ(CPartsObjectPSheet::IsOne(1), 1);
    EXPECT_EQ(CPartsObjectPSheet::IsOne(2), 0);
    // The font starts with values unlike the defaults, so the checks tell the kept fields from the
    // reset ones: height -12 and the face survive, weight 700 and italic 1 go to 0.
    LOGFONTA font = {};
    font.lfHeight = -12;
    font.lfWeight = 700;
    font.lfItalic = 1;
    lstrcpyA(font.lfFaceName, "Arial");
    CPartsObjectPSheet::SetLogFontDefaults(font);
    EXPECT_EQ(font.lfHeight, -12);
    EXPECT_EQ(font.lfWeight, 0);
    EXPECT_EQ(font.lfItalic, 0);
    // In GDI terms the four values from here on are DEFAULT_CHARSET, OUT_CHARACTER_PRECIS,
    // DRAFT_QUALITY and FIXED_PITCH.
    EXPECT_EQ(font.lfCharSet, 1);
    EXPECT_EQ(font.lfOutPrecision, 2);
    EXPECT_EQ(font.lfQuality, 1);
    EXPECT_EQ(font.lfPitchAndFamily, 1);
    EXPECT_STREQ(font.lfFaceName, "Arial");
}

TEST_F(PartsObjectSheetTest, CommandsHaveNoApplyButtonAndButtonsHaveOneWithItsCaption)
{
    CPartsObjectPSheet command;
    ASSERT_TRUE(Open(command, 521));
    HWND commandApply = ::GetDlgItem(command.GetSafeHwnd(), CPartsObjectPSheet::ID_APPLY_NOW);
    // A missing button and a hidden one both pass, since the user sees no Apply either way.
    EXPECT_TRUE(commandApply == nullptr || !::IsWindowVisible(commandApply));
    command.DestroyWindow();

    CPartsObjectPSheet button;
    ASSERT_TRUE(Open(button, 501));
    EXPECT_EQ(button.m_PreviewFlag, 1);
    HWND apply = ::GetDlgItem(button.GetSafeHwnd(), CPartsObjectPSheet::ID_APPLY_NOW);
    ASSERT_NE(apply, nullptr);
    EXPECT_TRUE(::IsWindowVisible(apply));
    char caption[64] = "";
    ::GetWindowTextA(apply, caption, sizeof(caption));
    EXPECT_STREQ(caption, "text 20271");
    RECT applyRect = {}, helpRect = {};
    ::GetWindowRect(apply, &applyRect);
    ::GetWindowRect(::GetDlgItem(button.GetSafeHwnd(), IDHELP), &helpRect);
    // Both rectangles are in screen coordinates, so their left edges compare directly.
    EXPECT_LT(helpRect.left, applyRect.left) << "Help and Apply changed places";
    button.SetTitleFromText(42);
    // The title is text 177 followed at once by the text asked for; the sheet puts no separator of
    // its own between them.
    EXPECT_STREQ(button.GetTitle(), "text 177text 42");
    button.DestroyWindow();
}

TEST_F(PartsObjectSheetTest, OkCommitsOnlyWhenEveryPageAppliedAndStaysOnTheRefusingPage)
{
    m_pages.refusingPage = 7; // the second page of the list
    CPartsObjectPSheet sheet;
    ASSERT_TRUE(Open(sheet, 501));
    // SendMessage returns after the whole OK handling, so the state can be checked on the next
    // line. The first page did not refuse, yet it has no commit either: committing starts after
    // the last page has applied.
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_NE(sheet.GetSafeHwnd(), nullptr) << "the sheet stays open";
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(Count("commit"), 0);

    m_pages.refusingPage = -1;
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(sheet.GetSafeHwnd(), nullptr) << "a modeless sheet goes with its window";
    // One commit for each of the two pages; the refused round before it added none.
    EXPECT_EQ(Count("commit"), 2);
}

TEST_F(PartsObjectSheetTest, ThePreviewAsksToCloseOnlyWithTheSettingOn)
{
    MessageBoxAnswerer answerer;
    CPartsObjectPSheet sheet;
    ASSERT_TRUE(Open(sheet, 501));
    sheet.SendMessage(WM_COMMAND, CPartsObjectPSheet::ID_APPLY_NOW, 0);
    EXPECT_TRUE(answerer.Boxes().empty()) << "the setting is off";

    m_minimiseOnPreview = 1;
    // The answer is queued before the press because the message box runs inside SendMessage, which
    // does not return until the box is closed.
    answerer.Queue(IDNO);
    sheet.SendMessage(WM_COMMAND, CPartsObjectPSheet::ID_APPLY_NOW, 0);
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].text, "text 367");
    EXPECT_EQ(answerer.Boxes()[0].caption, "text 124");
    EXPECT_NE(sheet.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(::IsIconic(sheet.GetSafeHwnd())) << "No restores the sheet";
    // Apply has run twice by now without a commit. The commits come with the closing that Yes
    // brings about.
    EXPECT_EQ(Count("commit"), 0);

    answerer.Queue(IDYES);
    sheet.SendMessage(WM_COMMAND, CPartsObjectPSheet::ID_APPLY_NOW, 0);
    EXPECT_EQ(sheet.GetSafeHwnd(), nullptr) << "Yes closes after every page applied";
    EXPECT_EQ(Count("commit"), 2);
}

// The part sheet on the fixture's two pages of list 9200, as the dispatcher runs it.
class FixturePartsSheet : public CPartsObjectPSheet
{
public:
    // Hides the base class's SetData, so that a sheet run with a PageFixtureRecord gets its part
    // kind and start page from here and its pages from the record passed in.
    void SetData(PageFixtureRecord* pages)
    {
        FigureRecord part;
        part.m_TypeCode = 501;
        part.m_StartPageIndex = 1;
        CPartsObjectPSheet::SetData(&part);
        AddPagesFromList(kHostPortCaseListCount, pages);
    }
};

TEST_F(PartsObjectSheetTest, AModalSheetRunsThroughThePatternAndEndsWithTheButtonPressed)
{
    DialogLibraryState::SetInstance(m_fixture);
    ResourceModuleSwitch fixtureCurrent(m_fixture); // where the loader would have put the templates
    DialogDriver driver;
    // The action is queued first because the modal run returns only once the sheet has closed.
    // Three runs follow: an accepted OK, a refused OK, and one with nothing queued.
    driver.QueueSheet([](CPropertySheet& sheet) {
        EXPECT_EQ(sheet.GetActiveIndex(), 1) << "the record's start page";
        DialogDriver::ShowPage(sheet, 0);
        DialogDriver::FillActivePage(sheet, kFixturePageEdit, "typed");
        DialogDriver::PressSheetButton(sheet, IDOK);
    });
    // The inner parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((RunSheetPattern<FixturePartsSheet, PageFixtureRecord>(&m_pages)), IDOK);
    EXPECT_EQ(Count("commit"), 2);

    // The first run's two commits are cleared, or the count of 0 expected below could not hold.
    m_pages.events.clear();
    m_pages.refusingPage = 7;
    driver.QueueSheet(DialogDriver::PressSheet(IDOK));
    EXPECT_EQ((RunSheetPattern<FixturePartsSheet, PageFixtureRecord>(&m_pages)), IDCANCEL);
    EXPECT_EQ(driver.Refused(), 1) << "the refused OK left the sheet open";
    EXPECT_EQ(Count("commit"), 0);

    m_pages.refusingPage = -1;
    EXPECT_EQ((RunSheetPattern<FixturePartsSheet, PageFixtureRecord>(&m_pages)), IDCANCEL) << "no action: cancelled";
    EXPECT_EQ(driver.SheetsOpened(), 3);
    // The instance is reset before TearDown frees the fixture library it points to.
    DialogLibraryState::SetInstance(nullptr);
}

TEST_F(PartsObjectSheetTest, ThePanelFontComesFromTheFontManagerAtTheHeightAsked)
{
    HINSTANCE fontManager = AfxLoadLibrary(InstalledFile("Seva\\SevaFontManager.dll").c_str());
    ASSERT_NE(fontManager, nullptr);
    const int kind = 2;
    const struct
    {
        int number;
        const char* face;
    } cases[] = {{6, "MS Gothic"}, {1, "Courier New"}, {999, "Kept"}};
    for (const auto& c : cases)
    {
        LOGFONTA font = {};
        // The preset face shows what an unknown number does: 999 leaves "Kept" in place, while the
        // height is still set to 30.
        lstrcpyA(font.lfFaceName, "Kept");
        CPartsObjectPSheet::GetPanelFont(font, &kind, &c.number, 30);
        EXPECT_STREQ(font.lfFaceName, c.face) << "font " << c.number;
        EXPECT_EQ(font.lfHeight, 30) << "font " << c.number;
    }
    AfxFreeLibrary(fontManager);
}

TEST_F(PartsObjectSheetTest, APartKindWithoutAListRunsNoSheet)
{
    DialogDriver driver;
    FigureRecord part;
    part.m_TypeCode = 525;
    ResourceModuleSwitch fixtureCurrent(m_fixture);
    DialogLibraryState::SetInstance(m_fixture);
    EXPECT_EQ((RunSheetPattern<CPartsObjectPSheet, FigureRecord>(&part)), IDCANCEL) << "nothing to show: as if cancelled";
    EXPECT_EQ(driver.SheetsOpened(), 0);
    DialogLibraryState::SetInstance(nullptr);
}

TEST(PartsObjectSheetHelpers, AnEmptyRowGoesAtTheGridsEnd)
{
    CGridControl grid;
    grid.AddItem("x");
    CPartsObjectPSheet::AppendEmptyGridRow(grid);
    // Three rows are the one a new grid starts with, "x" at index 1 and the appended empty row at
    // index 2.
    ASSERT_EQ(grid.GetRows(), 3);
    EXPECT_STREQ(grid.GetTextMatrix(1, 0), "x");
    EXPECT_STREQ(grid.GetTextMatrix(2, 0), "");
    grid.SetRows(0);
    CPartsObjectPSheet::AppendEmptyGridRow(grid);
    EXPECT_EQ(grid.GetRows(), 1) << "an empty grid takes its first row";
}

TEST_F(PartsObjectSheetTest, TheExtraButtonStandsLeftOfHelpAndReachesTheFirstAndTheActivePage)
{
    CPartsObjectPSheet sheet;
    ASSERT_TRUE(Open(sheet, 501));
    ASSERT_TRUE(sheet.CreateExtraButton());
    auto rectOf = [&sheet](int id) {
        RECT rect = {};
        ::GetWindowRect(::GetDlgItem(sheet.GetSafeHwnd(), id), &rect);
        return rect;
    };
    const RECT ok = rectOf(IDOK), cancel = rectOf(IDCANCEL), extra = rectOf(100), help = rectOf(IDHELP);
    // The row reads OK, Cancel, extra, Help with gaps of 5 pixels. If the extra button's right
    // edge is at 300, Help starts at 305.
    EXPECT_EQ(extra.right + 5, help.left);
    EXPECT_EQ(cancel.right + 5, extra.left);
    EXPECT_EQ(ok.right + 5, cancel.left);
    char caption[32] = "";
    ::GetWindowTextA(sheet.m_ExtraButton.GetSafeHwnd(), caption, sizeof(caption));
    EXPECT_STREQ(caption, "text 38");

    m_pages.events.clear();
    sheet.SendMessage(WM_COMMAND, CPartsObjectPSheet::ID_EXTRA_BUTTON, 0);
    // With the first page active the two targets are the same page, and it is told once, not
    // twice.
    EXPECT_EQ(m_pages.events, (std::vector<std::string>{"extra 18"})) << "the first page is the active one";
    sheet.SetActivePage(1);
    m_pages.events.clear();
    sheet.SendMessage(WM_COMMAND, CPartsObjectPSheet::ID_EXTRA_BUTTON, 0);
    std::vector<std::string> extras;
    for (const std::string& event : m_pages.events)
        if (event.rfind("extra", 0) == 0)
            extras.push_back(event);
    // The first page is told before the active one, and the order is part of the check. Other
    // events are filtered out beforehand.
    EXPECT_EQ(extras, (std::vector<std::string>{"extra 18", "extra 7"}));
    sheet.DestroyWindow();
}

TEST_F(PartsObjectSheetTest, ABoxAboutToShowIsPlacedFromTheMainWindowsCorner)
{
    CPartsObjectPSheet sheet;
    ASSERT_TRUE(Open(sheet, 501));
    CBaseDlg box(kPlacedBoxTemplate);
    {
        ResourceModuleSwitch fixtureCurrent(m_fixture);
        ASSERT_TRUE(box.Create(kPlacedBoxTemplate));
    }
    CString title = "Placed Box";
    // The message carries the address of the title, which may be a local because SendMessage waits
    // for the handler. The box must already exist by then.
    sheet.SendMessage(CPartsObjectPSheet::WM_PLACE_FOUND_DIALOG, 0, reinterpret_cast<LPARAM>(&title));
    RECT placed = {};
    box.GetWindowRect(&placed);
    EXPECT_EQ(placed.left, 20) << "no main window: from the screen's corner";
    EXPECT_EQ(placed.top, 40);
    box.DestroyWindow();
    sheet.DestroyWindow();
}
} // namespace PartsObjectSheetTests
