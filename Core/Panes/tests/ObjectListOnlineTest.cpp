// Online values in the object list against the installed data-acquisition library and its panel in
// memory and the condition monitor it keeps: started when online mode starts (6088), the rows' addresses registered for kind 19, the
// acquired words taken over (6080) and shown in the tip of an address cell (6083), rows marked as the monitor finds
// their watched conditions; stopped when the
// panel shows another screen (6081) or online mode ends (6084). The online window's one answer the
// list asks (online or not) and the device manager's parse of an address text stand in their slots.
#include <string>

#include "Contracts/ConditionMonitor/ConditionMonitorMessages.h"
#include "Contracts/Controls/ControlNotices.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/DataAcquisition/PanelControl.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "ObjectListFixture.h"
#include "Records/Monitor/OnlineScreenData.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Records/ScreenObjects/NumInputRecord.h"

class ObjectListOnlineTest : public ObjectListFixture
{
protected:
    void SetUp() override
    {
        ObjectListFixture::SetUp();
        m_acquisition = AfxLoadLibrary(InstalledFile("PLUGINS\\Harvel.dll").c_str());
        ASSERT_NE(m_acquisition, nullptr);
        CommunicationSettings settings;
        ASSERT_EQ(SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_CONNECT, 0, reinterpret_cast<LPARAM>(&settings)), 1);
        m_online.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_ONLINE_IS_ACTIVE)
                    return 0;
                *reinterpret_cast<int32_t*>(lParam) = online;
                return 1;
            });
        Register(SLOT_ONLINE, m_online.Handle());
        // "D<n>" is data register n of device 0.
        m_devices.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_DM_GET_ADDRESS_TEXT) // handle n is "D<n>"
                {
                    reinterpret_cast<CString*>(lParam)->Format("D%u", static_cast<unsigned>(wParam));
                    return 1;
                }
                if (message != WM_DM_PARSE_ADDRESS_TEXT)
                    return 0;
                const CString& text = *reinterpret_cast<CString*>(wParam);
                if (text.GetAt(0) != 'D')
                    return 0;
                reinterpret_cast<AddressTextRequest*>(lParam)->m_Address.m_AddressNumber =
                    static_cast<uint32_t>(atoi(static_cast<LPCSTR>(text) + 1));
                return 1;
            });
        Register(SLOT_DEVICE_MANAGER, m_devices.Handle());
    }
    void TearDown() override
    {
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_DISCONNECT, 0, 0);
        ObjectListFixture::TearDown();
        if (m_acquisition != nullptr)
            AfxFreeLibrary(m_acquisition);
    }
    // The tip of a cell while online, as the grid asks it; "(none)" when it shows none.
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
    static void SetPanelWord(uint32_t address, uint16_t value)
    {
        PanelWord word;
        word.m_AddressNumber = address;
        word.m_Value = value;
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_PANEL_SET_WORD, 0, reinterpret_cast<LPARAM>(&word));
    }

    // The panel finds the part's trigger (or visible) condition met or not.
    static void SetConditionMet(uint32_t reference, bool visible, bool met)
    {
        PanelCondition condition;
        condition.m_ScreenNumber = 5;
        condition.m_Reference = reference;
        condition.m_Visible = visible;
        condition.m_Met = met;
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_PANEL_SET_CONDITION, 0, reinterpret_cast<LPARAM>(&condition));
    }
    static TriggerConditionSetting& TriggersOf(const std::shared_ptr<FigureRecord>& part)
    {
        return static_cast<LampRecord&>(*part).m_Trigger;
    }
    std::vector<bool> MarkedRows() const
    {
        std::vector<bool> marked;
        for (int row = 0; row < Rows(); ++row)
            marked.push_back(List().IsMagentaRow(row));
        return marked;
    }

    HINSTANCE m_acquisition = nullptr;
    RecordingWindow m_online;
    RecordingWindow m_devices;
    int32_t online = 1;
};

TEST_F(ObjectListOnlineTest, OnlineModeStartsKind19AndThePanelScreenOfAnotherNumberStopsIt)
{
    ASSERT_NE(Open({PartAt<NumInputRecord>(TYPE_NUM_INPUT, {10, 10, 60, 40})}, 0, 5), nullptr);
    ShowColumns({OBJCOL_NAME, OBJCOL_ADDRESS});
    EXPECT_EQ(m_list->SendMessage(WM_TEXT_VIEW_ONLINE_HOST_START, 0, 0), 1) << "the library started kind 19";
    EXPECT_TRUE(m_list->IsOnline());
    EXPECT_EQ(m_list->SendMessage(WM_TEXT_VIEW_ONLINE_HOST_START, 0, 0), 0) << "running already";

    OnlineScreenData shown;
    shown.m_ScreenNumber = 5;
    m_list->SendMessage(WM_TEXT_VIEW_ONLINE_SCREEN, 0, reinterpret_cast<LPARAM>(&shown));
    EXPECT_TRUE(m_list->IsOnline()) << "the panel shows this screen";
    shown.m_ScreenNumber = 6;
    m_list->SendMessage(WM_TEXT_VIEW_ONLINE_SCREEN, 0, reinterpret_cast<LPARAM>(&shown));
    EXPECT_FALSE(m_list->IsOnline()) << "another screen";
    EXPECT_EQ(SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_STOP_KIND, ACQUISITION_KIND_OBJECT_LIST, 0), 0)
        << "the library forgot kind 19";
    shown.m_ScreenNumber = 5;
    m_list->SendMessage(WM_TEXT_VIEW_ONLINE_SCREEN, 0, reinterpret_cast<LPARAM>(&shown));
    EXPECT_TRUE(m_list->IsOnline());
    EXPECT_EQ(m_list->SendMessage(WM_TEXT_VIEW_ONLINE_ENDED, 0, 0), 1);
    EXPECT_FALSE(m_list->IsOnline());
    EXPECT_EQ(m_list->WatchedAddresses().m_Values.GetCount(), 0);
}

TEST_F(ObjectListOnlineTest, TheValuesOffThePanelShowInTheAddressCellsTip)
{
    auto lamp = PartAt<LampRecord>(TYPE_LAMP, {10, 10, 60, 40});
    static_cast<LampRecord&>(*lamp).MainAddressHandle() = 100;
    ASSERT_NE(Open({lamp}), nullptr);
    ShowColumns({OBJCOL_NAME, OBJCOL_ADDRESS});
    ASSERT_EQ(Cell(0, 2), "D100");
    ASSERT_EQ(m_list->SendMessage(WM_TEXT_VIEW_ONLINE_HOST_START, 0, 0), 1);
    EXPECT_EQ(m_list->WatchedAddresses().m_Values.GetCount(), 1) << "the row's address is watched";
    SetPanelWord(100, 123);
    EXPECT_EQ(m_list->SendMessage(WM_TEXT_VIEW_ONLINE_VALUES, ACQUISITION_KIND_OBJECT_LIST, 0), 1);
    EXPECT_EQ(Tip(0, 2).substr(0, 10), "D100 = 123");
    EXPECT_EQ(Tip(0, 1), "(none)") << "a name cell has no online tip";

    m_list->SendMessage(WM_TEXT_VIEW_ONLINE_LIVE, 0, 0);
    EXPECT_EQ(m_list->SendMessage(WM_TEXT_VIEW_ONLINE_VALUES, ACQUISITION_KIND_OBJECT_LIST, 0), 0)
        << "values off: nothing is taken over";
}

// Parts whose trigger or visible condition is of kind 3 or 6 are watched by the condition monitor: the
// rows are marked from its states, the trigger step (6080) anew, the visible step (6126) adding to it.
TEST_F(ObjectListOnlineTest, RowsAreMarkedAsTheConditionMonitorFindsTheirWatchedConditions)
{
    auto watchedTrigger = PartAt<LampRecord>(TYPE_LAMP, {10, 10, 60, 40});
    TriggersOf(watchedTrigger).m_ConditionKind = 3;
    TriggersOf(watchedTrigger).m_ConditionNumbers[0] = 4;
    auto watchedVisible = PartAt<LampRecord>(TYPE_LAMP, {70, 10, 120, 40});
    TriggersOf(watchedVisible).m_SecondConditionKind = 6;
    TriggersOf(watchedVisible).m_ConditionNumbers[1] = 9;
    auto otherTrigger = PartAt<LampRecord>(TYPE_LAMP, {130, 10, 180, 40});
    TriggersOf(otherTrigger).m_ConditionKind = 6;
    TriggersOf(otherTrigger).m_ConditionNumbers[0] = 21;
    ASSERT_NE(Open({watchedTrigger, watchedVisible, otherTrigger}), nullptr);
    ShowColumns({OBJCOL_NAME, OBJCOL_TRIGGER, OBJCOL_VISIBLE_TRIGGER});
    ASSERT_EQ(Rows(), 3);
    ASSERT_EQ(m_list->SendMessage(WM_TEXT_VIEW_ONLINE_HOST_START, 0, 0), 1);

    SetConditionMet(ReferenceOfRow(0), false, true);
    SetConditionMet(ReferenceOfRow(1), true, true);
    SetConditionMet(ReferenceOfRow(2), true, true); // a visible condition the part does not have watched
    ASSERT_EQ(m_list->SendMessage(WM_TEXT_VIEW_ONLINE_VALUES, ACQUISITION_KIND_OBJECT_LIST, 0), 1);
    EXPECT_EQ(MarkedRows(), (std::vector<bool>{true, false, false})) << "the trigger step";
    ASSERT_EQ(m_list->SendMessage(WM_TEXT_VIEW_ONLINE_VALUES_SHOWN, ACQUISITION_KIND_OBJECT_LIST, 0), 1);
    EXPECT_EQ(MarkedRows(), (std::vector<bool>{true, true, false})) << "the visible step adds its rows";

    SetConditionMet(ReferenceOfRow(0), false, false);
    m_list->SendMessage(WM_TEXT_VIEW_ONLINE_VALUES, ACQUISITION_KIND_OBJECT_LIST, 0);
    EXPECT_EQ(MarkedRows(), (std::vector<bool>{false, false, false})) << "the trigger step starts anew";

    int32_t number = 5;
    EXPECT_EQ(SendToSlot(SLOT_CONDITION_MONITOR, WM_CONDMON_GET_TRIGGER_NUMBER, ReferenceOfRow(2),
                         reinterpret_cast<LPARAM>(&number)),
              1);
    EXPECT_EQ(number, 21) << "the list registered the third part's trigger";

    EXPECT_EQ(m_list->SendMessage(WM_TEXT_VIEW_ONLINE_ENDED, 0, 0), 1);
    TriggerWatchList states;
    EXPECT_EQ(SendToSlot(SLOT_CONDITION_MONITOR, WM_CONDMON_GET_TRIGGER_STATES, 5, reinterpret_cast<LPARAM>(&states)), 0)
        << "online mode ended: the list left the monitor";
    EXPECT_TRUE(MarkedRows() == std::vector<bool>(3, false));
}
