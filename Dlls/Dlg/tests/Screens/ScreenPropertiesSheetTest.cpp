// The screen properties sheet (code 21) through the library's dispatcher with its General and Options
// pages, on screen records laid out as the screen list builds them: the modes, the kind switch, the
// popup title from a message, the refusals of Apply and what reaches the record after OK.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CPropertySheet.h"
#include "CString.h"
#include "CStringArray.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLibrary/ScreenPropertiesMode.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaScreenPropertyIds.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenDialogsFixture.h"
#include "SlotTable.h"
#include "WindowPicture.h"

namespace ScreenPropertiesSheetTests
{
// The panel's size runs through many expected texts below: "40 to 320", "40 to 240", "0 to 319"
// and the spin range 0..300, which is 320 less one grid step of 20. A change here means changing
// those strings as well.
constexpr int32_t kPanelWidth = 320;
constexpr int32_t kPanelHeight = 240;
// The database script hands this out as both width and height, so a popup of 40 is the smallest
// taken and 39 is refused.
constexpr int32_t kSmallestPopup = 40;
// The order matters: the script numbers the fonts from 1 in this order, so "Small" is 1 and
// "Large" is 2, and the font test relies on both.
const char* const kFontNames[] = {"Small", "Large", "Gothic", "Mincho", "Symbol", "Icons"};
// Holds a real line break within its first 40 characters and runs well past 40, so one message
// shows both the conversion of the break and the cut.
const char* const kLongMessage = "Line one\r\nline two of a title that runs past forty characters";

// The record the screen list builds: the mode, the kind, and every base and popup screen listed.
class ScreenRecord21
{
public:
    // The defaults of 0 and an empty name suit a new screen, which gets its number from the sheet;
    // tests of stored or imported screens pass both.
    ScreenRecord21(uint32_t mode, int32_t kind, int32_t number = 0, const char* name = "")
    {
        m_record.m_CreateMode = mode;
        m_record.m_ScreenKind = kind;
        m_record.m_ScreenNumber = number;
        m_record.m_Title = name;
        // Two base screens and one popup, with the same kinds and numbers as m_existing in the
        // fixture. Keep the two in step, or the list shown and the answer to "does this number
        // exist" will disagree.
        const struct
        {
            uint32_t key;
            const char* title;
            uint32_t kind;
            int32_t number;
        } screens[] = {{11, "Main", 0, 1}, {12, "Setup", 0, 2}, {77, "Keypad", 1, 3}};
        for (const auto& screen : screens)
        {
            auto entry = std::make_unique<ScreenViewInfo>();
            entry->m_ScreenKey = screen.key;
            entry->m_Title = screen.title;
            entry->m_ScreenKind = screen.kind;
            entry->m_ScreenNumber = screen.number;
            // The record keeps only the entry's address, squeezed into a DWORD, which holds a
            // whole pointer in a 32-bit process only. It takes no part in the entry's lifetime as
            // far as this class goes, so m_entries must keep the object alive.
            m_record.m_Screens.Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(entry.get())));
            // Moving the unique_ptr, or the vector growing later, moves only the pointer and not
            // the entry, so the address already put into the record stays valid.
            m_entries.push_back(std::move(entry));
        }
    }
    ScreenFileRequest& Get() { return m_record; }

private:
    ScreenFileRequest m_record;
    // Owns the entries whose addresses stand in the record; a ScreenRecord21 therefore has to
    // outlive the Run that is given its record.
    std::vector<std::unique_ptr<ScreenViewInfo>> m_entries;
};

// Joins the first two columns of each row as "number|name", for example "1|Main", in the order
// shown, so one comparison covers which screens are listed, their order and their texts.
std::vector<std::string> Rows(HWND list)
{
    std::vector<std::string> rows;
    for (int row = 0; row < ListView_GetItemCount(list); ++row)
    {
        char number[16] = {}, name[64] = {};
        ListView_GetItemText(list, row, 0, number, sizeof number);
        ListView_GetItemText(list, row, 1, name, sizeof name);
        rows.push_back(std::string(number) + "|" + name);
    }
    return rows;
}

// Gives the page shown at this moment. After DialogDriver::ShowPage it has to be asked again,
// since a handle taken earlier still belongs to the page left behind.
HWND Page(CPropertySheet& sheet)
{
    return PropSheet_GetCurrentPageHwnd(sheet.GetSafeHwnd());
}

// CB_SETCURSEL changes the selection without telling the parent, so the CBN_SELCHANGE that a
// user's choice would cause is sent by hand. Without it the page would not react to the new item.
void Choose(HWND page, int combo, int item)
{
    ::SendDlgItemMessageA(page, combo, CB_SETCURSEL, item, 0);
    ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(::GetDlgItem(page, combo)));
}

// Clicks at once through BM_CLICK, except on an auto radio button that is already chosen, which is
// left alone. A check box is always clicked, so a second call on it takes the tick off again.
void ClickNow(HWND page, int button)
{
    HWND control = ::GetDlgItem(page, button);
    // The low four bits of a button's style hold its type, so they are masked out before
    // comparing; a plain bit test for BS_AUTORADIOBUTTON would also match other types.
    if (::SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED &&
        (::GetWindowLongA(control, GWL_STYLE) & 0xF) == BS_AUTORADIOBUTTON)
        return;
    ::SendMessageA(control, BM_CLICK, 0, 0);
}

void SetText(HWND page, int control, const std::string& text)
{
    ::SetDlgItemTextA(page, control, text.c_str());
}

// True for a full tick only: an unchecked box, a greyed third state and a control that is not on
// the page all give false.
bool Checked(HWND page, int control)
{
    return ::IsDlgButtonChecked(page, control) == BST_CHECKED;
}

// A window counts as visible only while its parents are too, so a control on a page not being
// shown reads as hidden. A control missing from the page also reads as hidden, because GetDlgItem
// then gives null.
bool Visible(HWND page, int control)
{
    return ::IsWindowVisible(::GetDlgItem(page, control)) != FALSE;
}

// OK pressed as a user does, run at once: the sheet applies its pages before the action goes on.
void PressOk(CPropertySheet& sheet)
{
    ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
}

// Adds scripted answers for the windows the sheet asks. A test fills a record, queues a lambda
// that works the open sheet, then calls Run, during which the lambda runs. What the lambda sees
// goes into locals captured by reference and is compared after Run, when the sheet's windows are
// gone.
class ScreenPropertiesSheetTest : public ScreenDialogsFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the scripts and slots added here
        // live wholly within its lifetime.
        ScreenDialogsFixture::SetUp();
        m_database.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            // The cast is made for every message, but the pointer is read or written only in the
            // two size branches, where lParam points to two integers, width then height.
            auto* size = reinterpret_cast<int32_t*>(lParam);
            if (message == WM_PDB_GET_SCREEN_SIZE)
            {
                size[0] = kPanelWidth;
                size[1] = kPanelHeight;
                return 1;
            }
            // wParam 1 asks for the smallest size, 40x40, and other values get the panel's
            // 320x240. Together they give the bounds named in the refusals "40 to 320" and "40 to
            // 240".
            if (message == WM_PDB_GET_LIBRARY_PICTURE_SIZE)
            {
                size[0] = wParam == 1 ? kSmallestPopup : kPanelWidth;
                size[1] = wParam == 1 ? kSmallestPopup : kPanelHeight;
                return 1;
            }
            // Anything but the two sizes falls through to the base fixture's answers, so this
            // script narrows the database's behaviour without replacing it.
            return AnswerDatabase(message, wParam, lParam);
        });
        m_projectManager.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            // Proposes one more than the highest number in m_existing for the kind: 4 for popups,
            // where 3 is taken, and 3 for base screens, where 1 and 2 are. The values are fixed,
            // so a test that adds to m_existing does not change the proposal.
            if (message == WM_PM_PROPOSE_SCREEN_NUMBER)
            {
                *reinterpret_cast<int32_t*>(lParam) = wParam == 1 ? 4 : 3;
                return 1;
            }
            // wParam is the kind and lParam points to the number. The set is looked up at each
            // question, so a test may insert screens after SetUp and have them count.
            if (message == WM_PM_SCREEN_NUMBER_EXISTS)
                return m_existing.count({static_cast<int>(wParam), *reinterpret_cast<int32_t*>(lParam)}) ? 1 : 0;
            return 0;
        });
        m_fonts.SetScript([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message == WM_FONT_LIST_NAMES)
            {
                for (const char* name : kFontNames)
                    reinterpret_cast<CStringArray*>(lParam)->Add(name);
                return 1;
            }
            // The font manager numbers its fonts from 1, in the order of its list.
            if (message == WM_FONT_GET_FONT_LIST)
            {
                uint8_t number = 1;
                for (const char* name : kFontNames)
                {
                    auto* entry = new FontEntry;
                    entry->m_FirstText = name;
                    // Counts up with the names, giving "Small" 1 through "Icons" 6. A font's
                    // number is thus one more than its place in the list, a difference the font
                    // test depends on.
                    entry->m_FontNumber = number++;
                    reinterpret_cast<CFontEntryList*>(lParam)->m_Entries.Add(entry);
                }
                return 1;
            }
            if (message == WM_FONT_GET_LOGFONT)
            {
                auto* request = reinterpret_cast<ScreenRecord*>(lParam);
                LOGFONTA font = {};
                // Gives each font a height of its own, so a window's font can be traced back to
                // its number: font 1 has a height of -13, font 2 of -14. The face is the same for
                // all of them.
                font.lfHeight = -12 - PanelFontRequest::FontNumber(*request);
                lstrcpyA(font.lfFaceName, "Arial");
                PanelFontRequest::WriteLogFont(*request, font);
                return 1;
            }
            return 0;
        });
        m_messages.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_MSGM_GET_MESSAGE)
            {
                auto* text = reinterpret_cast<TextFontRecord*>(lParam);
                // Notes the number of each message asked for, in the order of the questions.
                m_asked.push_back(static_cast<int>(wParam));
                // Only message 12 has the long text; any other number gets "Short". Both come with
                // font number 1, which is what a popup titled from a message ends up with in its
                // record.
                text->m_Text = wParam == 12 ? kLongMessage : "Short";
                text->m_FontNumber = 1;
                return 1;
            }
            if (message == WM_MSGM_EDIT_MESSAGE)
            {
                reinterpret_cast<ConditionTextRecord*>(lParam)->m_MessageNumber = 12;
                return 1138;
            }
            return 0;
        });
        m_users.SetScript([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message == WM_SEC_IS_ACTIVE)
            {
                *reinterpret_cast<int32_t*>(lParam) = 1;
                return 1;
            }
            if (message == WM_SEC_GET_SECURITY_RECORD)
            {
                auto* groups = reinterpret_cast<AddressListSetting*>(lParam);
                // Of the 15 groups only slots 4 and 7 get a name, so "Operators" has index 5 and
                // "Service" has index 8. The gaps show that unnamed groups are left out of the box
                // and that a place in the box is not the group's index.
                for (int slot = 0; slot < 15; ++slot)
                {
                    auto* entry = new IndexedNameSetting;
                    entry->m_Index = static_cast<int16_t>(slot + 1);
                    entry->m_Name = slot == 4 ? "Operators" : slot == 7 ? "Service" : "";
                    groups->m_Names.Add(TakeOwnership(entry));
                }
                return 1;
            }
            return 0;
        });
        // The windows are found through the process's slot table, so their scripts are set before
        // the handles go in and a question finds its answer ready.
        s_process->Table().RegisterSlot(SLOT_FONT_MANAGER, m_fonts.Handle());
        s_process->Table().RegisterSlot(SLOT_MESSAGE_MANAGER, m_messages.Handle());
        s_process->Table().RegisterSlot(SLOT_USER_MANAGER, m_users.Handle());
    }
    void TearDown() override
    {
        // The slots are emptied while the three windows still exist; they are members and go only
        // after TearDown. Otherwise the table would keep handles of windows that end with this
        // test.
        for (int slot : {SLOT_FONT_MANAGER, SLOT_MESSAGE_MANAGER, SLOT_USER_MANAGER})
            s_process->Table().RegisterSlot(slot, nullptr);
        ScreenDialogsFixture::TearDown();
    }

    // Pairs of kind and number. Number 3 is taken as a popup but free as a base screen, which
    // shows that numbers are counted per kind.
    std::set<std::pair<int, int32_t>> m_existing = {{0, 1}, {0, 2}, {1, 3}};
    std::vector<int> m_asked;
    RecordingWindow m_fonts;
    RecordingWindow m_messages;
    RecordingWindow m_users;
};

// A new screen: the kind box switches the proposed number, the size and the listed screens; a popup's
// title from a message is its first 40 characters with the line break shown as \n; OK writes it all.
TEST_F(ScreenPropertiesSheetTest, ANewPopupScreenTakesItsNumberSizeAndMessageTitle)
{
    ScreenRecord21 record(SCREEN_PROP_NEW, 0);
    m_storedWidths["NEW_SCREENS"] = {9, 100, 70, 55};
    std::string baseNumber, popupNumber, backToBase, width, height, name;
    std::vector<std::string> baseRows, popupRows;
    std::vector<int> widths;
    // Each flag starts as the opposite of what is expected later, so a lambda that never ran or
    // stopped early cannot pass for a good result.
    bool kindEnabled = false, widthAtBase = true, titleAtBase = true, titleAtPopup = false, nameEnabled = true;
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        HWND page = Page(sheet);
        HWND list = ::GetDlgItem(page, IDC_SCREEN_LIST);
        kindEnabled = IsEnabled(page, IDC_SCREEN_KIND);
        baseNumber = Text(page, IDC_SCREEN_NUMBER);
        baseRows = Rows(list);
        widthAtBase = IsEnabled(page, IDC_SCREEN_WIDTH);
        titleAtBase = Visible(page, IDC_SCREEN_TITLE_FONT);
        for (int column = 0; column < 3; ++column)
            widths.push_back(ListView_GetColumnWidth(list, column));
        Choose(page, IDC_SCREEN_KIND, 1);
        popupNumber = Text(page, IDC_SCREEN_NUMBER);
        popupRows = Rows(list);
        titleAtPopup = Visible(page, IDC_SCREEN_TITLE_FONT);
        // A size other than the panel's is typed while the popup is chosen, so that the return to
        // the base kind has something to replace; without it, 320x240 could simply be a leftover.
        SetText(page, IDC_SCREEN_WIDTH, "100");
        SetText(page, IDC_SCREEN_HEIGHT, "60");
        Choose(page, IDC_SCREEN_KIND, 0);
        backToBase = Text(page, IDC_SCREEN_NUMBER) + " " + Text(page, IDC_SCREEN_WIDTH) + "x" + Text(page, IDC_SCREEN_HEIGHT);
        Choose(page, IDC_SCREEN_KIND, 1);
        // Typed a second time because the switch to the base kind put the panel's size back into
        // both boxes.
        SetText(page, IDC_SCREEN_WIDTH, "100");
        SetText(page, IDC_SCREEN_HEIGHT, "60");
        // The message number goes in before the box is ticked, so the click already finds message
        // 12 and the name can be read straight after it.
        SetText(page, IDC_SCREEN_TITLE_MESSAGE, "12");
        ClickNow(page, IDC_SCREEN_TITLE_FROM_MESSAGE);
        // Read before OK, since an accepted OK closes the sheet and the page's controls go with
        // it.
        name = Text(page, IDC_SCREEN_NAME);
        nameEnabled = IsEnabled(page, IDC_SCREEN_NAME);
        PressOk(sheet);
    });
    EXPECT_EQ(Run(DLG_SCREEN_PROP_PSHEET, &record.Get()), IDOK);
    EXPECT_TRUE(kindEnabled);
    EXPECT_EQ(baseNumber, "3");
    EXPECT_EQ(baseRows, (std::vector<std::string>{"1|Main", "2|Setup"}));
    EXPECT_FALSE(widthAtBase);
    EXPECT_FALSE(titleAtBase);
    EXPECT_EQ(widths, (std::vector<int>{60, 100, 70})) << "a stored width of 9 is 60, a fourth is ignored";
    EXPECT_EQ(popupNumber, "4");
    EXPECT_EQ(popupRows, (std::vector<std::string>{"3|Keypad"}));
    EXPECT_TRUE(titleAtPopup);
    EXPECT_EQ(backToBase, "3 320x240") << "back to base: the panel's full size";
    // "Line one" is 8 characters, the break becomes a backslash and an n, which makes 10, and the
    // next 30 end with the blank after "runs", 40 in all. That trailing blank is part of the
    // expected title.
    EXPECT_EQ(name, "Line one\\nline two of a title that runs ") << "the message's first 40 characters, the line break shown as two";
    EXPECT_FALSE(nameEnabled);
    ScreenFileRequest& r = record.Get();
    EXPECT_EQ(r.m_ScreenKind, 1);
    EXPECT_EQ(r.m_ScreenNumber, 4);
    EXPECT_EQ(r.m_Width, 100);
    EXPECT_EQ(r.m_Height, 60);
    EXPECT_EQ(r.m_Title, CString("Line one\\nline two of a title that runs "));
    // The title is kept twice over: m_Title holds the finished text, while this flag and
    // m_TitleTextId keep the tie to message 12.
    EXPECT_EQ(r.m_TitleFromText, 1u);
    EXPECT_EQ(r.m_TitleTextId, 12u);
    EXPECT_EQ(r.m_Font, 1u) << "the message's font number";
    // An accepted OK writes the list's widths back, so the stored 9 is replaced by the 60 in use
    // and the fourth value is gone.
    EXPECT_EQ(m_storedWidths["NEW_SCREENS"], (std::vector<int>{60, 100, 70}));
}

// A popup's title font is kept by the font manager's number: the box shows the font of the record's
// number, and the font chosen goes back as its number, in the title preview too.
TEST_F(ScreenPropertiesSheetTest, APopupsTitleFontIsShownAndKeptByItsNumber)
{
    // Popup 3 is in m_existing, yet OK is accepted, because a stored screen that keeps its own
    // number does not clash with itself.
    ScreenRecord21 record(SCREEN_PROP_EDIT, 1, 3, "Keypad");
    record.Get().m_Font = 2;
    record.Get().m_Width = 100;
    record.Get().m_Height = 60;
    std::string shown, chosen;
    LONG previewHeight = 0;
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        HWND page = Page(sheet);
        shown = Text(page, IDC_SCREEN_TITLE_FONT);
        // Item 0 of the box is the font numbered 1. A page that stored the item's place instead of
        // the number would leave 0 in the record.
        Choose(page, IDC_SCREEN_TITLE_FONT, 0);
        chosen = Text(page, IDC_SCREEN_TITLE_FONT);
        LOGFONTA font = {};
        ::GetObjectA(reinterpret_cast<HFONT>(::SendDlgItemMessageA(page, IDC_SCREEN_NAME, WM_GETFONT, 0, 0)),
                     sizeof font, &font);
        // The preview is the font of the name box itself; its height tells which font was put
        // there, by the rule in the font script: -12 less the number.
        previewHeight = font.lfHeight;
        PressOk(sheet);
        // If OK was refused the sheet is still open and Run would go on waiting, so it is
        // cancelled here. The test then fails on the result and prints the text of the last
        // message box.
        if (::IsWindow(sheet.GetSafeHwnd()))
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
    });
    EXPECT_EQ(Run(DLG_SCREEN_PROP_PSHEET, &record.Get()), IDOK) << m_boxes.Last().text;
    EXPECT_EQ(shown, "Large") << "font number 2";
    EXPECT_EQ(chosen, "Small");
    EXPECT_EQ(previewHeight, -13) << "the name box shows font number 1";
    EXPECT_EQ(record.Get().m_Font, 1u) << "the first font's number";
}

// Each refusal of the General page shows its text, puts the focus into its box and leaves the record
// as it came; the sheet stays open.
TEST_F(ScreenPropertiesSheetTest, TheGeneralPageRefusesBadNumbersSizesAndMessageNumbers)
{
    // Sets the popup limit only, so 501 is the first number above it. The base screens' limit of
    // 3000 is not set in this test.
    m_highestNumber[1] = 500;
    const struct
    {
        int32_t kind;
        // Control and text pairs, typed in this order. The last case makes both sizes bad, a width
        // of 10 and an empty height, and the refusal names the height, so the height is looked at
        // before the width.
        std::vector<std::pair<int, std::string>> typed;
        bool fromMessage;
        std::string text;
        int focus;
    } cases[] = {
        {0, {{IDC_SCREEN_NUMBER, "0"}}, false, "The screen number must be 1 or more.", IDC_SCREEN_NUMBER},
        {0, {{IDC_SCREEN_NUMBER, "abc"}}, false, "The screen number must be 1 or more.", IDC_SCREEN_NUMBER},
        {0, {{IDC_SCREEN_NUMBER, "3001"}}, false, "The base screen number must not be above 3000", IDC_SCREEN_NUMBER},
        {1, {{IDC_SCREEN_NUMBER, "501"}}, false, "The popup screen number must not be above 500", IDC_SCREEN_NUMBER},
        {0, {{IDC_SCREEN_NUMBER, "2"}}, false, "A screen of this kind already has that number.", IDC_SCREEN_NUMBER},
        {1, {{IDC_SCREEN_TITLE_MESSAGE, "32001"}}, true, "Enter a message number of 1 to 32000.", IDC_SCREEN_TITLE_MESSAGE},
        {1, {{IDC_SCREEN_WIDTH, "39"}}, false, "Enter a value of 40 to 320.", IDC_SCREEN_WIDTH},
        {1, {{IDC_SCREEN_WIDTH, "321"}}, false, "Enter a value of 40 to 320.", IDC_SCREEN_WIDTH},
        {1, {{IDC_SCREEN_WIDTH, "10"}, {IDC_SCREEN_HEIGHT, ""}}, false, "Enter a value of 40 to 240.", IDC_SCREEN_HEIGHT},
    };
    for (const auto& c : cases)
    {
        ScreenRecord21 record(SCREEN_PROP_NEW, c.kind);
        // A title the sheet did not supply: if a refused OK wrote anything of the name, "Kept"
        // would be gone afterwards. The number 0 serves the same end, as the page itself shows a
        // proposed one.
        record.Get().m_Title = "Kept";
        int focus = 0;
        std::string shown;
        m_driver.QueueSheet([&](CPropertySheet& sheet) {
            HWND page = Page(sheet);
            if (c.fromMessage)
                ClickNow(page, IDC_SCREEN_TITLE_FROM_MESSAGE);
            for (const auto& [control, text] : c.typed)
                SetText(page, control, text);
            const size_t before = m_boxes.Count();
            PressOk(sheet);
            // Exactly one new box must have appeared. None, or more than one, gives a text that
            // matches no expected refusal, so either case fails with a readable reason.
            shown = m_boxes.Count() == before + 1 ? m_boxes.Last().text : "no single box";
            // Asked before Cancel, while the sheet is open and the focus is still where the
            // refusal put it.
            focus = ::GetDlgCtrlID(::GetFocus());
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        // IDCANCEL also proves that the refused OK left the sheet open: had it closed, the result
        // would be IDOK.
        EXPECT_EQ(Run(DLG_SCREEN_PROP_PSHEET, &record.Get()), IDCANCEL) << c.text;
        EXPECT_EQ(shown, c.text);
        EXPECT_EQ(focus, c.focus) << c.text;
        EXPECT_EQ(record.Get().m_ScreenNumber, 0) << c.text;
        EXPECT_EQ(record.Get().m_Title, CString("Kept")) << c.text;
        EXPECT_EQ(m_core.Count(WM_CORE_CLEAR_VIEW_FLAG), 0) << "a refused OK sends nothing to the core";
    }
}

// An older panel places popup screens on a grid of 20: a new popup's width and height must be
// multiples of it, the focus on the first that is not; the Seva build takes any size in its bounds.
TEST_F(ScreenPropertiesSheetTest, EachBuildsPopupSizeKeepsToItsGrid)
{
    // On the grid of 20, 110 is five and a half steps and 70 three and a half, so the first case
    // fails on its width and the second on its height, while 100x60 is 5 by 3 steps and is taken.
    const std::string offGrid = "The width and the height of a popup screen must be multiples of 20.";
    const struct
    {
        const char* series; // nullptr: the Seva library
        const char *width, *height;
        std::string refusal; // empty: taken
        int focus;
    } cases[] = {
        {"Lobi\\LobiDlg.dll", "110", "60", offGrid, IDC_SCREEN_WIDTH},
        {"Lobi\\LobiDlg.dll", "100", "70", offGrid, IDC_SCREEN_HEIGHT},
        {"Lobi\\LobiDlg.dll", "100", "60", "", 0},
        {nullptr, "110", "70", "", 0},
    };
    for (const auto& c : cases)
    {
        m_series = c.series;
        const std::string at = std::string(c.series != nullptr ? c.series : "Seva") + " " + c.width + "x" + c.height;
        ScreenRecord21 record(SCREEN_PROP_NEW, 1);
        // The record's width before the sheet opens, kept so that a refusal can be shown to have
        // left it alone whatever its default is.
        const int32_t widthBefore = record.Get().m_Width;
        std::string shown;
        int focus = 0;
        m_driver.QueueSheet([&](CPropertySheet& sheet) {
            HWND page = Page(sheet);
            SetText(page, IDC_SCREEN_WIDTH, c.width);
            SetText(page, IDC_SCREEN_HEIGHT, c.height);
            // The picture is taken for the accepted older build only, and before OK, because the
            // sheet's window is gone once OK goes through.
            if (c.series != nullptr && c.refusal.empty())
                WindowPicture::Save(sheet.GetSafeHwnd(), "older-screen-properties-popup");
            const size_t before = m_boxes.Count();
            PressOk(sheet);
            // An accepted size brings no box, which gives an empty text and so equals the empty
            // refusal of its case; one comparison serves both outcomes.
            shown = m_boxes.Count() == before + 1 ? m_boxes.Last().text : "";
            focus = ::GetDlgCtrlID(::GetFocus());
            // Only a refused OK leaves a sheet to close. The focus read above matters for these
            // cases only and is not compared for accepted sizes.
            if (!c.refusal.empty())
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        const int result = Run(DLG_SCREEN_PROP_PSHEET, &record.Get());
        EXPECT_EQ(shown, c.refusal) << at;
        if (c.refusal.empty())
        {
            EXPECT_EQ(result, IDOK) << at;
            EXPECT_EQ(std::to_string(record.Get().m_Width) + "x" + std::to_string(record.Get().m_Height),
                      std::string(c.width) + "x" + c.height)
                << at;
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << at;
        EXPECT_EQ(focus, c.focus) << at;
        EXPECT_EQ(record.Get().m_Width, widthBefore) << at << ": nothing written";
    }
}

// A stored screen's number: a free one is refused while the open screen holds unsaved changes, and the
// box returns to the old number; without changes it is taken and the renumbering marked.
TEST_F(ScreenPropertiesSheetTest, AnOpenScreenWithChangesKeepsItsNumber)
{
    // The frame's script reads this by reference, so setting it at the start of each round changes
    // what the same window answers.
    int32_t modified = 1;
    // Plays the window of the open screen. It answers only whether it is modified, through the
    // integer behind lParam, and returns 1 to show that it has answered.
    RecordingWindow frame([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_CORE_FRAME_IS_MODIFIED)
            return 0;
        *reinterpret_cast<int32_t*>(lParam) = modified;
        return 1;
    });
    for (int32_t changes : {1, 0})
    {
        modified = changes;
        ScreenRecord21 record(SCREEN_PROP_EDIT, 0, 2, "Setup");
        // The record stores the window in 32 bits. That loses nothing, because Windows window
        // handles carry no more than 32 significant bits.
        record.Get().m_Window = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(frame.Handle()));
        std::string numberAfter;
        bool listShown = true, kindEnabled = true;
        m_driver.QueueSheet([&](CPropertySheet& sheet) {
            HWND page = Page(sheet);
            listShown = Visible(page, IDC_SCREEN_LIST);
            kindEnabled = IsEnabled(page, IDC_SCREEN_KIND);
            // 9 is free among the base screens, so a refusal can come only from the unsaved
            // changes and not from a number already taken.
            SetText(page, IDC_SCREEN_NUMBER, "9");
            PressOk(sheet);
            // The page still exists only if OK was refused. In the round without changes the text
            // stays empty and is not compared.
            if (::IsWindow(page))
                numberAfter = Text(page, IDC_SCREEN_NUMBER);
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        // The boxes are counted over both rounds, so the test compares with the count just before
        // Run and not with zero.
        const size_t before = m_boxes.Count();
        const int result = Run(DLG_SCREEN_PROP_PSHEET, &record.Get());
        EXPECT_FALSE(listShown);
        EXPECT_FALSE(kindEnabled);
        if (changes == 1)
        {
            EXPECT_EQ(result, IDCANCEL);
            // An ASSERT, because the lines after it read the last box, which has to exist first.
            ASSERT_EQ(m_boxes.Count(), before + 1);
            EXPECT_EQ(m_boxes.Last().text, "2 Setup Base Screen is open and has unsaved changes.\nSave it before changing its number.");
            EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONSTOP));
            EXPECT_EQ(numberAfter, "2");
            EXPECT_EQ(record.Get().m_ScreenNumber, 2);
        }
        else
        {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(record.Get().m_ScreenNumber, 9);
            // Only the one bit is compared; other flags in the word may be set or not without
            // failing the test.
            EXPECT_EQ(record.Get().m_ScreenFlags & 2u, 2u) << "a stored screen renumbered";
            EXPECT_EQ(m_widthSaves, 0) << "mode 0 has no list";
        }
    }
}

// An imported screen whose number is taken: one page, only number and name; the number is checked
// against the existing screens of its kind.
TEST_F(ScreenPropertiesSheetTest, AnImportedScreenIsGivenOnlyANumberAndAName)
{
    ScreenRecord21 record(SCREEN_PROP_RENUMBER_IMPORTED, 1, 3, "Keypad");
    // An odd size that differs from the panel's and is not on a grid of 20, so it is easy to see
    // that the record's own size comes through untouched.
    record.Get().m_Width = 90;
    record.Get().m_Height = 50;
    int pages = 0;
    std::string title;
    bool width = true, font = true, fromMessage = true, name = false;
    std::string refusal;
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        HWND page = Page(sheet);
        pages = sheet.GetPageCount();
        char caption[64] = {};
        ::GetWindowTextA(sheet.GetSafeHwnd(), caption, sizeof caption);
        title = caption;
        width = IsEnabled(page, IDC_SCREEN_WIDTH);
        font = IsEnabled(page, IDC_SCREEN_TITLE_FONT);
        fromMessage = IsEnabled(page, IDC_SCREEN_TITLE_FROM_MESSAGE);
        name = IsEnabled(page, IDC_SCREEN_NAME);
        // The first OK leaves the imported number 3 as it came. Popup 3 is in m_existing, so it is
        // refused, unlike in the editing mode, where a screen may keep its own number.
        PressOk(sheet);
        refusal = m_boxes.Count() > 0 ? m_boxes.Last().text : "";
        // Number 8 is free for popups, so the second OK goes through and closes the sheet; no
        // Cancel is needed.
        SetText(page, IDC_SCREEN_NUMBER, "8");
        SetText(page, IDC_SCREEN_NAME, "Imported keypad");
        PressOk(sheet);
    });
    EXPECT_EQ(Run(DLG_SCREEN_PROP_PSHEET, &record.Get()), IDOK);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(title, "Imported Screen");
    EXPECT_FALSE(width);
    EXPECT_FALSE(font);
    EXPECT_FALSE(fromMessage);
    EXPECT_TRUE(name);
    EXPECT_EQ(refusal, "A screen of this kind already has that number.");
    EXPECT_EQ(record.Get().m_ScreenNumber, 8);
    EXPECT_EQ(record.Get().m_Title, CString("Imported keypad"));
    EXPECT_EQ(record.Get().m_Width, 90);
    EXPECT_EQ(record.Get().m_Height, 50);
}

// The overlay rows of a base screen: a checked row proposes screen 1 at 0, 0; a position of the full
// width is refused before anything is stored; rows 1 and 3 store two entries, which reopen as rows 1
// and 2 with the second of them still the chosen one; the group box offers the named groups.
TEST_F(ScreenPropertiesSheetTest, ABaseScreensOverlayRowsAreCheckedThenStored)
{
    // Base screen 6 is made known to the project manager's script only and is not in the record's
    // own list. Row 3 names it and is accepted, so the answer to the existence question is what
    // counts.
    m_existing.insert({0, 6});
    ScreenRecord21 record(SCREEN_PROP_EDIT, 0, 1, "Main");
    std::string proposed, refusal;
    int focus = 0;
    // Starts at -1 because 0 is the expected value; a lambda that never got this far would
    // otherwise look like a pass.
    int flagsAfterRefusal = -1;
    int viewFlagsAfterRefusal = -1;
    std::vector<std::string> groups;
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        DialogDriver::ShowPage(sheet, 1);
        HWND page = Page(sheet);
        // Rows 1 and 3 are ticked and row 2 is left out on purpose, so that the stored entries
        // show what becomes of a gap.
        ClickNow(page, IDC_OVERLAY_ROW_1);
        ClickNow(page, IDC_OVERLAY_ROW_3);
        proposed = Text(page, IDC_OVERLAY_NUMBER_1) + " " + Text(page, 1139) + "," + Text(page, 1144);
        // The proposed number 1 is this very screen, which a row may not name, so it is replaced
        // by 2 before OK.
        SetText(page, IDC_OVERLAY_NUMBER_1, "2");
        SetText(page, IDC_OVERLAY_NUMBER_3, "6");
        // 320 is one past the last position on a panel 320 wide. The refusal names the range 0 to
        // 319, and 319 is then taken.
        SetText(page, 1139, "320");
        for (int i = 0; i < ::SendDlgItemMessageA(page, IDC_SCREEN_GROUP, CB_GETCOUNT, 0, 0); ++i)
        {
            char text[64] = {};
            ::SendDlgItemMessageA(page, IDC_SCREEN_GROUP, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            groups.push_back(text);
        }
        ::SendDlgItemMessageA(page, IDC_SCREEN_GROUP, CB_SETCURSEL, 2, 0);
        const size_t before = m_boxes.Count();
        PressOk(sheet);
        refusal = m_boxes.Count() == before + 1 ? m_boxes.Last().text : "no single box";
        focus = ::GetDlgCtrlID(::GetFocus());
        // Both counts are taken between the two OKs. After the second one the record holds rows
        // and the core has been told, so the effect of the refusal could no longer be seen.
        flagsAfterRefusal = static_cast<int>(record.Get().m_Flags.GetSize());
        viewFlagsAfterRefusal = m_core.Count(WM_CORE_CLEAR_VIEW_FLAG);
        SetText(page, 1139, "319");
        ::SendDlgItemMessageA(page, IDC_OVERLAY_SELECTION, CB_SETCURSEL, 2, 0);
        PressOk(sheet);
    });
    EXPECT_EQ(Run(DLG_SCREEN_PROP_PSHEET, &record.Get()), IDOK);
    EXPECT_EQ(proposed, "1 0,0");
    EXPECT_EQ(refusal, "Enter a value of 0 to 319.");
    EXPECT_EQ(focus, 1139);
    EXPECT_EQ(flagsAfterRefusal, 0) << "a refused OK stores no row";
    EXPECT_EQ(viewFlagsAfterRefusal, 0) << "nor clears the core's view flag";
    EXPECT_GT(m_core.Count(WM_CORE_CLEAR_VIEW_FLAG), 0);
    EXPECT_EQ(groups, (std::vector<std::string>{"None", "Operators", "Service"}));
    // Item 2 of the box is "Service", which sits in slot 7 and has index 8. The record gets the
    // group's index and not its place in the box.
    EXPECT_EQ(record.Get().m_SecurityGroup, 8u);
    // An ASSERT, because the two entries are fetched by index right after it.
    ASSERT_EQ(record.Get().m_Flags.GetSize(), 2);
    const auto* first = static_cast<const SmallFlagsRecord*>(record.Get().m_Flags.GetAt(0));
    const auto* second = static_cast<const SmallFlagsRecord*>(record.Get().m_Flags.GetAt(1));
    EXPECT_EQ(std::vector<int>({first->m_field1, first->ScreenNumber(), first->X(), first->Y()}),
              std::vector<int>({1, 2, 319, 0}));
    // m_field1 keeps the row number 3 although this is the second entry in the list. On reopening,
    // the entries fill the rows by their order, which is why 2 and 6 then appear in rows 1 and 2.
    EXPECT_EQ(std::vector<int>({second->m_field1, second->ScreenNumber(), second->X(), second->Y()}),
              std::vector<int>({3, 6, 0, 0}));
    EXPECT_EQ(record.Get().m_OwnIndex, 2u) << "the second laid-over screen chosen";

    // The same record goes in a second time, now with its two stored entries, to show that what OK
    // wrote is also what the page reads back.
    std::string rows;
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        DialogDriver::ShowPage(sheet, 1);
        HWND page = Page(sheet);
        for (int row : {IDC_OVERLAY_ROW_1, IDC_OVERLAY_ROW_2, IDC_OVERLAY_ROW_3})
            rows += Checked(page, row) ? "x" : "-";
        rows += " " + Text(page, IDC_OVERLAY_NUMBER_1) + "," + Text(page, IDC_OVERLAY_NUMBER_2);
        rows += " " + std::to_string(::SendDlgItemMessageA(page, IDC_OVERLAY_SELECTION, CB_GETCURSEL, 0, 0));
        DialogDriver::PressSheetButton(sheet, IDCANCEL);
    });
    EXPECT_EQ(Run(DLG_SCREEN_PROP_PSHEET, &record.Get()), IDCANCEL);
    EXPECT_EQ(rows, "xx- 2,6 2") << "the rows and the chosen one shown again";
}

// A row naming the screen itself or no existing base screen, or repeating an earlier row, is refused
// with message 131 and unchecked, so that the next OK keeps the other rows.
TEST_F(ScreenPropertiesSheetTest, OverlayRowsNamingNoOtherScreenOrRepeatingOneAreUnchecked)
{
    const struct
    {
        const char* first;
        const char* second;
        std::string checkedAfter;
        // The entries left after the second OK: one of the two rows was unchecked, so the other
        // one alone is stored.
        int stored;
    } cases[] = {
        {"1", "2", "-x", 1},  // the screen itself
        {"7", "2", "-x", 1},  // no such base screen
        {"2", "2", "x-", 1},  // the same screen twice
    };
    for (const auto& c : cases)
    {
        // The record is base screen 1, which is what makes "1" in the first case the screen
        // itself; 7 is not in m_existing, and 2 is.
        ScreenRecord21 record(SCREEN_PROP_EDIT, 0, 1, "Main");
        std::string refusal, checkedAfter;
        m_driver.QueueSheet([&](CPropertySheet& sheet) {
            DialogDriver::ShowPage(sheet, 1);
            HWND page = Page(sheet);
            ClickNow(page, IDC_OVERLAY_ROW_1);
            ClickNow(page, IDC_OVERLAY_ROW_2);
            SetText(page, IDC_OVERLAY_NUMBER_1, c.first);
            SetText(page, IDC_OVERLAY_NUMBER_2, c.second);
            const size_t before = m_boxes.Count();
            PressOk(sheet);
            refusal = m_boxes.Count() == before + 1 ? m_boxes.Last().text : "no single box";
            // Read between the two OKs: "-x" means that row 1 was unchecked and row 2 kept. When
            // both rows name screen 2, the later row loses its tick, giving "x-".
            checkedAfter = std::string(Checked(page, IDC_OVERLAY_ROW_1) ? "x" : "-") + (Checked(page, IDC_OVERLAY_ROW_2) ? "x" : "-");
            // Nothing is corrected before this second OK. It goes through only because the refusal
            // has already unchecked the bad row.
            PressOk(sheet);
        });
        EXPECT_EQ(Run(DLG_SCREEN_PROP_PSHEET, &record.Get()), IDOK) << c.first << " " << c.second;
        EXPECT_EQ(refusal, "A screen laid over this one must be another existing base screen, each only once.");
        EXPECT_EQ(checkedAfter, c.checkedAfter) << c.first << " " << c.second;
        EXPECT_EQ(record.Get().m_Flags.GetSize(), c.stored);
    }
}

// A popup's options: style 1 turns options 1 and 5 off and disables them; a popup an input page asked
// for starts with options 1 and 4 off and 2 and 3 disabled.
TEST_F(ScreenPropertiesSheetTest, PopupStylesAndAskedForPopupsSetTheOptions)
{
    ScreenRecord21 record(SCREEN_PROP_NEW_INPUT_POPUP, 1, 9, "Asked");
    std::string start, afterStyle1, afterStyle2;
    bool rowsHidden = false;
    // Writes two characters for each option, x or - for the tick and e or d for enabled or
    // disabled. "-exdxd-e-e" reads: option 1 off and enabled, 2 and 3 on but disabled, 4 and 5 off
    // and enabled.
    auto states = [](HWND page) {
        std::string text;
        for (int id : {IDC_POPUP_OPTION_1, IDC_POPUP_OPTION_2, IDC_POPUP_OPTION_3, IDC_POPUP_OPTION_4, IDC_POPUP_OPTION_5})
            text += std::string(Checked(page, id) ? "x" : "-") + (::IsWindowEnabled(::GetDlgItem(page, id)) ? "e" : "d");
        return text;
    };
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        DialogDriver::ShowPage(sheet, 1);
        HWND page = Page(sheet);
        start = states(page);
        rowsHidden = !Visible(page, IDC_OVERLAY_ROW_1) && !Visible(page, IDC_OVERLAY_NUMBER_1);
        // Option 5 starts off, so it is ticked first; otherwise style 1 turning it off would leave
        // no trace in the text.
        ClickNow(page, IDC_POPUP_OPTION_5);
        ClickNow(page, IDC_POPUP_STYLE_1);
        afterStyle1 = states(page);
        // Style 2 enables options 1 and 5 again but does not bring back the tick that style 1 took
        // from option 5, so the states are the same as at the start.
        ClickNow(page, IDC_POPUP_STYLE_2);
        afterStyle2 = states(page) + (IsEnabled(page, IDC_POPUP_STYLE_PERCENT) ? " %" : " -");
        Choose(page, IDC_POPUP_STYLE_PERCENT, 2);
        PressOk(sheet);
    });
    EXPECT_EQ(Run(DLG_SCREEN_PROP_PSHEET, &record.Get()), IDOK);
    EXPECT_EQ(start, "-exdxd-e-e");
    EXPECT_TRUE(rowsHidden);
    EXPECT_EQ(afterStyle1, "-dxdxd-e-d");
    EXPECT_EQ(afterStyle2, "-exdxd-e-e %") << "options 2 and 3 follow option 1 only when it is clicked";
    EXPECT_EQ(record.Get().m_PopupMode, 2u);
    EXPECT_EQ(record.Get().m_ZoomText, CString("30%"));
    // The flags count from 0 while the controls count from 1: flag 0 is option 1 and flag 3 is
    // option 4.
    EXPECT_EQ(record.Get().PopupOptionFlag(0), 0u);
    EXPECT_EQ(record.Get().PopupOptionFlag(3), 0u);
    EXPECT_EQ(record.Get().m_Width, kPanelWidth) << "an asked-for popup starts at the panel's size";
}
// An older or Rask build's popup options are the five checks 1003 to 1007, of which the first two
// exclude each other (ticking the second switches the third and fourth off), and it has no style: a
// popup an input page asked for starts with the first and the fifth option off, and OK keeps the
// record's style and percentage as they came. An older build's position spins end one grid step
// inside the panel.
TEST_F(ScreenPropertiesSheetTest, TheFirstTwoPopupOptionsExcludeEachOtherAndThePopupKeepsItsStyle)
{
    struct Case
    {
        const char* library;
        // Each text reads "low..high +step/seconds". For the older build the ends are 320 - 20 =
        // 300 and 240 - 20 = 220, with a step of 20 from the first acceleration entry.
        std::vector<std::string> spins; // empty: the build's spins are the Seva ones
    };
    const Case cases[] = {{"Lobi\\LobiDlg.dll", {"0..300 +20/1", "0..220 +20/1"}}, {"Rask\\RaskDlg.dll", {}}};
    for (const Case& c : cases)
    {
        m_series = c.library;
        ScreenRecord21 record(SCREEN_PROP_NEW_INPUT_POPUP, 1, 9, "Asked");
        // All flags start at 1, so every option found off on the page, and every 0 in the record
        // after OK, is the sheet's doing and not a default.
        for (int i = 0; i < ScreenFileRequest::kPopupOptionFlags; ++i)
            record.Get().PopupOptionFlag(i) = 1;
        // These pages show no style controls, so the style and percentage are given values of
        // their own; if OK wrote defaults, they would be lost.
        record.Get().m_PopupMode = 2;
        record.Get().m_ZoomText = "30%";
        std::vector<std::string> states, spins;
        bool styleShown = true;
        // Uses the same two characters per option as the test above, but in this page's order,
        // where the older second option comes between options 1 and 2. The record's five flags
        // follow that order too.
        auto statesOf = [](HWND page) {
            std::string text;
            for (int id : {IDC_POPUP_OPTION_1, IDC_OLDER_POPUP_OPTION_2, IDC_POPUP_OPTION_2, IDC_POPUP_OPTION_3,
                           IDC_POPUP_OPTION_4})
                text += std::string(Checked(page, id) ? "x" : "-") + (::IsWindowEnabled(::GetDlgItem(page, id)) ? "e" : "d");
            return text;
        };
        m_driver.QueueSheet([&](CPropertySheet& sheet) {
            DialogDriver::ShowPage(sheet, 1);
            HWND page = Page(sheet);
            states.push_back(statesOf(page));
            styleShown = Visible(page, IDC_POPUP_STYLE_0) || Visible(page, IDC_POPUP_STYLE_PERCENT);
            for (int spin : {IDC_OVERLAY_X_SPIN_1, 1370})
            {
                // Starts at -1, so a spin that does not answer shows up as "-1..-1" and not as a
                // believable range.
                int low = -1, high = -1;
                ::SendDlgItemMessageA(page, spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
                UDACCEL accel = {};
                ::SendDlgItemMessageA(page, spin, UDM_GETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
                spins.push_back(std::to_string(low) + ".." + std::to_string(high) + " +" + std::to_string(accel.nInc) +
                                "/" + std::to_string(accel.nSec));
            }
            // The first click ticks option one, clears the second and enables the next two. The
            // second click reverses that and disables them. The third clears the second option and
            // leaves both disabled, so they are open only while the first is ticked.
            for (int id : {IDC_POPUP_OPTION_1, IDC_OLDER_POPUP_OPTION_2, IDC_OLDER_POPUP_OPTION_2})
            {
                ClickNow(page, id);
                states.push_back(statesOf(page));
            }
            PressOk(sheet);
        });
        EXPECT_EQ(Run(DLG_SCREEN_PROP_PSHEET, &record.Get()), IDOK) << c.library;
        EXPECT_EQ(states, (std::vector<std::string>{"-exexdxd-e", "xe-exexe-e", "-exexdxd-e", "-e-exdxd-e"})) << c.library;
        EXPECT_FALSE(styleShown) << c.library;
        if (!c.spins.empty())
        {
            EXPECT_EQ(spins, c.spins) << "the positions keep to the 20 grid";
        }
        std::vector<uint32_t> words;
        for (int i = 0; i < ScreenFileRequest::kPopupOptionFlags; ++i)
            words.push_back(record.Get().PopupOptionFlag(i));
        // The third and fourth flags stay 1 although their boxes are disabled at the end:
        // disabling leaves the tick alone, and OK stores the tick.
        EXPECT_EQ(words, (std::vector<uint32_t>{0, 0, 1, 1, 0})) << c.library;
        EXPECT_EQ(record.Get().m_PopupMode, 2u) << c.library;
        EXPECT_EQ(record.Get().m_ZoomText, CString("30%")) << c.library;
    }
}
} // namespace ScreenPropertiesSheetTests
