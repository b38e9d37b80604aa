// The object list with the components it talks to as the program runs it: the installed device manager
// with a device type opened, which gives the rows' addresses their texts, the installed trigger-condition
// library, the main frame's own online window in its slot and the installed data-acquisition library it
// loads from the program's "PLUGINS" folder (copied there for the test). Online mode starts and ends
// through the online window's requests, as the ribbon's command sends them; the panel's cycles are run
// by the test.
#include <string>

#include "COnlineCommWnd.h"
#include "Contracts/Controls/ControlNotices.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/DataAcquisition/PanelControl.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "ObjectListFixture.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Project/ProjectSettings.h"

namespace
{
constexpr int32_t kScreenNumber = 5;

class ObjectListWithManagersTest : public ObjectListFixture
{
protected:
    static void SetUpTestSuite()
    {
        ::CreateDirectoryA((TestProgramFolder() + "PLUGINS").c_str(), nullptr);
        s_copied = ::CopyFileA(InstalledFile("PLUGINS\\Harvel.dll").c_str(), COnlineCommWnd::LibraryPath(), FALSE);
    }
    static void TearDownTestSuite() { ::DeleteFileA(COnlineCommWnd::LibraryPath()); }

    void SetUp() override
    {
        ASSERT_TRUE(s_copied);
        ObjectListFixture::SetUp();
        // The project links host stations: online mode starts the object list's values (6088).
        m_views.SetProjectAnswer(WM_PM_GET_PROJECT_SETTINGS,
                                 [](WPARAM, LPARAM settings)
                                 {
                                     reinterpret_cast<ProjectSettings*>(settings)->m_LinkFlag = 1;
                                     return LRESULT(1);
                                 });
        m_views.SetProjectAnswer(WM_PM_SCREEN_NUMBER_EXISTS, [](WPARAM, LPARAM) { return LRESULT(1); });
        m_devices = AfxLoadLibrary(InstalledFile("Seva\\SevaDeviceManager.dll").c_str());
        ASSERT_NE(m_devices, nullptr);
        CString definitions = InstalledFile("CONFIGURATIONDATA\\Devices\\ModbusRtu.def").c_str();
        ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN, 0, reinterpret_cast<LPARAM>(&definitions)), 1);
        m_conditions = AfxLoadLibrary(InstalledFile("PLUGINS\\Trevanth.dll").c_str());
        ASSERT_NE(m_conditions, nullptr);
    }
    void TearDown() override
    {
        SendToSlot(SLOT_ONLINE, WM_ONLINE_STOP, 0, 0);
        Pump();
        ObjectListFixture::TearDown();
        if (m_conditions != nullptr)
            AfxFreeLibrary(m_conditions);
        if (m_devices != nullptr)
            AfxFreeLibrary(m_devices);
    }

    static DeviceAddress AddressOf(uint32_t handle)
    {
        DeviceAddress address;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, handle, reinterpret_cast<LPARAM>(&address));
        return address;
    }
    static LRESULT Online(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendToSlot(SLOT_ONLINE, message, wParam, lParam);
    }
    static bool IsOnlineModeOn()
    {
        int32_t online = 0;
        Online(WM_ONLINE_IS_ACTIVE, 0, reinterpret_cast<LPARAM>(&online));
        return online == 1;
    }
    static void RunPanelCycle()
    {
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_PANEL_RUN_CYCLE, 0, 0);
        Pump();
    }
    static void SetPanelWord(const AddressNode& address, uint16_t value)
    {
        PanelWord word;
        word.m_DeviceNumber = address.m_DeviceNumber;
        word.m_StationNumber = address.m_StationNumber;
        word.m_AddressNumber = address.m_AddressNumber;
        word.m_Value = value;
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_PANEL_SET_WORD, 0, reinterpret_cast<LPARAM>(&word));
    }
    std::string Tip(int row, int column)
    {
        GridTipRequest request;
        request.row = static_cast<int16_t>(row);
        request.column = static_cast<int16_t>(column);
        request.text = List().GetCellText(row, column);
        if (m_list->SendMessage(WM_LISTGRID_GET_TIP_TEXT, 0, reinterpret_cast<LPARAM>(&request)) != 1)
            return "(none)";
        return static_cast<LPCSTR>(request.text);
    }
    // The panel is told to show another screen, as the screen-number box's go button asks.
    static void PanelShows(int32_t screen)
    {
        Online(WM_ONLINE_GOTO_SCREEN_NUMBER, 0, screen);
        RunPanelCycle();
    }

    static BOOL s_copied;
    HINSTANCE m_devices = nullptr;
    HINSTANCE m_conditions = nullptr;
};

BOOL ObjectListWithManagersTest::s_copied = FALSE;

TEST_F(ObjectListWithManagersTest, OnlineModeShowsThePanelsValuesUntilThePanelLeavesTheScreen)
{
    const uint32_t handle = RegisterAddress("D100");
    ASSERT_NE(handle, 0u);
    CString addressText;
    ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&addressText)),
              1);
    auto lamp = PartAt<LampRecord>(TYPE_LAMP, {10, 10, 60, 40});
    static_cast<LampRecord&>(*lamp).MainAddressHandle() = handle;
    ASSERT_NE(Open({lamp}, 0, kScreenNumber), nullptr);
    ShowColumns({OBJCOL_NAME, OBJCOL_ADDRESS});
    ASSERT_EQ(Cell(0, 2), static_cast<LPCSTR>(addressText)) << "the device manager's text of the address";

    ASSERT_EQ(Online(WM_ONLINE_START), 1);
    Pump(); // the screen tracking the online window asked for
    ASSERT_TRUE(IsOnlineModeOn());
    PanelShows(kScreenNumber);
    EXPECT_TRUE(m_list->IsOnline()) << "the online window told the list that online mode started";
    EXPECT_EQ(m_list->WatchedAddresses().m_Values.GetCount(), 1);

    // The panel's word at the address the list asked the library for (the device manager resolves the
    // default station).
    POSITION first = m_list->WatchedAddresses().m_Values.GetStartPosition();
    AddressNode watched;
    MonitorValueRecord* entry = nullptr;
    m_list->WatchedAddresses().m_Values.GetNextAssoc(first, watched, entry);
    EXPECT_EQ(watched.m_AddressNumber, AddressOf(handle).m_AddressNumber);
    SetPanelWord(watched, 321);
    RunPanelCycle();
    const std::string expected = std::string(static_cast<LPCSTR>(addressText)) + " = 321";
    EXPECT_EQ(Tip(0, 2).substr(0, expected.size()), expected) << "the panel's value reached the list";
    Online(WM_ONLINE_REFRESH_LIST, 0, 0); // the live display switched off
    SetPanelWord(watched, 99);
    RunPanelCycle();
    EXPECT_EQ(Tip(0, 2), "(none)") << "no values while the display is off";
    EXPECT_EQ(m_list->WatchedAddresses().m_Values.GetCount(), 0);
    Online(WM_ONLINE_REFRESH_LIST, 0, 1);
    RunPanelCycle();
    const std::string again = std::string(static_cast<LPCSTR>(addressText)) + " = 99";
    EXPECT_EQ(Tip(0, 2).substr(0, again.size()), again) << "the display on again";

    PanelShows(kScreenNumber + 1);
    EXPECT_EQ(m_boxes.Count(), 0u) << (m_boxes.Count() != 0 ? m_boxes.Last().text : "");
    EXPECT_FALSE(m_list->IsOnline()) << "the panel shows another screen";
    PanelShows(kScreenNumber);
    EXPECT_TRUE(m_list->IsOnline()) << "back on the list's screen";

    Online(WM_ONLINE_STOP);
    Pump();
    EXPECT_FALSE(IsOnlineModeOn());
    EXPECT_FALSE(m_list->IsOnline()) << "online mode ended";
    EXPECT_EQ(m_list->WatchedAddresses().m_Values.GetCount(), 0);
}

// A condition typed into a lamp's trigger cell is checked and stored by the trigger-condition library,
// its address found by the device manager; the cell shows it. An empty or broken condition changes
// nothing, the empty one with its message.
TEST_F(ObjectListWithManagersTest, AConditionTypedIntoTheTriggerCellBecomesThePartsTrigger)
{
    auto lamp = PartAt<LampRecord>(TYPE_LAMP, {10, 10, 60, 40});
    static_cast<LampRecord&>(*lamp).m_Trigger.m_ConditionKind = 3;
    ASSERT_NE(Open({lamp}, 0, kScreenNumber), nullptr);
    ShowColumns({OBJCOL_NAME, OBJCOL_TRIGGER});
    constexpr int kTriggerColumn = 2;
    auto triggerOf = [this]
    {
        LampRecord record;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, ReferenceOfRow(0), reinterpret_cast<LPARAM>(&record));
        return record.m_Trigger;
    };
    auto type = [this](const char* text)
    {
        ClickCell(0, kTriggerColumn);
        HWND editor = reinterpret_cast<HWND>(List().SendMessage(LVM_EDITLABELA, 0, 0));
        ASSERT_NE(editor, nullptr) << "a trigger cell of a condition takes an edit";
        ::SetWindowTextA(editor, text);
        ::SendMessageA(editor, WM_KEYDOWN, VK_RETURN, 0);
        ::SendMessageA(editor, WM_CHAR, VK_RETURN, 0);
        Pump();
        List().SendMessage(LVM_CANCELEDITLABEL, 0, 0);
    };
    Document().SetModifiedFlag(FALSE);
    type("D100=(");
    EXPECT_EQ(triggerOf().m_ConditionNumbers[0], 0u) << "no condition";
    EXPECT_FALSE(Document().IsModified());

    type("D100=5");
    const uint32_t number = triggerOf().m_ConditionNumbers[0];
    ASSERT_NE(number, 0u) << "the library numbered the stored condition";
    CString stored;
    ASSERT_EQ(SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_TEXT, number, reinterpret_cast<LPARAM>(&stored)), 1);
    EXPECT_EQ(stored, "D100=5");
    EXPECT_EQ(Cell(0, kTriggerColumn), "D100=5");
    EXPECT_TRUE(Document().IsModified());
}
} // namespace
