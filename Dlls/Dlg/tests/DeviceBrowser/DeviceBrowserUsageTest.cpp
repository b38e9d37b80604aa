// The device browser's usage list, screen filter and commands on the installed templates with the
// installed device manager: the list's rows and their update from refresh content, the filters, the
// comment field, the register, delete, import and export commands, find and the address change.
// The dialogs the commands run (codes 11, 24, 55 and 56) answer through a recording loader, the
// project manager's screen lists through a small double: neither is what is tested here.
#include "DeviceBrowserFixture.h"

#include <commctrl.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DeviceBrowser/CDeviceBrowserDlg.h"
#include "CFileDialog.h"
#include "CIniFile.h"
#include "Contracts/Controls/TreeListMessages.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/DeviceManager/AddressChangeRequest.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLibrary/DeviceBrowserMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLibrary/SearchTextRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/Monitor/MonitorListRecord.h"
#include "Records/Screens/ScreenListRecord.h"
#include "Records/Values/DWordListRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace
{
constexpr int kAddress = 1126;
constexpr int kBit = 1127;
constexpr int kComment = 1128;
constexpr int kStation = 5109;
constexpr int kRegister = 1130;
constexpr int kDeleteUnused = 1131;
constexpr int kDelete = 1132;
constexpr int kFind = 1133;
constexpr int kChange = 1134;
constexpr int kImport = 1135;
constexpr int kExport = 1136;
constexpr int kFilterBox = 5127;
constexpr int kAddScreens = 5125;
constexpr int kRemoveScreen = 5126;
constexpr int kStyleUses = 1005;

struct Group
{
    const char* header;
    std::vector<const char*> uses;
    uint32_t screenKey;
};

constexpr uint32_t kNamedScreen = 40;

class DeviceBrowserUsageTest : public DeviceBrowserFixture
{
protected:
    void SetUp() override
    {
        DeviceBrowserFixture::SetUp();
        LoadInstalledLibraries();
        m_loader.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                           { return AnswerLoader(message, wParam, lParam); });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
        m_project.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                            { return AnswerProject(message, wParam, lParam); });
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
        OpenDefinitions("ModbusRtu.def");
        m_request.m_Context = DM_BROWSER_WHOLE_PROJECT;
        ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LIST_DEVICES_FOR_BROWSER, 0,
                             reinterpret_cast<LPARAM>(&m_request)),
                  1);
        ASSERT_GT(m_request.m_Devices.GetSize(), 0);
        m_area = static_cast<DeviceListEntry*>(m_request.m_Devices[0])->m_DeviceNumber;
    }
    void TearDown() override
    {
        // The device manager's records go before its library does.
        m_request.ClearContent();
        DeviceBrowserFixture::TearDown();
    }

    // The dialogs: each run is recorded with its code; code 11 answers from its queue, 24 from its
    // own queue of search texts, 55 hands over its entries, 56 runs the test's step.
    LRESULT AnswerLoader(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != WM_DLGLOADER_RUN_DIALOG)
            return 0;
        m_runs.push_back(static_cast<int>(wParam));
        if (wParam == DLG_CONFIRMATION)
        {
            const auto* question = reinterpret_cast<const MonitorItemRecord*>(lParam);
            m_questions.push_back(static_cast<LPCSTR>(question->m_Texts[CONFIRM_TEXT_MESSAGE]));
            m_noYesToAll.push_back(question->m_DisableFlags[CONFIRM_DISABLE_YES_TO_ALL] == CONFIRM_DISABLED);
            m_askedAt.push_back(SelectedRowText());
            if (m_confirmations.empty())
                return IDNO;
            const int answer = m_confirmations.front();
            m_confirmations.pop_front();
            return answer;
        }
        if (wParam == DLG_SEARCH_TEXT)
        {
            m_foundAt.push_back(SelectedRowText());
            auto* request = reinterpret_cast<SearchTextRecord*>(lParam);
            if (m_searches.empty())
                return IDCANCEL;
            request->m_SearchText = m_searches.front().c_str();
            request->m_FirstOption = m_wholeWord;
            request->m_SecondOption = m_matchCase;
            m_searches.pop_front();
            return kSearchNextAnswer;
        }
        if (wParam == DLG_MONITOR_DEVICE_LIST)
        {
            auto* read = reinterpret_cast<MonitorListRecord*>(lParam);
            for (BrowserAddressEntry* entry : m_imported)
                read->m_Items.Add(TakeOwnership(entry));
            m_imported.clear();
            return IDOK;
        }
        if (wParam == DLG_ADDRESS_CHANGE && m_change)
            return m_change(*reinterpret_cast<AddressChangeRequest*>(lParam));
        return IDCANCEL;
    }
    LRESULT AnswerProject(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // one screen (key 11) with the frame the test gives it, open or not
        if (message == WM_PM_ACTIVATE_SCREEN && lParam != 0)
        {
            *reinterpret_cast<HWND*>(lParam) = wParam == m_frameKey && m_screenOpen ? m_frame : nullptr;
            return m_screenOpen ? 1 : 0;
        }
        if (message == WM_PM_OPEN_SCREEN_AND_NOTIFY)
        {
            m_screenOpen = wParam == m_frameKey;
            if (m_screenOpen && m_onOpen)
                m_onOpen();
            return 1;
        }
        // the device manager's screen of key 40 is base screen 7
        if (message == WM_PM_GET_SCREEN_NUMBER_AND_KIND && wParam == kNamedScreen && lParam != 0)
        {
            *reinterpret_cast<int32_t*>(lParam) = 7 << 16;
            return 1;
        }
        auto* list = reinterpret_cast<ScreenListRecord*>(lParam);
        if (list == nullptr)
            return 0;
        if (message == WM_PM_LIST_ALL_SCREENS)
            for (ScreenViewInfo& screen : m_screens)
                list->m_Screens.Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(&screen)));
        else if (message == WM_PM_CHOOSE_SCREENS_TO_OPEN)
            for (size_t i : m_chosen)
                list->m_ChosenScreens.Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(&m_screens[i])));
        else
            return 0;
        return 1;
    }
    void AddScreen(int32_t number, uint32_t kind, uint32_t listed)
    {
        ScreenViewInfo screen;
        screen.m_ScreenNumber = number;
        screen.m_ScreenKind = kind;
        screen.m_Listed = listed;
        m_screens.push_back(screen);
    }

    // An address of the first area.
    DeviceAddress AddressOf(uint32_t number, uint8_t station = 0) const
    {
        DeviceAddress address;
        address.m_DeviceNumber = m_area;
        address.m_StationNumber = station;
        address.m_AddressNumber = number;
        return address;
    }
    // The device manager's handle of the address, registered as a project copy registers its
    // addresses (the device manager completes the address); 0 when it refuses it.
    static AddressHandle RegisterAsProjectCopy(DeviceAddress& address)
    {
        AddressHandle handle = 0;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ENTER_SCOPE, DM_SCOPE_PROJECT_COPY, 0);
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&address),
                   reinterpret_cast<LPARAM>(&handle));
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LEAVE_SCOPE, DM_SCOPE_PROJECT_COPY, 0);
        return handle;
    }
    // The device manager's text of an address of the first area.
    CString TextOf(uint32_t number, uint8_t station = 0)
    {
        DeviceAddress address = AddressOf(number, station);
        CString text;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FORMAT_ADDRESS, reinterpret_cast<WPARAM>(&address),
                   reinterpret_cast<LPARAM>(&text));
        return text;
    }
    // An entry of the first area with its usage groups; owned by the request.
    BrowserAddressEntry* AddEntry(DeviceBrowserRequest& request, uint32_t number, const char* comment,
                                  std::vector<Group> groups = {})
    {
        auto* entry = new BrowserAddressEntry;
        entry->m_Address.m_DeviceNumber = m_area;
        entry->m_Address.m_AddressNumber = number;
        entry->m_AddressText = TextOf(number);
        entry->m_Comment = comment;
        entry->m_Unit = 1;
        for (const Group& group : groups)
        {
            entry->m_SectionStarts.Add(static_cast<DWORD>(entry->m_ReferenceTexts.GetSize()));
            auto* head = new BrowserReferenceEntry;
            head->m_UsageKind = group.screenKey;
            entry->m_ReferenceTexts.Add(group.header);
            entry->m_References.Add(TakeOwnership(head));
            int reference = 1;
            for (const char* use : group.uses)
            {
                auto* line = new BrowserReferenceEntry;
                line->m_UsageKind = group.screenKey;
                line->m_Use.m_Reference = static_cast<uint32_t>(reference++);
                entry->m_ReferenceTexts.Add(use);
                entry->m_References.Add(TakeOwnership(line));
            }
        }
        if (!groups.empty())
            entry->m_SectionStarts.Add(static_cast<DWORD>(entry->m_ReferenceTexts.GetSize()));
        request.m_Addresses.Add(TakeOwnership(entry));
        return entry;
    }
    void Open()
    {
        OpenBrowserWindow(m_request);
        ASSERT_NE(m_browser.UsageList().GetSafeHwnd(), nullptr);
        m_window = m_browser.GetSafeHwnd();
    }
    void Command(int id, int code = BN_CLICKED)
    {
        ::SendMessageA(m_window, WM_COMMAND, MAKEWPARAM(id, code),
                       reinterpret_cast<LPARAM>(::GetDlgItem(m_window, id)));
    }
    void ChooseFilter(int index)
    {
        ::SendDlgItemMessageA(m_window, kFilterBox, CB_SETCURSEL, index, 0);
        Command(kFilterBox, CBN_SELCHANGE);
    }
    // The address rows' texts, in row order.
    std::vector<std::string> Roots()
    {
        std::vector<std::string> texts;
        for (int i = 0; i < m_browser.UsageList().GetRootCount(); ++i)
            texts.push_back(static_cast<LPCSTR>(m_browser.UsageList().GetRootAt(i)->record->m_KeyText));
        return texts;
    }
    TreeListNode* Root(const CString& text) { return m_browser.UsageList().FindAddressRow(text); }
    void SelectRows(std::vector<int> rows)
    {
        CDeviceUsageList& list = m_browser.UsageList();
        list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        for (int row : rows)
            list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    std::string SelectedRowText()
    {
        if (m_browser.GetSafeHwnd() == nullptr)
            return "";
        const TreeListNode* node = m_browser.UsageList().GetNodeAt(m_browser.UsageList().GetSelectedRow());
        return node != nullptr ? static_cast<LPCSTR>(node->record->m_KeyText) : "<none>";
    }
    const BrowserAddressEntry* Entry(const CString& text)
    {
        const int index = m_browser.FindEntryByAddressText(text, 0);
        return index >= 0 ? static_cast<const BrowserAddressEntry*>(m_browser.OwnRequest().m_Addresses[index])
                          : nullptr;
    }

    RecordingWindow m_loader;
    RecordingWindow m_project;
    DeviceBrowserRequest m_request;
    uint8_t m_area = 0;
    HWND m_window = nullptr;
    std::vector<int> m_runs;
    std::deque<int> m_confirmations;
    std::vector<std::string> m_questions;
    std::vector<bool> m_noYesToAll;
    std::vector<std::string> m_askedAt;
    std::deque<std::string> m_searches;
    std::vector<std::string> m_foundAt;
    int32_t m_wholeWord = 0;
    int32_t m_matchCase = 0;
    std::vector<BrowserAddressEntry*> m_imported;
    std::function<LRESULT(AddressChangeRequest&)> m_change;
    std::vector<ScreenViewInfo> m_screens;
    std::vector<size_t> m_chosen;
    HWND m_frame = nullptr;
    bool m_screenOpen = true;
    // The screen the frame shows, and what its opening does besides.
    uint32_t m_frameKey = 11;
    std::function<void()> m_onOpen;
};

// One row per address with its kind and comment, its groups and uses below; an entry replaced away
// is not listed. Refresh content of one screen updates the row of exactly its address ("...1" is not
// the row of "...10") and keeps the rows beyond it.
TEST_F(DeviceBrowserUsageTest, TheListShowsAddressesGroupsAndUsesAndUpdatesTheExactRow)
{
    AddEntry(m_request, 1, "one", {{"1 Base screen", {"Lamp 1", "Lamp 2"}, 11}});
    AddEntry(m_request, 0x10, "sixteen", {{"2 Base screen", {"Switch 1"}, 12}, {"Alarm settings", {}, 0}});
    AddEntry(m_request, 0x20, "gone")->m_StateBits = BrowserAddressEntry::kUsesMovedAway;
    Open();
    const CString one = TextOf(1);
    const CString sixteen = TextOf(0x10);
    EXPECT_EQ(Roots(), (std::vector<std::string>{static_cast<LPCSTR>(one), static_cast<LPCSTR>(sixteen)}));
    TreeListNode* row = Root(one);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->record->GetCellText(0), "W");
    EXPECT_EQ(row->record->GetCellText(1), "one");
    EXPECT_EQ(row->record->m_Level, 1);
    ASSERT_EQ(row->children.size(), 1u);
    EXPECT_EQ(row->children[0]->record->m_KeyText, "1 Base screen");
    EXPECT_EQ(row->children[0]->record->GetUsageRef1(), 11);
    ASSERT_EQ(row->children[0]->children.size(), 2u);
    EXPECT_EQ(row->children[0]->children[1]->record->m_KeyText, "Lamp 2");
    EXPECT_EQ(row->children[0]->children[1]->record->GetUsageRef2(), 2);
    EXPECT_EQ(m_browser.UsageList().CountNodes(), 8);

    DeviceBrowserRequest screen;
    screen.m_Context = DM_BROWSER_WHOLE_PROJECT;
    for (int i = 0; i < m_request.m_Devices.GetSize(); ++i)
    {
        auto* area = new DeviceListEntry;
        area->CopyFrom(*static_cast<DeviceListEntry*>(m_request.m_Devices[i]));
        screen.m_Devices.Add(TakeOwnership(area));
    }
    AddEntry(screen, 0x10, "sixteen", {{"2 Base screen", {"Switch 1", "Switch 2"}, 12}})->m_ScreenContent = 1;
    ASSERT_EQ(::SendMessageA(m_window, WM_DEVICE_BROWSER_APPLY_CONTENT, 1, reinterpret_cast<LPARAM>(&screen)),
              1);
    EXPECT_EQ(Root(one)->children[0]->children.size(), 2u) << "the row of the shorter text is left alone";
    TreeListNode* updated = Root(sixteen);
    ASSERT_NE(updated, nullptr);
    ASSERT_EQ(updated->children.size(), 2u) << "one screen's content leaves the other groups";
    EXPECT_EQ(updated->children[0]->children.size(), 2u);
    EXPECT_EQ(Roots().size(), 2u);
    ASSERT_NE(Entry(one), nullptr) << "one screen's content keeps the other entries";
    EXPECT_EQ(Entry(one)->m_Comment, "one");
    EXPECT_EQ(Entry(sixteen)->m_ReferenceTexts.GetSize(), 3) << "its entry has the screen's uses";
}

// Widths under "DEVICE_BROWSER": a stored one below 25 and a missing one give 60; closing stores them.
TEST_F(DeviceBrowserUsageTest, TheColumnWidthsComeFromTheCoreAndGoBackOnClose)
{
    m_storedWidths["DEVICE_BROWSER"] = {10, 300};
    m_storedWidths["PRINT"] = {5, 120};
    Open();
    CDeviceUsageList& list = m_browser.UsageList();
    EXPECT_EQ(list.GetColumnWidth(0), 60);
    EXPECT_EQ(list.GetColumnWidth(1), 300);
    EXPECT_EQ(list.GetColumnWidth(2), 60);
    EXPECT_EQ(m_browser.ScreenFilter().Screens().Control().GetColumnWidth(0), 60);
    EXPECT_EQ(m_browser.ScreenFilter().Screens().Control().GetColumnWidth(1), 120);
    list.SetColumnWidth(2, 77);
    Command(1139);
    EXPECT_EQ(m_storedWidths["DEVICE_BROWSER"], (std::vector<DWORD>{60, 300, 77}));
    EXPECT_EQ(m_storedWidths["PRINT"], (std::vector<DWORD>{5, 120}))
        << "the screen list's widths are only read";
}

// The filters as a table: which addresses are listed and how many groups each keeps.
TEST_F(DeviceBrowserUsageTest, TheScreenFilterNarrowsTheListToItsScreensOrItsText)
{
    AddScreen(1, 0, 1);
    AddScreen(2, 1, 1);
    AddScreen(3, 0, 0);
    const std::string base = UiTextOf(TXT_UI_KIND_BASE_SCREEN);
    const std::string popup = UiTextOf(TXT_UI_KIND_POPUP_SCREEN);
    const std::string filterThree = UiTextOf(403);
    std::string lowerBase = "1 " + base;
    for (char& c : lowerBase)
        c = static_cast<char>(::tolower(static_cast<unsigned char>(c)));
    AddEntry(m_request, 1, "", {{lowerBase.c_str(), {"a"}, 11}, {("3 " + base).c_str(), {"b"}, 13}});
    AddEntry(m_request, 2, "", {{("2 " + popup).c_str(), {"c"}, 12}});
    AddEntry(m_request, 3, "", {{filterThree.c_str(), {}, 0}});
    AddEntry(m_request, 4, "");
    Open();
    struct Case
    {
        int index;
        std::vector<uint32_t> listed;
        std::vector<size_t> groups;
    } cases[] = {
        {0, {1, 2, 3, 4}, {2, 1, 1, 0}}, {1, {1, 2}, {1, 1}}, {2, {}, {}}, {3, {3}, {1}}, {4, {}, {}},
    };
    for (const Case& c : cases)
    {
        ChooseFilter(c.index);
        EXPECT_EQ(m_browser.FilterIndex(), c.index);
        std::vector<std::string> expected;
        for (uint32_t number : c.listed)
            expected.push_back(static_cast<LPCSTR>(TextOf(number)));
        EXPECT_EQ(Roots(), expected) << "filter " << c.index;
        for (size_t i = 0; i < c.listed.size() && i < c.groups.size(); ++i)
            EXPECT_EQ(Root(TextOf(c.listed[i]))->children.size(), c.groups[i]) << "filter " << c.index;
        EXPECT_EQ(Enabled(m_window, kAddScreens), c.index == 2);
    }
    ChooseFilter(2);
    EXPECT_EQ(m_browser.ScreenFilter().Screens().RowCount(), 0);

    // index 2: chosen screens are added once per number and kind; removing the last one empties the list
    m_chosen = {0, 0, 1};
    Command(kAddScreens);
    EXPECT_EQ(m_browser.ScreenFilter().Screens().RowCount(), 2);
    EXPECT_EQ(Roots(),
              (std::vector<std::string>{static_cast<LPCSTR>(TextOf(1)), static_cast<LPCSTR>(TextOf(2))}));
    EXPECT_TRUE(Enabled(m_window, kRemoveScreen));
    m_chosen = {0};
    Command(kAddScreens);
    EXPECT_EQ(m_browser.ScreenFilter().Screens().RowCount(), 2) << "a listed screen is not added twice";
    for (int left = 1; left >= 0; --left)
    {
        m_browser.ScreenFilter().Screens().Control().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        Command(kRemoveScreen);
        EXPECT_EQ(m_browser.ScreenFilter().Screens().RowCount(), left);
    }
    EXPECT_FALSE(Enabled(m_window, kRemoveScreen));
    EXPECT_TRUE(Roots().empty());
    Command(1139);
    CIniFile settings(m_config.File("VQ.INI").c_str(), CDeviceBrowserDlg::kSettingsSection, 0);
    EXPECT_EQ(settings.GetInt("ShowRangeType", -1), 2);
}

// A browser that picks for a dialog's field lists the addresses nothing uses under every screen filter
// (the dialog registered them and is yet to use them); the addresses in use are filtered as before. A
// browser opened on the project filters the unused ones out.
TEST_F(DeviceBrowserUsageTest, APickingBrowserKeepsTheUnusedAddressesUnderEveryScreenFilter)
{
    AddScreen(1, 0, 1);
    const std::string base = UiTextOf(TXT_UI_KIND_BASE_SCREEN);
    AddEntry(m_request, 1, "", {{("1 " + base).c_str(), {"a"}, 11}});
    AddEntry(m_request, 2, "", {{UiTextOf(403).c_str(), {}, 0}});
    AddEntry(m_request, 4, "Pump running");
    const std::string used = static_cast<LPCSTR>(TextOf(1));
    const std::string setting = static_cast<LPCSTR>(TextOf(2));
    const std::string unused = static_cast<LPCSTR>(TextOf(4));
    struct Case
    {
        int32_t context;
        int filter;
        std::vector<std::string> listed;
    } cases[] = {
        {DM_BROWSER_ADDRESS_FIELD, 0, {used, setting, unused}},
        {DM_BROWSER_ADDRESS_FIELD, 1, {used, unused}},
        {DM_BROWSER_ADDRESS_FIELD, 2, {unused}}, // no screen chosen yet
        {DM_BROWSER_ADDRESS_FIELD, 3, {setting, unused}},
        {DM_BROWSER_COPY_BACK, 1, {used, unused}},
        {DM_BROWSER_WHOLE_PROJECT, 1, {used}},
        {DM_BROWSER_WHOLE_PROJECT, 2, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("context " + std::to_string(c.context) + ", filter " + std::to_string(c.filter));
        m_request.m_Context = c.context;
        Open();
        ChooseFilter(c.filter);
        EXPECT_EQ(Roots(), c.listed);
        m_browser.DestroyWindow();
    }
}

BOOL CALLBACK TakeShownBrowserTip(HWND window, LPARAM found)
{
    char name[64] = "";
    ::GetClassNameA(window, name, sizeof name);
    if (::IsWindowVisible(window) && lstrcmpiA(name, TOOLTIPS_CLASSA) == 0)
    {
        char shown[512] = "";
        ::GetWindowTextA(window, shown, sizeof shown);
        *reinterpret_cast<std::string*>(found) = shown;
    }
    return TRUE;
}

// The Change..., Delete unused and Delete buttons a picking browser greys say in a tip, while the
// cursor rests on one, where addresses are changed and deleted; the tip goes when the cursor leaves the
// button, and a browser opened on the project shows none.
TEST_F(DeviceBrowserUsageTest, TheButtonsGreyedForAPickSayWhereAddressesAreChanged)
{
    AddEntry(m_request, 1, "");
    const std::string tip = UiTextOf(TXT_UI_BROWSER_CHANGE_FROM_EDITOR);
    const auto shownTip = []
    {
        std::string text;
        ::EnumThreadWindows(::GetCurrentThreadId(), TakeShownBrowserTip, reinterpret_cast<LPARAM>(&text));
        return text;
    };
    // The real mouse moved onto the control, the messages it brings handled, then an idle turn of the
    // browser's loop (which updates the buttons again).
    const auto restOn = [this](int id)
    {
        RECT area = {};
        ::GetWindowRect(::GetDlgItem(m_window, id), &area);
        INPUT move = {};
        move.type = INPUT_MOUSE;
        move.mi.dx = ((area.left + area.right) / 2) * 65535 / (::GetSystemMetrics(SM_CXSCREEN) - 1);
        move.mi.dy = ((area.top + area.bottom) / 2) * 65535 / (::GetSystemMetrics(SM_CYSCREEN) - 1);
        move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        ::SendInput(1, &move, sizeof move);
        for (int turn = 0; turn < 10; ++turn)
        {
            MSG message;
            while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
                ::DispatchMessageA(&message);
            ::Sleep(20);
        }
        ::SendMessageA(m_window, WM_KICKIDLE, 0, 0);
    };
    for (int32_t context : {DM_BROWSER_ADDRESS_FIELD, DM_BROWSER_WHOLE_PROJECT})
    {
        SCOPED_TRACE("context " + std::to_string(context));
        const bool picking = context == DM_BROWSER_ADDRESS_FIELD;
        m_request.m_Context = context;
        Open();
        for (int id : {1134, 1131, 1132})
        {
            ASSERT_EQ(Enabled(m_window, id), !picking) << id;
            restOn(id);
            EXPECT_EQ(shownTip(), picking ? tip : "") << id;
        }
        restOn(1133); // Find, enabled
        EXPECT_EQ(shownTip(), "");
        m_browser.DestroyWindow();
    }
}

// The expansion styles open the rows by level; the choice goes to VQ.INI on close.
TEST_F(DeviceBrowserUsageTest, TheExpansionStylesOpenTheRowsByLevel)
{
    AddEntry(m_request, 1, "", {{"1 Base screen", {"a", "b"}, 11}, {"2 Base screen", {"c"}, 12}});
    Open();
    CDeviceUsageList& list = m_browser.UsageList();
    const int counts[] = {1, 3, 6};
    for (int style : {2, 1, 0, 2})
    {
        Command(1003 + style);
        EXPECT_EQ(list.GetItemCount(), counts[style]) << "style " << style;
    }
    Command(1139);
    CIniFile settings(m_config.File("VQ.INI").c_str(), CDeviceBrowserDlg::kSettingsSection, 0);
    EXPECT_EQ(settings.GetInt("CrossReference", -1), 2);
}

// A click on an address row shows it in the fields; the comment typed then goes to that entry and its
// row, and without a selection to the entry the fields name, found by the device manager's text.
TEST_F(DeviceBrowserUsageTest, TheCommentGoesToTheEntryOfTheRowOrOfTheFields)
{
    AddEntry(m_request, 1, "old");
    AddEntry(m_request, 2, "other");
    Open();
    const CString one = TextOf(1);
    const CString two = TextOf(2);
    SelectRows({0});
    NMHDR click = {m_browser.UsageList().GetSafeHwnd(), CDeviceUsageList::kControlId, NM_CLICK};
    ::SendMessageA(m_window, WM_NOTIFY, click.idFrom, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(ControlText(m_window, kAddress), "1");
    DialogDriver::SetControlText(m_window, kComment, "new");
    Command(kComment, EN_KILLFOCUS);
    EXPECT_EQ(Entry(one)->m_Comment, "new");
    EXPECT_NE(Entry(one)->m_StateBits & BrowserAddressEntry::kTextsEdited, 0u);
    EXPECT_EQ(Root(one)->record->GetCellText(1), "new");

    SelectRows({});
    DialogDriver::SetControlText(m_window, kAddress, "2");
    DialogDriver::SetControlText(m_window, kComment, "typed");
    Command(kComment, EN_KILLFOCUS);
    EXPECT_EQ(Entry(two)->m_Comment, "typed");
    EXPECT_EQ(Root(two)->record->GetCellText(1), "typed");
    EXPECT_EQ(Entry(one)->m_Comment, "new");
}

// Register: a new address gets its row and entry; one already registered is refused with 172 and, not
// in use, takes the comment; a removed entry of that text comes back instead of a second one.
TEST_F(DeviceBrowserUsageTest, RegisterAddsAnAddressOnceAndRevivesARemovedOne)
{
    AddEntry(m_request, 3, "")->m_StateBits = BrowserAddressEntry::kUsesMovedAway;
    Open();
    DialogDriver::SetControlText(m_window, kAddress, "5");
    DialogDriver::SetControlText(m_window, kComment, "first");
    Command(kRegister);
    const CString five = TextOf(5);
    ASSERT_NE(Root(five), nullptr);
    ASSERT_NE(Entry(five), nullptr);
    EXPECT_EQ(Entry(five)->m_Comment, "first");
    EXPECT_NE(Entry(five)->m_StateBits & BrowserAddressEntry::kNewAddress, 0u);
    EXPECT_EQ(m_boxes.Count(), 0u);

    DialogDriver::SetControlText(m_window, kComment, "second");
    Command(kRegister);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_BROWSER_ALREADY_REGISTERED));
    EXPECT_EQ(Entry(five)->m_Comment, "second") << "an unused entry takes the new comment";
    EXPECT_EQ(Roots().size(), 1u);

    const int entries = m_browser.OwnRequest().m_Addresses.GetSize();
    DialogDriver::SetControlText(m_window, kAddress, "3");
    Command(kRegister);
    EXPECT_EQ(m_browser.OwnRequest().m_Addresses.GetSize(), entries) << "the removed entry comes back";
    const BrowserAddressEntry* three = Entry(TextOf(3));
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->m_StateBits & BrowserAddressEntry::kUsesMovedAway, 0u);
    EXPECT_NE(three->m_StateBits & BrowserAddressEntry::kTextsEdited, 0u);
    EXPECT_NE(Root(TextOf(3)), nullptr);
}

// Station texts in the project's radix: octal "17" is station 15, "18" and texts outside the range
// are refused with 352 and register nothing.
TEST_F(DeviceBrowserUsageTest, RegisterReadsTheStationInTheProjectsRadix)
{
    m_request.m_StationMode = 1;
    m_request.m_StationRadix = 8;
    Open();
    struct Case
    {
        const char* station;
        int stored; // -1: refused
    } cases[] = {{"18", -1}, {"400", -1}, {"", -1}, {"17", 15}};
    for (const Case& c : cases)
    {
        const size_t boxes = m_boxes.Count();
        const int before = m_browser.OwnRequest().m_Addresses.GetSize();
        DialogDriver::SetControlText(m_window, kStation, c.station);
        DialogDriver::SetControlText(m_window, kAddress, "5");
        Command(kRegister);
        if (c.stored < 0)
        {
            ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.station;
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ADDRESS_STATION_INVALID)) << c.station;
            EXPECT_EQ(m_browser.OwnRequest().m_Addresses.GetSize(), before) << c.station;
            continue;
        }
        ASSERT_EQ(m_browser.OwnRequest().m_Addresses.GetSize(), before + 1)
            << c.station << (m_boxes.Count() > boxes ? " refused: " + m_boxes.Last().text : std::string());
        const auto* added =
            static_cast<const BrowserAddressEntry*>(m_browser.OwnRequest().m_Addresses[before]);
        EXPECT_EQ(added->m_Address.m_StationNumber, c.stored);
        EXPECT_EQ(added->m_Address.m_AddressNumber, 5u);
    }
}

// Delete with yes to all asks once; an address in use stays with 183, the selected child rows are
// passed over; a removed entry is marked and loses its row.
TEST_F(DeviceBrowserUsageTest, DeleteAsksOnceWithYesToAllAndKeepsAnAddressInUse)
{
    AddEntry(m_request, 1, "", {{"1 Base screen", {"a"}, 11}});
    AddEntry(m_request, 2, "");
    AddEntry(m_request, 3, "");
    Open();
    Command(1004);
    ASSERT_EQ(m_browser.UsageList().GetItemCount(), 4);
    SelectRows({0, 1, 2, 3});
    m_confirmations = {CONFIRM_YES_TO_ALL};
    Command(kDelete);
    EXPECT_EQ(m_questions.size(), 1u);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_BROWSER_IN_USE));
    EXPECT_EQ(Roots(), (std::vector<std::string>{static_cast<LPCSTR>(TextOf(1))}));
    EXPECT_NE(Entry(TextOf(2))->m_StateBits & BrowserAddressEntry::kUsesMovedAway, 0u);
    EXPECT_EQ(Entry(TextOf(1))->m_StateBits & BrowserAddressEntry::kUsesMovedAway, 0u);

    // the Delete key in the list runs the same command; No keeps the address
    SelectRows({0});
    m_confirmations = {IDNO};
    NMLVKEYDOWN key = {
        {m_browser.UsageList().GetSafeHwnd(), CDeviceUsageList::kControlId, LVN_KEYDOWN}, VK_DELETE, 0};
    ::SendMessageA(m_window, WM_NOTIFY, CDeviceUsageList::kControlId, reinterpret_cast<LPARAM>(&key));
    EXPECT_EQ(m_questions.size(), 2u);
    EXPECT_EQ(Roots().size(), 1u);
}

// Delete unused: No changes nothing; Yes has the device manager count the uses afresh and removes
// every address it knows no use of (it knows none of these).
TEST_F(DeviceBrowserUsageTest, DeleteUnusedRemovesWhatTheDeviceManagerKnowsNoUseOf)
{
    AddEntry(m_request, 1, "", {{"1 Base screen", {"a"}, 11}});
    AddEntry(m_request, 2, "");
    Open();
    m_boxes.Queue(IDNO);
    Command(kDeleteUnused);
    EXPECT_EQ(Roots().size(), 2u);
    m_boxes.Queue(IDYES);
    Command(kDeleteUnused);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_BROWSER_DELETE_UNUSED));
    EXPECT_TRUE(Roots().empty());
    EXPECT_NE(Entry(TextOf(1))->m_StateBits & BrowserAddressEntry::kUsesMovedAway, 0u);
}

// Import: a listed address asks 215 and takes the comment, a new one is registered, one without area
// is reported with 220; with one entry read the question offers no yes to all.
TEST_F(DeviceBrowserUsageTest, ImportMergesListedAddressesAndAddsNewOnes)
{
    AddEntry(m_request, 1, "old");
    Open();
    auto read = [this](uint32_t number, uint8_t device, const char* comment)
    {
        auto* entry = new BrowserAddressEntry;
        entry->m_Address.m_DeviceNumber = device;
        entry->m_Address.m_AddressNumber = number;
        entry->m_AddressText = TextOf(number);
        entry->m_Comment = comment;
        m_imported.push_back(entry);
    };
    read(1, m_area, "imported");
    read(7, m_area, "seven");
    read(8, 0, "nowhere");
    m_confirmations = {IDYES};
    Command(kImport);
    ASSERT_EQ(m_questions.size(), 1u);
    EXPECT_NE(m_questions[0].find(static_cast<LPCSTR>(TextOf(1))), std::string::npos);
    EXPECT_FALSE(m_noYesToAll[0]);
    EXPECT_EQ(Entry(TextOf(1))->m_Comment, "imported");
    EXPECT_EQ(Root(TextOf(1))->record->GetCellText(1), "imported");
    ASSERT_NE(Entry(TextOf(7)), nullptr);
    EXPECT_NE(Entry(TextOf(7))->m_StateBits & BrowserAddressEntry::kNewAddress, 0u);
    EXPECT_EQ(Entry(TextOf(8)), nullptr);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_BROWSER_IMPORT_NO_AREA));

    read(7, m_area, "again");
    m_confirmations = {IDCANCEL};
    Command(kImport);
    ASSERT_EQ(m_questions.size(), 2u);
    EXPECT_TRUE(m_noYesToAll[1]) << "one entry read: no yes to all";
    EXPECT_EQ(Entry(TextOf(7))->m_Comment, "seven");
}

// Export: a ".TXT" file goes by the tag export, any other by the address export, both through the
// device manager to the serializer; pending changes the device manager refuses stay pending.
TEST_F(DeviceBrowserUsageTest, ExportChoosesTheListByTheExtensionAndKeepsRefusedChanges)
{
    AddEntry(m_request, 1, "");
    Open();
    RecordingWindow serializer([](UINT, WPARAM, LPARAM) -> LRESULT { return 1; });
    RegisterSlot(SLOT_CURRENT_SERIALIZER, serializer.Handle());
    static std::string s_path;
    CFileDialog::Handler previous = CFileDialog::SetHandler(
        [](CFileDialog& dialog, void*) -> INT_PTR
        {
            if (s_path.empty())
                return IDCANCEL;
            dialog.SetPathName(s_path.c_str());
            return IDOK;
        },
        nullptr);
    s_path = m_config.File("list.TXT");
    Command(kExport);
    EXPECT_EQ(serializer.Count(WM_SER_WRITE_ITEM_LIST), 1);
    s_path = m_config.File("list.dev");
    Command(kExport);
    EXPECT_EQ(serializer.Count(WM_SER_EXPORT_PROJECT_SETTINGS_CSV), 1);
    EXPECT_EQ(m_boxes.Count(), 0u) << "nothing pending: nothing asked";

    const HWND manager = GetSlotWindow(SLOT_DEVICE_MANAGER);
    m_browser.SetModified(1);
    s_process->Table().RegisterSlot(SLOT_DEVICE_MANAGER, nullptr);
    s_path.clear();
    m_boxes.Queue(IDYES);
    Command(kExport);
    s_process->Table().RegisterSlot(SLOT_DEVICE_MANAGER, manager);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_BROWSER_APPLY_CHANGES));
    EXPECT_EQ(m_browser.Modified(), 1) << "a refused hand-over leaves the changes pending";
    CFileDialog::SetHandler(previous, nullptr);
}

// Find walks the address texts, then the comments, each text to its last match, wraps at the end,
// and reports a pass without any match with 43.
TEST_F(DeviceBrowserUsageTest, FindWalksTextsAndCommentsAndWrapsAround)
{
    AddEntry(m_request, 1, "alpha beta alpha");
    AddEntry(m_request, 2, "ALPHA");
    AddEntry(m_request, 3, "alphabet");
    Open();
    const std::string one = static_cast<LPCSTR>(TextOf(1));
    const std::string two = static_cast<LPCSTR>(TextOf(2));
    m_wholeWord = 1;
    m_searches = {"alpha", "alpha", "alpha", "alpha"};
    Command(kFind);
    // the first answer comes before any row is found
    EXPECT_EQ(std::vector<std::string>(m_foundAt.begin() + 1, m_foundAt.end()),
              (std::vector<std::string>{one, one, two, one}));
    EXPECT_EQ(m_boxes.Count(), 0u);

    m_foundAt.clear();
    m_wholeWord = 0;
    m_matchCase = 1;
    m_searches = {"ALPHA", "ALPHA"};
    Command(kFind);
    EXPECT_EQ(std::vector<std::string>(m_foundAt.begin() + 1, m_foundAt.end()),
              (std::vector<std::string>{two, two}));

    m_foundAt.clear();
    m_searches = {"nowhere"};
    Command(kFind);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_TB_NOT_FOUND));
    EXPECT_EQ(m_foundAt.size(), 2u) << "the dialog opens again after the report";
}

// The change command hands pending edits over before the dialog runs, reloads the project's entries
// after its OK instead of moving them a second time, and signals "UpdateDataEvent" either way.
TEST_F(DeviceBrowserUsageTest, ChangeHandsOverFirstReloadsAfterAndSignalsTheEvent)
{
    AddEntry(m_request, 1, "", {{"1 Base screen", {"a"}, 11}});
    Open();
    HANDLE event = ::CreateEventA(nullptr, TRUE, FALSE, "UpdateDataEvent");
    ASSERT_NE(event, nullptr);
    int modifiedInDialog = -1;
    int devicesInDialog = -1;
    m_change = [&](AddressChangeRequest& change) -> LRESULT
    {
        modifiedInDialog = m_browser.Modified();
        devicesInDialog = change.m_Devices.GetSize();
        return IDCANCEL;
    };
    m_browser.SetModified(1);
    Command(kChange);
    const int areas = m_browser.OwnRequest().m_Devices.GetSize();
    if (modifiedInDialog == -1)
    {
        // the device manager refused the pending edits: no change runs on a project without them
        EXPECT_EQ(m_browser.Modified(), 1);
    }
    else
    {
        EXPECT_EQ(modifiedInDialog, 0) << "pending edits go first";
        EXPECT_EQ(devicesInDialog, areas);
    }
    EXPECT_EQ(::WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    EXPECT_EQ(Roots().size(), 1u) << "Cancel changes nothing";

    ::ResetEvent(event);
    m_browser.SetModified(0);
    m_change = [](AddressChangeRequest&) -> LRESULT { return IDOK; };
    Command(kChange);
    EXPECT_EQ(::WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(Roots().empty()) << "the entries are the project's after the change";
    EXPECT_EQ(m_browser.OwnRequest().m_Context, DM_BROWSER_WHOLE_PROJECT);
    ::CloseHandle(event);

    m_change = [](AddressChangeRequest&) -> LRESULT { return IDCANCEL; };
    Command(kChange);
    EXPECT_TRUE(::IsWindow(m_window)) << "no event to signal is no fault";
}

// The browser's own shift walks away from the addresses still to come (+2 over 10 to 12: 12, 11, 10)
// and moves each address's uses once; the replaced run walks from its end where it overlaps.
TEST_F(DeviceBrowserUsageTest, ShiftAndRunReplacementMoveEachAddressOnce)
{
    for (uint32_t number : {0x10u, 0x11u, 0x12u})
    {
        const std::string header = std::to_string(number) + " Base screen";
        const std::string use = "u" + std::to_string(number);
        AddEntry(m_request, number, "", {{header.c_str(), {use.c_str()}, number}});
    }
    Open();
    auto useOf = [this](uint32_t number) -> std::string
    {
        TreeListNode* row = Root(TextOf(number));
        if (row == nullptr || row->children.empty() || row->children[0]->children.empty())
            return "<none>";
        return static_cast<LPCSTR>(row->children[0]->children[0]->record->m_KeyText);
    };
    AddressChangeRequest shift;
    shift.m_Mode = AddressChangeRequest::kShift;
    shift.m_ShiftDevice = m_area;
    shift.m_ShiftFirst = 0x10;
    shift.m_ShiftLast = 0x12;
    shift.m_ShiftOffset = 2;
    m_confirmations = {IDYES, IDYES, IDYES};
    m_browser.ShiftAddressRange(shift);
    EXPECT_EQ(m_askedAt,
              (std::vector<std::string>{static_cast<LPCSTR>(TextOf(0x12)), static_cast<LPCSTR>(TextOf(0x11)),
                                        static_cast<LPCSTR>(TextOf(0x10))}));
    EXPECT_EQ(useOf(0x14), "u18");
    EXPECT_EQ(useOf(0x13), "u17");
    EXPECT_EQ(useOf(0x12), "u16");
    EXPECT_EQ(m_browser.Modified(), 1);
    EXPECT_EQ(m_browser.OwnRequest().m_Replacements.size(), 3u);

    m_askedAt.clear();
    AddressChangeRequest run;
    run.m_Source.m_DeviceNumber = m_area;
    run.m_Source.m_AddressNumber = 0x12;
    run.m_Destination.m_DeviceNumber = m_area;
    run.m_Destination.m_AddressNumber = 0x13;
    run.m_Count = 3;
    m_confirmations = {CONFIRM_YES_TO_ALL};
    m_browser.ReplaceRangeInList(run);
    EXPECT_EQ(m_askedAt.size(), 1u) << "yes to all asks once";
    EXPECT_EQ(useOf(0x15), "u18");
    EXPECT_EQ(useOf(0x14), "u17");
    EXPECT_EQ(useOf(0x13), "u16");
    EXPECT_EQ(Root(TextOf(0x12)), nullptr);
}

// Replacing into an address that has a row asks first; Yes merges the groups of equal headers.
TEST_F(DeviceBrowserUsageTest, ReplacingIntoAListedAddressAsksAndMergesItsGroups)
{
    AddEntry(m_request, 1, "", {{"1 Base screen", {"a"}, 11}, {"2 Base screen", {"b"}, 12}});
    AddEntry(m_request, 2, "", {{"1 Base screen", {"c"}, 11}});
    Open();
    const DeviceAddress two = AddressOf(2);
    m_boxes.Queue(IDNO);
    EXPECT_EQ(m_browser.ReplaceAddress(TextOf(1), TextOf(2), two), 0);
    EXPECT_EQ(Roots().size(), 2u);
    m_boxes.Queue(IDYES);
    EXPECT_EQ(m_browser.ReplaceAddress(TextOf(2), TextOf(2), two), 1) << "into itself: only marked modified";
    m_boxes.Queue(IDYES);
    EXPECT_EQ(m_browser.ReplaceAddress(TextOf(1), TextOf(2), two), 2);
    EXPECT_EQ(Roots(), (std::vector<std::string>{static_cast<LPCSTR>(TextOf(2))}));
    TreeListNode* row = Root(TextOf(2));
    ASSERT_EQ(row->children.size(), 2u);
    EXPECT_EQ(row->children[0]->children.size(), 2u) << "equal headers make one group";
    EXPECT_EQ(row->children[1]->record->m_KeyText, "2 Base screen");
}

// With the editor usable, a click on a use selects its object in its screen's frame; a double click
// opens the object's properties in the view, and opens a closed screen first.
TEST_F(DeviceBrowserUsageTest, AUseLeadsToItsObjectOnItsScreen)
{
    AddEntry(m_request, 1, "", {{"1 Base screen", {"Lamp"}, 11}});
    Open();
    RecordingWindow view;
    const HWND viewWindow = view.Handle();
    int selections = 0;
    uint32_t selected = 0;
    RecordingWindow frame(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_CORE_FRAME_GET_VIEW_HWND && lParam != 0)
            {
                *reinterpret_cast<HWND*>(lParam) = viewWindow;
                return 1;
            }
            if (message != WM_CORE_FRAME_SET_SELECTION || lParam == 0)
                return 0;
            const auto* list = reinterpret_cast<const CObjectGroupList*>(lParam);
            ++selections;
            selected = list->GetItemCount() == 1 ? list->GetObjectReference(0) : 0;
            return 1;
        });
    m_frame = frame.Handle();
    Command(kStyleUses);
    ASSERT_EQ(m_browser.UsageList().GetItemCount(), 3);
    SelectRows({2});
    NMHDR click = {m_browser.UsageList().GetSafeHwnd(), CDeviceUsageList::kControlId, NM_CLICK};
    ::SendMessageA(m_window, WM_NOTIFY, click.idFrom, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(selections, 0) << "the editor is not usable: nothing is shown";

    ::CheckDlgButton(m_window, 5122, BST_CHECKED);
    ::SendMessageA(m_window, WM_NOTIFY, click.idFrom, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(selected, 1u);
    ::SendMessageA(m_window, WM_TREELIST_ACTIVATE_ITEM, TREELIST_ACTIVATE_CODE, 0);
    Pump();
    EXPECT_EQ(view.Count(WM_CORE_VIEW_EDIT_SELECTION), 1);

    m_screenOpen = false;
    SelectRows({2});
    ::SendMessageA(m_window, WM_TREELIST_ACTIVATE_ITEM, TREELIST_ACTIVATE_CODE, 0);
    Pump();
    EXPECT_EQ(m_project.Count(WM_PM_OPEN_SCREEN_AND_NOTIFY), 1);
    EXPECT_EQ(selections, 2);
    EXPECT_EQ(view.Count(WM_CORE_VIEW_EDIT_SELECTION), 2);
    EXPECT_EQ(view.Count(WM_CORE_VIEW_SET_REDRAW), 1);
    EXPECT_EQ(Roots().size(), 1u);
}

// A use read with the project has no object reference until its screen is loaded, and one kept from
// an earlier load of the screen names an object that is gone: the double click opens the screen, and
// the object is found in the screen's content by its number and selected.
class DeviceBrowserUnloadedScreenTest : public DeviceBrowserUsageTest, public ::testing::WithParamInterface<uint32_t>
{
};

INSTANTIATE_TEST_SUITE_P(KeptReferences, DeviceBrowserUnloadedScreenTest, ::testing::Values(0u, 116u));

TEST_P(DeviceBrowserUnloadedScreenTest, ADoubleClickOnAUseOfAScreenNotYetLoadedOpensItWithTheObjectSelected)
{
    DeviceAddress one = AddressOf(1);
    const AddressHandle handle = RegisterAsProjectCopy(one);
    ASSERT_NE(handle, 0u);
    // Object 6 of the screen as the project's device data gives it, and as its loaded screen does.
    auto useOf = [handle](uint32_t reference)
    {
        ScreenObjectRecord object;
        object.m_OwnerKey = kNamedScreen;
        object.m_Objects.InsertAt(new CObjectGroupItem(reference, 6 << 16, "Lamp"), 0, -1);
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ADD_OBJECT_ADDRESS_USE, handle, reinterpret_cast<LPARAM>(&object));
    };
    useOf(0);
    if (GetParam() != 0)
        useOf(GetParam());
    m_request.ClearContent();
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_BROWSER_DEVICES, 0, reinterpret_cast<LPARAM>(&m_request));
    Open();
    RecordingWindow view;
    const HWND viewWindow = view.Handle();
    std::vector<uint32_t> selected;
    RecordingWindow frame(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_CORE_FRAME_GET_VIEW_HWND && lParam != 0)
                *reinterpret_cast<HWND*>(lParam) = viewWindow;
            else if (message == WM_CORE_FRAME_SET_SELECTION && lParam != 0)
            {
                const auto* list = reinterpret_cast<const CObjectGroupList*>(lParam);
                for (int i = 0; i < list->GetItemCount(); ++i)
                    selected.push_back(list->GetObjectReference(i));
            }
            return 1;
        });
    m_frame = frame.Handle();
    m_frameKey = kNamedScreen;
    m_screenOpen = false;
    m_onOpen = [&] { useOf(501); };
    ::CheckDlgButton(m_window, 5122, BST_CHECKED);
    Command(kStyleUses);
    ASSERT_EQ(m_browser.UsageList().GetItemCount(), 3);
    SelectRows({2});
    NMHDR click = {m_browser.UsageList().GetSafeHwnd(), CDeviceUsageList::kControlId, NM_CLICK};
    ::SendMessageA(m_window, WM_NOTIFY, click.idFrom, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(m_project.Count(WM_PM_OPEN_SCREEN_AND_NOTIFY), 0) << "a click opens no screen";
    ::SendMessageA(m_window, WM_TREELIST_ACTIVATE_ITEM, TREELIST_ACTIVATE_CODE, 0);
    Pump();
    EXPECT_EQ(m_project.Count(WM_PM_OPEN_SCREEN_AND_NOTIFY), 1);
    EXPECT_EQ(selected, std::vector<uint32_t>{501});
    EXPECT_EQ(view.Count(WM_CORE_VIEW_EDIT_SELECTION), 1);
}

// The selected-area box keeps the list to the area the area box shows, follows the area box while
// ticked, and is kept in VQ.INI; a refresh of the whole project drops the groups its content lacks.
TEST_F(DeviceBrowserUsageTest, TheAreaBoxLimitsTheListAndAWholeRefreshDropsGoneGroups)
{
    ASSERT_GT(m_request.m_Devices.GetSize(), 1);
    const uint8_t second = static_cast<DeviceListEntry*>(m_request.m_Devices[1])->m_DeviceNumber;
    AddEntry(m_request, 1, "", {{"1 Base screen", {"a"}, 11}, {"2 Base screen", {"b"}, 12}});
    AddEntry(m_request, 2, "")->m_Address.m_DeviceNumber = second;
    Open();
    ASSERT_EQ(Roots().size(), 2u);
    ::SendDlgItemMessageA(m_window, 1125, CB_SETCURSEL, 0, 0);
    ::CheckDlgButton(m_window, 5005, BST_CHECKED);
    Command(5005);
    EXPECT_EQ(Roots(), (std::vector<std::string>{static_cast<LPCSTR>(TextOf(1))}));
    ::SendDlgItemMessageA(m_window, 1125, CB_SETCURSEL, 1, 0);
    Command(1125, CBN_SELCHANGE);
    ASSERT_EQ(Roots().size(), 1u);
    EXPECT_EQ(m_browser.UsageList().GetRootAt(0)->record->GetAreaCode(), second);
    ::CheckDlgButton(m_window, 5005, BST_UNCHECKED);
    Command(5005);
    EXPECT_EQ(Roots().size(), 2u);

    DeviceBrowserRequest project;
    project.m_Context = DM_BROWSER_WHOLE_PROJECT;
    AddEntry(project, 1, "", {{"2 Base screen", {"b"}, 12}});
    ::SendMessageA(m_window, WM_DEVICE_BROWSER_APPLY_CONTENT, 0, reinterpret_cast<LPARAM>(&project));
    TreeListNode* row = Root(TextOf(1));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->children.size(), 1u) << "the group the project no longer has is dropped";
    EXPECT_EQ(row->children[0]->record->m_KeyText, "2 Base screen");

    ::CheckDlgButton(m_window, 5005, BST_CHECKED);
    Command(5005);
    Command(1139);
    CIniFile settings(m_config.File("VQ.INI").c_str(), CDeviceBrowserDlg::kSettingsSection, 0);
    EXPECT_EQ(settings.GetInt("ShowTheSelectedDevice", -1), 1);
}
// A replacement made in the list goes to the device manager before a change and comes back in the
// refilled list: the new address as a typed one, under its screen with its use.
TEST_F(DeviceBrowserUsageTest, AnAppliedReplacementIsListedAgainWithItsGroupAndKind)
{
    DeviceAddress one = AddressOf(1);
    const AddressHandle handle = RegisterAsProjectCopy(one);
    ASSERT_NE(handle, 0u);
    ReferenceUse use{kNamedScreen, 5, 0, 0};
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ADD_ADDRESS_USE, handle, reinterpret_cast<LPARAM>(&use));
    m_request.ClearContent();
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_BROWSER_DEVICES, 0, reinterpret_cast<LPARAM>(&m_request));
    Open();
    TreeListNode* before = Root(TextOf(1));
    ASSERT_NE(before, nullptr);
    ASSERT_EQ(before->children.size(), 1u);
    const CString header = before->children[0]->record->m_KeyText;
    EXPECT_EQ(header.Left(2), "7 ");

    DeviceAddress two = one;
    two.m_AddressNumber = 2;
    ASSERT_NE(m_browser.ReplaceAddress(TextOf(1), TextOf(2), two), 0);
    ASSERT_EQ(m_browser.Modified(), 1);
    m_change = [](AddressChangeRequest&) -> LRESULT { return IDOK; };
    Command(kChange);
    EXPECT_EQ(m_browser.Modified(), 0) << "the device manager took the replacement";
    EXPECT_EQ(Roots(), (std::vector<std::string>{static_cast<LPCSTR>(TextOf(2))}));
    TreeListNode* row = Root(TextOf(2));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->children.size(), 1u) << "the moved use keeps its group";
    EXPECT_EQ(row->children[0]->record->m_KeyText, header);
    EXPECT_EQ(row->children[0]->children.size(), 1u);
    const BrowserAddressEntry* entry = Entry(TextOf(2));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_Address.m_AddressKind, DM_TEXT_DEVICE_ADDRESS);
}
} // namespace
