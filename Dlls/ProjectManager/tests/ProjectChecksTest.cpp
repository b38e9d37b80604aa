// The project checks through slot 2: the address check's error flags per settings area, the trigger
// conditions' internal-word count with its question, and the format version above 3.3.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "MessageBoxAnswerer.h"
#include "NumberedTexts.h"
#include "ProjectManagerFixture.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "SettingsAddressFill.h"

namespace ProjectChecksTests
{
// A trigger condition of address items (kind 1) with their numbers, of the data type given.
FigureTextRecord Condition(std::initializer_list<int32_t> numbers, uint32_t dataType = 0)
{
    // The data type decides how many words each number takes; the default 0 counts one word per
    // number.
    FigureTextRecord condition;
    condition.m_FirstDataType = dataType;
    for (int32_t number : numbers)
    {
        TextValuesEntry item;
        item.m_Values[0] = TRIGGER_ENTRY_ADDRESS;
        item.m_Values[1] = number;
        condition.m_FirstTexts.Add(item);
    }
    return condition;
}

// The script keeps a reference to the value, so a test can change the answer after SetUp. The
// value therefore has to outlive the script: a literal passed here would leave the reference
// dangling. The return value 1 says that the request was answered; the answer itself is in lParam.
RecordingWindow::Script IntAnswer(UINT request, const int32_t& value)
{
    return [request, &value](UINT message, WPARAM, LPARAM lParam) -> LRESULT
    {
        if (message != request)
            return 0;
        *reinterpret_cast<int32_t*>(lParam) = value;
        return 1;
    };
}

class ProjectChecksTest : public ProjectManagerFixture
{
public: // the cases of the address check arrange the doubles' answers
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        // Texts come back as "M" with their number. Text 375 also gets a placeholder, so that the
        // word count shows in the question, as in "M375 101".
        m_strings.SetScript(NumberedTexts({{375, " %d"}}));
        // An address is foreign exactly when its handle is in m_reported, so a test makes an
        // address faulty by inserting it there.
        m_device.SetScript([this](UINT message, WPARAM handle, LPARAM) -> LRESULT
                           { return message == WM_DM_IS_FOREIGN_ADDRESS && m_reported.count(handle) != 0 ? 1 : 0; });
        m_security.SetScript(IntAnswer(WM_SEC_CHECK_ADDRESSES, m_securityAnswer));
        m_messages.SetScript(IntAnswer(WM_MSGM_CHECK_LANGUAGE_DEVICE, m_messagesAnswer));
        m_scripts.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM) -> LRESULT
            {
                // The script words are added to the caller's running total, not assigned, so words
                // counted before this request are kept.
                if (message == WM_SCRIPT_COUNT_WORDS)
                    *reinterpret_cast<int*>(wParam) += m_scriptWords;
                return message == WM_SCRIPT_GET_FLAG ? m_scriptExists : 0;
            });
        m_triggers.SetScript(
            [this](UINT message, WPARAM number, LPARAM lParam) -> LRESULT
            {
                // A number without a condition in the map gets 0, like a condition that does not
                // exist.
                auto condition = m_conditions.find(number);
                if (message != WM_TRIG_GET_CONDITION || condition == m_conditions.end())
                    return 0;
                reinterpret_cast<FigureTextRecord*>(lParam)->CopyFrom(condition->second);
                return 1;
            });
        m_protocols.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PROTO_GET_TABLE)
                    return 0;
                // The table is built anew for each request, with one protocol that has one user
                // command per number in m_commandConditions. A number listed twice gives two
                // commands that share a condition.
                auto* protocol = new CommInterfaceSetting;
                for (uint32_t number : m_commandConditions)
                {
                    auto* command = new UserCommSetting;
                    command->m_Trigger.m_ConditionNumbers[0] = number;
                    protocol->m_UserComms.Add(TakeOwnership(command));
                }
                reinterpret_cast<ProjectArraySetting*>(lParam)->m_Interfaces.Add(TakeOwnership(protocol));
                return 1;
            });
        // The hub leads to the main window double, which is how the request to refresh the panes
        // can be counted.
        m_hub.SetScript(HubWithMainWindow(m_mainWindow));
        PutDouble(SLOT_STRING_RESOURCES, m_strings);
        PutDouble(SLOT_DEVICE_MANAGER, m_device);
        PutDouble(SLOT_USER_MANAGER, m_security);
        PutDouble(SLOT_MESSAGE_MANAGER, m_messages);
        PutDouble(SLOT_SCRIPT_MANAGER, m_scripts);
        PutDouble(SLOT_TRIGGER_CONDITIONS, m_triggers);
        PutDouble(SLOT_PROTOCOL_MANAGER, m_protocols);
        PutDouble(SLOT_HUB, m_hub);
        // Keeps the channels out of the check unless a test asks for them; otherwise their
        // settings could raise the trend flag in tests of other areas.
        m_window.TrendChannelSettings().m_EntryCount = 0; // a project without trend channels
    }
    uint32_t Flag(ProjectCheckArea area) { return m_window.Settings().m_AddressErrorFlags[area]; }
    // The project trigger switched on with a condition of that kind under number 9.
    void SetTrigger(uint32_t kind, const FigureTextRecord& condition)
    {
        // The condition goes into the map under the same number that the trigger refers to; with
        // different numbers the check would not find it.
        ProjectTriggerSetting& trigger = m_window.Settings().m_Trigger;
        trigger.m_EnableFlag = 1;
        trigger.m_Condition.m_ConditionKind = kind;
        trigger.m_Condition.m_ConditionNumbers[0] = 9;
        m_conditions[9] = condition;
    }

    RecordingWindow m_strings, m_device, m_security, m_messages, m_scripts, m_triggers, m_protocols, m_hub,
        m_mainWindow;
    MessageBoxAnswerer m_boxes;
    // Handles that the device manager double reports as foreign.
    std::set<WPARAM> m_reported;
    // For this answer and the next, 1 means that the addresses are in order and 0 that one is
    // faulty. Both start at 1, so a test has to ask for a fault.
    int32_t m_securityAnswer = 1;
    int32_t m_messagesAnswer = 1;
    LRESULT m_scriptExists = 1;
    // Words that the scripts add to the count, used to bring the total to just below or above the
    // limit.
    int m_scriptWords = 0;
    std::map<WPARAM, FigureTextRecord> m_conditions;
    // Condition numbers of the protocol's user commands, one command for each.
    std::vector<uint32_t> m_commandConditions;
};

// The first trend channel switched on with its first address, every other one off.
LogSettings& OneTrendChannelOn(CProjectManagerWnd& window)
{
    // Raises the count that SetUp sets to 0; without that the channel would not be part of the
    // project.
    window.TrendChannelSettings().m_EntryCount = 1;
    LogSettings& channel = window.TrendChannelSettings().m_Entries.ElementAt(0);
    // The code 0 is what switches the channel on. With the address 44, neither 0 nor reported, the
    // channel passes, so a case only has to add its one fault.
    channel.m_LoggingCode = 0;
    channel.m_SourceTag = 44;
    return channel;
}

// One fault and the single area that it has to flag. The arranging function gets the fixture to
// change the answers of the doubles and the window to change the settings.
struct AddressCase
{
    const char* name;
    std::function<void(ProjectChecksTest&, CProjectManagerWnd&)> arrange;
    ProjectCheckArea area;
};

// The base already is a test fixture, so only the parameter interface is added; a second fixture
// base would clash with it.
class AddressCheckTest : public ProjectChecksTest, public ::testing::WithParamInterface<AddressCase>
{
};

TEST_F(ProjectChecksTest, ASoundProjectHasNoErrorFlagAndThePanesAreRefreshedForTheCheck)
{
    // All flags start set, so the test fails if the check only sets flags and never clears those
    // of an earlier run.
    m_window.Settings().m_AddressErrorFlags.fill(1);
    m_window.CheckProjectAddresses();
    for (uint32_t flag : m_window.Settings().m_AddressErrorFlags)
        EXPECT_EQ(flag, 0u);
    ASSERT_EQ(m_mainWindow.Count(WM_CORE_MAIN_REFRESH_PANES), 1);
    // Reads the last message the main window received, so nothing may be sent to it after the
    // refresh.
    EXPECT_EQ(m_mainWindow.Received().back().lParam, 2);
}

TEST_P(AddressCheckTest, AFaultyAddressFlagsItsAreaOnly)
{
    GetParam().arrange(*this, m_window);
    m_window.CheckProjectAddresses();
    // Relies on the areas being numbered without gaps from the first to the last. All of them are
    // compared, so a fault that spills over into another area fails as well.
    for (int area = CHECK_AREA_SYSTEM_ADDRESSES; area <= CHECK_AREA_MESSAGES; ++area)
        EXPECT_EQ(Flag(static_cast<ProjectCheckArea>(area)), area == GetParam().area ? 1u : 0u)
            << GetParam().name << ", area " << area;
}

INSTANTIATE_TEST_SUITE_P(
    Areas, AddressCheckTest,
    ::testing::Values(
        AddressCase{"an enabled first-group address that is 0",
                    [](ProjectChecksTest&, CProjectManagerWnd& w) { w.Settings().m_Opt76 = 1; },
                    CHECK_AREA_SYSTEM_ADDRESSES},
        AddressCase{"a reported fifth-group address, switched off",
                    [](ProjectChecksTest& t, CProjectManagerWnd& w)
                    {
                        // The group is not switched on: a reported address other than 0 is an
                        // error all the same, while an address of 0 is one only when it is
                        // enabled.
                        w.Settings().m_FifthGroupAddresses[2] = 77;
                        t.m_reported.insert(77);
                    },
                    CHECK_AREA_SYSTEM_ADDRESSES},
        AddressCase{"an enabled third alarm control address that is 0",
                    [](ProjectChecksTest&, CProjectManagerWnd& w) { w.AlarmLogSettings().m_AlarmTag3Enabled = 1; },
                    CHECK_AREA_ALARM_LOG},
        AddressCase{"a reported fourth alarm control address, switched off",
                    [](ProjectChecksTest& t, CProjectManagerWnd& w)
                    {
                        // The fourth control address counts as faulty even while it is off. The
                        // first differs: reported but switched off, it passes in the test of
                        // passing addresses.
                        w.AlarmLogSettings().m_AlarmTag4 = 55;
                        t.m_reported.insert(55);
                    },
                    CHECK_AREA_ALARM_LOG},
        AddressCase{"an alarm table in row mode with a row in use without its address",
                    [](ProjectChecksTest&, CProjectManagerWnd& w)
                    {
                        // In row mode the row's first cell has to hold the address. The one row in
                        // use has none here; the passing test gives that cell the address 88.
                        w.AlarmLogSettings().m_SingleChannelAddress = 1;
                        w.AlarmLogSettings().RowsInUse() = 1;
                    },
                    CHECK_AREA_ALARM_LOG},
        AddressCase{"an alarm table cell in use that needs its own address and has none",
                    [](ProjectChecksTest&, CProjectManagerWnd& w)
                    {
                        // The cells lie 16 to a row, so index 19 is the fourth cell of the second
                        // row, and two rows have to be in use for it to count. Word mode 0 makes
                        // the cell need an address of its own.
                        w.AlarmLogSettings().RowsInUse() = 2;
                        w.AlarmLogSettings().m_Cells[16 + 3].m_WordMode = 0;
                    },
                    CHECK_AREA_ALARM_LOG},
        AddressCase{"a trend channel that is on without its first address",
                    [](ProjectChecksTest&, CProjectManagerWnd& w)
                    {
                        // Set by hand and not through OneTrendChannelOn, which would supply the
                        // first address that has to be absent here.
                        w.TrendChannelSettings().m_EntryCount = 1;
                        w.TrendChannelSettings().m_Entries[0].m_LoggingCode = 0;
                    },
                    CHECK_AREA_TREND_CHANNELS},
        AddressCase{"a trend channel whose first control is on without its address",
                    [](ProjectChecksTest&, CProjectManagerWnd& w)
                    {
                        LogSettings& channel = OneTrendChannelOn(w);
                        channel.m_Control1Enabled = 1;
                    },
                    CHECK_AREA_TREND_CHANNELS},
        AddressCase{"a trend channel whose first control address is reported",
                    [](ProjectChecksTest& t, CProjectManagerWnd& w)
                    {
                        // The control is on and has an address, so the report alone is the fault,
                        // unlike the case before, where the address is 0.
                        LogSettings& channel = OneTrendChannelOn(w);
                        channel.m_Control1Enabled = 1;
                        channel.m_Control1Tag = 45;
                        t.m_reported.insert(45);
                    },
                    CHECK_AREA_TREND_CHANNELS},
        AddressCase{"a trend channel whose group bit is on without its address",
                    [](ProjectChecksTest&, CProjectManagerWnd& w) { OneTrendChannelOn(w).m_GroupBitEnabled = 1; },
                    CHECK_AREA_TREND_CHANNELS},
        AddressCase{"an enabled common trend address that is 0",
                    [](ProjectChecksTest&, CProjectManagerWnd& w)
                    { w.TrendChannelSettings().m_ListFlag1 = 1; },
                    CHECK_AREA_TREND_CHANNELS},
        AddressCase{"security data with a faulty address",
                    [](ProjectChecksTest& t, CProjectManagerWnd&) { t.m_securityAnswer = 0; }, CHECK_AREA_SECURITY},
        AddressCase{"message data with a faulty address",
                    [](ProjectChecksTest& t, CProjectManagerWnd&) { t.m_messagesAnswer = 0; }, CHECK_AREA_MESSAGES},
        AddressCase{"a bit trigger whose second item is reported",
                    [](ProjectChecksTest& t, CProjectManagerWnd&)
                    {
                        // The first item is in order, so the check has to go on to the second to
                        // find the fault.
                        t.SetTrigger(4, Condition({40, 41, 42}));
                        t.m_reported.insert(41);
                    },
                    CHECK_AREA_TRIGGER_AND_SCRIPTS},
        AddressCase{"a bit trigger without items",
                    [](ProjectChecksTest& t, CProjectManagerWnd&) { t.SetTrigger(5, Condition({})); },
                    CHECK_AREA_TRIGGER_AND_SCRIPTS},
        AddressCase{"a trigger whose script does not exist",
                    [](ProjectChecksTest& t, CProjectManagerWnd&)
                    {
                        // The condition without items is no fault for this kind: what counts is
                        // whether the script exists, which the answer 0 denies. For a bit trigger,
                        // as in the case before, the missing items are the fault.
                        t.SetTrigger(7, Condition({}));
                        t.m_scriptExists = 0;
                    },
                    CHECK_AREA_TRIGGER_AND_SCRIPTS}));

TEST_F(ProjectChecksTest, PassingAddressesLeaveTheirAreasClear)
{
    ProjectSettings& settings = m_window.Settings();
    // The same switches that make an address of 0 a fault; here the addresses are filled in and
    // none of them is reported.
    settings.m_Opt34b6 = settings.m_Opt76 = settings.m_Addr56Set = settings.m_Opt98 = 1;
    FillSettingsAddresses(settings, {1, 2, 3, 4, 5});
    m_window.AlarmLogSettings().m_AlarmTag1 = 66; // reported, but switched off
    m_reported.insert(66);
    SetTrigger(4, Condition({40, 41}));
    // An alarm table in row mode: its row in use has its address in the first cell; the rows past
    // those in use hold none.
    CellTableSetting& alarms = m_window.AlarmLogSettings();
    alarms.m_SingleChannelAddress = 1;
    alarms.RowsInUse() = 1;
    alarms.m_Cells[0].AddressHandle() = 88;
    // Would need an address of its own, as in the table case above, but index 19 lies in the
    // second row and only one row is in use.
    alarms.m_Cells[16 + 3].m_WordMode = 0;
    // A trend channel whose switched-on addresses are all there; a control switched off may be 0, and
    // a reported address past the first three flagged ones counts only while it is needed.
    LogSettings& channel = OneTrendChannelOn(m_window);
    // Three addresses are switched on, and each gets a value of its own that is neither 0 nor
    // reported.
    channel.m_Control1Enabled = channel.m_Control2Enabled = channel.m_Signal1Enabled = 1;
    channel.m_Control1Tag = 45;
    channel.m_Control2Tag = 46;
    channel.m_Signal1Tag = 47;
    channel.m_GroupBitTag = 48; // its flag off
    m_reported.insert(48);
    m_window.CheckProjectAddresses();
    EXPECT_EQ(Flag(CHECK_AREA_SYSTEM_ADDRESSES), 0u);
    EXPECT_EQ(Flag(CHECK_AREA_ALARM_LOG), 0u);
    EXPECT_EQ(Flag(CHECK_AREA_TREND_CHANNELS), 0u);
    EXPECT_EQ(Flag(CHECK_AREA_TRIGGER_AND_SCRIPTS), 0u);
}

TEST_F(ProjectChecksTest, TriggerWordsCountTheInternalWordRangesOnly)
{
    // The first two rows mark the ends of the counted ranges: 1, 111, 128 and 239 count, while
    // their neighbours 0, 112, 127 and 240 do not. The others show the data type's width: types 2
    // and 6 take two words per number, so 5 and 130 give four, and type 4 takes one.
    struct
    {
        std::initializer_list<int32_t> items;
        uint32_t dataType;
        int words;
    } cases[] = {{{1, 111, 128, 239}, 0, 4}, {{112, 127, 240, 500, 0}, 0, 0}, {{5, 130}, 2, 4}, {{5}, 6, 2}, {{5}, 4, 1}};
    for (const auto& c : cases)
    {
        m_conditions[9] = Condition(c.items, c.dataType);
        m_window.Settings().m_Trigger.m_Condition.m_ConditionNumbers[0] = 9;
        // With 4 words expected the scripts add 97, which makes 101 and brings up the question;
        // with 96 below, the total is exactly 100 and passes. A miscount by one in either
        // direction fails one of the two checks.
        m_scriptWords = 100 - c.words + 1; // one word above the limit when the items count as expected
        // Cancelling the question makes the check answer 0, which tells it apart from a count that
        // passes.
        m_boxes.Queue(IDCANCEL);
        EXPECT_EQ(Send(WM_PM_CHECK_TRIGGER_WORD_LIMIT, PM_CAPACITY_ASK), 0) << c.words;
        m_scriptWords = 100 - c.words;
        EXPECT_EQ(Send(WM_PM_CHECK_TRIGGER_WORD_LIMIT, PM_CAPACITY_ASK), 1) << c.words;
    }
    EXPECT_EQ(m_boxes.Count(), 5u) << "exactly 100 words pass without a question";
}

TEST_F(ProjectChecksTest, TooManyTriggerWordsAskOrAreRefused)
{
    m_conditions[3] = Condition({10});
    // Both commands use the same condition, and it counts once for each: 99 and 1 and 1 make 101.
    m_commandConditions = {3, 3};
    m_scriptWords = 99; // with the two protocol commands 101
    m_boxes.Queue(IDOK);
    EXPECT_EQ(Send(WM_PM_CHECK_TRIGGER_WORD_LIMIT, PM_CAPACITY_ASK), 1);
    EXPECT_EQ(m_boxes.Last().text, "M375 101");
    EXPECT_EQ(m_boxes.Last().type & MB_TYPEMASK, static_cast<UINT>(MB_OKCANCEL));
    // The same total of 101, but in this mode the user has no choice: an error box appears and the
    // answer is 0, so no reply has to be queued for it.
    EXPECT_EQ(Send(WM_PM_CHECK_TRIGGER_WORD_LIMIT, PM_CAPACITY_REFUSE), 0);
    EXPECT_EQ(m_boxes.Last().text, "M412");
    EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
}

TEST_F(ProjectChecksTest, FormatVersionsAbove3Point3AreTheNewTransferFormat)
{
    RecordingWindow serializer;
    CString versionRead;
    CString folderSeen, nameSeen;
    // Captures by reference, so that versionRead can change between the messages and the folder
    // and name seen can be read after each.
    serializer.SetScript(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            auto* bundle = reinterpret_cast<ProjectSettingsBundle*>(lParam);
            if (message != WM_SER_READ_TRANSFER_PROJECT)
                return 0;
            // Noted before the version is written: these are the folder and name that the window
            // put into the bundle to say which project to read.
            folderSeen = bundle->m_Settings.m_ProjectFolder;
            nameSeen = bundle->m_Settings.m_ProjectName;
            bundle->m_Settings.m_FormatVersionText = versionRead;
            return 1;
        });
    PutDouble(SLOT_CURRENT_SERIALIZER, serializer);
    // 3.3 itself is not above the limit, 3.31 just is, and a text that is no number counts as the
    // old format.
    for (const auto& c : {std::make_pair("3.3", 0), std::make_pair("3.31", 1), std::make_pair("4.7000", 1),
                          std::make_pair("x", 0)})
    {
        m_window.Settings().m_FormatVersionText = c.first;
        m_window.Settings().m_ProjectFolder = "D:\\Open\\";
        // At this point the double still answers with the version of the round before. For "3.31"
        // that is "3.3", yet 1 is expected, so the result has to come from the open project's own
        // version text.
        EXPECT_EQ(Send(WM_PM_CHECK_TRANSFER_FORMAT), c.second) << c.first;
        EXPECT_EQ(folderSeen, "D:\\Open\\") << "the open project's settings are read";
        // Without a folder there is no open project to go by, which sends the next check to the
        // file named in the message.
        m_window.Settings().m_ProjectFolder.Empty();
        versionRead = c.first;
        // The full path has to be split for the bundle: "C:\Plants\" as the folder, with its
        // backslash, and "Line1.vqp" as the name, with its extension.
        CString path = "C:\\Plants\\Line1.vqp";
        EXPECT_EQ(Send(WM_PM_CHECK_FORMAT_VERSION, reinterpret_cast<WPARAM>(&path)), c.second) << c.first;
        EXPECT_EQ(folderSeen, "C:\\Plants\\") << "a project without folder reads the named file";
        EXPECT_EQ(nameSeen, "Line1.vqp");
    }
}
} // namespace ProjectChecksTests
