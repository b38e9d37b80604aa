// The open, save and save-as screen dialogs (codes 2, 5, 6) through the library's dispatcher, on
// screen lists laid out as the project manager's screen list offers them.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "CString.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/ResourceLibrary/SevaScreenFileDialogIds.h"
#include "Controls/CListGridCtrl.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenDialogsFixture.h"

namespace ScreenFileDialogsTests
{
struct Screen
{
    uint32_t key;
    const char* title;
    uint32_t kind;
    int32_t number;
    int32_t removed;
};

// Base screen 5 and popup screen 5 both exist; screen 4 is removed (a pasted copy without a number).
const Screen kProject[] = {
    {11, "Main", 0, 1, 0}, {14, "Copy", 0, 4, 1}, {15, "Five", 0, 5, 0}, {13, "Trend", 0, 6, 0},
    {77, "Keypad", 1, 3, 0}, {78, "Alarm", 1, 5, 0},
};

// Owns the offered entries, as the screen list does.
template <class Record> class Offered
{
public:
    explicit Offered(std::initializer_list<Screen> screens, int32_t listMode = 0)
    {
        m_record.m_TypeCode = listMode;
        for (const Screen& screen : screens)
        {
            auto entry = std::make_unique<ScreenViewInfo>();
            entry->m_ScreenKey = screen.key;
            entry->m_Title = screen.title;
            entry->m_ScreenKind = screen.kind;
            entry->m_ScreenNumber = screen.number;
            entry->m_Offered = 1;
            entry->m_Provisional = screen.removed;
            entry->m_Listed = 1;
            m_record.m_Screens.Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(entry.get())));
            m_entries.push_back(std::move(entry));
        }
    }
    Record& Get() { return m_record; }
    std::vector<uint32_t> ChosenKeys() const
    {
        std::vector<uint32_t> keys;
        for (int i = 0; i < m_record.m_ChosenScreens.GetSize(); ++i)
            keys.push_back(reinterpret_cast<ScreenViewInfo*>(static_cast<uintptr_t>(m_record.m_ChosenScreens[i]))->m_ScreenKey);
        return keys;
    }

private:
    Record m_record;
    std::vector<std::unique_ptr<ScreenViewInfo>> m_entries;
};

Offered<ScreenListRecord> Project(int32_t listMode = 0)
{
    return Offered<ScreenListRecord>({kProject[0], kProject[1], kProject[2], kProject[3], kProject[4], kProject[5]}, listMode);
}

std::vector<std::string> Rows(HWND list)
{
    std::vector<std::string> rows;
    for (int row = 0; row < ListView_GetItemCount(list); ++row)
    {
        std::string line;
        for (int column = 0; column < 3; ++column)
        {
            char text[64] = {};
            ListView_GetItemText(list, row, column, text, sizeof text);
            line += (column > 0 ? "|" : "") + std::string(text);
        }
        if (ListView_GetItemState(list, row, LVIS_SELECTED) != 0)
            line += " *";
        rows.push_back(line);
    }
    return rows;
}

void Select(HWND list, std::initializer_list<int> rows, bool selected = true)
{
    for (int row : rows)
        ListView_SetItemState(list, row, selected ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

void Notify(HWND dialog, int control, UINT code)
{
    NMITEMACTIVATE notice = {};
    notice.hdr.hwndFrom = ::GetDlgItem(dialog, control);
    notice.hdr.idFrom = static_cast<UINT_PTR>(control);
    notice.hdr.code = code;
    ::SendMessageA(dialog, WM_NOTIFY, static_cast<WPARAM>(control), reinterpret_cast<LPARAM>(&notice));
}

class ScreenFileDialogsTest : public ScreenDialogsFixture
{
protected:
    void SetUp() override
    {
        ScreenDialogsFixture::SetUp();
        m_projectManager.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_PM_PROPOSE_SCREEN_NUMBER)
            {
                m_proposedKinds.push_back(static_cast<int>(wParam));
                *reinterpret_cast<int32_t*>(lParam) = m_freeNumber;
                return 1;
            }
            return 0;
        });
    }
    int32_t m_freeNumber = 7;
    std::vector<int> m_proposedKinds;
};

// The same dialogs over the Seva build and over the older one, which builds them alike.
class ScreenFileDialogsInEachBuild : public ScreenFileDialogsTest, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        ScreenFileDialogsTest::SetUp();
        m_series = GetParam();
    }
};
INSTANTIATE_TEST_SUITE_P(EachBuild, ScreenFileDialogsInEachBuild,
                         ::testing::Values("Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"));

// Removed entries never show; the list mode presets the kind; the top row starts chosen and OK follows
// the selection; OK tells base screen 5 from popup screen 5 and hands over the offered entries.
TEST_P(ScreenFileDialogsInEachBuild, OpenListsTheClosedScreensAndChoosesByNumberAndKind)
{
    const struct
    {
        int32_t mode;
        std::vector<std::string> rows;
    } cases[] = {
        {0, {"1|Main|Base Screen *", "5|Five|Base Screen", "6|Trend|Base Screen", "3|Keypad|Popup Screen", "5|Alarm|Popup Screen"}},
        {108, {"1|Main|Base Screen *", "5|Five|Base Screen", "6|Trend|Base Screen"}},
        {109, {"3|Keypad|Popup Screen *", "5|Alarm|Popup Screen"}},
    };
    for (const auto& c : cases)
    {
        auto offered = Project(c.mode);
        std::vector<std::string> rows;
        bool okAtStart = false, okWithout = true;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            HWND list = ::GetDlgItem(window, IDC_OPEN_SCREENS_LIST);
            rows = Rows(list);
            okAtStart = IsEnabled(window, IDOK);
            Select(list, {0}, false);
            okWithout = IsEnabled(window, IDOK);
            Click(window, IDCANCEL);
        });
        EXPECT_EQ(Run(DLG_OPEN_SCREENS, &offered.Get()), IDCANCEL);
        EXPECT_EQ(m_driver.Opened().back(), static_cast<UINT>(IDD_SEVA_OPEN_SCREENS));
        EXPECT_EQ(rows, c.rows) << "mode " << c.mode;
        EXPECT_TRUE(okAtStart) << "mode " << c.mode;
        EXPECT_FALSE(okWithout) << "mode " << c.mode;
    }

    auto offered = Project();
    m_storedWidths["OPEN_SCREENS"] = {9, 80, 70, 50};
    std::vector<int> widths;
    m_driver.Queue([&](CDialog& dialog) {
        HWND list = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_OPEN_SCREENS_LIST);
        for (int column = 0; column < 3; ++column)
            widths.push_back(ListView_GetColumnWidth(list, column));
        Select(list, {0}, false);
        Select(list, {1, 4});
        Click(dialog.GetSafeHwnd(), IDOK);
    });
    EXPECT_EQ(Run(DLG_OPEN_SCREENS, &offered.Get()), IDOK);
    EXPECT_EQ(widths, (std::vector<int>{60, 80, 70})) << "a stored width below 10 is 60, a fourth is ignored";
    EXPECT_EQ(offered.ChosenKeys(), (std::vector<uint32_t>{15, 78}));
    EXPECT_EQ(m_storedWidths["OPEN_SCREENS"], (std::vector<int>{60, 80, 70}));
}

// With nothing to offer OK stays disabled; a double click on one row confirms at the button's release.
TEST_P(ScreenFileDialogsInEachBuild, OpenConfirmsADoubleClickedRowAndOffersNothingWithoutScreens)
{
    Offered<ScreenListRecord> removedOnly({kProject[1]});
    bool okEnabled = true;
    int rowCount = -1;
    m_driver.Queue([&](CDialog& dialog) {
        okEnabled = IsEnabled(dialog.GetSafeHwnd(), IDOK);
        rowCount = ListView_GetItemCount(::GetDlgItem(dialog.GetSafeHwnd(), IDC_OPEN_SCREENS_LIST));
        Click(dialog.GetSafeHwnd(), IDCANCEL);
    });
    EXPECT_EQ(Run(DLG_OPEN_SCREENS, &removedOnly.Get()), IDCANCEL);
    EXPECT_EQ(rowCount, 0);
    EXPECT_FALSE(okEnabled);

    auto offered = Project();
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        HWND list = ::GetDlgItem(window, IDC_OPEN_SCREENS_LIST);
        Select(list, {0}, false);
        Select(list, {2});
        Notify(window, IDC_OPEN_SCREENS_LIST, NM_DBLCLK);
        ::PostMessageA(window, WM_LBUTTONUP, 0, 0);
    });
    EXPECT_EQ(Run(DLG_OPEN_SCREENS, &offered.Get()), IDOK);
    EXPECT_EQ(offered.ChosenKeys(), (std::vector<uint32_t>{13}));
}

// The paintings a window receives, counted by a window procedure put in front of its own.
class PaintCounter
{
public:
    explicit PaintCounter(HWND window) : m_window(window)
    {
        s_counter = this;
        m_previous = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PaintCounter::Procedure)));
    }
    ~PaintCounter()
    {
        ::SetWindowLongPtrA(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_previous));
        s_counter = nullptr;
    }
    int Count() const { return m_paints; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_PAINT)
            ++s_counter->m_paints;
        return ::CallWindowProcA(s_counter->m_previous, window, message, wParam, lParam);
    }
    static PaintCounter* s_counter;
    HWND m_window;
    WNDPROC m_previous = nullptr;
    int m_paints = 0;
};
PaintCounter* PaintCounter::s_counter = nullptr;

// The hidden button (5061) of the open screens dialog: hidden at the start in every build; the Mivo
// build repaints it at once after each painting of the dialog, so it is painted once more than in the
// Lobi build.
TEST_F(ScreenFileDialogsTest, TheMivoBuildRepaintsTheHiddenButtonAfterTheDialog)
{
    std::vector<int> counts;
    for (const char* library : {"Lobi\\LobiDlg.dll", "Mivo\\MivoDlg.dll"})
    {
        auto offered = Project();
        bool hiddenAtStart = false;
        int paints = -1;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            HWND button = ::GetDlgItem(window, IDC_SCREENS_HIDDEN_BUTTON);
            hiddenAtStart = button != nullptr && !::IsWindowVisible(button);
            // the dialog appears only after its start; a window paints only while it is shown
            ::ShowWindow(window, SW_SHOWNA);
            ::ShowWindow(button, SW_SHOWNA);
            ::UpdateWindow(window);
            ::UpdateWindow(button);
            {
                // the dialog alone is painted: its children keep their update regions empty
                PaintCounter counter(button);
                ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN | RDW_UPDATENOW);
                paints = counter.Count();
            }
            Click(window, IDCANCEL);
        });
        EXPECT_EQ(RunInSeries(library, DLG_OPEN_SCREENS, &offered.Get()), IDCANCEL) << library;
        EXPECT_TRUE(hiddenAtStart) << library;
        counts.push_back(paints);
    }
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_GE(counts[0], 0);
    EXPECT_EQ(counts[1], counts[0] + 1) << "Lobi " << counts[0] << ", Mivo " << counts[1];
}

// The preselected number chooses the row that shows its entry, even when removed entries come before it
// (the last entry of the number wins: popup 5 over base 5); select all chooses every row.
TEST_P(ScreenFileDialogsInEachBuild, SaveChoosesThePreselectedScreensRowAndSelectAll)
{
    const struct
    {
        int32_t mode;
        int32_t number;
        std::vector<std::string> rows;
    } cases[] = {
        {0, 6, {"1|Main|Base Screen", "5|Five|Base Screen", "6|Trend|Base Screen *", "3|Keypad|Popup Screen", "5|Alarm|Popup Screen"}},
        {0, 5, {"1|Main|Base Screen", "5|Five|Base Screen", "6|Trend|Base Screen", "3|Keypad|Popup Screen", "5|Alarm|Popup Screen *"}},
        {0, 4, {"1|Main|Base Screen *", "5|Five|Base Screen", "6|Trend|Base Screen", "3|Keypad|Popup Screen", "5|Alarm|Popup Screen"}},
        {109, 3, {"3|Keypad|Popup Screen *", "5|Alarm|Popup Screen"}},
    };
    for (const auto& c : cases)
    {
        auto offered = Project(c.mode);
        offered.Get().m_DialogParams[2] = c.number;
        std::vector<std::string> rows;
        m_driver.Queue([&](CDialog& dialog) {
            rows = Rows(::GetDlgItem(dialog.GetSafeHwnd(), IDC_SAVE_SCREENS_LIST));
            Click(dialog.GetSafeHwnd(), IDCANCEL);
        });
        EXPECT_EQ(Run(DLG_SAVE_SCREENS, &offered.Get()), IDCANCEL);
        EXPECT_EQ(m_driver.Opened().back(), static_cast<UINT>(IDD_SEVA_SAVE_SCREENS));
        EXPECT_EQ(rows, c.rows) << "number " << c.number;
        EXPECT_TRUE(offered.ChosenKeys().empty());
    }

    auto offered = Project();
    m_driver.Queue([&](CDialog& dialog) {
        Click(dialog.GetSafeHwnd(), IDC_SAVE_SCREENS_ALL);
        Click(dialog.GetSafeHwnd(), IDOK);
    });
    EXPECT_EQ(Run(DLG_SAVE_SCREENS, &offered.Get()), IDOK);
    EXPECT_EQ(offered.ChosenKeys(), (std::vector<uint32_t>{11, 15, 13, 77, 78}));
    EXPECT_EQ(m_widthSaves, 1);
}

// The number's range is that of the record's kind, whether or not any screen is listed; a refused
// number keeps the dialog open on the number and leaves the record as it was.
TEST_P(ScreenFileDialogsInEachBuild, SaveAsRefusesNumbersOutsideTheKindsRange)
{
    m_highestNumber[1] = 500;
    for (const char* typed : {"0", "501", "abc", ""})
    {
        Offered<ScreenFileRequest> empty({});
        empty.Get().m_ScreenKind = 1;
        empty.Get().m_Title = "Old";
        empty.Get().m_ScreenNumber = 9;
        m_driver.Queue(DialogDriver::FillAndPress({{IDC_SAVE_AS_NUMBER, typed}}, IDOK));
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Run(DLG_SAVE_AS_SCREEN, &empty.Get()), IDCANCEL) << typed;
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << typed;
        EXPECT_EQ(m_boxes.Last().text, "Enter a screen number of 1 to 500.") << typed;
        EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONSTOP));
        EXPECT_EQ(empty.Get().m_ScreenNumber, 9) << typed;
        EXPECT_EQ(empty.Get().m_Title, CString("Old")) << typed;
    }
    EXPECT_EQ(m_proposedKinds, (std::vector<int>{1, 1, 1, 1}));
}

// The open and save-as dialogs' lists show their cells' tips: each grid has its tip control.
TEST_P(ScreenFileDialogsInEachBuild, TheOpenAndSaveAsListsHaveTheirTips)
{
    auto tipControlOf = [this](int code, void* record, int list) {
        HWND tips = nullptr;
        m_driver.Queue([&](CDialog& dialog) {
            auto* grid = static_cast<CListGridCtrl*>(CWnd::FromHandlePermanent(::GetDlgItem(dialog.GetSafeHwnd(), list)));
            tips = grid != nullptr ? grid->ToolTip().GetSafeHwnd() : nullptr;
            Click(dialog.GetSafeHwnd(), IDCANCEL);
        });
        EXPECT_EQ(Run(code, record), IDCANCEL) << code;
        return tips;
    };
    auto open = Project();
    EXPECT_NE(tipControlOf(DLG_OPEN_SCREENS, &open.Get(), IDC_OPEN_SCREENS_LIST), nullptr);
    Offered<ScreenFileRequest> saveAs({kProject[4], kProject[5]});
    saveAs.Get().m_ScreenKind = 1;
    EXPECT_NE(tipControlOf(DLG_SAVE_AS_SCREEN, &saveAs.Get(), IDC_SAVE_AS_LIST), nullptr);
}

// The proposed free number and the record's name start the boxes; a clicked row fills both; OK stores
// them and hands over the clicked entry; a typed number of the range passes.
TEST_P(ScreenFileDialogsInEachBuild, SaveAsTakesAClickedScreenOrTypedValues)
{
    Offered<ScreenFileRequest> popups({kProject[4], {79, "Gone", 1, 8, 1}, kProject[5]});
    popups.Get().m_ScreenKind = 1;
    popups.Get().m_Title = "Keypad copy";
    std::string number, name;
    std::vector<std::string> rows;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        number = Text(window, IDC_SAVE_AS_NUMBER);
        name = Text(window, IDC_SAVE_AS_NAME);
        HWND list = ::GetDlgItem(window, IDC_SAVE_AS_LIST);
        rows = Rows(list);
        Select(list, {1});
        Notify(window, IDC_SAVE_AS_LIST, NM_CLICK);
        Click(window, IDOK);
    });
    EXPECT_EQ(Run(DLG_SAVE_AS_SCREEN, &popups.Get()), IDOK);
    EXPECT_EQ(number, "7");
    EXPECT_EQ(name, "Keypad copy");
    EXPECT_EQ(rows, (std::vector<std::string>{"3|Keypad|Popup Screen", "5|Alarm|Popup Screen"}));
    EXPECT_EQ(popups.Get().m_ScreenNumber, 5);
    EXPECT_EQ(popups.Get().m_Title, CString("Alarm"));
    EXPECT_EQ(popups.ChosenKeys(), (std::vector<uint32_t>{78}));

    Offered<ScreenFileRequest> bases({kProject[0]});
    bases.Get().m_ScreenKind = 0;
    m_driver.Queue(DialogDriver::FillAndPress({{IDC_SAVE_AS_NUMBER, "3000"}, {IDC_SAVE_AS_NAME, "Last"}}, IDOK));
    EXPECT_EQ(Run(DLG_SAVE_AS_SCREEN, &bases.Get()), IDOK);
    EXPECT_EQ(bases.Get().m_ScreenNumber, 3000);
    EXPECT_EQ(bases.Get().m_Title, CString("Last"));
    EXPECT_TRUE(bases.ChosenKeys().empty());
    EXPECT_EQ(m_storedWidths.count("SAVE_AS_SCREEN"), 1u);
}
} // namespace ScreenFileDialogsTests
