// The checks before saving and transfer: the model's limits (a warning the save may pass, an error
// for the transfer), the completeness of every switched-on function and the script-address count.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "CScreenListWnd.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "MessageBoxAnswerer.h"
#include "NumberedTexts.h"
#include "ProjectManagerFixture.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Scripts/ScriptItemList.h"

namespace SaveChecksTests
{
// Drives the project window's checks, ConfirmSaveLimits before a save, CheckTransferReady before a
// transfer and CheckProjectComplete within the latter's subject, and compares answers and message
// boxes with the expected ones. SetUp puts recording windows into the component slots; their
// scripts read the fixture's members at each request, so a case changes a member and the next
// check sees it. The starting values describe a project that passes: two screens at a limit of
// two, no trend channels, scripts compiled, conditions and link areas valid. Cases that loop over
// several faults put the changed values back after each round, so a refusal has one cause.
class SaveChecksTest : public ProjectManagerFixture
{
public: // the cases arrange the doubles' answers
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        // Each pair gives the placeholders that follow a message number, so a box's text shows the
        // chosen message and its values: 5060 with 2 and 1 reads M5060 2/1. A number without a
        // pair comes out bare, as M583 does.
        m_strings.SetScript(NumberedTexts(
            {{5060, " %d/%d"}, {5061, " %d/%d"}, {270, " %s"}, {41291, " %u %s"}, {41270, " %s %s"}, {41279, " %s %u %s"}, {41260, " %s %s"}}));
        m_database.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // A negative m_hostKind lets the request fall through to the limit lookup, which
                // has no entry for it and answers 0. Kind 0 is a real answer, hence the comparison
                // with >= 0.
                if (message == WM_PDB_GET_HOST_KIND && m_hostKind >= 0)
                {
                    m_hostTypesAsked.push_back(std::string(*reinterpret_cast<const CString*>(wParam)));
                    *reinterpret_cast<int32_t*>(lParam) = m_hostKind;
                    return 1;
                }
                // Points at the member itself, so a limit that a test changes between two checks
                // takes effect at the next request.
                const int32_t* limit = message == WM_PDB_GET_SCREEN_TOTAL_LIMIT ? &m_screenLimit
                                       : message == WM_PDB_GET_PART_TOTAL_LIMIT ? &m_partLimit
                                       : message == WM_PDB_GET_MEMORY_LIMIT     ? &m_memoryLimit
                                                                                : nullptr;
                if (limit == nullptr)
                    return 0;
                *reinterpret_cast<int32_t*>(lParam) = *limit;
                return 1;
            });
        m_scripts.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_SCRIPT_GET_ADDRESS_COUNT)
                    *reinterpret_cast<int32_t*>(lParam) = m_scriptAddresses;
                if (message == WM_SCRIPT_ALL_COMPILED)
                    *reinterpret_cast<int32_t*>(lParam) = m_compiled;
                // The list is built anew at each request and keeps the order the test gave, which
                // lets the case with 3, 12 and 7 show that the check looks for the lowest number
                // itself.
                if (message == WM_SCRIPT_GET_ALL)
                    for (const auto& script : m_scriptList)
                    {
                        auto* entry = new ScriptItemRecord;
                        entry->m_ScriptNumber = script.number;
                        entry->m_Name = script.name;
                        entry->SetCompiledFlag(script.compiled);
                        reinterpret_cast<ScriptItemList*>(lParam)->Add(TakeOwnership(entry));
                    }
                return 1;
            });
        m_protocols.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PROTO_GET_TABLE)
                    return 0;
                // One interface with two user communications: option 0 with condition 20 and
                // option 1 with condition 21. The different numbers show later which of the two
                // had its condition fetched.
                auto* protocol = new CommInterfaceSetting;
                for (uint32_t enabled : {0u, 1u})
                {
                    auto* command = new UserCommSetting;
                    command->m_CommandOption = enabled;
                    command->m_Trigger.m_ConditionNumbers[0] = 20 + enabled;
                    protocol->m_UserComms.Add(TakeOwnership(command));
                }
                reinterpret_cast<ProjectArraySetting*>(lParam)->m_Interfaces.Add(TakeOwnership(protocol));
                return 1;
            });
        m_triggers.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM) -> LRESULT
            {
                if (message == WM_TRIG_GET_CONDITION)
                    m_conditionsChecked.push_back(wParam);
                return message == WM_TRIG_CHECK_CONDITION ? m_conditionValid : 1;
            });
        m_device.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // The count comes before operator[], which would insert an empty text for an
                // unknown handle. Such a handle falls through to the last return and gets 0.
                if (message == WM_DM_GET_ADDRESS_TEXT && m_addressTexts.count(wParam) != 0)
                {
                    *reinterpret_cast<CString*>(lParam) = m_addressTexts[wParam].c_str();
                    return 1;
                }
                if (message == WM_DM_VALIDATE_ADDRESS)
                {
                    const auto* request = reinterpret_cast<const AddressTextRequest*>(lParam);
                    // Kind and text go into one string, usage 6 with X0064 becoming 6:X0064, so
                    // one comparison covers both and the order of the requests.
                    m_validated.push_back(std::to_string(request->m_Usage) + ":" + std::string(request->m_AddressText));
                    return m_kindTaken;
                }
                return message == WM_DM_CHECK_LINK_AREA_ADDRESSES ? m_linkAreas : 0;
            });
        m_hub.SetScript(HubWithMainWindow(m_mainWindow));
        PutDouble(SLOT_STRING_RESOURCES, m_strings);
        PutDouble(SLOT_PROJECT_DB, m_database);
        PutDouble(SLOT_SCRIPT_MANAGER, m_scripts);
        PutDouble(SLOT_PROTOCOL_MANAGER, m_protocols);
        PutDouble(SLOT_TRIGGER_CONDITIONS, m_triggers);
        PutDouble(SLOT_DEVICE_MANAGER, m_device);
        PutDouble(SLOT_HUB, m_hub);
        // With no trend channel in use, none can lack an address; cases that need channels raise
        // the count themselves.
        m_window.TrendChannelSettings().m_EntryCount = 0;
        m_window.CreateSubHandlers();
        for (int32_t number : {1, 2})
        {
            // Two base screens make the count equal to m_screenLimit, the highest count that
            // passes. They can be added only after CreateSubHandlers, which comes before the first
            // use of the screen list.
            ScreenFileRequest screen;
            screen.m_ScreenKind = SCREEN_KIND_BASE;
            screen.m_ScreenNumber = number;
            ASSERT_TRUE(m_window.ScreenList()->AddScreen(screen, FALSE));
        }
    }

    RecordingWindow m_strings, m_database, m_scripts, m_protocols, m_triggers, m_device, m_hub, m_mainWindow;
    MessageBoxAnswerer m_boxes;
    // The two screens hold no parts, so the part count is 0: a limit of 0 still passes and -1 is
    // needed to exceed it.
    int32_t m_screenLimit = 2, m_partLimit = 0, m_memoryLimit = 0;
    int32_t m_scriptAddresses = 0, m_compiled = 1;
    struct ListedScript
    {
        uint32_t number;
        const char* name;
        uint32_t compiled;
    };
    // While this is empty, a failed compile is refused with the plain M5093, since no script can
    // be named.
    std::vector<ListedScript> m_scriptList;
    // These are handed back as the message's return value, not through lParam: 1 passes, 0 refuses
    // the transfer with M392 or M588.
    LRESULT m_conditionValid = 1, m_linkAreas = 1;
    std::map<WPARAM, std::string> m_addressTexts; // the device manager's texts of handles
    LRESULT m_kindTaken = 1;                      // its answer to a field's kind and text
    std::vector<std::string> m_validated;         // "kind:text" of each validation asked
    std::vector<WPARAM> m_conditionsChecked;
    int32_t m_hostKind = -1;                   // the database's kind of the host type; -1: it names none
    std::vector<std::string> m_hostTypesAsked; // the host types it was asked about
};

using Arrange = std::function<void(SaveChecksTest&, CProjectManagerWnd&)>;

TEST_F(SaveChecksTest, ACountAtItsLimitPassesTheSaveWithoutAWarning)
{
    // 2 screens at a limit of 2 and 0 parts at a limit of 0 are equal, not above; a comparison
    // with >= in the check would show a box here.
    EXPECT_EQ(m_window.ConfirmSaveLimits(), 1);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(SaveChecksTest, ACountAboveItsLimitWarnsAndTheFirstCancelEndsTheSave)
{
    // Both limits are exceeded, 2 over 1 and 0 over -1, so two warnings are due. The screens come
    // first, and the Cancel has to hold back the one for the parts.
    m_screenLimit = 1;
    m_partLimit = -1;
    m_boxes.Queue(IDCANCEL);
    EXPECT_EQ(m_window.ConfirmSaveLimits(), 0);
    ASSERT_EQ(m_boxes.Count(), 1u) << "no second warning after a Cancel";
    EXPECT_EQ(m_boxes.Last().text, "M5060 2/1");
    EXPECT_EQ(m_boxes.Last().type, static_cast<UINT>(MB_OKCANCEL | MB_ICONWARNING));

    // One answer for each warning. That the last box shows the part count proves that an OK goes
    // on to the next limit.
    m_boxes.Queue(IDOK);
    m_boxes.Queue(IDOK);
    EXPECT_EQ(m_window.ConfirmSaveLimits(), 1);
    EXPECT_EQ(m_boxes.Last().text, "M5061 0/-1");
}

TEST_F(SaveChecksTest, ASwitchedOnFunctionWithoutItsAddressIsIncomplete)
{
    struct
    {
        const char* name;
        UINT area; // the settings area the refusal names
        Arrange arrange;
    } incomplete[] = {
        {"first group", TXT_UI_CHECK_AREA_SYSTEM, [](SaveChecksTest&, CProjectManagerWnd& w) { w.Settings().m_Opt34b6 = 1; }},
        {"first group's fourth", TXT_UI_CHECK_AREA_SYSTEM, [](SaveChecksTest&, CProjectManagerWnd& w) { w.Settings().m_Opt98 = 1; }},
        {"second group", TXT_UI_CHECK_AREA_MEMORY_CARD, [](SaveChecksTest&, CProjectManagerWnd& w) { w.Settings().m_Opt112b0 = 1; }},
        {"fifth group", TXT_UI_CHECK_AREA_PROJECT_SETTINGS, [](SaveChecksTest&, CProjectManagerWnd& w) { w.Settings().m_FifthGroupEnabled[2] = 1; }},
        {"alarm control", TXT_UI_CHECK_AREA_ALARM_LOG, [](SaveChecksTest&, CProjectManagerWnd& w) { w.AlarmLogSettings().m_AlarmTag2Enabled = 1; }},
        {"alarm table", TXT_UI_CHECK_AREA_ALARM_LOG, [](SaveChecksTest&, CProjectManagerWnd& w)
         {
             // Row mode alone is complete while no row is in use, as the end of this test shows;
             // the row in use makes the empty first cell a missing address.
             w.AlarmLogSettings().m_SingleChannelAddress = 1;
             w.AlarmLogSettings().RowsInUse() = 1;
         }},
        {"trend common", TXT_UI_CHECK_AREA_TREND_CHANNELS, [](SaveChecksTest&, CProjectManagerWnd& w)
         { w.TrendChannelSettings().m_ListFlag1 = 1; }},
        {"event-sampled channel", TXT_UI_CHECK_AREA_TREND_CHANNELS, [](SaveChecksTest&, CProjectManagerWnd& w)
         {
             w.TrendChannelSettings().m_EntryCount = 1;
             w.TrendChannelSettings().m_Entries[0].m_LoggingCode = 0;
             w.TrendChannelSettings().m_Entries[0].m_SamplingMethod = 2;
         }},
        {"blocking flag", TXT_UI_CHECK_AREA_PROJECT_SETTINGS, [](SaveChecksTest&, CProjectManagerWnd& w) { w.Settings().m_TransferBlockFlags[1] = 1; }},
    };
    // The untouched project has to pass first, or the zeros expected in the loop would say nothing
    // about the rows.
    ASSERT_EQ(m_window.CheckProjectComplete(), 1)
        << "functions that are off need no address, nor the system address a new project switches on";
    for (const auto& c : incomplete)
    {
        // A row may change any of these three, so they are copied before arrange runs and put back
        // at the end of the round. Otherwise the first row's switch would stay on and could refuse
        // the later rows under the wrong area.
        ProjectSettings settings(m_window.Settings());
        CellTableSetting alarms(m_window.AlarmLogSettings());
        LogSettingsTable trend(m_window.TrendChannelSettings());
        c.arrange(*this, m_window);
        UINT area = 0;
        EXPECT_EQ(m_window.CheckProjectComplete(&area), 0) << c.name;
        EXPECT_EQ(area, c.area) << c.name;
        m_window.Settings().CopyFrom(settings);
        m_window.AlarmLogSettings() = alarms;
        m_window.TrendChannelSettings().CopyFrom(trend);
    }
    // A trend channel that is on: each function its flag switches on needs the channel's own address.
    const struct
    {
        const char* name;
        // Pointers to members let one loop set each flag and address pair on the same channel, so
        // a further function needs just another row.
        uint32_t LogSettings::*flag;
        uint32_t LogSettings::*address;
    } channelFunctions[] = {
        {"control 1", &LogSettings::m_Control1Enabled, &LogSettings::m_Control1Tag},
        {"control 2", &LogSettings::m_Control2Enabled, &LogSettings::m_Control2Tag},
        {"control 3", &LogSettings::m_Control3Enabled, &LogSettings::m_Control3Tag},
        {"control 4", &LogSettings::m_Control4Enabled, &LogSettings::m_Control4Tag},
        {"fourth output", &LogSettings::m_OutputOption4, &LogSettings::m_OutputTag4},
        {"signal 1", &LogSettings::m_Signal1Enabled, &LogSettings::m_Signal1Tag},
        {"signal 2", &LogSettings::m_Signal2Enabled, &LogSettings::m_Signal2Tag},
        {"auxiliary address", &LogSettings::m_AuxEnabled, &LogSettings::m_AuxTag},
        {"limit address", &LogSettings::m_AuxLimitEnabled, &LogSettings::m_AuxLimitTag},
        {"group bit", &LogSettings::m_GroupBitEnabled, &LogSettings::m_GroupBitTag},
    };
    LogSettingsTable& trend = m_window.TrendChannelSettings();
    // One entry with logging code 0 and a source address is complete by itself, which leaves the
    // flag under test as the reason for a refusal.
    trend.m_EntryCount = 1;
    LogSettings& channel = trend.m_Entries.ElementAt(0);
    channel.m_LoggingCode = 0;
    channel.m_SourceTag = 40;
    for (const auto& function : channelFunctions)
    {
        // Flag 1 with address 0 gives 0, flag 1 with address 41 gives 1. Both then return to 0, so
        // that the next function starts without an address and is not refused because of this one.
        channel.*function.flag = 1;
        EXPECT_EQ(m_window.CheckProjectComplete(), 0) << function.name << " without its address";
        channel.*function.address = 41;
        EXPECT_EQ(m_window.CheckProjectComplete(), 1) << function.name << " with its address";
        channel.*function.flag = 0;
        channel.*function.address = 0;
    }
    // The count of 0 takes the channel out of the checks that follow. Those build on each other:
    // the function switched on here stays on, with its address, during the alarm table steps.
    trend.m_EntryCount = 0;
    m_window.Settings().m_Opt34b6 = 1;
    m_window.Settings().SettingsAddress(0) = 12;
    EXPECT_EQ(m_window.CheckProjectComplete(), 1) << "an enabled function with its address";
    // An older project's alarm table in row mode, its one address per row in the first cell.
    CellTableSetting& alarms = m_window.AlarmLogSettings();
    alarms.m_SingleChannelAddress = 1;
    EXPECT_EQ(m_window.CheckProjectComplete(), 1) << "row mode without a row in use";
    alarms.RowsInUse() = 1;
    alarms.m_Cells[0].AddressHandle() = 31;
    EXPECT_EQ(m_window.CheckProjectComplete(), 1) << "row mode, the row's address in its first cell";
}

// A switched-on System page address the device manager does not take for its field's kind (a bit
// address in the status word, as a converted project may hold): the transfer names the field and the
// page; each address is checked with its field's kind, and one of the right kind passes.
TEST_F(SaveChecksTest, ASystemAddressOfAKindItsFieldDoesNotTakeRefusesTheTransferByItsField)
{
    ProjectSettings& s = m_window.Settings();
    s.m_Opt34b6 = 1;
    s.m_Addr36 = 12;
    s.m_Opt98 = 1;
    s.m_Addr100 = 13;
    m_addressTexts = {{12, "X0064"}, {13, "D0010"}};
    m_boxes.Queue(IDOK);
    // The device manager now refuses any kind, yet one validation is recorded: the check ends at
    // handle 12, whose text X0064 is asked with kind 6, and does not reach handle 13.
    m_kindTaken = 0;
    EXPECT_EQ(m_window.CheckTransferReady(), 0);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "M41260 U41262 U5484") << "the status address on the System page";
    EXPECT_EQ(m_validated, (std::vector<std::string>{"6:X0064"}));
    m_kindTaken = 1;
    // Emptied so that the list holds the second run alone. With the kinds accepted, the check goes
    // on to handle 13 and asks about D0010 with kind 5.
    m_validated.clear();
    EXPECT_EQ(m_window.CheckTransferReady(), 1);
    EXPECT_EQ(m_validated, (std::vector<std::string>{"6:X0064", "5:D0010"})) << "each with its field's kind";
    EXPECT_EQ(m_boxes.Count(), 1u);
}

// A host type without the operation control and the backlight: the System page shows both switched off
// and stores them so, so a file's switch of either (an older project converted, its address empty or of
// a kind the field does not take) refuses no transfer there; under every other kind it still does, and
// the status and screen number addresses, which every host type offers, still refuse under any.
TEST_F(SaveChecksTest, TheTransferPassesOverTheSystemFunctionsTheHostTypeDoesNotOffer)
{
    ProjectSettings& s = m_window.Settings();
    s.m_ProtocolName = "MODBUS TCP";
    const struct
    {
        const char* name;
        void (*arrange)(ProjectSettings&);
        const char* refusal; // under a host type that offers the function
        // True for the functions a host type may lack, whose refusal depends on the kind; a row
        // with false has to refuse under all five kinds.
        bool byHostKind;
    } cases[] = {
        {"operation control without an address", [](ProjectSettings& p) { p.m_Opt76 = 1; }, "M41270 U41263 U5484",
         true},
        {"backlight without an address", [](ProjectSettings& p) { p.m_Opt98 = 1; }, "M41270 U41265 U5484", true},
        {"operation control of a wrong kind",
         [](ProjectSettings& p)
         {
             // Handle 13 has a text but m_kindTaken is 0, so the refusal is M41260 for a wrong
             // kind and not M41270 for a missing address.
             p.m_Opt76 = 1;
             p.m_Addr80 = 13;
         },
         "M41260 U41263 U5484", true},
        {"status address without one", [](ProjectSettings& p) { p.m_Opt34b6 = 1; }, "M41270 U41262 U5484", false},
        {"screen number address without one", [](ProjectSettings& p) { p.m_Addr56Set = 1; }, "M41270 U41264 U5484",
         false},
    };
    m_addressTexts = {{13, "X0064"}};
    m_kindTaken = 0;
    // Five kinds with five cases make 25 rounds. Kinds 0 and 2 refuse all five cases, while 6, 9
    // and 10 refuse just the two with byHostKind false: 16 rounds show a box and 9 pass.
    for (int32_t kind : {0, 2, 6, 9, 10})
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + ", host kind " + std::to_string(kind));
            m_hostKind = kind;
            ProjectSettings kept(s);
            c.arrange(s);
            const bool offered = kind != 6 && kind != 9 && kind != 10;
            const bool refused = offered || !c.byHostKind;
            // An answer is queued just where a box is due, so that a passing round leaves none
            // over for a later one.
            if (refused)
                m_boxes.Queue(IDOK);
            // The box count runs on over the rounds, so it is compared with its value before the
            // call: one more after a refusal, the same after a pass.
            const size_t before = m_boxes.Count();
            EXPECT_EQ(m_window.CheckTransferReady(), refused ? 0 : 1);
            ASSERT_EQ(m_boxes.Count(), before + (refused ? 1 : 0));
            if (refused)
            {
                EXPECT_EQ(m_boxes.Last().text, c.refusal);
            }
            s.CopyFrom(kept);
        }
    EXPECT_EQ(m_hostTypesAsked.front(), "MODBUS TCP") << "the project's own host type is asked";
}

TEST_F(SaveChecksTest, MoreThan256ScriptAddressesRefuseTheTransfer)
{
    // 256 is the highest count that passes. At 257 the check also changes the project, setting
    // m_ScriptCountFlag from 0 to 1, besides answering 0.
    m_scriptAddresses = 256;
    EXPECT_EQ(m_window.CheckTransferReady(), 1);
    EXPECT_EQ(m_window.Settings().m_ScriptCountFlag, 0u);
    EXPECT_EQ(m_boxes.Count(), 0u);
    m_scriptAddresses = 257;
    EXPECT_EQ(m_window.CheckTransferReady(), 0);
    EXPECT_EQ(m_window.Settings().m_ScriptCountFlag, 1u);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "M583");
    EXPECT_EQ(m_boxes.Last().caption, "M585");
    EXPECT_EQ(m_boxes.Last().owner, m_mainWindow.Handle());
}

TEST_F(SaveChecksTest, EveryRefusedTransferShowsExactlyItsOneMessage)
{
    struct
    {
        // A row may change the window's settings or the fixture's members; the members reach the
        // check through the doubles' scripts.
        Arrange arrange;
        const char* text;
    } refusals[] = {
        {[](SaveChecksTest&, CProjectManagerWnd& w) { w.Settings().m_Opt76 = 1; }, "M41270 U41263 U5484"},
        {[](SaveChecksTest&, CProjectManagerWnd& w) { w.Settings().m_Opt112b0 = 1; }, "M41270 U41278 U5485"},
        // an alarm channel in use without its address: the channel is named by its number
        {[](SaveChecksTest&, CProjectManagerWnd& w)
         {
             // Three rows are in use and the first has an address. Rows 2 and 3 both lack one, and
             // the message names 2: the first gap counts, numbered from 1.
             CellTableSetting& alarms = w.AlarmLogSettings();
             alarms.m_SingleChannelAddress = 1;
             alarms.RowsInUse() = 3;
             alarms.m_Cells[0].AddressHandle() = 31;
         },
         "M41279 U41274 2 U306"},
        // a trend channel's switched-on function without its address: the channel is named by its number
        {[](SaveChecksTest&, CProjectManagerWnd& w)
         {
             LogSettingsTable& trend = w.TrendChannelSettings();
             trend.m_EntryCount = 2;
             // The entry count and the array's size are separate values, so the array is sized
             // before index 1 is written. Only that entry lacks the signal's address, and the
             // message calls it channel 2.
             trend.m_Entries.SetSize(2);
             for (int i = 0; i < 2; ++i)
             {
                 trend.m_Entries[i].m_LoggingCode = 0;
                 trend.m_Entries[i].m_SourceTag = 40;
             }
             trend.m_Entries[1].m_Signal2Enabled = 1;
         },
         "M41279 U41272 2 U5305"},
        {[](SaveChecksTest& t, CProjectManagerWnd&) { t.m_screenLimit = 1; }, "M5060 2/1"},
        {[](SaveChecksTest& t, CProjectManagerWnd&) { t.m_compiled = 0; }, "M5093"},
        // the lowest-numbered script that does not compile, whatever order the manager lists them in
        {[](SaveChecksTest& t, CProjectManagerWnd&)
         {
             t.m_compiled = 0;
             // Script 3 is compiled and passed over. Taking the first uncompiled entry in list
             // order would give 12 instead of 7.
             t.m_scriptList = {{3, "Pump", 1}, {12, "Valve", 0}, {7, "Fan", 0}};
         },
         "M41291 7 Fan"},
        {[](SaveChecksTest&, CProjectManagerWnd& w) { w.Settings().m_LimitThreeValue = 1; }, "M5062"},
        {[](SaveChecksTest& t, CProjectManagerWnd&) { t.m_conditionValid = 0; }, "M392"},
        {[](SaveChecksTest& t, CProjectManagerWnd&) { t.m_linkAreas = 0; }, "M588"},
    };
    for (const auto& refusal : refusals)
    {
        SCOPED_TRACE(refusal.text);
        m_boxes.Queue(IDOK);
        ProjectSettings settings(m_window.Settings());
        CellTableSetting alarms(m_window.AlarmLogSettings());
        LogSettingsTable trend(m_window.TrendChannelSettings());
        const int32_t screenLimit = m_screenLimit;
        refusal.arrange(*this, m_window);
        const size_t before = m_boxes.Count();
        EXPECT_EQ(m_window.CheckTransferReady(), 0);
        ASSERT_EQ(m_boxes.Count(), before + 1);
        EXPECT_EQ(m_boxes.Last().text, refusal.text);
        // Whatever a row may touch has to be restored here. A new row that changes another member
        // needs its own line, or the later rows and the passing check at the end would be refused
        // by it.
        m_window.Settings().CopyFrom(settings);
        m_window.AlarmLogSettings() = alarms;
        m_window.TrendChannelSettings().CopyFrom(trend);
        m_screenLimit = screenLimit;
        m_compiled = 1;
        m_scriptList.clear();
        m_conditionValid = 1;
        m_linkAreas = 1;
    }
    // Drops what the refused runs recorded. The passing run then has to fetch condition 21, of the
    // communication with option 1, and leave out 20, whose option is 0.
    m_conditionsChecked.clear();
    EXPECT_EQ(m_window.CheckTransferReady(), 1);
    EXPECT_EQ(m_conditionsChecked, std::vector<WPARAM>{21}) << "only running communications are checked";
}
} // namespace SaveChecksTests
