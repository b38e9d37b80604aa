// The device browser on a browser window of the library's class with the installed device manager and
// a definition file with display rules (FR writes its addresses as "file:element", DR is a controller
// area without a rule): the address field's width and the area's first address in the alternate
// notation, the register command with notation texts, the conversions and the pick in a project that
// numbers stations, and the export's file filter.
#include "PartSheetPageFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "DeviceBrowser/CDeviceBrowserDlg.h"
#include "CFileDialog.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Monitor/MonitorListRecord.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/Project/ProjectSettings.h"
#include "DeviceBrowser/AddressNotation.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
// The browser's controls and commands used here.
struct BrowserIds
{
    static constexpr int kArea = 1125;
    static constexpr int kAddress = 1126;
    static constexpr int kRegister = 1130;
    static constexpr int kImport = 1135;
    static constexpr int kExport = 1136;
    static constexpr int kSelect = 1138;
    static constexpr int kAreaOnly = 5005;
};

BrowserAddressEntry* RegisteredEntry(uint8_t device, uint32_t number, const char* text, const char* comment)
{
    auto* entry = new BrowserAddressEntry;
    entry->m_Address.m_DeviceNumber = device;
    entry->m_Address.m_AddressNumber = number;
    entry->m_AddressText = text;
    entry->m_Comment = comment;
    entry->m_Unit = 1;
    return entry;
}

class DeviceBrowserRealManagerTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        ASSERT_NE(UseInstalledManager(SLOT_DEVICE_MANAGER, "Seva\\SevaDeviceManager.dll"), nullptr);
        std::string path = NOTATION_DEVICES_FILE;
        for (char& c : path)
            c = c == '/' ? '\\' : c;
        // A Linux path, reached through Wine's Z: drive.
        CString definitions = (path[0] == '\\' ? "Z:" + path : path).c_str();
        BeforeOpen();
        ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN, 0, reinterpret_cast<LPARAM>(&definitions)), 1);
    }
    // The device manager reads the project's settings as it opens.
    virtual void BeforeOpen() {}
    void TearDown() override
    {
        if (m_browser.GetSafeHwnd() != nullptr)
            m_browser.DestroyWindow();
        // The device entries' tables live in the device manager: they go before it is unloaded.
        m_opened.reset();
        PartSheetPageFixture::TearDown();
    }

    // The registered addresses given (the request owns them) over the device manager's areas; the
    // request stays, as a picking caller's does.
    void Open(int32_t notation, std::vector<BrowserAddressEntry*> registered = {},
              int32_t context = DM_BROWSER_WHOLE_PROJECT)
    {
        m_opened = std::make_unique<DeviceBrowserRequest>();
        DeviceBrowserRequest& request = *m_opened;
        ASSERT_EQ(
            SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_BROWSER_DEVICES, 0, reinterpret_cast<LPARAM>(&request)),
            1);
        for (BrowserAddressEntry* entry : registered)
            request.m_Addresses.Add(TakeOwnership(entry));
        request.m_Context = context;
        request.m_Notation = notation;
        // As the device manager's own opening of the browser gives them.
        request.m_StationMode = m_stationMode;
        request.m_StationRadix = 10;
        m_browser.OpenWithRequest(nullptr, &request);
        ASSERT_TRUE(m_browser.Create(CDeviceBrowserBase::IDD, nullptr));
    }
    // Chooses the area whose key text is symbol in the area box; false when it lists none.
    bool ChooseArea(const char* symbol)
    {
        const HWND window = m_browser.GetSafeHwnd();
        const CPtrArray& areas = m_browser.OwnRequest().m_Devices.Pointers();
        for (int i = 0; i < areas.GetSize(); ++i)
        {
            const auto* area = static_cast<const DeviceListEntry*>(areas[i]);
            if (area->m_Symbol != symbol)
                continue;
            HWND box = ::GetDlgItem(window, BrowserIds::kArea);
            ::SendMessageA(box, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>(static_cast<LPCSTR>(area->m_DisplayText)));
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(BrowserIds::kArea, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(box));
            return m_browser.SelectedArea() != nullptr && m_browser.SelectedArea()->m_Symbol == symbol;
        }
        return false;
    }
    std::string AddressField() const
    {
        char text[64] = {};
        ::GetDlgItemTextA(m_browser.GetSafeHwnd(), BrowserIds::kAddress, text, sizeof text);
        return text;
    }
    // The texts of the entries to be registered.
    std::vector<std::string> NewEntries() const
    {
        std::vector<std::string> texts;
        const CPtrArray& addresses = m_browser.OwnRequest().m_Addresses.Pointers();
        for (int i = 0; i < addresses.GetSize(); ++i)
        {
            const auto* entry = static_cast<const BrowserAddressEntry*>(addresses[i]);
            if ((entry->m_StateBits & BrowserAddressEntry::kNewAddress) != 0)
                texts.push_back(static_cast<LPCSTR>(entry->m_AddressText));
        }
        return texts;
    }

    int32_t m_stationMode = 0;
    CDeviceBrowserDlg m_browser;
    std::unique_ptr<DeviceBrowserRequest> m_opened;
};

struct NotationAreaField
{
    const char* symbol;
    int32_t notation;
    const char* shown;
    LRESULT width;
};

// An area's first address in its notation, and the field wide enough for the notation's separators.
TEST_F(DeviceBrowserRealManagerTest, TheAddressFieldShowsAndFitsTheAreasNotation)
{
    const NotationAreaField cases[] = {
        {"FR", 1, "0:0", 6},
        {"FR", 0, "0", 5},
        {"TW", 1, nullptr, 10},
        {"DR", 1, "0", 4},
    };
    for (const NotationAreaField& c : cases)
    {
        SCOPED_TRACE(std::string(c.symbol) + " in notation " + std::to_string(c.notation));
        Open(c.notation);
        ASSERT_TRUE(ChooseArea(c.symbol));
        if (c.shown != nullptr)
        {
            EXPECT_EQ(AddressField(), c.shown);
        }
        EXPECT_EQ(::SendDlgItemMessageA(m_browser.GetSafeHwnd(), BrowserIds::kAddress, EM_GETLIMITTEXT, 0, 0),
                  c.width);
        m_browser.DestroyWindow();
    }
}

struct NotationRegistration
{
    const char* symbol;
    const char* typed;
    const char* registered; // null: refused with message 191
};

// Typed in the notation, the plain address is registered; a text the rule refuses is not. An area
// without a rule has nothing to convert: its digits are registered as typed.
TEST_F(DeviceBrowserRealManagerTest, TheRegisterCommandTakesTheNotationsAddress)
{
    const NotationRegistration cases[] = {
        {"FR", "5:12", "FR 00512"},
        {"FR", "5:100", nullptr},
        {"FR", "5/12", nullptr},
        {"DR", "100", "DR 0100"},
    };
    Open(1);
    const std::string refused = MessageTextOf(TXT_MSG_ACH_INVALID_ADDRESS);
    std::vector<std::string> expected;
    for (const NotationRegistration& c : cases)
    {
        SCOPED_TRACE(c.typed);
        const size_t before = m_boxes.Count();
        ASSERT_TRUE(ChooseArea(c.symbol));
        ::SetDlgItemTextA(m_browser.GetSafeHwnd(), BrowserIds::kAddress, c.typed);
        ::SendMessageA(m_browser.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(BrowserIds::kRegister, BN_CLICKED), 0);
        if (c.registered != nullptr)
        {
            expected.push_back(c.registered);
            EXPECT_EQ(m_boxes.Count(), before);
        }
        else
        {
            ASSERT_EQ(m_boxes.Count(), before + 1);
            EXPECT_EQ(m_boxes.Last().text, refused);
        }
        EXPECT_EQ(NewEntries(), expected);
    }
}

// A pick in the alternate notation hands back the plain address the text stands for; a text the
// area's rule refuses is no pick (message 178); an area without a rule is picked by its digits.
TEST_F(DeviceBrowserRealManagerTest, APickInTheNotationHandsBackThePlainAddress)
{
    const NotationRegistration cases[] = {
        {"FR", "5:12", "FR 00512"},
        {"FR", "5:100", nullptr},
        {"DR", "100", "DR 0100"},
    };
    for (const NotationRegistration& c : cases)
    {
        SCOPED_TRACE(c.typed);
        const size_t before = m_boxes.Count();
        Open(1, {}, DM_BROWSER_ADDRESS_FIELD);
        ASSERT_TRUE(ChooseArea(c.symbol));
        ::SetDlgItemTextA(m_browser.GetSafeHwnd(), BrowserIds::kAddress, c.typed);
        ::SendMessageA(m_browser.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(BrowserIds::kSelect, BN_CLICKED), 0);
        if (c.registered != nullptr)
        {
            EXPECT_STREQ(m_opened->m_AddressText, c.registered);
            EXPECT_EQ(m_boxes.Count(), before);
        }
        else
        {
            EXPECT_STREQ(m_opened->m_AddressText, "");
            ASSERT_EQ(m_boxes.Count(), before + 1);
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_BROWSER_ADDRESS_NOT_ACCEPTED));
        }
        m_browser.DestroyWindow();
    }
}

// The project's one extended-file flag, the one the import and the register monitor's file dialogs
// read, picks the export's file filter; the model option byte beside it does not.
TEST_F(DeviceBrowserRealManagerTest, TheExtendedFileFlagPicksTheExportsFilter)
{
    static uint8_t s_flag = 0;
    RecordingWindow project(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_GET_PROJECT_SETTINGS || lParam == 0)
                return 0;
            auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
            settings->m_Opt45 = s_flag;
            settings->m_PortKind = s_flag == 1 ? 0 : 1;
            return 1;
        });
    RegisterSlot(SLOT_PROJECT_MANAGER, project.Handle());
    static std::string s_filter;
    const CFileDialog::Handler previous = CFileDialog::SetHandler(
        [](CFileDialog& dialog, void*) -> INT_PTR
        {
            s_filter = static_cast<LPCSTR>(dialog.GetFilter());
            return IDCANCEL;
        },
        nullptr);
    for (uint8_t flag : {0, 1})
    {
        SCOPED_TRACE(static_cast<int>(flag));
        s_flag = flag;
        s_filter.clear();
        Open(0);
        ::SendMessageA(m_browser.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(BrowserIds::kExport, BN_CLICKED), 0);
        EXPECT_EQ(s_filter,
                  UiTextOf(flag == 1 ? TXT_UI_BROWSER_EXPORT_FILTER_EXTENDED : TXT_UI_BROWSER_EXPORT_FILTER));
        m_browser.DestroyWindow();
    }
    CFileDialog::SetHandler(previous, nullptr);
}

// Both imports merge through one step (here the address import, code 55). A registered address that
// the area filter hides is still registered: it keeps its uses and takes the comment once agreed. A
// removed address comes back as its own entry, never as a second entry of its text.
TEST_F(DeviceBrowserRealManagerTest, AnImportKeepsAHiddenAddressesUsesAndRevivesARemovedOne)
{
    BrowserAddressEntry* used = RegisteredEntry(0x13, 0x512, "FR 00512", "old");
    used->m_SectionStarts.Add(0);
    used->m_ReferenceTexts.Add("1 Base screen");
    used->m_References.Add(std::make_unique<BrowserReferenceEntry>());
    used->m_SectionStarts.Add(1);
    BrowserAddressEntry* removed = RegisteredEntry(0x10, 0x100, "DR 0100", "gone");
    removed->m_StateBits = BrowserAddressEntry::kUsesMovedAway;
    int questions = 0;
    RecordingWindow loader(
        [&questions](UINT message, WPARAM code, LPARAM lParam) -> LRESULT
        {
            if (message != WM_DLGLOADER_RUN_DIALOG)
                return 0;
            if (code == DLG_CONFIRMATION)
                return ++questions, IDYES;
            if (code != DLG_MONITOR_DEVICE_LIST)
                return IDCANCEL;
            auto* read = reinterpret_cast<MonitorListRecord*>(lParam);
            read->m_Items.Add(TakeOwnership(RegisteredEntry(0x13, 0x512, "FR 00512", "pump")));
            read->m_Items.Add(TakeOwnership(RegisteredEntry(0x10, 0x100, "DR 0100", "back")));
            return IDOK;
        });
    RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
    Open(0, {used, removed});
    const HWND window = m_browser.GetSafeHwnd();
    ASSERT_TRUE(ChooseArea("DR"));
    ::CheckDlgButton(window, BrowserIds::kAreaOnly, BST_CHECKED);
    ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(BrowserIds::kAreaOnly, BN_CLICKED), 0);
    ASSERT_EQ(m_browser.UsageList().FindAddressRow("FR 00512"), nullptr) << "the filter hides FR";

    ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(BrowserIds::kImport, BN_CLICKED), 0);

    EXPECT_EQ(questions, 1);
    const CPtrArray& entries = m_browser.OwnRequest().m_Addresses.Pointers();
    ASSERT_EQ(entries.GetSize(), 2) << "no second entry of one text";
    const auto* fr = static_cast<const BrowserAddressEntry*>(entries[0]);
    const auto* dr = static_cast<const BrowserAddressEntry*>(entries[1]);
    EXPECT_STREQ(fr->m_Comment, "pump");
    EXPECT_EQ(fr->m_SectionStarts.GetSize(), 2) << "the hidden address keeps its uses";
    EXPECT_EQ(fr->m_StateBits & BrowserAddressEntry::kNewAddress, 0u);
    EXPECT_STREQ(dr->m_Comment, "back");
    EXPECT_NE(dr->m_StateBits & BrowserAddressEntry::kNewAddress, 0u);
    EXPECT_EQ(dr->m_StateBits & BrowserAddressEntry::kUsesMovedAway, 0u);
}
} // namespace

namespace
{
// A project that uses stations (decimal): the device manager's texts lead with "station:".
class StationNotationTest : public DeviceBrowserRealManagerTest
{
protected:
    void BeforeOpen() override
    {
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
        m_stationMode = 1;
    }
    const DeviceListEntry* Area(const char* symbol) const
    {
        const CPtrArray& areas = m_opened->m_Devices.Pointers();
        for (int i = 0; i < areas.GetSize(); ++i)
        {
            const auto* area = static_cast<const DeviceListEntry*>(areas[i]);
            if (area->m_Symbol == symbol)
                return area;
        }
        return nullptr;
    }

    RecordingWindow m_project{[](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                              {
                                  if (message != WM_PM_GET_LINK_FLAG_AND_BASE || wParam == 0 || lParam == 0)
                                      return 0;
                                  *reinterpret_cast<int32_t*>(wParam) = 1;
                                  *reinterpret_cast<int32_t*>(lParam) = 10;
                                  return 1;
                              }};
};

struct StationConversion
{
    const char* symbol;
    const char* plain;
    const char* bit;
    const char* shown;
};

// With stations the device manager's texts lead with one; the notation converts both ways behind it.
TEST_F(StationNotationTest, TheNotationConvertsBothWaysBehindAStation)
{
    Open(1);
    ASSERT_EQ(m_browser.OwnRequest().m_StationMode, 1);
    AddressNotation notation;
    notation.LoadRules();
    const StationConversion cases[] = {
        {"FR", "512", "", "5:12"},
        {"FR", "00512", "3", "5:12"},
        {"EW", "51312", "", "5:13/12"},
        {"TW", "1234056", "", "12:34/5_6"},
        {"DR", "100", "", "100"}, // no rule: the plain digits
    };
    for (const StationConversion& c : cases)
    {
        SCOPED_TRACE(std::string(c.symbol) + " " + c.plain);
        const DeviceListEntry* area = Area(c.symbol);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(std::string(notation.Shown(true, *area, c.plain, c.bit)), c.shown);
        CString number, bit;
        ASSERT_TRUE(notation.ToPlain(true, *area, c.shown, c.bit, number, bit));
        EXPECT_EQ(atoi(number), atoi(c.plain));
        EXPECT_EQ(std::string(bit), c.bit);
    }
    const DeviceListEntry* fr = Area("FR");
    CString number, bit;
    for (const char* refused : {"5:100", "5/12", "5::12"})
        EXPECT_FALSE(notation.ToPlain(true, *fr, refused, "", number, bit)) << refused;
}

struct StationPick
{
    const char* station;
    const char* typed;
    const char* picked; // null: refused with the message
    int message;
};

// A pick converts the notation whatever the station field holds: a station the field does not give is
// refused as a station, not as an address, and a good one (an empty field is 0) leads the picked text.
TEST_F(StationNotationTest, APickReadsTheNotationWhateverTheStationField)
{
    const StationPick cases[] = {
        {"3", "5:12", "3:FR 00512", 0},
        {"", "5:12", "0:FR 00512", 0}, // an empty field is station 0
        {"3-", "5:12", nullptr, TXT_MSG_ADDRESS_STATION_INVALID},
        {"3", "5:100", nullptr, TXT_MSG_BROWSER_ADDRESS_NOT_ACCEPTED},
    };
    for (const StationPick& c : cases)
    {
        SCOPED_TRACE(std::string(c.station) + " / " + c.typed);
        const size_t before = m_boxes.Count();
        Open(1, {}, DM_BROWSER_ADDRESS_FIELD);
        ASSERT_TRUE(ChooseArea("FR"));
        const HWND window = m_browser.GetSafeHwnd();
        ::SetDlgItemTextA(window, 5109, c.station);
        ::SetDlgItemTextA(window, BrowserIds::kAddress, c.typed);
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(BrowserIds::kSelect, BN_CLICKED), 0);
        if (c.picked != nullptr)
        {
            EXPECT_STREQ(m_opened->m_AddressText, c.picked);
            EXPECT_EQ(m_boxes.Count(), before);
        }
        else
        {
            EXPECT_STREQ(m_opened->m_AddressText, "");
            ASSERT_EQ(m_boxes.Count(), before + 1);
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(c.message));
        }
        m_browser.DestroyWindow();
    }
}
} // namespace
