// The device-log entry dialog's two group pages in their tab control, hosted in a small window of the
// test's own as the entry dialog hosts them, on the templates of the installed "Seva\LexiroEn.dll":
// loading an entry and stepping to another, the level boxes, the spins, the value and address checks
// with their messages and focus, what each page writes at save, and which page the control names
// when one refuses.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "LogSettings/CLogEntryTabCtrl.h"
#include "CWnd.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaLogEntryGroupIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/OptionsSetting.h"

namespace LogEntryGroupPagesTests
{
using Group = CLogEntryGroupDlg;
constexpr uint32_t kFirstHandle = 100;

class LogEntryGroupPagesTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        // Handles 100 to 104 read D10 to D14; each save registers its texts under further handles. The
        // device browser records what it is asked (context, kind, mode word, option word, text) and
        // answers M7.
        KeepStoredAddresses(kFirstHandle);
        m_stored = {"11:D10", "10:D11", "10:D12", "10:D13", "11:D14"};
        m_devices.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DM_SHOW_ADDRESS_HELP)
                    return AnswerStoredAddresses(message, wParam, lParam);
                auto* request = reinterpret_cast<AddressTextRequest*>(lParam);
                m_browsed.push_back(std::to_string(wParam) + "/" + std::to_string(request->m_Usage) + "/" +
                                    std::to_string(request->m_TextKind) + "/" +
                                    std::to_string(request->m_SpareValue) + "/" +
                                    std::string(request->m_AddressText));
                request->m_AddressText = "M7";
                return 1;
            });
        m_boxes.SetDefaultAnswer(IDOK);
    }
    void TearDown() override
    {
        if (m_host)
            m_host->DestroyWindow();
        m_tabs.reset();
        m_host.reset();
        PartSheetPageFixture::TearDown();
    }
    // The first group: enabled on D10 with 32 bits, three constant levels 5, 10, 20 at D11 to D13;
    // the second: disabled, with its address D14 kept.
    static OptionsSetting FullEntry()
    {
        OptionsSetting entry;
        const uint32_t first[16] = {1, 100, 2, 1, 0, 5, 10, 20, 1, 1, 0, 0, 0, 101, 102, 103};
        for (int word = 1; word <= 16; ++word)
            entry.LogGroupWord(0, word) = first[word - 1];
        entry.LogGroupWord(1, Group::kAddress) = 104;
        return entry;
    }

    // The entry dialog's part: the control with its two tabs, both pages handed the entry before
    // their windows exist, then made and the first shown.
    void Open(OptionsSetting& entry)
    {
        m_host = std::make_unique<CWnd>();
        ASSERT_TRUE(
            m_host->CreateEx(0, nullptr, "entry", WS_POPUP | WS_VISIBLE, 0, 0, 640, 420, nullptr, nullptr));
        m_tabs = std::make_unique<CLogEntryTabCtrl>();
        ASSERT_TRUE(
            m_tabs->Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, {10, 10, 630, 410}, m_host.get(), 1));
        m_tabs->InsertItem(0, "Group 1");
        m_tabs->InsertItem(1, "Group 2");
        m_tabs->SetEntry(&entry, 0);
        ASSERT_TRUE(m_tabs->CreatePages());
        m_tabs->ShowSelectedPage();
        Pump();
    }
    HWND Page(int index) { return m_tabs->Page(index).GetSafeHwnd(); }
    HWND First() { return Page(0); }
    void SelectTab(int index)
    {
        m_tabs->SetCurSel(index);
        NMHDR header = {m_tabs->GetSafeHwnd(), 1, static_cast<UINT>(TCN_SELCHANGE)};
        ::SendMessageA(m_host->GetSafeHwnd(), WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&header));
        Pump();
    }
    static void SetText(HWND page, int id, const char* text) { ::SetDlgItemTextA(page, id, text); }
    static void Spin(HWND page, int spin, int key)
    {
        HWND control = ::GetDlgItem(page, spin);
        ::SendMessageA(control, WM_KEYDOWN, key, 0);
        ::SendMessageA(control, WM_KEYUP, key, 0);
    }
    static void SelectLength(HWND page, int index)
    {
        ::SendDlgItemMessageA(page, IDC_LOGGROUP1_DATA_LENGTH, CB_SETCURSEL, index, 0);
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_LOGGROUP1_DATA_LENGTH, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_LOGGROUP1_DATA_LENGTH)));
    }
    // The first group's sixteen words.
    static std::vector<uint32_t> FirstGroup(OptionsSetting& entry)
    {
        return std::vector<uint32_t>(entry.m_field4.begin(),
                                     entry.m_field4.begin() + OptionsSetting::kLogGroupWords);
    }

    std::unique_ptr<CWnd> m_host;
    std::unique_ptr<CLogEntryTabCtrl> m_tabs;
    std::vector<std::string> m_browsed;
};

// Both pages show their group as the entry holds it and write it back at save: the addresses are
// registered again, the group address under the kind it is checked with, and a disabled group keeps
// its address.
TEST_F(LogEntryGroupPagesTest, PagesLoadTheirGroupsAndSaveThemBack)
{
    OptionsSetting entry = FullEntry();
    Open(entry);
    HWND first = First();
    HWND second = Page(1);
    EXPECT_TRUE(::IsWindowVisible(first));
    EXPECT_FALSE(::IsWindowVisible(second));
    EXPECT_TRUE(Checked(first, IDC_LOGGROUP1_ENABLE));
    EXPECT_EQ(ControlText(first, IDC_LOGGROUP1_ADDRESS), "D10");
    EXPECT_EQ(::SendDlgItemMessageA(first, IDC_LOGGROUP1_DATA_LENGTH, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(SelectedText(first, IDC_LOGGROUP1_DATA_LENGTH), UiTextOf(70));
    EXPECT_TRUE(Checked(first, IDC_LOGGROUP1_LEVELS));
    EXPECT_TRUE(Checked(first, IDC_LOGGROUP1_CONSTANTS));
    EXPECT_TRUE(Checked(first, IDC_LOGGROUP1_LEVEL2));
    EXPECT_TRUE(Checked(first, IDC_LOGGROUP1_LEVEL3));
    EXPECT_EQ(ControlText(first, IDC_LOGGROUP1_VALUE1), "5");
    EXPECT_EQ(ControlText(first, IDC_LOGGROUP1_VALUE2), "10");
    EXPECT_EQ(ControlText(first, IDC_LOGGROUP1_VALUE3), "20");
    EXPECT_TRUE(Shown(first, IDC_LOGGROUP1_VALUE1));
    EXPECT_FALSE(Shown(first, IDC_LOGGROUP1_VALUE_ADDRESS1));
    EXPECT_EQ(ControlText(first, IDC_LOGGROUP1_LEVEL_ADDRESS3), "D13");
    EXPECT_EQ(m_tabs->Page(0).m_Is32Bit, 1);

    EXPECT_FALSE(Checked(second, IDC_LOGGROUP2_ENABLE));
    EXPECT_FALSE(Enabled(second, IDC_LOGGROUP2_ADDRESS));
    EXPECT_EQ(ControlText(second, IDC_LOGGROUP2_ADDRESS), "D14");
    EXPECT_FALSE(Checked(second, IDC_LOGGROUP2_LEVELS));
    EXPECT_FALSE(Shown(second, IDC_LOGGROUP2_VALUE1));

    EXPECT_EQ(m_tabs->SaveEntry(), reinterpret_cast<INT_PTR>(&entry));
    EXPECT_EQ(m_boxes.Count(), 0u);
    // group 1: the address, then the three level addresses; group 2 its address
    EXPECT_EQ(std::vector<std::string>(m_stored.begin() + 5, m_stored.end()),
              (std::vector<std::string>{"11:D10", "10:D11", "10:D12", "10:D13", "11:D14"}));
    const uint32_t expected[32] = {1, 105, 2, 1, 0, 5, 10, 20, 1, 1, 0, 0, 0, 106, 107, 108,
                                   0, 109, 0, 0, 0, 0, 0,  0,  0, 0, 0, 0, 0, 0,   0,   0};
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(entry.m_field4[i], expected[i]) << "word " << i + 1;
}

// Stepping to another entry reloads both pages from it: a disabled group is shown disabled even when
// the box was checked, so saving does not switch it on; a step of 0 changes no control.
TEST_F(LogEntryGroupPagesTest, SteppingReloadsFromTheNewEntryAndDirectionZeroChangesNothing)
{
    OptionsSetting entry = FullEntry();
    Open(entry);
    HWND first = First();
    SetText(first, IDC_LOGGROUP1_VALUE1, "7");

    OptionsSetting other;
    other.LogGroupWord(0, Group::kAddress) = 104;
    m_tabs->SetEntry(&other, 0);
    EXPECT_EQ(ControlText(first, IDC_LOGGROUP1_VALUE1), "7");
    EXPECT_TRUE(Checked(first, IDC_LOGGROUP1_ENABLE));

    m_tabs->SetEntry(&other, +1);
    EXPECT_FALSE(Checked(first, IDC_LOGGROUP1_ENABLE));
    EXPECT_FALSE(Enabled(first, IDC_LOGGROUP1_ADDRESS));
    EXPECT_EQ(ControlText(first, IDC_LOGGROUP1_ADDRESS), "D14");
    EXPECT_FALSE(Checked(first, IDC_LOGGROUP1_LEVELS));
    EXPECT_EQ(ControlText(first, IDC_LOGGROUP1_LEVEL_ADDRESS1), "");
    EXPECT_EQ(m_tabs->SaveEntry(), reinterpret_cast<INT_PTR>(&other));
    EXPECT_EQ(other.LogGroupWord(0, Group::kEnabled), 0u);
    EXPECT_NE(other.LogGroupWord(0, Group::kAddress), 0u) << "a disabled group keeps its address";
    EXPECT_EQ(entry.LogGroupWord(0, Group::kLevelValue1), 5u) << "the entry left keeps its words";

    // Unchecking the group empties its address, which is then saved as none.
    m_tabs->SetEntry(&entry, -1);
    EXPECT_TRUE(Checked(first, IDC_LOGGROUP1_ENABLE));
    Click(first, IDC_LOGGROUP1_ENABLE);
    EXPECT_EQ(ControlText(first, IDC_LOGGROUP1_ADDRESS), "");
    EXPECT_FALSE(Checked(first, IDC_LOGGROUP1_LEVELS));
    EXPECT_EQ(m_tabs->SaveEntry(), reinterpret_cast<INT_PTR>(&entry));
    EXPECT_EQ(entry.LogGroupWord(0, Group::kEnabled), 0u);
    EXPECT_EQ(entry.LogGroupWord(0, Group::kAddress), 0u);
}

// The level boxes: unchecking the levels clears the group's level words at once; unchecking level 2
// takes level 3 with it; a new data length puts 1 into every enabled value; with constants chosen the
// stored value addresses stay.
TEST_F(LogEntryGroupPagesTest, LevelBoxesKeepTheLevelsConsistent)
{
    OptionsSetting entry = FullEntry();
    entry.LogGroupWord(0, Group::kValueAddress1) = 55;
    Open(entry);
    HWND first = First();

    Click(first, IDC_LOGGROUP1_LEVEL2);
    EXPECT_FALSE(Checked(first, IDC_LOGGROUP1_LEVEL3));
    EXPECT_FALSE(Enabled(first, IDC_LOGGROUP1_LEVEL3));
    EXPECT_EQ(ControlText(first, IDC_LOGGROUP1_LEVEL_ADDRESS2), "");
    EXPECT_EQ(ControlText(first, IDC_LOGGROUP1_LEVEL_ADDRESS3), "");
    EXPECT_EQ(ControlText(first, IDC_LOGGROUP1_VALUE2), "");
    EXPECT_FALSE(Enabled(first, IDC_LOGGROUP1_VALUE2));

    SetText(first, IDC_LOGGROUP1_VALUE1, "900");
    SelectLength(first, 0);
    EXPECT_EQ(ControlText(first, IDC_LOGGROUP1_VALUE1), "1");
    EXPECT_EQ(ControlText(first, IDC_LOGGROUP1_VALUE2), "") << "a disabled value keeps its text";
    EXPECT_EQ(m_tabs->Page(0).m_Is32Bit, 0);

    EXPECT_EQ(m_tabs->SaveEntry(), reinterpret_cast<INT_PTR>(&entry));
    EXPECT_EQ(entry.LogGroupWord(0, Group::kDataLength), 0u);
    EXPECT_EQ(entry.LogGroupWord(0, Group::kUseLevel2), 0u);
    EXPECT_EQ(entry.LogGroupWord(0, Group::kLevelValue1 + 1), 0u);
    EXPECT_EQ(entry.LogGroupWord(0, Group::kValueAddress1), 55u);

    Click(first, IDC_LOGGROUP1_LEVELS);
    for (int word = Group::kLevelSource; word <= Group::kLastWord; ++word)
        EXPECT_EQ(entry.LogGroupWord(0, word), 0u) << "word " << word;
    EXPECT_EQ(entry.LogGroupWord(0, Group::kEnabled), 1u);
    EXPECT_FALSE(Shown(first, IDC_LOGGROUP1_VALUE1));
    EXPECT_FALSE(Shown(first, IDC_LOGGROUP1_LEVEL_ADDRESS1));
}

// Each value against its data length and the order of the levels: the refusal's message, the field
// that gets the focus, and the entry untouched by that save.
TEST_F(LogEntryGroupPagesTest, ValuesAreCheckedAgainstTheDataLengthAndTheirOrder)
{
    struct Case
    {
        int length; // 0: 16 bits, 1: 32 bits
        const char* values[3];
        int message; // 0: accepted
        int focused;
    };
    const Case cases[] = {
        {0, {"1", "2", "65535"}, 0, 0},
        {0, {"65536", "70000", "80000"}, TXT_MSG_LINKTABLE_VALUE1_INVALID, IDC_LOGGROUP1_VALUE1},
        {0, {"0", "2", "3"}, TXT_MSG_LINKTABLE_VALUE1_INVALID, IDC_LOGGROUP1_VALUE1},
        {0, {"1", "65536", "3"}, TXT_MSG_LINKTABLE_VALUE2_INVALID, IDC_LOGGROUP1_VALUE2},
        {0, {"1", "2", "65536"}, TXT_MSG_LINKTABLE_VALUE3_INVALID, IDC_LOGGROUP1_VALUE3},
        {0, {"1", "2", "3x"}, TXT_MSG_LINKTABLE_VALUE3_INVALID, IDC_LOGGROUP1_VALUE3},
        {0, {"5", "5", "9"}, TXT_MSG_LINKTABLE_VALUE2_NOT_ABOVE_1, IDC_LOGGROUP1_VALUE1},
        {0, {"5", "9", "5"}, TXT_MSG_LINKTABLE_VALUE3_NOT_ABOVE_1, IDC_LOGGROUP1_VALUE1},
        {0, {"5", "9", "8"}, TXT_MSG_LINKTABLE_VALUE3_NOT_ABOVE_2, IDC_LOGGROUP1_VALUE2},
        {1, {"70000", "80000", "4294967295"}, 0, 0},
        {1, {"4294967296", "2", "3"}, TXT_MSG_LINKTABLE_VALUE1_INVALID, IDC_LOGGROUP1_VALUE1},
        {1, {"1", "2", "99999999999999999999"}, TXT_MSG_LINKTABLE_VALUE3_INVALID, IDC_LOGGROUP1_VALUE3},
    };
    OptionsSetting entry = FullEntry();
    Open(entry);
    HWND first = First();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.values[0]) + " " + c.values[1] + " " + c.values[2]);
        SelectLength(first, c.length);
        const auto before = FirstGroup(entry);
        const size_t boxes = m_boxes.Count();
        for (int i = 0; i < 3; ++i)
            SetText(first,
                    i == 0   ? IDC_LOGGROUP1_VALUE1
                    : i == 1 ? IDC_LOGGROUP1_VALUE2
                             : IDC_LOGGROUP1_VALUE3,
                    c.values[i]);
        const INT_PTR answer = m_tabs->SaveEntry();
        if (c.message == 0)
        {
            EXPECT_EQ(answer, reinterpret_cast<INT_PTR>(&entry));
            EXPECT_EQ(m_boxes.Count(), boxes);
            EXPECT_EQ(entry.LogGroupWord(0, Group::kLevelValue1 + 2), std::strtoul(c.values[2], nullptr, 10));
            continue;
        }
        EXPECT_EQ(answer, CLogEntryTabCtrl::kFirstPageRefused);
        ASSERT_EQ(m_boxes.Count(), boxes + 1);
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(c.message));
        EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONSTOP));
        EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), c.focused);
        EXPECT_EQ(FirstGroup(entry), before);
    }
}

// The spins hold the value within 1 and the data length's maximum, also from a value typed outside.
TEST_F(LogEntryGroupPagesTest, SpinsStayWithinOneAndTheMaximum)
{
    struct Case
    {
        int length;
        const char* start;
        int key;
        const char* result;
    };
    const Case cases[] = {
        {0, "65535", VK_UP, "65535"},
        {0, "70000", VK_DOWN, "65534"},
        {0, "1", VK_DOWN, "1"},
        {0, "0", VK_DOWN, "1"},
        {0, "-5", VK_UP, "1"},
        {0, "41", VK_UP, "42"},
        {1, "65535", VK_UP, "65536"},
        {1, "4294967295", VK_UP, "4294967295"},
        {1, "9999999999", VK_DOWN, "4294967294"},
    };
    OptionsSetting entry = FullEntry();
    Open(entry);
    HWND first = First();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.start) + (c.key == VK_UP ? " up" : " down"));
        SelectLength(first, c.length);
        SetText(first, IDC_LOGGROUP1_VALUE3, c.start);
        Spin(first, IDC_LOGGROUP1_VALUE_SPIN3, c.key);
        EXPECT_EQ(ControlText(first, IDC_LOGGROUP1_VALUE3), c.result);
    }
}

// The address checks: an empty enabled field gives message 122, a refused one the device manager's
// message; the control names the page that refused (the first when both did), and the second page
// is still saved when only the first refused.
TEST_F(LogEntryGroupPagesTest, AddressChecksNameTheRefusingPage)
{
    OptionsSetting entry = FullEntry();
    Open(entry);
    HWND first = First();
    HWND second = Page(1);
    SelectTab(1);
    Click(second, IDC_LOGGROUP2_ENABLE);
    Click(second, IDC_LOGGROUP2_LEVELS);
    EXPECT_TRUE(Checked(second, IDC_LOGGROUP2_CONSTANTS));
    SetText(second, IDC_LOGGROUP2_LEVEL_ADDRESS1, "BAD");

    EXPECT_EQ(m_tabs->SaveEntry(), CLogEntryTabCtrl::kSecondPageRefused);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ADDRESS_INVALID));
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(second, IDC_LOGGROUP2_LEVEL_ADDRESS1));
    EXPECT_EQ(entry.LogGroupWord(1, Group::kEnabled), 0u);
    const auto saved = FirstGroup(entry);

    SetText(first, IDC_LOGGROUP1_LEVEL_ADDRESS2, "");
    EXPECT_EQ(m_tabs->SaveEntry(), CLogEntryTabCtrl::kFirstPageRefused);
    ASSERT_EQ(m_boxes.Count(), 3u);
    EXPECT_EQ(m_boxes.Boxes()[1].text, MessageTextOf(TXT_MSG_ADDRESS_EMPTY));

    SetText(second, IDC_LOGGROUP2_LEVEL_ADDRESS1, "D20");
    EXPECT_EQ(m_tabs->SaveEntry(), CLogEntryTabCtrl::kFirstPageRefused);
    EXPECT_EQ(entry.LogGroupWord(1, Group::kEnabled), 1u) << "the second page saves though the first refused";
    EXPECT_EQ(entry.LogGroupWord(1, Group::kUseLevels), 1u);
    EXPECT_EQ(FirstGroup(entry), saved) << "the refusing page writes nothing";
}

// The value-address choice shows the address edits, and each browse button opens the device browser
// with its field's kind (level addresses with the option word) and takes the chosen address.
TEST_F(LogEntryGroupPagesTest, ValueAddressesAreBrowsedAndStoredWithTheirKinds)
{
    OptionsSetting entry = FullEntry();
    Open(entry);
    HWND first = First();
    Click(first, IDC_LOGGROUP1_VALUE_ADDRESSES);
    EXPECT_FALSE(Shown(first, IDC_LOGGROUP1_VALUE1));
    EXPECT_TRUE(Shown(first, IDC_LOGGROUP1_VALUE_ADDRESS1));
    EXPECT_TRUE(Enabled(first, IDC_LOGGROUP1_VALUE_ADDRESS3));
    for (int id : {IDC_LOGGROUP1_VALUE_BROWSE1, IDC_LOGGROUP1_VALUE_BROWSE2, IDC_LOGGROUP1_VALUE_BROWSE3,
                   IDC_LOGGROUP1_LEVEL_BROWSE1})
        Click(first, id);
    EXPECT_EQ(m_browsed, (std::vector<std::string>{"35/7/1/0/", "35/7/1/0/", "35/7/1/0/", "35/10/1/1/D11"}));
    EXPECT_EQ(ControlText(first, IDC_LOGGROUP1_VALUE_ADDRESS2), "M7");
    EXPECT_EQ(ControlText(first, IDC_LOGGROUP1_LEVEL_ADDRESS1), "M7");

    EXPECT_EQ(m_tabs->SaveEntry(), reinterpret_cast<INT_PTR>(&entry));
    EXPECT_EQ(entry.LogGroupWord(0, Group::kLevelSource), 1u);
    EXPECT_EQ(std::vector<std::string>(m_stored.begin() + 5, m_stored.begin() + 9),
              (std::vector<std::string>{"11:D10", "7:M7", "7:M7", "7:M7"}));
    EXPECT_EQ(entry.LogGroupWord(0, Group::kValueAddress1 + 2), 108u);
}

// Switching tabs shows exactly one page, over the control's display area.
TEST_F(LogEntryGroupPagesTest, SwitchingTabsShowsOnePageInTheDisplayArea)
{
    OptionsSetting entry;
    Open(entry);
    RECT area = {};
    ::GetClientRect(m_tabs->GetSafeHwnd(), &area);
    m_tabs->AdjustRect(FALSE, &area);
    ::MapWindowPoints(m_tabs->GetSafeHwnd(), m_host->GetSafeHwnd(), reinterpret_cast<POINT*>(&area), 2);
    for (int tab : {1, 0, 1})
    {
        SelectTab(tab);
        EXPECT_TRUE(::IsWindowVisible(Page(tab)));
        EXPECT_FALSE(::IsWindowVisible(Page(1 - tab)));
        RECT placed = {};
        ::GetWindowRect(Page(tab), &placed);
        ::MapWindowPoints(nullptr, m_host->GetSafeHwnd(), reinterpret_cast<POINT*>(&placed), 2);
        EXPECT_EQ(placed.left, area.left);
        EXPECT_EQ(placed.top, area.top);
        EXPECT_EQ(placed.right, area.right);
        EXPECT_EQ(placed.bottom, area.bottom);
    }
}
} // namespace LogEntryGroupPagesTests
