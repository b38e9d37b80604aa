// The project settings table (1071, 1072) through the installed Mivo 2.90 library: the head's third line
// holds the five block titles of this format; the logging rows are the alarm log's row alone, with the
// three addresses before its count that the logging file keeps and the four after it, and no row of the
// device logs; the recipe list and trigger blocks are followed by the user password addresses' block and
// the message block; the table reads back; a refused password address refuses the table and gives back
// every address the reading registered; a head of the 2.70 table's four titles is refused at the title that
// differs with nothing taken over. The engineer is asked before the table is written and before it is
// taken over; a table of another project, kind or shape is refused at its cell, and a No or a refusal
// after the blocks were read gives back every address the reading registered; a table of another model
// type is neither written nor read, and nothing is asked.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Contracts/ProjectManager/TextCsvExchange.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "CsvTableLines.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/Project/LogSettingsTable.h"
#include "TextTablesFixture.h"

namespace SettingsTable290Test
{
using CsvTableLines::CellsOf;
using CsvTableLines::Lines;
using CsvTableLines::TextOf;
using CsvTableLines::Written;
using Cells = std::vector<std::string>;

class SettingsTable290 : public TextTablesFixture
{
protected:
    SettingsTable290() : TextTablesFixture("Mivo\\MivoSerialization_290.dll")
    {
        for (const char* text : {"D11", "D12", "D13", "D14", "D15", "D16", "D20", "D30", "D40", "D41", "D50"})
            m_devices.Add(1, 0, static_cast<uint32_t>(std::stoul(text + 1)), 255, text);
    }

    uint32_t Handle(const char* text) const { return m_withAddresses ? m_devices.HandleOfText(text) : 0; }

    // The project's link address off; the alarm log's four leading addresses, its fifth and its first
    // signal on, one channel of one address; a device log in use; both password addresses and the
    // message switch address on. A table read back starts with every address gone.
    void Fill(TextCsvExchange& request, bool withAddresses)
    {
        m_withAddresses = withAddresses;
        request.m_Path = m_folder.File("settings.csv").c_str();
        request.m_Category = 0;
        request.m_Separator = ",";
        request.m_Bundle.m_Settings.m_OlderBinaryFile.m_LinkFlag1 = 0;
        CellTableSetting& alarms = request.m_Bundle.m_CellTable;
        alarms.m_AlarmTag1Enabled = alarms.m_AlarmTag2Enabled = alarms.m_AlarmTag3Enabled = 1;
        alarms.m_AlarmTag4Enabled = alarms.m_FileName1Enabled = alarms.m_OutputOption2 = 1;
        alarms.m_AlarmTag1 = Handle("D11");
        alarms.m_AlarmTag2 = Handle("D12");
        alarms.m_AlarmTag3 = Handle("D13");
        alarms.m_AlarmTag4 = Handle("D14");
        alarms.m_OutputTag1 = Handle("D15");
        alarms.m_OutputTag2 = Handle("D16");
        alarms.m_SingleChannelAddress = 1;
        alarms.m_ChannelCount = 1;
        alarms.m_Cells.SetSize(4 * 16);
        alarms.m_Cells[0].m_BitTag = Handle("D20");
        LogSettings log;
        log.m_LoggingCode = 0;
        log.m_SourceTag = m_devices.HandleOfText("D30");
        request.m_Bundle.m_LoggingSettings.m_Entries.RemoveAll();
        request.m_Bundle.m_LoggingSettings.m_Entries.Add(log);
        AddressListSetting& passwords = request.m_Bundle.m_UserAccountSettings;
        passwords.ListFlag1() = passwords.ListFlag3() = 1;
        passwords.ListAddress1() = Handle("D40");
        passwords.ListAddress2() = Handle("D41");
        request.m_Messages.m_SwitchByDevice = 1;
        request.m_Messages.m_SwitchAddress = Handle("D50");
    }

    Lines Export()
    {
        TextCsvExchange request;
        Fill(request, true);
        EXPECT_EQ(SendTable(WM_SER_EXPORT_TEXT_TABLE, request), 1);
        return CellsOf(TempFolder::Read(m_folder.File("settings.csv")));
    }

    bool m_withAddresses = true;
};

TEST_F(SettingsTable290, TheHeadHoldsFiveTitlesAndTheLoggingRowIsTheAlarmLogsAlone)
{
    ASSERT_NE(m_serializer, nullptr);
    const Lines table = Export();
    ASSERT_GE(table.size(), 7u);
    EXPECT_EQ(Written(table[2]), (Cells{"T20155", "T20233", "T20234", "T20236", "T20240"}));
    EXPECT_EQ(Written(table[5]), (Cells{"T20145", "T20151", "D11", "T20312", "D12", "T20157", "D13", "T20161", "1",
                                        "T20172", "D20", "T20175", "D15", "T20321", "D16"}));
    EXPECT_EQ(table[6][0], "T20147") << "no row of the device logs";

    TextCsvExchange back;
    Fill(back, false);
    ASSERT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, back), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    const CellTableSetting& alarms = back.m_Bundle.m_CellTable;
    EXPECT_EQ(alarms.m_AlarmTag1, m_devices.HandleOfText("D11"));
    EXPECT_EQ(alarms.m_AlarmTag3, m_devices.HandleOfText("D13"));
    EXPECT_EQ(alarms.m_AlarmTag4, 0u) << "the file keeps no fourth address";
    EXPECT_EQ(alarms.m_OutputTag2, m_devices.HandleOfText("D16"));
    EXPECT_EQ(alarms.m_Cells[0].m_BitTag, m_devices.HandleOfText("D20"));
}

TEST_F(SettingsTable290, AHeadOfThe270TitlesIsRefusedAtTheFourthTitle)
{
    ASSERT_NE(m_serializer, nullptr);
    Lines table = Export();
    ASSERT_GE(table.size(), 3u);
    table[2] = {"T20155", "T20233", "T20234", "T20240"};
    m_folder.Write("settings.csv", TextOf(table));

    TextCsvExchange back;
    Fill(back, false);
    const size_t before = m_boxes.Count();
    EXPECT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, back), 0);
    ASSERT_GT(m_boxes.Count(), before);
    EXPECT_EQ(m_boxes.Boxes()[before].text, "Line 3, column 4: M25012");
    EXPECT_EQ(back.m_Bundle.m_CellTable.m_AlarmTag1, 0u) << "nothing is taken over";
}
// The rows after the logging row: the recipe list, the trigger, the password addresses, the message
// switch address, and nothing after them.
TEST_F(SettingsTable290, ThePasswordBlockStandsBetweenTheTriggerAndTheMessageBlock)
{
    ASSERT_NE(m_serializer, nullptr);
    const Lines table = Export();
    ASSERT_GE(table.size(), 10u);
    EXPECT_EQ(table[6][0], "T20147");
    EXPECT_EQ(Written(table[7]), (Cells{"T20148"}));
    EXPECT_EQ(Written(table[8]), (Cells{"T20367", "T20368", "D40", "T20369", "D41"}));
    EXPECT_EQ(Written(table[9]), (Cells{"T20149", "T20063", "D50"}));
    for (size_t n = 10; n < table.size(); ++n)
        EXPECT_EQ(Written(table[n]), Cells{}) << "line " << n + 1;

    TextCsvExchange back;
    Fill(back, false);
    ASSERT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, back), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    EXPECT_EQ(back.m_Bundle.m_UserAccountSettings.ListAddress1(), m_devices.HandleOfText("D40"));
    EXPECT_EQ(back.m_Bundle.m_UserAccountSettings.ListAddress2(), m_devices.HandleOfText("D41"));
    EXPECT_EQ(back.m_Messages.m_SwitchAddress, m_devices.HandleOfText("D50"));
}

TEST_F(SettingsTable290, ARefusedPasswordAddressGivesBackEveryAddressTheReadingRegistered)
{
    ASSERT_NE(m_serializer, nullptr);
    Lines table = Export();
    ASSERT_GE(table.size(), 9u);
    table[8][4] = "X1";
    m_folder.Write("settings.csv", TextOf(table));

    TextCsvExchange back;
    Fill(back, false);
    std::vector<uint32_t> handles;
    for (const char* text : {"D11", "D12", "D13", "D15", "D16", "D20", "D40"})
        handles.push_back(m_devices.HandleOfText(text));
    m_devices.m_unregistered = std::set<uint32_t>(handles.begin(), handles.end());
    m_devices.m_released.clear();
    const size_t before = m_boxes.Count();
    EXPECT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, back), 0);
    ASSERT_GT(m_boxes.Count(), before);
    EXPECT_EQ(m_boxes.Boxes()[before].text, "Line 9, column 5: M25015");
    EXPECT_EQ(back.m_Bundle.m_UserAccountSettings.ListAddress1(), 0u) << "nothing is taken over";
    EXPECT_EQ(m_devices.ReleasedInOrder(), m_devices.RegisteredAnew(handles));
    EXPECT_EQ(m_devices.ReleasedInOrder().size(), handles.size());
}

TEST_F(SettingsTable290, TheEngineerIsAskedBeforeWritingAndATableOfAnotherModelTypeIsNotTouched)
{
    ASSERT_NE(m_serializer, nullptr);
    const std::string kept = m_folder.Write("settings.csv", "old");
    TextCsvExchange request;
    Fill(request, true);
    m_boxes.Queue(IDNO);
    EXPECT_EQ(SendTable(WM_SER_EXPORT_TEXT_TABLE, request), 0);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "M25002");
    EXPECT_EQ(m_boxes.Last().type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(TempFolder::Read(kept), "old");

    for (int modelType : {1, 2})
    {
        request.m_Category = modelType;
        EXPECT_EQ(SendTable(WM_SER_EXPORT_TEXT_TABLE, request), 0) << modelType;
        EXPECT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, request), 0) << modelType;
    }
    EXPECT_EQ(m_boxes.Count(), 1u) << "nothing asked";
    EXPECT_EQ(TempFolder::Read(kept), "old");
}

// Each damage is reported at its cell. The head's checks stop before any address is read; a table read
// whole but with data after its blocks, or one the engineer declines, gives back what it registered.
TEST_F(SettingsTable290, ADamagedOrDeclinedTableIsRefusedAndGivesBackItsAddresses)
{
    ASSERT_NE(m_serializer, nullptr);
    const Lines exported = Export();
    ASSERT_GE(exported.size(), 10u);
    using Edit = void (*)(Lines&);
    struct Case
    {
        const char* name;
        Edit edit;
        const char* box; // empty: the table reads whole and the engineer declines it
        bool afterBlocks;
    };
    const Case cases[] = {
        {"another project", [](Lines& l) { l[0][1] = "Other"; }, "Line 1, column 2: M25040", false},
        {"another model type", [](Lines& l) { l[1][1] = "T20003"; }, "Line 2, column 2: M25042", false},
        {"no model type", [](Lines& l) { l[1][1] = "Tabular"; }, "Line 2, column 2: M25041", false},
        {"a sixth title", [](Lines& l) { l[2].push_back("X"); }, "Line 3, column 6: M25018", false},
        {"line 4 not empty", [](Lines& l) { l[3] = {"x"}; }, "Line 4, column 1: M25017", false},
        {"data after the blocks",
         [](Lines& l) {
             l.push_back({"", "x"});
         },
         nullptr, true},
        {"declined", [](Lines&) {}, "", true},
    };
    const std::vector<uint32_t> handles = {
        m_devices.HandleOfText("D11"), m_devices.HandleOfText("D12"), m_devices.HandleOfText("D13"),
        m_devices.HandleOfText("D15"), m_devices.HandleOfText("D16"), m_devices.HandleOfText("D20"),
        m_devices.HandleOfText("D40"), m_devices.HandleOfText("D41"), m_devices.HandleOfText("D50")};
    for (const Case& c : cases)
    {
        Lines damaged = exported;
        c.edit(damaged);
        m_folder.Write("settings.csv", TextOf(damaged));
        const std::string dataAfter = "Line " + std::to_string(damaged.size()) + ", column 2: M25043";
        const std::string box = c.box == nullptr ? dataAfter : c.box;
        TextCsvExchange back;
        Fill(back, false);
        m_devices.m_unregistered = std::set<uint32_t>(handles.begin(), handles.end());
        m_devices.m_released.clear();
        const size_t before = m_boxes.Count();
        if (box.empty())
            m_boxes.Queue(IDNO);
        EXPECT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, back), 0) << c.name;
        ASSERT_GT(m_boxes.Count(), before) << c.name;
        EXPECT_EQ(m_boxes.Boxes()[before].text, box.empty() ? "M25003" : box) << c.name;
        EXPECT_EQ(back.m_Bundle.m_CellTable.m_AlarmTag1, 0u) << c.name << ": nothing is taken over";
        EXPECT_EQ(back.m_Messages.m_SwitchAddress, 0u) << c.name;
        EXPECT_EQ(m_devices.ReleasedInOrder(), m_devices.RegisteredAnew(handles)) << c.name;
        EXPECT_EQ(m_devices.ReleasedInOrder().size(), c.afterBlocks ? handles.size() : 0u) << c.name;
    }
}
} // namespace SettingsTable290Test
