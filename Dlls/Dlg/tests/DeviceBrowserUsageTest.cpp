// The device browser's usage list, screen filter and commands on the installed templates with the
// installed device manager: the list's rows and their update from refresh content, the filters, the
// comment field, the register, delete, import and export commands, find and the address change.
// The dialogs the commands run (codes 11, 24, 55 and 56) answer through a recording loader, the
// project manager's screen lists through a small double: neither is what is tested here.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "CDeviceBrowserDlg.h"
#include "CFileDialog.h"
#include "CIniFile.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/DeviceManager/AddressChangeRequest.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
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
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/Monitor/MonitorListRecord.h"
#include "Records/Screens/ScreenListRecord.h"
#include "Records/Values/DWordListRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace
{
// Control ids on the browser's template. Commands reach them as WM_COMMAND through Command, and
// the screen filter's selection goes through ChooseFilter.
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

// One usage group as AddEntry lays it out: the header becomes the first line of a section and each
// use a line below it, all carrying the same screenKey. The texts are bare pointers, so they must
// stay alive until AddEntry has returned.
struct Group
{
    const char* header;
    std::vector<const char*> uses;
    uint32_t screenKey;
};

// Runs the browser over real device records while scripted windows stand in for the hub, the core,
// the dialog loader and the project manager. A test fills the request, the screens and the answer
// queues first, then calls Open and sends commands; what the scripted windows recorded is checked
// afterwards.
class DeviceBrowserUsageTest : public PartSheetPageFixture
{
protected:
    // The process hub holds the hub slot while both libraries load, and the scripted hub takes
    // over after that. The device list comes last because it needs the opened definitions.
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        m_database = AfxLoadLibrary(InstalledFile("PLUGINS\\Ambrel.dll").c_str());
        m_manager = AfxLoadLibrary(InstalledFile("Seva\\SevaDeviceManager.dll").c_str());
        ASSERT_NE(m_database, nullptr);
        ASSERT_NE(m_manager, nullptr);
        const std::string folder = m_config.Path();
        const HWND processHub = s_process->HubWindow();
        // Slot registrations are passed on to the process hub, so they still land in the real
        // table while the scripted hub is in place. The configuration folder is answered with the
        // test's temporary folder, which is why VQ.INI can be read from there after the browser
        // closes.
        m_hub.SetScript(
            [folder, processHub](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_HUB_REGISTER_SLOT || message == WM_HUB_UNREGISTER_SLOT)
                    return ::SendMessageA(processHub, message, wParam, lParam);
                if (message == WM_HUB_GET_CONFIG_FOLDER)
                {
                    *reinterpret_cast<CString*>(lParam) = folder.c_str();
                    return 1;
                }
                return AnswerHub(message, wParam, lParam);
            });
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        m_core.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) { return AnswerCore(message, wParam, lParam); });
        m_loader.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) { return AnswerLoader(message, wParam, lParam); });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
        m_project.SetScript([this](UINT message, WPARAM, LPARAM lParam) { return AnswerProject(message, lParam); });
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
        // The message takes the address of a CString, so the path needs a variable that outlives
        // the call.
        CString definitions = InstalledFile("CONFIGURATIONDATA\\Devices\\ModbusRtu.def").c_str();
        ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN, 0, reinterpret_cast<LPARAM>(&definitions)), 1);
        m_request.m_Context = DM_BROWSER_WHOLE_PROJECT;
        ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LIST_DEVICES_FOR_BROWSER, 0, reinterpret_cast<LPARAM>(&m_request)), 1);
        ASSERT_GT(m_request.m_Devices.GetSize(), 0);
        // The first listed device gives the area number that TextOf and AddEntry put into each
        // address they build, so neither can be used before this point.
        m_area = static_cast<DeviceListEntry*>(m_request.m_Devices[0])->m_DeviceNumber;
    }
    // Takes things down in the order they depend on each other: the window, the request's records,
    // the hub slot, then the libraries. The null checks matter because an ASSERT in SetUp can end
    // it before a library is loaded, and a test may already have closed the browser.
    void TearDown() override
    {
        if (m_browser.GetSafeHwnd() != nullptr)
            m_browser.DestroyWindow();
        // The device manager's records go before its library does.
        m_request.ClearContent();
        // The process hub gets its slot back before the libraries are freed, so a message sent to
        // the hub while they unload does not go to the test's script.
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        if (m_manager != nullptr)
            AfxFreeLibrary(m_manager);
        if (m_database != nullptr)
            AfxFreeLibrary(m_database);
        PartSheetPageFixture::TearDown();
    }

    // Stands in for the core: node image, station range and column widths. Other messages get 0,
    // meaning not handled.
    LRESULT AnswerCore(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_CORE_GET_HELP_CONTEXT && wParam == CTreeListGridCtrl::kNodeImageKind)
        {
            *reinterpret_cast<int32_t*>(lParam) = IDB_SEVA_TREE_LIST_NODES;
            return 1;
        }
        // Both parameters are output pointers here, receiving the lowest and the highest station,
        // so both are checked before they are written.
        if (message == WM_CORE_GET_STATION_RANGE && wParam != 0 && lParam != 0)
        {
            *reinterpret_cast<uint16_t*>(wParam) = 0;
            *reinterpret_cast<uint16_t*>(lParam) = 255;
            return 1;
        }
        // The pointer is formed for whatever message arrives, but it is read only after the
        // message is known to be one of the two that carry a widths record.
        auto* widths = reinterpret_cast<DWordListRecord*>(lParam);
        if (message == WM_CORE_LOAD_COLUMN_WIDTHS && widths != nullptr)
        {
            // Indexing the map with an unknown key creates an empty list, so a key that was never
            // stored is answered with 1 and no widths. That is how the browser comes to see a
            // missing width.
            for (DWORD width : m_storedWidths[static_cast<LPCSTR>(widths->m_Key)])
                widths->m_Values.Add(width);
            return 1;
        }
        if (message == WM_CORE_SAVE_COLUMN_WIDTHS && widths != nullptr)
        {
            auto& stored = m_storedWidths[static_cast<LPCSTR>(widths->m_Key)];
            // Emptied first, so that the list holds exactly the last saved widths and not those of
            // an earlier save in front of them.
            stored.clear();
            for (int i = 0; i < widths->m_Values.GetSize(); ++i)
                stored.push_back(widths->m_Values[i]);
            return 1;
        }
        return 0;
    }
    // The dialogs: each run is recorded with its code; code 11 answers from its queue, 24 from its
    // own queue of search texts, 55 hands over its entries, 56 runs the test's step.
    LRESULT AnswerLoader(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != WM_DLGLOADER_RUN_DIALOG)
            return 0;
        // Recorded before the code is looked at, so runs that end in the default IDCANCEL appear
        // here too.
        m_runs.push_back(static_cast<int>(wParam));
        if (wParam == DLG_CONFIRMATION)
        {
            const auto* question = reinterpret_cast<const MonitorItemRecord*>(lParam);
            // These three lists grow together: the same index gives a question's text, whether its
            // Yes to all was disabled, and the row selected while it was asked.
            m_questions.push_back(static_cast<LPCSTR>(question->m_Texts[CONFIRM_TEXT_MESSAGE]));
            m_noYesToAll.push_back(question->m_DisableFlags[CONFIRM_DISABLE_YES_TO_ALL] == CONFIRM_DISABLED);
            m_askedAt.push_back(SelectedRowText());
            // A question the test did not queue an answer for is declined.
            if (m_confirmations.empty())
                return IDNO;
            const int answer = m_confirmations.front();
            m_confirmations.pop_front();
            return answer;
        }
        if (wParam == DLG_SEARCH_TEXT)
        {
            // Noted before the queue is checked, so the run that gets IDCANCEL is recorded as
            // well: with two queued texts, a third run adds a third entry, showing where the
            // second search left the selection.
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
            // The entries are passed on as pointers. Clearing the queue afterwards keeps a second
            // run from handing over the same records again.
            for (BrowserAddressEntry* entry : m_imported)
                read->m_Items.Add(entry);
            m_imported.clear();
            return IDOK;
        }
        // Without a step the code falls through to IDCANCEL; calling an empty std::function would
        // throw.
        if (wParam == DLG_ADDRESS_CHANGE && m_change)
            return m_change(*reinterpret_cast<AddressChangeRequest*>(lParam));
        return IDCANCEL;
    }
    // Answers with pointers into m_screens, stored as DWORDs, which hold a whole pointer in a
    // 32-bit process. The vector must not grow while a list is in use, since that could move the
    // screens the pointers refer to.
    LRESULT AnswerProject(UINT message, LPARAM lParam)
    {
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
    // The order of the calls fixes the indexes that m_chosen uses later: the first screen added is
    // index 0, whatever its number.
    void AddScreen(int32_t number, uint32_t kind, uint32_t listed)
    {
        ScreenViewInfo screen;
        screen.m_ScreenNumber = number;
        screen.m_ScreenKind = kind;
        screen.m_Listed = listed;
        m_screens.push_back(screen);
    }

    // The device manager's text of an address of the first area.
    CString TextOf(uint32_t number, uint8_t station = 0)
    {
        DeviceAddress address;
        address.m_DeviceNumber = m_area;
        address.m_StationNumber = station;
        address.m_AddressNumber = number;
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
            // A section starts where the texts end at that moment. For a group with one use
            // followed by a group without uses, the headers are at 0 and 2, and the closing value
            // below is 3.
            entry->m_SectionStarts.Add(static_cast<DWORD>(entry->m_ReferenceTexts.GetSize()));
            auto* head = new BrowserReferenceEntry;
            head->m_UsageKind = group.screenKey;
            // Texts and references are parallel arrays, so each text added needs one reference
            // entry added with it, for headers as well as uses.
            entry->m_ReferenceTexts.Add(group.header);
            entry->m_References.Add(head);
            // Numbering restarts at 1 in each group, so "Lamp 2" as the second use of its group
            // gets reference 2. Headers keep the default.
            int reference = 1;
            for (const char* use : group.uses)
            {
                auto* line = new BrowserReferenceEntry;
                line->m_UsageKind = group.screenKey;
                line->m_Use.m_Reference = static_cast<uint32_t>(reference++);
                entry->m_ReferenceTexts.Add(use);
                entry->m_References.Add(line);
            }
        }
        // The closing value marks the end of the last section, so n groups give n + 1 starts. An
        // entry without groups gets none, which leaves the array empty.
        if (!groups.empty())
            entry->m_SectionStarts.Add(static_cast<DWORD>(entry->m_ReferenceTexts.GetSize()));
        request.m_Addresses.Add(entry);
        return entry;
    }
    // The request is handed over before the window is created, so the entries have to be in it by
    // then. An ASSERT that fails here leaves only this helper: the test goes on, with m_window
    // still null.
    void Open()
    {
        m_browser.OpenWithRequest(nullptr, &m_request);
        ASSERT_TRUE(m_browser.Create(CDeviceBrowserBase::IDD, nullptr));
        m_browser.ShowWindow(SW_SHOW);
        ASSERT_NE(m_browser.UsageList().GetSafeHwnd(), nullptr);
        m_window = m_browser.GetSafeHwnd();
    }
    // Sent and not posted, so the command has been handled, including the dialogs it runs through
    // the loader, when this returns.
    void Command(int id, int code = BN_CLICKED)
    {
        ::SendMessageA(m_window, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(::GetDlgItem(m_window, id)));
    }
    // CB_SETCURSEL does not notify the parent, so the selection change is sent separately; without
    // it the browser would not learn of the new filter.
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
        // Item -1 addresses every row, so an earlier selection is gone before the wanted rows are
        // selected.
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
    // Looks in the browser's own request and not in m_request, so it shows what the commands have
    // changed. Null means that the address has no entry.
    const BrowserAddressEntry* Entry(const CString& text)
    {
        const int index = m_browser.FindEntryByAddressText(text, 0);
        return index >= 0 ? static_cast<const BrowserAddressEntry*>(m_browser.OwnRequest().m_Addresses[index]) : nullptr;
    }

    TempFolder m_config;
    HINSTANCE m_database = nullptr;
    HINSTANCE m_manager = nullptr;
    RecordingWindow m_loader;
    RecordingWindow m_project;
    // Declared before m_browser and therefore destroyed after it. TearDown has emptied it by then.
    DeviceBrowserRequest m_request;
    uint8_t m_area = 0;
    CDeviceBrowserDlg m_browser;
    HWND m_window = nullptr;
    // By record key. Filled before Open it plays the widths of an earlier session; after closing
    // it holds what was saved.
    std::map<std::string, std::vector<DWORD>> m_storedWidths;
    std::vector<int> m_runs;
    // Taken from the front, one answer for each confirmation.
    std::deque<int> m_confirmations;
    std::vector<std::string> m_questions;
    std::vector<bool> m_noYesToAll;
    std::vector<std::string> m_askedAt;
    std::deque<std::string> m_searches;
    std::vector<std::string> m_foundAt;
    // Both options are copied into the request with each queued search text, so they hold for the
    // whole queue until the test changes them.
    int32_t m_wholeWord = 0;
    int32_t m_matchCase = 0;
    std::vector<BrowserAddressEntry*> m_imported;
    std::function<LRESULT(AddressChangeRequest&)> m_change;
    std::vector<ScreenViewInfo> m_screens;
    // Indexes into m_screens, not screen numbers. An index may appear twice, to offer the same
    // screen twice.
    std::vector<size_t> m_chosen;
};

// One row per address with its kind and comment, its groups and uses below; an entry replaced away
// is not listed. Refresh content of one screen updates the row of exactly its address ("...1" is not
// the row of "...10") and keeps the rows beyond it.
TEST_F(DeviceBrowserUsageTest, TheListShowsAddressesGroupsAndUsesAndUpdatesTheExactRow)
{
    AddEntry(m_request, 1, "one", {{"1 Base screen", {"Lamp 1", "Lamp 2"}, 11}});
    AddEntry(m_request, 0x10, "sixteen", {{"2 Base screen", {"Switch 1"}, 12}, {"Alarm settings", {}, 0}});
    // This entry stays in the request but gets no row, as the two expected address texts below
    // show.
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
    // Address 1 gives its row, one group and two uses, which is 4. Address 0x10 gives its row, two
    // groups and one use, which is 4 again.
    EXPECT_EQ(m_browser.UsageList().CountNodes(), 8);

    DeviceBrowserRequest screen;
    screen.m_Context = DM_BROWSER_WHOLE_PROJECT;
    // The refresh request gets its own copies of the device records, so that the two requests do
    // not share a record.
    for (int i = 0; i < m_request.m_Devices.GetSize(); ++i)
    {
        auto* area = new DeviceListEntry;
        area->CopyFrom(*static_cast<DeviceListEntry*>(m_request.m_Devices[i]));
        screen.m_Devices.Add(area);
    }
    // Marked as the content of one screen. Its group with key 12 goes from one use to two, while
    // the "Alarm settings" group, which is not part of it, has to stay.
    AddEntry(screen, 0x10, "sixteen", {{"2 Base screen", {"Switch 1", "Switch 2"}, 12}})->m_ScreenContent = 1;
    ASSERT_EQ(::SendMessageA(m_window, WM_DEVICE_BROWSER_APPLY_CONTENT, 1, reinterpret_cast<LPARAM>(&screen)), 1);
    EXPECT_EQ(Root(one)->children[0]->children.size(), 2u) << "the row of the shorter text is left alone";
    TreeListNode* updated = Root(sixteen);
    ASSERT_NE(updated, nullptr);
    ASSERT_EQ(updated->children.size(), 2u) << "one screen's content leaves the other groups";
    EXPECT_EQ(updated->children[0]->children.size(), 2u);
    EXPECT_EQ(Roots().size(), 2u);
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
    // The saved list holds the widths in effect: 60 replaced the stored 10, 300 came through
    // unchanged and 77 was set just above.
    EXPECT_EQ(m_storedWidths["DEVICE_BROWSER"], (std::vector<DWORD>{60, 300, 77}));
    EXPECT_EQ(m_storedWidths["PRINT"], (std::vector<DWORD>{5, 120})) << "the screen list's widths are only read";
}

// The filters as a table: which addresses are listed and how many groups each keeps.
TEST_F(DeviceBrowserUsageTest, TheScreenFilterNarrowsTheListToItsScreensOrItsText)
{
    // Screens 1 and 3 are of kind 0 and screen 2 of kind 1. The third is not marked as listed,
    // which is what separates filter 1 from filter 0 below.
    AddScreen(1, 0, 1);
    AddScreen(2, 1, 1);
    AddScreen(3, 0, 0);
    const std::string base = UiTextOf(TXT_UI_KIND_BASE_SCREEN);
    const std::string popup = UiTextOf(TXT_UI_KIND_POPUP_SCREEN);
    const std::string filterThree = UiTextOf(403);
    // The header is put in lower case so that the test also covers a match that differs in case.
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a localized text can contain.
    std::string lowerBase = "1 " + base;
    for (char& c : lowerBase)
        c = static_cast<char>(::tolower(static_cast<unsigned char>(c)));
    // The temporary strings live until the end of this statement, long enough for AddEntry to read
    // the pointers.
    AddEntry(m_request, 1, "", {{lowerBase.c_str(), {"a"}, 11}, {("3 " + base).c_str(), {"b"}, 13}});
    AddEntry(m_request, 2, "", {{("2 " + popup).c_str(), {"c"}, 12}});
    AddEntry(m_request, 3, "", {{filterThree.c_str(), {}, 0}});
    AddEntry(m_request, 4, "");
    Open();
    // Filter 0 lists all four addresses. Filter 1 drops the group of unlisted screen 3, leaving
    // address 1 with one group, and drops addresses 3 and 4. Filter 2 has no chosen screens yet,
    // filter 3 finds the one group headed by its text, and filter 4 matches nothing here.
    struct Case
    {
        int index;
        std::vector<uint32_t> listed;
        std::vector<size_t> groups;
    } cases[] = {
        {0, {1, 2, 3, 4}, {2, 1, 1, 0}},
        {1, {1, 2}, {1, 1}},
        {2, {}, {}},
        {3, {3}, {1}},
        {4, {}, {}},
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
    // The indexes stand for screens 1, 1 and 2. The repeat is dropped, so two rows remain, and
    // addresses 1 and 2 are listed through their groups of those screens.
    Command(kAddScreens);
    EXPECT_EQ(m_browser.ScreenFilter().Screens().RowCount(), 2);
    EXPECT_EQ(Roots(), (std::vector<std::string>{static_cast<LPCSTR>(TextOf(1)), static_cast<LPCSTR>(TextOf(2))}));
    EXPECT_TRUE(Enabled(m_window, kRemoveScreen));
    m_chosen = {0};
    Command(kAddScreens);
    EXPECT_EQ(m_browser.ScreenFilter().Screens().RowCount(), 2) << "a listed screen is not added twice";
    for (int left = 1; left >= 0; --left)
    {
        // Row 0 each time: after the first removal the remaining screen has moved up to it.
        m_browser.ScreenFilter().Screens().Control().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        Command(kRemoveScreen);
        EXPECT_EQ(m_browser.ScreenFilter().Screens().RowCount(), left);
    }
    EXPECT_FALSE(Enabled(m_window, kRemoveScreen));
    EXPECT_TRUE(Roots().empty());
    Command(1139);
    CIniFile settings(m_config.File("VQ.INI").c_str(), CDeviceBrowserDlg::kSettingsSection, 0);
    // The default of -1 makes a key that was never written fail the check.
    EXPECT_EQ(settings.GetInt("ShowRangeType", -1), 2);
}

// The expansion styles open the rows by level; the choice goes to VQ.INI on close.
TEST_F(DeviceBrowserUsageTest, TheExpansionStylesOpenTheRowsByLevel)
{
    AddEntry(m_request, 1, "", {{"1 Base screen", {"a", "b"}, 11}, {"2 Base screen", {"c"}, 12}});
    Open();
    CDeviceUsageList& list = m_browser.UsageList();
    // Indexed by style: the address row alone, then its two groups as well, then their three uses
    // too, which gives 1, 1 + 2 and 1 + 2 + 3.
    const int counts[] = {1, 3, 6};
    // Goes from fully open to closed and back, so rows must both disappear and return. The last
    // style is 2, the value expected in VQ.INI.
    for (int style : {2, 1, 0, 2})
    {
        // The style buttons have consecutive ids, 1003 to 1005 for styles 0 to 2.
        Command(1003 + style);
        EXPECT_EQ(list.GetItemCount(), counts[style]) << "style " << style;
    }
    Command(1139);
    CIniFile settings(m_config.File("VQ.INI").c_str(), CDeviceBrowserDlg::kSettingsSection, 0);
    EXPECT_EQ(settings.GetInt("CrossReference", -1), 2);
}
} // namespace
