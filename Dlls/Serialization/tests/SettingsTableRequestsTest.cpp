// The project settings table through both installed serializers, with the project manager's request
// record: what 1071 writes from fixed records, cell by cell, and what 1072 reads back into records whose
// addresses are gone; then a table of damaged copies of that file, each refused at its first error
// with nothing taken over and every address the reading registered given back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Contracts/ProjectManager/TextCsvExchange.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "DeviceManagerDouble.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "RecordingWindow.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace SettingsTableRequestsTests
{
// The tests that loop over these slots hold both serializers to the same table, and they stream
// the slot number into their failure messages to tell which one differed.
constexpr int kSlots[] = {SLOT_CURRENT_SERIALIZER, SLOT_SERIALIZER};

using Lines = std::vector<std::vector<std::string>>;

// Cuts the text at CR LF into lines and at commas into cells, with columns counted as the
// serializer's error boxes count them. It knows no quoting, which is enough for the tables here.
// An empty line becomes a line without cells, and a last line without CR LF is still taken.
Lines SplitTable(const std::string& text)
{
    Lines lines;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        std::vector<std::string> cells;
        std::stringstream line(text.substr(start, end - start));
        std::string cell;
        while (std::getline(line, cell, ','))
            cells.push_back(cell);
        if (!text.substr(start, end - start).empty() && text[end - 1] == ',')
            cells.emplace_back();
        lines.push_back(cells);
        start = end + 2;
    }
    return lines;
}

// The inverse of SplitTable: a line without cells becomes a bare CR LF, and the last line gets its
// CR LF too, so an unedited table comes out as it went in.
std::string JoinTable(const Lines& lines)
{
    std::string text;
    for (const auto& cells : lines)
    {
        for (size_t i = 0; i < cells.size(); ++i)
            text += (i == 0 ? "" : ",") + cells[i];
        text += "\r\n";
    }
    return text;
}

// Loads the installed libraries into a slot table whose other slots hold doubles, and supplies the
// request records. A test usually exports a filled record into settings.csv, perhaps edits that
// file, and imports it into a second filled record that carries the same flags. The flags must
// agree on both sides, because they decide which pairs the reading expects on a line.
class SettingsTableRequests : public ::testing::Test
{
protected:
    SettingsTableRequests()
    {
        // The libraries' windows take their slots through the table's own hub; the serializers'
        // checks then go to the services' hub.
        m_services.m_process.Table().RegisterSlot(SLOT_HUB, m_services.m_process.HubWindow());
        m_current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
        m_version470 = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization_470.dll").c_str());
        m_conditions = AfxLoadLibrary(InstalledFile("PLUGINS\\Trevanth.dll").c_str());
        m_services.m_process.Table().RegisterSlot(SLOT_HUB, m_services.m_hub.Handle());
        // The labels of the resource library, as the program's dialog loader makes it current.
        m_resources = AfxLoadLibrary(InstalledFile("PLUGINS\\LexiroEn.dll").c_str());
        AfxSetResourceHandle(m_resources);
        // Scripts 1 to 9 exist.
        m_scripts.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                const uint32_t number = reinterpret_cast<DataBlockRecord*>(lParam)->m_ScriptNumber;
                // Script 5, which Fill uses, is found; the 99 of the damaged table is not, and
                // that leads to M25037.
                return message == WM_SCRIPT_GET_SCRIPT && number >= 1 && number <= 9 ? 1 : 0;
            });
        m_services.m_process.Table().RegisterSlot(SLOT_SCRIPT_MANAGER, m_scripts.Handle());
        // The number behind the D is also the device number, so "D36" is registered as device 36.
        // The handles are kept because the damaged-table test needs the whole set to tell which
        // ones a reading registered anew.
        for (const char* text : {"D36", "D7", "D11", "D20", "D21", "D30", "D31", "D40", "D50", "D54", "D55",
                                 "D56", "D57", "D60", "D61", "D80", "D90", "D70"})
            m_handles.push_back(m_devices.Add(1, 0, static_cast<uint32_t>(std::stoul(text + 1)), 255, text));
    }
    ~SettingsTableRequests() override
    {
        // Reset before the resource library is freed, or the current resource handle would point
        // into an unloaded module. The libraries then go in the reverse order of their loading,
        // while the doubles, being members, still exist.
        AfxSetResourceHandle(nullptr);
        AfxFreeLibrary(m_resources);
        AfxFreeLibrary(m_conditions);
        AfxFreeLibrary(m_version470);
        AfxFreeLibrary(m_current);
    }

    uint32_t Handle(const char* text) const { return m_devices.HandleOfText(text); }

    // Every block with something in it: two system addresses, the alarm log with one address and two
    // items, a device log with an event address, an option address with a value note, an entry with
    // three ordered thresholds, a recipe channel of the second address with one block, the project
    // trigger on a condition, the second password address and the message address.
    void Fill(TextCsvExchange& request)
    {
        request.m_Path = m_folder.File("settings.csv").c_str();
        // Category 0 is the one with a settings table; the test with category 1 gets 0 in both
        // directions.
        request.m_Category = 0;
        request.m_Separator = ",";
        ProjectSettings& settings = request.m_Bundle.m_Settings;
        settings.m_Opt34b6 = 1;
        settings.m_Addr36 = Handle("D36");
        settings.m_Opt76 = 0;
        settings.m_SystemAddress7Used = 1;
        settings.m_SystemAddress7 = Handle("D7");
        CellTableSetting& alarms = request.m_Bundle.m_CellTable;
        // Room for four items of sixteen cells each, of which two are in use. A table that claims
        // 5 items is therefore refused with M25036.
        alarms.m_Cells.SetSize(4 * 16);
        alarms.m_AlarmTag1Enabled = 1;
        alarms.m_AlarmTag1 = Handle("D11");
        alarms.m_ChannelCount = 2;
        alarms.m_Cells[0].m_BitTag = Handle("D20");
        // Cells are numbered item x 16 + bit, so this is the first cell of the second item.
        alarms.m_Cells[16].m_BitTag = Handle("D21");
        LogSettings log;
        log.m_LoggingCode = 0;
        log.m_SourceTag = Handle("D30");
        log.m_SamplingMethod = 1;
        log.m_EventTag = Handle("D31");
        LogSettings unused;
        request.m_Bundle.m_LoggingSettings.m_Entries.Add(unused);
        request.m_Bundle.m_LoggingSettings.m_Entries.Add(log);
        LargeOptionsSetting& options = request.m_Bundle.m_OperationLogSettings;
        options.m_OpLogEnabled = 1;
        options.m_OpLogTag2Enabled = 1;
        // Written under the label "Operation Log Address 3(%Value)"; the number in the label is
        // not the one in the member's name.
        options.m_OpLogTag2 = Handle("D40");
        OptionsSetting entry;
        entry.m_FirstAddress = Handle("D50");
        // Index 1 holds the group's address, 5 to 7 the thresholds 10, 20 and 30, and 13 to 15 the
        // three second addresses. ClearValues empties exactly these seven and leaves the other
        // values as they are, so the two lists of places must be changed together.
        const uint32_t groupA[] = {1,
                                   Handle("D54"),
                                   0,
                                   1,
                                   0,
                                   10,
                                   20,
                                   30,
                                   1,
                                   1,
                                   0,
                                   0,
                                   0,
                                   Handle("D55"),
                                   Handle("D56"),
                                   Handle("D57")};
        for (size_t i = 0; i < 16; ++i)
            entry.m_field4[i] = groupA[i];
        request.m_Bundle.m_EntryTableSetting.m_Options.Add(entry);
        request.m_Recipes.m_BlocksInUse = 1;
        // With this mode the line carries the "Recipe 1 Second Address" pair. Recipes are counted
        // from 1 in the labels but their channels from 0, so item 0 appears as "Recipe 1 Channel 0
        // Address".
        request.m_Recipes.m_Blocks[0].m_DeviceUseMode = 2;
        request.m_Recipes.m_Blocks[0].m_Reference2 = Handle("D60");
        request.m_Recipes.m_Blocks[0].m_Items[0].m_NotUsed = 0;
        request.m_Recipes.m_Blocks[0].m_Items[0].m_Reference = Handle("D61");
        ProjectTriggerSetting& trigger = settings.m_Trigger;
        trigger.m_ScriptNumber = 5;
        trigger.m_EnableFlag = 1;
        trigger.m_EntryNumber = 0;
        // Kind 7 is written as "Condition" and is followed by the condition's text, here "D70 =
        // 1".
        trigger.m_Condition.m_ConditionKind = 7;
        StoreCondition(trigger.m_Condition, "D70 = 1");
        request.m_Bundle.m_UserAccountSettings.ListFlag3() = 1;
        request.m_Bundle.m_UserAccountSettings.ListAddress2() = Handle("D80");
        request.m_Messages.m_SwitchByDevice = 1;
        request.m_Messages.m_SwitchAddress = Handle("D90");
    }
    // The condition as the trigger-condition library keeps it for the setting.
    static void StoreCondition(TriggerConditionSetting& setting, const char* text)
    {
        FigureTextRecord condition;
        condition.m_FirstConditionText = text;
        // The text is checked first and then stored from the same record. A failed ASSERT leaves
        // only this function, so Fill goes on and the test continues with the failure recorded.
        ASSERT_EQ(SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_CHECK_CONDITION,
                             reinterpret_cast<WPARAM>(&setting), reinterpret_cast<LPARAM>(&condition)),
                  1);
        ASSERT_EQ(SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_STORE_CONDITION,
                             reinterpret_cast<WPARAM>(&setting), reinterpret_cast<LPARAM>(&condition)),
                  1);
    }
    // The same flags with every address and value taken out.
    static void ClearValues(TextCsvExchange& request)
    {
        // Works only on a record that Fill has been through, as it reaches for log 1, option entry
        // 0 and recipe block 0 without asking whether they exist.
        ProjectSettings& settings = request.m_Bundle.m_Settings;
        settings.m_Addr36 = settings.m_SystemAddress7 = 0;
        CellTableSetting& alarms = request.m_Bundle.m_CellTable;
        alarms.m_AlarmTag1 = 0;
        // The count is cleared but the cell array keeps its 64 cells, so the reading has room to
        // bring the 2 items back.
        alarms.m_ChannelCount = 0;
        for (int i = 0; i < alarms.m_Cells.GetSize(); ++i)
            alarms.m_Cells[i].m_BitTag = 0;
        LogSettings& log = request.m_Bundle.m_LoggingSettings.m_Entries[1];
        log.m_SourceTag = log.m_EventTag = 0;
        request.m_Bundle.m_OperationLogSettings.m_OpLogTag2 = 0;
        OptionsSetting& entry = request.m_Bundle.m_EntryTableSetting.m_Options[0];
        entry.m_FirstAddress = 0;
        // The address, the three thresholds and the three second addresses; the places left out
        // keep the values by which the reading knows what to expect.
        for (size_t i : {1, 5, 6, 7, 13, 14, 15})
            entry.m_field4[i] = 0;
        request.m_Recipes.m_BlocksInUse = 0;
        request.m_Recipes.m_Blocks[0].m_Reference2 = 0;
        request.m_Recipes.m_Blocks[0].m_Items[0].m_Reference = 0;
        request.m_Bundle.m_Settings.m_Trigger.m_ScriptNumber = 0;
        // Any kind other than 7 would do here, since the test wants to see the 7 come back from
        // the word "Condition". The enable flag stays set, because an unused trigger has a line
        // with nothing but its title.
        request.m_Bundle.m_Settings.m_Trigger.m_Condition.m_ConditionKind = 4;
        request.m_Bundle.m_Settings.m_Trigger.m_Condition.m_ConditionNumbers[0] = 0;
        request.m_Bundle.m_UserAccountSettings.ListAddress2() = 0;
        request.m_Messages.m_SwitchAddress = 0;
    }

    LRESULT Send(int slot, UINT message, TextCsvExchange& request)
    {
        return SendToSlot(slot, message, reinterpret_cast<WPARAM>(&request), 0);
    }
    std::string Written() const { return TempFolder::Read(m_folder.File("settings.csv")); }
    void Export(int slot)
    {
        TextCsvExchange request;
        Fill(request);
        // A failed ASSERT ends only this helper, so the test that called it goes on to read
        // whatever settings.csv holds.
        ASSERT_EQ(Send(slot, WM_SER_EXPORT_TEXT_TABLE, request), 1) << slot;
    }

    // Declared before the device double, which is built on its process; members are constructed in
    // the order of declaration and destroyed in reverse.
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    RecordingWindow m_scripts;
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    std::vector<uint32_t> m_handles;
    HINSTANCE m_current = nullptr;
    HINSTANCE m_version470 = nullptr;
    HINSTANCE m_conditions = nullptr;
    HINSTANCE m_resources = nullptr;
};

// What Fill's records give, line by line: project name, format, titles, an empty line, and then
// one line for each block. The T cells come from the string-resource double and the worded labels
// from the resource library. The row of T40151 is a single line spread over several literals, so a
// comma between those would split it. The line and column numbers of the damaged cases count from
// 1 in this table.
const char* const kTable[] = {
    "T20000,Plant",
    "T20001,T20002",
    "T20155,T20233,T20234,T20236,T20240",
    "",
    "T20144,T20387,D36,T20410,D7",
    "T20145,T20151,D11,T20161,2,T20172,D20,D21",
    "T20146,Log 2 Source Address,D30,Log 2 Event Address,D31",
    "T40106,Operation Log Address 3(%Value),D40",
    "T40151,Entry 1 Address,D50,T40152,Entry 1 Group A Address,D54,Entry 1 Threshold 1,10,Entry 1 Threshold "
    "2,20,"
    "Entry 1 Threshold 3,30,Entry 1 Second Address 1,D55,Entry 1 Second Address 2,D56,Entry 1 Second Address "
    "3,D57",
    "T20147,T20161,1,Recipe 1 Second Address,D60,Recipe 1 Channel 0 Address,D61",
    "T20148,T20154,5,T20155,Condition,T20077,D70 = 1",
    "T20367,T20369,D80",
    "T20149,T20063,D90",
};

// Goes through the whole round trip once per serializer: the exported file must equal kTable, and
// importing it into a record with the same flags but no values must bring the values back.
TEST_F(SettingsTableRequests, EachSerializerWritesTheEightBlocksAndReadsThemBackIntoRecordsWithoutTheirValues)
{
    ASSERT_NE(m_current, nullptr);
    ASSERT_NE(m_version470, nullptr);
    ASSERT_NE(m_conditions, nullptr);
    ASSERT_NE(m_resources, nullptr);
    for (int slot : kSlots)
    {
        // Taken before the export, so the check for two more boxes also shows that exporting
        // brings up none.
        const size_t before = m_boxes.Count();
        Export(slot);
        const Lines written = SplitTable(Written());
        ASSERT_EQ(written.size(), std::size(kTable)) << slot << ": " << Written();
        for (size_t i = 0; i < written.size(); ++i)
            EXPECT_EQ(JoinTable({written[i]}), std::string(kTable[i]) + "\r\n") << slot << ", line " << i + 1;

        TextCsvExchange back;
        Fill(back);
        ClearValues(back);
        ASSERT_EQ(Send(slot, WM_SER_IMPORT_TEXT_TABLE, back), 1) << slot << ": " << m_boxes.Last().text;
        EXPECT_EQ(m_boxes.Count(), before + 2) << slot << ": the two questions";
        const ProjectSettingsBundle& bundle = back.m_Bundle;
        EXPECT_EQ(bundle.m_Settings.m_Addr36, Handle("D36")) << slot;
        EXPECT_EQ(bundle.m_Settings.m_SystemAddress7, Handle("D7")) << slot;
        EXPECT_EQ(bundle.m_CellTable.m_AlarmTag1, Handle("D11")) << slot;
        EXPECT_EQ(bundle.m_CellTable.m_ChannelCount, 2u) << slot;
        // One address per item fills all sixteen cells of the item.
        EXPECT_EQ(bundle.m_CellTable.m_Cells[15].m_BitTag, Handle("D20")) << slot;
        EXPECT_EQ(bundle.m_CellTable.m_Cells[16].m_BitTag, Handle("D21")) << slot;
        // The reading restores the text beside the handle, not just the handle.
        EXPECT_STREQ(bundle.m_CellTable.m_Cells[16].m_AddressText, "D21") << slot;
        EXPECT_EQ(bundle.m_LoggingSettings.m_Entries[1].m_EventTag, Handle("D31")) << slot;
        EXPECT_EQ(bundle.m_OperationLogSettings.m_OpLogTag2, Handle("D40")) << slot;
        const OptionsSetting& entry = bundle.m_EntryTableSetting.m_Options[0];
        EXPECT_EQ(entry.m_FirstAddress, Handle("D50")) << slot;
        // The places 1, 7 and 15 stand for the three groups of the entry: its address, its
        // thresholds and its second addresses.
        EXPECT_EQ(entry.m_field4[1], Handle("D54")) << slot;
        EXPECT_EQ(entry.m_field4[7], 30u) << slot;
        EXPECT_EQ(entry.m_field4[15], Handle("D57")) << slot;
        EXPECT_EQ(back.m_Recipes.m_BlocksInUse, 1u) << slot;
        EXPECT_EQ(back.m_Recipes.m_Blocks[0].m_Reference2, Handle("D60")) << slot;
        EXPECT_STREQ(back.m_Recipes.m_Blocks[0].m_Items[0].m_AddressText, "D61") << slot;
        const ProjectTriggerSetting& trigger = bundle.m_Settings.m_Trigger;
        EXPECT_EQ(trigger.ScriptNumber(), 5u) << slot;
        EXPECT_EQ(trigger.m_Condition.m_ConditionKind, 7u) << slot;
        CString condition;
        // The condition is compared by the text the trigger-condition library gives for its
        // handle, so the test does not depend on which handle the reading received.
        EXPECT_EQ(SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_TEXT, trigger.m_Condition.ConditionHandle(),
                             reinterpret_cast<LPARAM>(&condition)),
                  1)
            << slot;
        EXPECT_STREQ(condition, "D70 = 1") << slot;
        EXPECT_EQ(back.m_Bundle.m_UserAccountSettings.ListAddress2(), Handle("D80")) << slot;
        EXPECT_EQ(back.m_Messages.m_SwitchAddress, Handle("D90")) << slot;
        // A table that is taken over keeps its addresses registered; giving them back belongs to a
        // refused one.
        EXPECT_TRUE(m_devices.m_released.empty()) << slot;
    }
}

// Damages one copy of a good table per case, so the box names the edit and nothing else. Each
// refusal has to answer 0, report the expected place first, leave the record as it was and release
// the addresses registered on the way.
TEST_F(SettingsTableRequests, ADamagedTableIsRefusedAtItsFirstErrorAndGivesBackWhatItRegistered)
{
    ASSERT_NE(m_version470, nullptr);
    ASSERT_NE(m_conditions, nullptr);
    ASSERT_NE(m_resources, nullptr);
    using Edit = std::function<void(Lines&)>;
    // Line and column count from 1 as in the boxes, and the cell must already exist. The edit
    // keeps only the pointer to the text, so it has to be given a literal or something else that
    // outlives the case.
    auto set = [](size_t line, size_t column, const char* text) -> Edit
    { return [=](Lines& lines) { lines[line - 1][column - 1] = text; }; };
    auto append = [](size_t line, std::vector<std::string> cells) -> Edit {
        return [=](Lines& lines)
        { lines[line - 1].insert(lines[line - 1].end(), cells.begin(), cells.end()); };
    };
    // Applies the edits in the order given; nesting it changes three cells, as the threshold cases
    // do.
    auto both = [](Edit first, Edit second) -> Edit
    {
        return [=](Lines& lines)
        {
            first(lines);
            second(lines);
        };
    };
    struct Case
    {
        const char* name;
        Edit edit;
        const char* firstBox;
        bool closing;
    };
    const Case cases[] = {
        {"another project", set(1, 2, "Other"), "Line 1, column 2: M25040", true},
        {"another format", set(2, 2, "T20004"), "Line 2, column 2: M25042", true},
        {"no format", set(2, 2, "Tabular"), "Line 2, column 2: M25041", true},
        {"a sixth title", append(3, {"X"}), "Line 3, column 6: M25018", false},
        {"another title", set(3, 2, "T20235"), "Line 3, column 2: M25012", false},
        {"line 4 not empty", [](Lines& l) { l[3] = {"x"}; }, "Line 4, column 1: M25017", true},
        {"a system pair the flags lack", append(5, {"T20150", "D80"}), "Line 5, column 6: M25018", true},
        {"a refused system address", set(5, 3, "X1"), "Line 5, column 3: M25015", true},
        {"a missing system pair", [](Lines& l) { l[4].resize(3); }, "Line 5, column 4: M25012", true},
        {"more alarm items than the list", set(6, 5, "5"), "Line 6, column 5: M25036", true},
        {"a refused alarm item", set(6, 8, "Y"), "Line 6, column 8: M25015", true},
        {"another log's label", set(7, 2, "Log 1 Source Address"), "Line 7, column 2: M25012", true},
        {"an option label without its note", set(8, 2, "Operation Log Address 3"), "Line 8, column 2: M25012",
         true},
        {"a threshold of 0", set(9, 8, "0"), "Line 9, column 8: M40090", true},
        {"a threshold past 16 bits", set(9, 8, "70000"), "Line 9, column 8: M40090", true},
        {"a threshold not a number", set(9, 8, "1x"), "Line 9, column 8: M25010", true},
        {"thresholds 20, 10, 30", both(set(9, 8, "20"), set(9, 10, "10")), "Line 9, column 8: M40093", true},
        {"thresholds 5, 5, 6", both(set(9, 8, "5"), both(set(9, 10, "5"), set(9, 12, "6"))),
         "Line 9, column 8: M40093", true},
        {"thresholds 5, 7, 6", both(set(9, 8, "5"), both(set(9, 10, "7"), set(9, 12, "6"))),
         "Line 9, column 10: M40095", true},
        {"more recipe channels than the list", set(10, 3, "65"), "Line 10, column 3: M25036", true},
        {"a recipe channel without its cells", set(10, 3, "2"), "Line 10, column 8: M25012", true},
        {"an unknown script", set(11, 3, "99"), "Line 11, column 3: M25037", true},
        {"an unknown trigger kind", set(11, 5, "Sometimes"), "Line 11, column 5: M25016", true},
        {"a refused condition", set(11, 7, "(D70 = 1"), "Line 11, column 7: M25019", true},
        {"a password pair past the flags", append(12, {"T20368", "D80"}), "Line 12, column 4: M25018", true},
        {"a refused message address", set(13, 3, "Z"), "Line 13, column 3: M25015", true},
        {"data after the table",
         [](Lines& l) {
             l.push_back({"", "x"});
         },
         "Line 14, column 2: M25043", true},
        {"a truncated table", [](Lines& l) { l.resize(11); }, "Line 12, column 1: M25012", true},
    };
    // One export serves all the cases, since each of them edits its own copy.
    Export(SLOT_SERIALIZER);
    const Lines exported = SplitTable(Written());
    for (const Case& c : cases)
    {
        Lines damaged = exported;
        c.edit(damaged);
        m_folder.Write("settings.csv", JoinTable(damaged));
        TextCsvExchange back;
        Fill(back);
        ClearValues(back);
        // Every registration of this reading is a new one, to be given back.
        m_devices.m_unregistered = std::set<uint32_t>(m_handles.begin(), m_handles.end());
        // Cleared after the record is prepared, so that only what the import releases is compared
        // below.
        m_devices.m_released.clear();
        const size_t before = m_boxes.Count();
        EXPECT_EQ(Send(SLOT_SERIALIZER, WM_SER_IMPORT_TEXT_TABLE, back), 0) << c.name;
        const std::vector<MessageBoxAnswerer::Box> boxes = m_boxes.Boxes();
        // An ASSERT because the lines below index the boxes from before on; the number also shows
        // that a refused table reports one error and does not go on to the next.
        ASSERT_EQ(boxes.size(), before + (c.closing ? 2 : 1)) << c.name << ": " << m_boxes.Last().text;
        EXPECT_EQ(boxes[before].text, c.firstBox) << c.name;
        if (c.closing)
        {
            EXPECT_EQ(boxes[before + 1].text,
                      "The table " + m_folder.File("settings.csv") + " was not taken over.")
                << c.name;
        }
        EXPECT_EQ(back.m_Bundle.m_Settings.m_Addr36, 0u) << c.name << ": nothing is taken over";
        EXPECT_EQ(back.m_Recipes.m_BlocksInUse, 0u) << c.name;
        EXPECT_EQ(m_devices.ReleasedInOrder(), m_devices.RegisteredAnew(m_handles)) << c.name;
    }
}

// Any other category is turned down with 0 in both directions before a box appears, and an export
// without a request record answers 0 as well.
TEST_F(SettingsTableRequests, OnlyTheFirstFormatHasASettingsTable)
{
    ASSERT_NE(m_current, nullptr);
    for (int slot : kSlots)
    {
        TextCsvExchange request;
        Fill(request);
        request.m_Category = 1;
        EXPECT_EQ(Send(slot, WM_SER_EXPORT_TEXT_TABLE, request), 0) << slot;
        EXPECT_EQ(Send(slot, WM_SER_IMPORT_TEXT_TABLE, request), 0) << slot;
        EXPECT_EQ(m_boxes.Count(), 0u) << slot << ": nothing is asked";
        EXPECT_EQ(SendToSlot(slot, WM_SER_EXPORT_TEXT_TABLE, 0, 0), 0) << slot;
    }
}

// The pairs of a line follow the records' flags and kinds: what a variant writes on its line, and the
// error its line read back (as written or edited) records first.
TEST_F(SettingsTableRequests, EachVariantWritesItsOwnPairsAndIsReadBackByTheSameRule)
{
    ASSERT_NE(m_version470, nullptr);
    ASSERT_NE(m_conditions, nullptr);
    ASSERT_NE(m_resources, nullptr);
    using Setup = std::function<void(TextCsvExchange&)>;
    using Edit = std::function<void(Lines&)>;
    // line counts from 1. Without an edit the table is read back as it was written, and without a
    // firstBox it has to be taken over.
    struct Variant
    {
        const char* name;
        Setup setup;
        size_t line;
        std::string written;
        Edit edit;
        const char* firstBox; // none: the table is taken over
    };
    // Changes only the trigger's kind and leaves the stored condition in place, so the variants
    // show that the kind decides which cells are written.
    auto kind = [](uint32_t kind) -> Setup {
        return [=](TextCsvExchange& r)
        { r.m_Bundle.m_Settings.m_Trigger.m_Condition.m_ConditionKind = kind; };
    };
    // Kind 0 writes an empty condition cell, which must stay empty, while kind 2 writes none. With
    // sixteen addresses an item, 3 items make 48 cells: D20 and 15 empty ones, then D21 and 31
    // empty ones. The 40 put in its place is below the 64 cells available but is not a multiple of
    // 16. For the auxiliary mode the export writes no pair while the reading looks for one, so the
    // row of five cells is refused in column 6.
    const Variant variants[] = {
        {"a trigger on every cycle", kind(0), 11, "T20148,T20154,5,T20155,Always,T20077,",
         [](Lines& l) { l[10][6] = "x"; }, "Line 11, column 7: M25017"},
        {"a trigger on a screen closing, read back without a condition cell", kind(2), 11,
         "T20148,T20154,5,T20155,Screen Close", nullptr, nullptr},
        {"sixteen alarm addresses an item",
         [](TextCsvExchange& r)
         {
             r.m_Bundle.m_CellTable.m_SingleChannelAddress = 0;
             r.m_Bundle.m_CellTable.m_ChannelCount = 3;
         },
         6, "T20145,T20151,D11,T20288,48,T20172,D20" + std::string(15, ',') + ",D21" + std::string(31, ','),
         [](Lines& l) { l[5][4] = "40"; }, "Line 6, column 5: M25036"},
        {"an operation log without addresses",
         [](TextCsvExchange& r) { r.m_Bundle.m_OperationLogSettings.m_OpLogEnabled = 0; }, 8, "T40106",
         nullptr, nullptr},
        {"an auxiliary mode address without the auxiliary address",
         [](TextCsvExchange& r) { r.m_Bundle.m_LoggingSettings.m_Entries[1].m_AuxMode = 2; }, 7,
         "T20146,Log 2 Source Address,D30,Log 2 Event Address,D31", nullptr, "Line 7, column 6: M25012"},
        {"an unused trigger", [](TextCsvExchange& r) { r.m_Bundle.m_Settings.m_Trigger.m_EnableFlag = 0; }, 11,
         "T20148", nullptr, nullptr},
    };
    for (const Variant& v : variants)
    {
        TextCsvExchange request;
        Fill(request);
        v.setup(request);
        ASSERT_EQ(Send(SLOT_SERIALIZER, WM_SER_EXPORT_TEXT_TABLE, request), 1) << v.name;
        Lines lines = SplitTable(Written());
        ASSERT_GT(lines.size(), v.line) << v.name;
        EXPECT_EQ(JoinTable({lines[v.line - 1]}), v.written + "\r\n") << v.name;
        if (v.edit)
            v.edit(lines);
        m_folder.Write("settings.csv", JoinTable(lines));
        TextCsvExchange back;
        Fill(back);
        // The same setup as for the export, because the reading takes its expectations from the
        // record it is given. The values are not cleared, as only the outcome is checked here.
        v.setup(back);
        const size_t before = m_boxes.Count();
        EXPECT_EQ(Send(SLOT_SERIALIZER, WM_SER_IMPORT_TEXT_TABLE, back), v.firstBox == nullptr ? 1 : 0)
            << v.name;
        // Holds for accepted tables too, since an import asks its questions; it also makes the
        // index below valid.
        ASSERT_GT(m_boxes.Count(), before) << v.name;
        if (v.firstBox != nullptr)
        {
            EXPECT_EQ(m_boxes.Boxes()[before].text, v.firstBox) << v.name;
        }
    }
}

// Every address member of a device log, in the record's order.
std::vector<uint32_t> LogAddresses(const LogSettings& log)
{
    // Comparing these lists as a whole is what shows that no other member changed. An address
    // member added to the record has to be added here, or a stray write to it would go unnoticed.
    return {log.m_SourceTag,    log.m_EventTag,     log.m_Control1Tag,  log.m_Control3Tag,  log.m_Control2Tag,
            log.m_Control4Tag,  log.m_OutputTag1,   log.m_OutputTag2,   log.m_OutputTag3,   log.m_OutputTag4,
            log.m_Signal1Tag,   log.m_Signal2Tag,   log.m_GroupBitTag,  log.m_AuxTag,       log.m_AuxModeTag,
            log.m_AuxValue1Tag, log.m_AuxValue2Tag, log.m_AuxValue3Tag, log.m_AuxLimitTag};
}

// Each device-log cell of the logging row names the member of its place in the record's order: a log
// whose one pair is switched on writes that member's address after the pair's label, and reading the
// line back puts the address into that member and no other.
TEST_F(SettingsTableRequests, EachDeviceLogCellCarriesTheMemberOfItsPlace)
{
    ASSERT_NE(m_version470, nullptr);
    ASSERT_NE(m_resources, nullptr);
    // An address that Fill does not use, so finding it in a row can only come from the member
    // under test.
    const uint32_t address = m_devices.Add(1, 0, 100, 255, "D100");
    m_handles.push_back(address);
    using Switch = std::function<void(LogSettings&)>;
    // Builds a switch from a pointer to the flag; the value is there for members that are modes
    // rather than flags, such as m_AuxMode with 2.
    auto on = [](uint32_t LogSettings::*flag, uint32_t value = 1) -> Switch
    { return [=](LogSettings& log) { log.*flag = value; }; };
    // A pair switched on beside the one under test holds another address: an empty cell reads as none.
    const uint32_t other = Handle("D56");
    // The auxiliary pairs are tested with the auxiliary address switched on. That address gets D56
    // so that its own cell is not empty, and then the switch for the pair under test is applied.
    auto aux = [=](Switch more) -> Switch
    {
        return [=](LogSettings& log)
        {
            log.m_AuxEnabled = 1;
            log.m_AuxTag = other;
            more(log);
        };
    };
    // The second auxiliary value is an address only while the option is off; the third always is.
    auto values = [=](uint32_t option) -> Switch
    {
        // With option 0 both values are addresses, so the second is tested while the third holds
        // D56. With option 1 the second is no address and the third is tested alone, its D56 then
        // being replaced by D100.
        return [=](LogSettings& log)
        {
            log.m_AuxValuesTagged = 1;
            log.m_AuxFlag1 = option;
            log.m_AuxValue3Tag = other;
        };
    };
    // One entry for each cell tested: the switch that makes the pair appear, the member that must
    // supply its address, and the label it must stand behind. A mix-up of two neighbours, such as
    // control addresses 2 and 3, fails on the label.
    const struct
    {
        const char* cell;
        Switch switchOn;
        uint32_t LogSettings::*member;
        const char* label;
    } cells[] = {
        {"E3", on(&LogSettings::m_Control1Enabled), &LogSettings::m_Control1Tag, "Log 2 Control Address 1"},
        {"E4", on(&LogSettings::m_Control3Enabled), &LogSettings::m_Control3Tag, "Log 2 Control Address 3"},
        {"E5", on(&LogSettings::m_Control2Enabled), &LogSettings::m_Control2Tag, "Log 2 Control Address 2(%Value)"},
        {"E6", on(&LogSettings::m_Control4Enabled), &LogSettings::m_Control4Tag, "Log 2 Control Address 4(%Value)"},
        {"E7", on(&LogSettings::m_GroupBitEnabled), &LogSettings::m_GroupBitTag, "Log 2 Group Bit Address(%Value)"},
        {"E8", on(&LogSettings::m_FileName1Enabled), &LogSettings::m_OutputTag1, "Log 2 Output Address 1"},
        {"E9", on(&LogSettings::m_OutputOption2), &LogSettings::m_OutputTag2, "Log 2 Output Address 2"},
        {"E10", on(&LogSettings::m_OutputOption3), &LogSettings::m_OutputTag3, "Log 2 Output Address 3"},
        {"E11", aux([](LogSettings&) {}), &LogSettings::m_AuxTag, "Log 2 Auxiliary Address"},
        {"E12", aux(on(&LogSettings::m_AuxMode, 2)), &LogSettings::m_AuxModeTag, "Log 2 Auxiliary Mode Address"},
        {"E13", aux(on(&LogSettings::m_AuxValue1Tagged)), &LogSettings::m_AuxValue1Tag,
         "Log 2 Auxiliary Value 1 Address"},
        {"E14 beside E15", aux(values(0)), &LogSettings::m_AuxValue2Tag, "Log 2 Auxiliary Value 2 Address"},
        {"E15 alone", aux(values(1)), &LogSettings::m_AuxValue3Tag, "Log 2 Auxiliary Value 3 Address"},
        {"E16", aux(on(&LogSettings::m_AuxLimitEnabled)), &LogSettings::m_AuxLimitTag,
         "Log 2 Auxiliary Limit Address"},
    };
    for (int slot : kSlots)
        for (const auto& c : cells)
        {
            const std::string name = std::string(c.cell) + " through slot " + std::to_string(slot);
            TextCsvExchange request;
            Fill(request);
            LogSettings& log = request.m_Bundle.m_LoggingSettings.m_Entries[1];
            c.switchOn(log);
            // Set after the switch, because the switches for E11 and E15 have already put D56 into
            // the very member being tested.
            log.*c.member = address;
            ASSERT_EQ(Send(slot, WM_SER_EXPORT_TEXT_TABLE, request), 1) << name;
            const Lines lines = SplitTable(Written());
            ASSERT_GT(lines.size(), 6u) << name;
            const std::vector<std::string>& row = lines[6];
            const auto label = std::find(row.begin(), row.end(), c.label);
            ASSERT_NE(label, row.end()) << name << ": " << JoinTable({row});
            // Keeps label[1] from reading past the end of the row if the label were its last cell.
            ASSERT_NE(label + 1, row.end()) << name;
            EXPECT_EQ(label[1], "D100") << name;
            // Exactly one occurrence, so the address does not also turn up behind another label.
            EXPECT_EQ(std::count(row.begin(), row.end(), "D100"), 1) << name << ": " << JoinTable({row});

            TextCsvExchange back;
            Fill(back);
            LogSettings& read = back.m_Bundle.m_LoggingSettings.m_Entries[1];
            // Only the switch is repeated and not the address, so D100 can reach the record only
            // through the file. For E11 the member starts out as D56 and the reading has to
            // replace it.
            c.switchOn(read);
            ASSERT_EQ(Send(slot, WM_SER_IMPORT_TEXT_TABLE, back), 1) << name << ": " << m_boxes.Last().text;
            EXPECT_EQ(LogAddresses(read), LogAddresses(log)) << name;
        }
}
} // namespace SettingsTableRequestsTests
