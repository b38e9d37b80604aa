// The fill-pattern chooser (code 15) and the two font dialogs (65, 77) of the installed
// "Seva\SevaDlg.dll", run through its dispatcher with "Seva\LexiroEn.dll" as the current resource
// library, the string resources and the font manager in their slots.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <dlgs.h>

#include <functional>

#include "CDialog.h"
#include "Contracts/DialogLibrary/PatternChoiceRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ResourceLibrary/SevaChooserIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogDriver.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/ScreenObjects/FontRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "UiText.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace ChooserDialogsTests
{
// Runs a check inside the dialog's own loop, once the dialog is shown.
std::function<void()> g_inLoop;

// The timer keeps ticking while the window is hidden, so the check is tried again on the next
// tick. It is killed before the check runs, which makes the check run once.
void CALLBACK RunInLoop(HWND window, UINT, UINT_PTR timer, DWORD)
{
    // The dialog loop shows the window when it first runs idle, which a timer may beat under load.
    if (!::IsWindowVisible(window))
        return;
    ::KillTimer(window, timer);
    // The global is emptied before the call, so a check that sets up another one through
    // AfterShown does not have it wiped afterwards. The explicit null is needed because a
    // moved-from std::function has no defined content.
    std::function<void()> check = std::move(g_inLoop);
    g_inLoop = nullptr;
    if (check)
        check();
}

// There is room for one waiting check: a second call before the first has run replaces it. The
// timer belongs to the dialog's window and disappears with it, but the stored check does not.
void AfterShown(CDialog& dialog, std::function<void()> check)
{
    g_inLoop = std::move(check);
    ::SetTimer(dialog.GetSafeHwnd(), 4711, 0, RunInLoop);
}

// Posted, so the call returns at once and the dialog's own loop handles the press after the
// running action has ended.
void Click(HWND dialog, int control)
{
    ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(control, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, control)));
}

// The font dialogs are the system's: the driver's check for a refused OK does not reach them, so
// a test ends a dialog that is still open once its OK was handled, and counts that.
void CancelIfStillOpen(CDialog& dialog, int& refused)
{
    HWND window = dialog.GetSafeHwnd();
    // WM_TIMER is handed out only when no posted message is waiting, so a posted OK is dealt with
    // before this check looks at the window. If OK closed the dialog, the timer died with it and
    // the count stays as it was.
    AfterShown(dialog, [window, &refused] {
        if (::IsWindow(window))
        {
            ++refused;
            Click(window, IDCANCEL);
        }
    });
}

// Reads the control's own style bit, because IsWindowVisible would answer no for as long as the
// parent dialog is hidden. A control that does not exist gives style 0 and counts as not shown.
bool Shown(HWND dialog, int control)
{
    return (::GetWindowLongA(::GetDlgItem(dialog, control), GWL_STYLE) & WS_VISIBLE) != 0;
}

// The mask removes the unrelated style bits, so the result compares directly with BS_PUSHBUTTON or
// BS_OWNERDRAW.
UINT ButtonType(HWND dialog, int control)
{
    return static_cast<UINT>(::GetWindowLongA(::GetDlgItem(dialog, control), GWL_STYLE)) & BS_TYPEMASK;
}

// The libraries are loaded once for the whole suite and kept in statics, while each test looks up
// the dispatcher, makes the resource library current and gets its own driver and message box
// answerer. Box counts start anew with each test but grow within it, so loops compare against a
// count taken before the run.
class ChooserDialogsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The slot table process is created before the libraries load and deleted after they are
        // freed. The resource library comes in through plain LoadLibrary and is released with
        // FreeLibrary, the others with the Afx pair.
        s_process = new SlotTableProcess;
        s_texts = AfxLoadLibrary(InstalledFile("PLUGINS\\Velmora.dll").c_str());
        s_fonts = AfxLoadLibrary(InstalledFile("Seva\\SevaFontManager.dll").c_str());
        s_resources = ::LoadLibraryA(InstalledFile("Seva\\LexiroEn.dll").c_str());
        s_library = AfxLoadLibrary(InstalledFile("Seva\\SevaDlg.dll").c_str());
    }
    static void TearDownTestSuite()
    {
        // The dialog library goes first, since it works with the font manager and the texts that
        // are freed after it.
        for (HINSTANCE library : {s_library, s_fonts, s_texts})
            if (library != nullptr)
                AfxFreeLibrary(library);
        if (s_resources != nullptr)
            ::FreeLibrary(s_resources);
        delete s_process;
    }
    void SetUp() override
    {
        // SetUpTestSuite does not check its loads, so each test does it here and stops before it
        // calls into a library that is not there.
        ASSERT_NE(s_texts, nullptr);
        ASSERT_NE(s_fonts, nullptr);
        ASSERT_NE(s_resources, nullptr);
        ASSERT_NE(s_library, nullptr);
        m_createDialog = reinterpret_cast<CreateVQDlgFunction>(GetProcAddress(s_library, "CreateVQDlg"));
        ASSERT_NE(m_createDialog, nullptr);
        // Remembered so that TearDown can put it back. The dialogs of a test are run with the
        // resource library as the current handle.
        m_previous = AfxGetResourceHandle();
        AfxSetResourceHandle(s_resources);
    }
    void TearDown() override { AfxSetResourceHandle(m_previous); }

    int Run(int code, void* record) { return m_createDialog(code, record); }
    // LoadIcon hands out shared icons: loading the same resource of the same module again gives
    // the same handle, so the tests can compare handles instead of pixels.
    static HICON LibraryIcon(int id) { return ::LoadIconA(s_resources, MAKEINTRESOURCEA(id)); }

    static SlotTableProcess* s_process;
    static HINSTANCE s_texts;
    static HINSTANCE s_fonts;
    static HINSTANCE s_resources;
    static HINSTANCE s_library;
    HINSTANCE m_previous = nullptr;
    CreateVQDlgFunction m_createDialog = nullptr;
    DialogDriver m_driver;
    MessageBoxAnswerer m_boxes;
};

SlotTableProcess* ChooserDialogsTest::s_process = nullptr;
HINSTANCE ChooserDialogsTest::s_texts = nullptr;
HINSTANCE ChooserDialogsTest::s_fonts = nullptr;
HINSTANCE ChooserDialogsTest::s_resources = nullptr;
HINSTANCE ChooserDialogsTest::s_library = nullptr;

// A pick closes the dialog itself: DoModal answers IDCANCEL and the chosen flag tells the pick.
TEST_F(ChooserDialogsTest, APickSetsNumberCodeIconAndTheChosenFlag)
{
    // The numbers follow the control ids only in part: 4103 to 4111 stand for 3 to 11, but 4102 is
    // pattern 1 and 4112 is pattern 2. The rows cover both exceptions and both ends of the regular
    // stretch.
    const struct
    {
        int control;
        int32_t number;
        uint32_t code;
        int icon;
    } cases[] = {{4112, 2, 154, 5006}, {4102, 1, 165, 179}, {4103, 3, 159, 178}, {4111, 11, 169, 176}};
    for (const auto& c : cases)
    {
        PatternChoice choice;
        // None of the rows picks pattern 5, so a correct number afterwards can only come from the
        // click.
        choice.m_PatternNumber = 5;
        m_driver.Queue([&](CDialog& dialog) { Click(dialog.GetSafeHwnd(), c.control); });
        EXPECT_EQ(Run(DLG_PATTERN_CHOOSER, &choice), IDCANCEL) << c.control;
        EXPECT_EQ(choice.m_ChosenFlag, 1u) << c.control;
        EXPECT_EQ(choice.m_PatternNumber, c.number) << c.control;
        EXPECT_EQ(choice.m_PatternCode, c.code) << c.control;
        EXPECT_EQ(choice.m_Icon, LibraryIcon(c.icon)) << c.control;
        EXPECT_NE(choice.m_Icon, nullptr) << c.control;
    }
    // Four runs must have opened four dialogs, all from the chooser's template.
    EXPECT_EQ(m_driver.Opened(), std::vector<UINT>(4, IDD_SEVA_PATTERN_CHOOSER));
}

TEST_F(ChooserDialogsTest, ClosingWithoutAPickLeavesTheChoiceAsItCame)
{
    PatternChoice choice;
    choice.m_PatternNumber = 7;
    m_driver.Queue(DialogDriver::Press(IDCANCEL));
    EXPECT_EQ(Run(DLG_PATTERN_CHOOSER, &choice), IDCANCEL);
    EXPECT_EQ(choice.m_ChosenFlag, 0u);
    EXPECT_EQ(choice.m_PatternNumber, 7);
    EXPECT_EQ(choice.m_PatternCode, 0u);
    EXPECT_EQ(choice.m_Icon, nullptr);
}

// The current pattern's button is the one drawn by the dialog (owner-drawn); a number outside 1 to
// 11 marks none and the dialog still works. Every button carries its tooltip text.
TEST_F(ChooserDialogsTest, TheCurrentPatternIsMarkedAndEveryButtonHasItsTip)
{
    // A marked value of 0 matches no control id, so for the numbers 0, 12 and -1 the loop expects
    // all eleven buttons to be plain push buttons.
    const struct
    {
        int32_t number;
        int marked;
    } cases[] = {{3, 4103}, {2, 4112}, {11, 4111}, {0, 0}, {12, 0}, {-1, 0}};
    for (const auto& c : cases)
    {
        PatternChoice choice;
        choice.m_PatternNumber = c.number;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            AfterShown(dialog, [&c, window] {
                for (int control = IDC_PATTERN_NONE; control <= IDC_PATTERN_SOLID; ++control)
                    EXPECT_EQ(ButtonType(window, control), control == c.marked ? UINT(BS_OWNERDRAW) : UINT(BS_PUSHBUTTON))
                        << "pattern " << c.number << ", button " << control;
                // The grid button is pattern 5. Picking it ends the run and also proves that a
                // pick still works when the number that came in marked no button.
                Click(window, IDC_PATTERN_GRID);
            });
        });
        EXPECT_EQ(Run(DLG_PATTERN_CHOOSER, &choice), IDCANCEL);
        EXPECT_EQ(choice.m_PatternNumber, 5) << "pattern " << c.number;
    }

    PatternChoice choice;
    std::vector<std::string> tips;
    m_driver.Queue([&](CDialog& dialog) {
        for (int control : {IDC_PATTERN_NONE, IDC_PATTERN_SOLID, IDC_PATTERN_DENSE})
        {
            HWND button = ::GetDlgItem(dialog.GetSafeHwnd(), control);
            char text[128] = {};
            // The tip is looked up by the pair it was registered with, the button's window and id
            // 1. The V2 size leaves out the newest member of the structure, so older and newer
            // common controls both accept it.
            TOOLINFOA tool = {};
            tool.cbSize = TTTOOLINFOA_V2_SIZE;
            tool.hwnd = button;
            tool.uId = 1;
            HWND tip = nullptr;
            // Tooltips are top-level windows, not children of the dialog, so the tooltip windows
            // on the desktop are walked. Passing the previous one continues the search behind it.
            // The one that knows this tool answers non-zero; null means that none did.
            while ((tip = ::FindWindowExA(nullptr, tip, TOOLTIPS_CLASSA, nullptr)) != nullptr)
                if (::SendMessageA(tip, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool)))
                    break;
            ASSERT_NE(tip, nullptr) << control;
            // The buffer is attached only now, so the search above asks for the tool alone and the
            // text is copied by the message that follows.
            tool.lpszText = text;
            ::SendMessageA(tip, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
            tips.push_back(text);
        }
        Click(dialog.GetSafeHwnd(), IDCANCEL);
    });
    Run(DLG_PATTERN_CHOOSER, &choice);
    std::vector<std::string> expected;
    for (UINT text : {TXT_UI_PATTERN_NONE, TXT_UI_PATTERN_SOLID, TXT_UI_PATTERN_DENSE})
    {
        CString tip;
        FetchUiText(text, tip);
        // Without this check a missing text would be empty on both sides and still compare equal.
        EXPECT_FALSE(tip.IsEmpty());
        expected.push_back(std::string(tip));
    }
    EXPECT_EQ(tips, expected);
}

// With the show flag 1 the dialog opens as one row of the ten other buttons, pattern 1 disabled,
// the window narrower by one button and the code already 155. (Where the focus goes depends on the
// window's activation by the display, which a test under load cannot rely on.)
TEST_F(ChooserDialogsTest, TheShowFlagOpensTheCompactRow)
{
    PatternChoice choice;
    choice.m_ShowFlag = 1;
    choice.m_PatternNumber = 4;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        // Measured before the compact layout is applied, so the check in the loop can compare the
        // two sizes.
        RECT full;
        ::GetWindowRect(window, &full);
        RECT first;
        ::GetWindowRect(::GetDlgItem(window, IDC_PATTERN_NONE), &first);
        // The window and the two rectangles are copied because the queued action has returned by
        // the time the check runs. The choice can be held by reference, as it lives until Run
        // returns.
        AfterShown(dialog, [&, window, full, first] {
            EXPECT_EQ(choice.m_PatternCode, 155u);
            EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(window, IDC_PATTERN_NONE)));
            RECT compact;
            ::GetWindowRect(window, &compact);
            const int width = first.right - first.left;
            // The window loses its width on the left: the left edge moves right by one button
            // while the right and top edges stay.
            EXPECT_EQ(compact.left, full.left + width);
            EXPECT_EQ(compact.right, full.right);
            EXPECT_EQ(compact.top, full.top);
            int left = 0;
            // The ten buttons in the order of the row, not of their ids: 4112, pattern 2, stands
            // fourth, between 4105 and 4106. Each must start where the one before it ends, so the
            // button at index 3 begins at 3 times the width.
            for (int control : {4103, 4104, 4105, 4112, 4106, 4107, 4108, 4109, 4110, 4111})
            {
                RECT button;
                // The rectangle comes in screen coordinates. Mapping it as two points turns both
                // corners into the dialog's client coordinates, where the row starts at 0, 0.
                HWND item = ::GetDlgItem(window, control);
                ::GetWindowRect(item, &button);
                ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&button), 2);
                EXPECT_EQ(button.left, left) << control;
                EXPECT_EQ(button.top, 0) << control;
                EXPECT_EQ(button.right - button.left, width) << control;
                left += width;
            }
            ::PostMessageA(window, WM_CLOSE, 0, 0);
        });
    });
    EXPECT_EQ(Run(DLG_PATTERN_CHOOSER, &choice), IDCANCEL);
    EXPECT_EQ(choice.m_ChosenFlag, 0u);
    EXPECT_EQ(choice.m_PatternCode, 155u) << "the one change a compact close leaves";
    EXPECT_EQ(choice.m_PatternNumber, 4);
}

// The marked button is drawn by the dialog: white inside a pushed frame, with the pattern's icon
// ANDed on it; the solid pattern's button shows only the white rectangle.
TEST_F(ChooserDialogsTest, TheMarkedButtonShowsItsIconOnWhite)
{
    const struct
    {
        int32_t number;
        bool blackInside;
    } cases[] = {{2, false}, {4, true}, {1, false}};
    for (const auto& c : cases)
    {
        PatternChoice choice;
        choice.m_PatternNumber = c.number;
        int black = 0;
        int white = 0;
        // The dialog is asked to draw into a bitmap in memory, so the result does not depend on
        // what the screen shows or what covers the window.
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            const int control = c.number == 2 ? IDC_PATTERN_SOLID : c.number == 4 ? IDC_PATTERN_VERTICAL : IDC_PATTERN_NONE;
            HWND button = ::GetDlgItem(window, control);
            RECT client;
            ::GetClientRect(button, &client);
            HDC screen = ::GetDC(nullptr);
            HDC memory = ::CreateCompatibleDC(screen);
            // Made compatible with the screen: a new memory context holds a monochrome bitmap, and
            // one made to match it would have no colours. The old object is kept to be selected
            // back, since a bitmap still selected cannot be deleted.
            HBITMAP bitmap = ::CreateCompatibleBitmap(screen, client.right, client.bottom);
            HGDIOBJ previous = ::SelectObject(memory, bitmap);
            DRAWITEMSTRUCT item = {ODT_BUTTON, static_cast<UINT>(control), 0, ODA_DRAWENTIRE, 0, button, memory, client, 0};
            ::SendMessageA(window, WM_DRAWITEM, static_cast<WPARAM>(control), reinterpret_cast<LPARAM>(&item));
            // Leaves out 5 pixels at the left and top and 6 at the right and bottom, so the pushed
            // frame is not counted as black inside.
            for (int y = 5; y < client.bottom - 6; ++y)
                for (int x = 5; x < client.right - 6; ++x)
                {
                    const COLORREF pixel = ::GetPixel(memory, x, y);
                    black += pixel == RGB(0, 0, 0);
                    white += pixel == RGB(255, 255, 255);
                }
            ::SelectObject(memory, previous);
            ::DeleteObject(bitmap);
            ::DeleteDC(memory);
            ::ReleaseDC(nullptr, screen);
            Click(window, IDCANCEL);
        });
        Run(DLG_PATTERN_CHOOSER, &choice);
        EXPECT_GT(white, 0) << "pattern " << c.number;
        // Only the vertical pattern has black icon pixels inside. For the solid pattern and for
        // pattern 1 the inside must hold no black at all.
        EXPECT_EQ(black > 0, c.blackInside) << "pattern " << c.number;
    }
}

// The Windows-font dialog: percentages 0 to 100 pass, anything else shows its message and keeps the
// dialog open with the record unchanged; OK writes both, the code of the character set and the flag.
TEST_F(ChooserDialogsTest, TheWindowsFontDialogChecksBothPercentages)
{
    // Both limits are taken on both boxes, and the first values beyond them are refused. The row
    // with 101 and -1 has two bad values and expects the width message, so the width is checked
    // first. An empty width is refused like one out of range.
    const struct
    {
        const char* width;
        const char* height;
        UINT refusal; // 0: accepted
        int32_t width_value;
        int32_t height_value;
    } cases[] = {
        {"0", "100", 0, 0, 100},
        {"100", "0", 0, 100, 0},
        {"50", "25", 0, 50, 25},
        {"101", "50", TXT_MSG_FONT_WIDTH_PERCENT_RANGE, 0, 0},
        {"-1", "50", TXT_MSG_FONT_WIDTH_PERCENT_RANGE, 0, 0},
        {"50", "101", TXT_MSG_FONT_HEIGHT_PERCENT_RANGE, 0, 0},
        {"50", "-1", TXT_MSG_FONT_HEIGHT_PERCENT_RANGE, 0, 0},
        {"101", "-1", TXT_MSG_FONT_WIDTH_PERCENT_RANGE, 0, 0},
        {"", "50", TXT_MSG_FONT_WIDTH_PERCENT_RANGE, 0, 0},
    };
    for (const auto& c : cases)
    {
        FontRecord record;
        // Two different starting values show that each box is filled from its own member, and that
        // a refused OK writes neither.
        record.m_CharacterSpacing = 7;
        record.m_LineSpacing = 8;
        const size_t boxes = m_boxes.Count();
        int refused = 0;
        bool ourTemplate = false;
        bool effectsHidden = false;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            // The system's own template has no percent box, so finding one shows that the
            // library's template was used.
            ourTemplate = ::GetDlgItem(window, IDC_FONT_WIDTH_PERCENT) != nullptr;
            effectsHidden = !Shown(window, grp1) && !Shown(window, chx1) && !Shown(window, cmb4) && Shown(window, cmb1) &&
                            Shown(window, IDC_FONT_HEIGHT_PERCENT);
            EXPECT_EQ(DialogDriver::TextOf(dialog, IDC_FONT_WIDTH_PERCENT), "7");
            EXPECT_EQ(DialogDriver::TextOf(dialog, IDC_FONT_HEIGHT_PERCENT), "8");
            // FillAndPress returns an action, which is called directly here so that the starting
            // texts are read before they are overwritten.
            DialogDriver::FillAndPress({{IDC_FONT_WIDTH_PERCENT, c.width}, {IDC_FONT_HEIGHT_PERCENT, c.height}}, IDOK)(dialog);
            CancelIfStillOpen(dialog, refused);
        });
        const int result = Run(77, &record);
        // After an accepted OK the check may never have run. It refers to a local of this round,
        // so it is dropped before the next one.
        g_inLoop = nullptr;
        EXPECT_TRUE(ourTemplate) << "template 8008 of the resource library";
        EXPECT_TRUE(effectsHidden);
        if (c.refusal == 0)
        {
            EXPECT_EQ(result, IDOK) << c.width << " " << c.height;
            EXPECT_EQ(record.m_CharacterSpacing, c.width_value);
            EXPECT_EQ(record.m_LineSpacing, c.height_value);
            EXPECT_EQ(record.m_RegisterPending, 1);
            // The exact code page, 1252, is demanded only for the ANSI character set. The font
            // that the system dialog starts with decides the set, so otherwise the check against
            // -1 below is the one that counts.
            EXPECT_EQ(record.m_CodePage, record.m_LogFont.lfCharSet == ANSI_CHARSET ? 1252 : record.m_CodePage)
                << "charset " << int(record.m_LogFont.lfCharSet);
            EXPECT_NE(record.m_CodePage, -1) << "the font manager named the character set";
            EXPECT_EQ(m_boxes.Count(), boxes);
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << c.width << " " << c.height;
        // OK left the dialog open, and the test itself had to cancel it once.
        EXPECT_EQ(refused, 1);
        // One box per refusal, also for the row in which both values are out of range.
        ASSERT_EQ(m_boxes.Count(), boxes + 1);
        CString expected;
        FetchMessageText(c.refusal, expected);
        EXPECT_EQ(m_boxes.Last().text, std::string(expected));
        EXPECT_EQ(record.m_CharacterSpacing, 7);
        EXPECT_EQ(record.m_LineSpacing, 8);
        EXPECT_EQ(record.m_RegisterPending, 0);
        EXPECT_EQ(record.m_CodePage, -1);
    }
}

// The face-name dialog changes only the face: the size and style words stay as they came in.
TEST_F(ChooserDialogsTest, TheFaceNameDialogChangesOnlyTheFace)
{
    // The height, weight and italic values are set to something other than zero, so a dialog that
    // reset them would be noticed.
    LOGFONTA font = {};
    font.lfHeight = -13;
    font.lfWeight = FW_BOLD;
    font.lfItalic = 1;
    font.lfCharSet = ANSI_CHARSET;
    lstrcpyA(font.lfFaceName, "Arial");
    std::string chosenFace;
    bool cutDown = false;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        cutDown = ::GetDlgItem(window, stc6) != nullptr && !Shown(window, cmb2) && !Shown(window, cmb3) &&
                  !Shown(window, chx1) && !Shown(window, cmb4) && !Shown(window, psh3) && Shown(window, cmb1);
        HWND faces = ::GetDlgItem(window, cmb1);
        const LRESULT current = ::SendMessageA(faces, CB_GETCURSEL, 0, 0);
        // Takes an entry that is not the current one, index 1 if the first is selected and
        // otherwise index 0, so the choice is a real change.
        const LRESULT other = current == 0 ? 1 : 0;
        char face[LF_FACESIZE] = {};
        ::SendMessageA(faces, CB_GETLBTEXT, static_cast<WPARAM>(other), reinterpret_cast<LPARAM>(face));
        // CB_SETCURSEL raises no CBN_SELCHANGE, so the notice is sent by hand afterwards; without
        // it the dialog would not hear of the new face.
        chosenFace = face;
        ::SendMessageA(faces, CB_SETCURSEL, static_cast<WPARAM>(other), 0);
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(cmb1, CBN_SELCHANGE), reinterpret_cast<LPARAM>(faces));
        Click(window, IDOK);
    });
    ASSERT_EQ(Run(65, &font), IDOK);
    EXPECT_TRUE(cutDown) << "template 7995 with the style, size and effects hidden";
    EXPECT_FALSE(chosenFace.empty());
    EXPECT_EQ(std::string(font.lfFaceName), chosenFace);
    EXPECT_EQ(font.lfHeight, -13);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_EQ(font.lfItalic, 1);

    // The second run starts from the font just chosen and is cancelled; the whole structure is
    // compared, byte by byte.
    LOGFONTA cancelled = font;
    m_driver.Queue([](CDialog& dialog) { Click(dialog.GetSafeHwnd(), IDCANCEL); });
    EXPECT_EQ(Run(65, &cancelled), IDCANCEL);
    EXPECT_EQ(0, memcmp(&cancelled, &font, sizeof font));
}
// Every older library runs the pattern chooser (15), the Windows font dialog (77) and the face-name
// dialog (65) as the Seva build does: a pick answers its pattern, a width of 101 is refused and 100
// taken, a cancelled face leaves the font as it came.
TEST_F(ChooserDialogsTest, EveryOlderLibraryRunsThePatternAndFontDialogs)
{
    for (const char* file : {"Lobi\\LobiDlg.dll", "Mivo\\MivoDlg.dll", "Brax\\BraxDlg.dll", "Cimo\\CimoDlg.dll",
                             "Tavo\\TavoDlg.dll"})
    {
        // Loaded next to the suite's library, with the same slots and the same current resource
        // library.
        HINSTANCE library = AfxLoadLibrary(InstalledFile(file).c_str());
        ASSERT_NE(library, nullptr) << file;
        auto run = reinterpret_cast<CreateVQDlgFunction>(GetProcAddress(library, "CreateVQDlg"));
        ASSERT_NE(run, nullptr) << file;

        PatternChoice choice;
        choice.m_PatternNumber = 5;
        m_driver.Queue([&](CDialog& dialog) { Click(dialog.GetSafeHwnd(), 4104); });
        EXPECT_EQ(run(DLG_PATTERN_CHOOSER, &choice), IDCANCEL) << file;
        EXPECT_EQ(choice.m_ChosenFlag, 1u) << file;
        EXPECT_EQ(choice.m_PatternNumber, 4) << file;

        for (const char* width : {"101", "100"})
        {
            FontRecord record;
            record.m_LineSpacing = 8;
            int refused = 0;
            const size_t boxes = m_boxes.Count();
            m_driver.Queue([&](CDialog& dialog) {
                // Only the width is filled in. The height keeps the 8 of the record, which is in
                // range, so the width alone decides.
                DialogDriver::FillAndPress({{IDC_FONT_WIDTH_PERCENT, width}}, IDOK)(dialog);
                CancelIfStillOpen(dialog, refused);
            });
            const int result = run(77, &record);
            g_inLoop = nullptr;
            const bool accepted = std::string(width) == "100";
            EXPECT_EQ(result, accepted ? IDOK : IDCANCEL) << file << " " << width;
            EXPECT_EQ(refused, accepted ? 0 : 1) << file << " " << width;
            EXPECT_EQ(m_boxes.Count(), boxes + (accepted ? 0 : 1)) << file << " " << width;
            // A refused width leaves the new record's 0, so the 100 of the accepted run comes from
            // the dialog.
            EXPECT_EQ(record.m_CharacterSpacing, accepted ? 100 : 0) << file << " " << width;
            EXPECT_EQ(record.m_LineSpacing, 8) << file;
        }

        LOGFONTA font = {};
        font.lfHeight = -13;
        lstrcpyA(font.lfFaceName, "Arial");
        const LOGFONTA before = font;
        m_driver.Queue([](CDialog& dialog) { Click(dialog.GetSafeHwnd(), IDCANCEL); });
        EXPECT_EQ(run(65, &font), IDCANCEL) << file;
        EXPECT_EQ(0, memcmp(&before, &font, sizeof font)) << file;
        // Freed last, because run points into this library.
        AfxFreeLibrary(library);
    }
}
} // namespace ChooserDialogsTests
