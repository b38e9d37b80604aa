// The text tables through the installed format-4.10 serializer: a screen's table (1068 and 1069) and
// the project settings table (1071 and 1072), their heads checked cell by cell, read back whole, and
// refused at the cell of the first error with nothing taken over.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Contracts/ProjectManager/TextCsvExchange.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "CsvTableLines.h"
#include "TextTablesFixture.h"
#include "DeviceManagerDouble.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/Project/LogSettingsTable.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenEntitiesDouble.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace TextTables410Tests
{
using CsvTableLines::CellsOf;
using CsvTableLines::Lines;
using CsvTableLines::TextOf;
using Edit = std::function<void(Lines&)>;

// Makes an edit that replaces one cell, counted from 1 as the messages count: Set(1, 2, "Other")
// changes lines[0][1]. The cell must already exist, since nothing is grown. The edit keeps only
// the pointer to the text, so the text must outlive it; the callers pass literals.
Edit Set(size_t line, size_t column, const char* text)
{
    return [=](Lines& lines) { lines[line - 1][column - 1] = text; };
}

// Tables hold addresses as texts such as "D36", while requests hold them as handles. The fixture
// registers the devices, so that both sides of a round trip can be compared by handle.
class TextTables410 : public TextTablesFixture
{
protected:
    TextTables410() : TextTablesFixture("Rask\\RaskSerialization_410.dll")
    {
        m_d36 = m_devices.Add(1, 0, 36, 255, "D36");
        m_d90 = m_devices.Add(1, 0, 90, 255, "D90");
    }

    // The project table's request: the first system address and the message address in use.
    void Fill(TextCsvExchange& request, int format = 0)
    {
        // The path is the same on every call, so a request filled for import finds the file the
        // export wrote, or the damaged one a test put in its place.
        request.m_Path = m_folder.File("settings.csv").c_str();
        request.m_Category = format;
        request.m_Separator = ",";
        // The switches say which addresses are in use. A test that clears an address for reading
        // back leaves them set, so the row is still expected.
        request.m_Bundle.m_Settings.m_Opt34b6 = 1;
        request.m_Bundle.m_Settings.m_Addr36 = m_d36;
        request.m_Bundle.m_Settings.m_Opt76 = 0;
        request.m_Messages.m_SwitchByDevice = 1;
        request.m_Messages.m_SwitchAddress = m_d90;
    }
    // The logging rows' settings: the alarm log's first address and two groups of one address each
    // in a channel list of 80 groups, and device log 2 (of two) with an event address, the first
    // control address and the group-bit address of the later format.
    void FillLogging(TextCsvExchange& request)
    {
        // The number behind the letter is the device number: "D11" registers device 11.
        for (const char* text : {"D11", "D20", "D21", "D30", "D31", "D40", "D41"})
            m_devices.Add(1, 0, static_cast<uint32_t>(std::stoul(text + 1)), 255, text);
        CellTableSetting& alarms = request.m_Bundle.m_CellTable;
        // Each group owns 16 consecutive cells, so 80 groups need 1280; group 2 starts at cell 16.
        alarms.m_Cells.SetSize(80 * 16);
        // One address serves a whole group, which is why all 16 cells of a group get the same
        // handle and the row shows a single address for it.
        alarms.m_SingleChannelAddress = 1;
        alarms.m_AlarmTag1Enabled = 1;
        alarms.m_AlarmTag1 = Handle("D11");
        alarms.m_ChannelCount = 2;
        for (int c = 0; c < 16; ++c)
        {
            alarms.m_Cells[c].m_BitTag = Handle("D20");
            alarms.m_Cells[16 + c].m_BitTag = Handle("D21");
        }
        LogSettings log;
        log.m_LoggingCode = 0;
        log.m_SourceTag = Handle("D30");
        log.m_SamplingMethod = 1;
        log.m_EventTag = Handle("D31");
        // The group-bit address is switched on although this format has no cells for it, so its
        // absence from the written row is a result and not just missing data.
        log.m_GroupBitEnabled = 1;
        log.m_GroupBitTag = Handle("D40");
        log.m_Control1Enabled = 1;
        log.m_Control1Tag = Handle("D41");
        LogSettingsTable& logs = request.m_Bundle.m_LoggingSettings;
        logs.m_Entries.RemoveAll();
        // An empty first log puts the filled one at index 1, which the table's captions call "Log
        // 2".
        logs.m_Entries.Add(LogSettings());
        logs.m_Entries.Add(log);
    }
    // Looks the handle up by its text, so that tests need not keep one member for each logging
    // address.
    uint32_t Handle(const char* text) const { return m_devices.HandleOfText(text); }


    // A base screen, number 3, holding one arc.
    void Prepare(ScreenFileRequest& request)
    {
        request.m_ScreenKind = 0;
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        // The screen table goes to screen.csv, which the tests read; this path only fills the
        // request.
        request.m_FilePath = m_folder.File("unused.scr").c_str();
        request.ScreenName() = "AB";
        request.m_ScreenNumber = 3;
        request.m_Width = 200;
        request.m_Height = 100;
        request.m_Objects.InsertAt(
            new CObjectGroupItem(m_entities.AddObject(TYPE_ARC, "A", 10, 20), 0, CString()), 0, -1);
    }

    uint32_t m_d36 = 0;
    uint32_t m_d90 = 0;
};

// The head of lines 1 to 4, the eight blocks (the logging block in two lines) and the table read back
// into a request whose addresses are gone, after the two questions.
TEST_F(TextTables410, TheProjectTableIsWrittenUnderItsHeadAndReadBack)
{
    ASSERT_NE(m_serializer, nullptr);
    ASSERT_NE(m_conditions, nullptr);
    TextCsvExchange request;
    Fill(request);
    // The message answers 1 for success and 0 for a refusal, here and in the other tests.
    ASSERT_EQ(SendTable(WM_SER_EXPORT_TEXT_TABLE, request), 1);
    const Lines written = CellsOf(TempFolder::Read(m_folder.File("settings.csv")));
    ASSERT_EQ(written.size(), 13u);
    EXPECT_EQ(written[0], (std::vector<std::string>{"T20000", "Plant"}));
    EXPECT_EQ(written[1], (std::vector<std::string>{"T20001", "T20002"}));
    EXPECT_EQ(written[2], (std::vector<std::string>{"T20155", "T20233", "T20234", "T20236", "T20240"}));
    // An empty line reads as one empty cell, not as no cells.
    EXPECT_EQ(written[3], (std::vector<std::string>{""}));
    EXPECT_EQ(written[4], (std::vector<std::string>{"T20144", "T20387", "D36"}));
    EXPECT_EQ(written[12], (std::vector<std::string>{"T20149", "T20063", "D90"}));

    TextCsvExchange back;
    Fill(back);
    // With both addresses cleared, the handles expected below can only come from the table.
    back.m_Bundle.m_Settings.m_Addr36 = 0;
    back.m_Messages.m_SwitchAddress = 0;
    ASSERT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, back), 1) << m_boxes.Last().text;
    // The count covers the whole test, so it also shows that the export raised no box.
    EXPECT_EQ(m_boxes.Count(), 2u) << "the two questions";
    EXPECT_EQ(back.m_Bundle.m_Settings.m_Addr36, m_d36);
    EXPECT_EQ(back.m_Messages.m_SwitchAddress, m_d90);
}

// Each damage is reported at its cell, the table closed with its path where the head was read, and
// the request keeps its records.
TEST_F(TextTables410, ADamagedProjectTableIsRefusedAtItsFirstError)
{
    ASSERT_NE(m_serializer, nullptr);
    TextCsvExchange request;
    Fill(request);
    ASSERT_EQ(SendTable(WM_SER_EXPORT_TEXT_TABLE, request), 1);
    const Lines exported = CellsOf(TempFolder::Read(m_folder.File("settings.csv")));
    // box is the first message expected. closing tells whether a second one follows that names the
    // file, as it does for every damage here except the one in the caption line.
    struct Case
    {
        const char* name;
        Edit edit;
        const char* box;
        bool closing;
    };
    const Case cases[] = {
        {"another project", Set(1, 2, "Other"), "Line 1, column 2: M25040", true},
        {"another kind", Set(2, 2, "T20003"), "Line 2, column 2: M25042", true},
        {"no kind", Set(2, 2, "Tabular"), "Line 2, column 2: M25041", true},
        {"a sixth caption", [](Lines& l) { l[2].push_back("X"); }, "Line 3, column 6: M25018", false},
        {"line 4 not empty", [](Lines& l) { l[3] = {"x"}; }, "Line 4, column 1: M25017", true},
        {"a refused address", Set(5, 3, "X1"), "Line 5, column 3: M25015", true},
        {"data after the table",
         [](Lines& l) {
             l.push_back({"", "x"});
         },
         "Line 14, column 2: M25043", true},
    };
    for (const Case& c : cases)
    {
        // Each case starts from a copy of the good table, so damages do not add up.
        Lines damaged = exported;
        c.edit(damaged);
        m_folder.Write("settings.csv", TextOf(damaged));
        TextCsvExchange back;
        Fill(back);
        // The address starts at 0 and the damaged file still holds D36 in most cases, so a 0 at
        // the end proves that a refusal hands over nothing read before it.
        back.m_Bundle.m_Settings.m_Addr36 = 0;
        const size_t before = m_boxes.Count();
        EXPECT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, back), 0) << c.name;
        const std::vector<MessageBoxAnswerer::Box> boxes = m_boxes.Boxes();
        // The count is exact: the error and, where expected, the closing message. Neither of the
        // two questions of a good import appears among them.
        ASSERT_EQ(boxes.size(), before + (c.closing ? 2 : 1)) << c.name << ": " << m_boxes.Last().text;
        EXPECT_EQ(boxes[before].text, c.box) << c.name;
        if (c.closing)
        {
            EXPECT_NE(boxes[before + 1].text.find(m_folder.File("settings.csv")), std::string::npos)
                << c.name;
        }
        EXPECT_EQ(back.m_Bundle.m_Settings.m_Addr36, 0u) << c.name << ": nothing is taken over";
    }
}

// The alarm-log and logging rows (lines 6 and 7) as this format writes them: no group-bit pair; read
// back into a request whose addresses are gone.
TEST_F(TextTables410, TheLoggingRowsAreThisFormatsAndReadBack)
{
    ASSERT_NE(m_serializer, nullptr);
    TextCsvExchange request;
    Fill(request);
    FillLogging(request);
    ASSERT_EQ(SendTable(WM_SER_EXPORT_TEXT_TABLE, request), 1);
    const Lines written = CellsOf(TempFolder::Read(m_folder.File("settings.csv")));
    // Filling the alarm and logging rows adds cells, not lines, so the table still has 13.
    ASSERT_EQ(written.size(), 13u);
    // After the first address come the number of groups and then one address for each group: 2,
    // D20, D21.
    EXPECT_EQ(written[5], (std::vector<std::string>{"T20145", "T20151", "D11", "T20161", "2", "T20172", "D20", "D21"}));
    // D40 does not appear although the group bit is enabled in the request.
    EXPECT_EQ(written[6], (std::vector<std::string>{"T20146", "Log 2 Source Address", "D30", "Log 2 Event Address",
                                                    "D31", "Log 2 Control Address 1", "D41"}));

    TextCsvExchange back;
    Fill(back);
    // The second request needs the same logs and switches as the first. Only then are the values
    // to be read back cleared.
    FillLogging(back);
    back.m_Bundle.m_CellTable.m_AlarmTag1 = 0;
    // Cleared to 0, so the 2 expected below has to come from the count cell.
    back.m_Bundle.m_CellTable.m_ChannelCount = 0;
    // A reference, so the two lines below clear the entry inside the request and not a copy.
    LogSettings& log = back.m_Bundle.m_LoggingSettings.m_Entries[1];
    log.m_SourceTag = 0;
    log.m_Control1Tag = 0;
    ASSERT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, back), 1) << m_boxes.Last().text;
    const CellTableSetting& alarms = back.m_Bundle.m_CellTable;
    EXPECT_EQ(alarms.m_AlarmTag1, Handle("D11"));
    EXPECT_EQ(alarms.m_ChannelCount, 2u);
    // Cell 16 is the first cell of the second group.
    EXPECT_EQ(alarms.m_Cells[16].m_BitTag, Handle("D21"));
    EXPECT_EQ(back.m_Bundle.m_LoggingSettings.m_Entries[1].m_SourceTag, Handle("D30"));
    EXPECT_EQ(back.m_Bundle.m_LoggingSettings.m_Entries[1].m_Control1Tag, Handle("D41"));
}

// Rows this format does not hold are refused at their cell and nothing is taken over: more than the
// 64 groups the panel's image has room for (64 are taken), and the later format's group-bit pair.
TEST_F(TextTables410, LoggingRowsBeyondThisFormatAreRefusedAtTheirCell)
{
    ASSERT_NE(m_serializer, nullptr);
    TextCsvExchange request;
    Fill(request);
    FillLogging(request);
    ASSERT_EQ(SendTable(WM_SER_EXPORT_TEXT_TABLE, request), 1);
    const Lines exported = CellsOf(TempFolder::Read(m_folder.File("settings.csv")));
    // Returns an edit for a given number of groups. The inner lambda copies count, because the
    // outer call is over by the time the edit runs.
    const auto groups = [](int count)
    {
        return [count](Lines& l)
        {
            l[5] = {"T20145", "T20151", "D11", "T20161", std::to_string(count), "T20172"};
            for (int i = 0; i < count; ++i)
                l[5].push_back(i % 2 == 0 ? "D20" : "D21");
        };
    };
    const Edit groupBitPair = [](Lines& l)
    {
        // Five cells stand before the insertion: the block caption, then source and event, each
        // with its caption and address. The new pair therefore begins at column 6, where the
        // refusal is expected.
        l[6].insert(l[6].begin() + 5, {"Log 2 Group Bit Address(%Value)", "D40"});
    };
    struct Case
    {
        const char* name;
        Edit edit;
        const char* box; // null: taken
    };
    // 64 and 65 test the limit from both sides. For too many groups the error stands at the count
    // in column 5, not at the first address beyond the limit.
    const Case cases[] = {
        {"64 groups", groups(64), nullptr},
        {"65 groups", groups(65), "Line 6, column 5: M25036"},
        {"100 groups, as the later format holds", groups(100), "Line 6, column 5: M25036"},
        {"the group-bit pair", groupBitPair, "Line 7, column 6: M25012"},
    };
    for (const Case& c : cases)
    {
        Lines damaged = exported;
        c.edit(damaged);
        m_folder.Write("settings.csv", TextOf(damaged));
        TextCsvExchange back;
        Fill(back);
        FillLogging(back);
        // The group count is left at the 2 from FillLogging: a refusal must keep it, while the
        // accepted table must turn it into 64.
        back.m_Bundle.m_CellTable.m_AlarmTag1 = 0;
        const size_t before = m_boxes.Count();
        EXPECT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, back), c.box == nullptr ? 1 : 0) << c.name;
        const std::vector<MessageBoxAnswerer::Box> boxes = m_boxes.Boxes();
        // Only a lower bound, since the accepted table brings its questions and the refused ones
        // an error. It also guards the index into boxes below.
        ASSERT_GT(boxes.size(), before) << c.name;
        if (c.box == nullptr)
        {
            EXPECT_EQ(back.m_Bundle.m_CellTable.m_ChannelCount, 64u) << c.name;
            continue;
        }
        EXPECT_EQ(boxes[before].text, c.box) << c.name;
        EXPECT_EQ(back.m_Bundle.m_CellTable.m_AlarmTag1, 0u) << c.name << ": nothing is taken over";
        EXPECT_EQ(back.m_Bundle.m_CellTable.m_ChannelCount, 2u) << c.name << ": nothing is taken over";
    }
}

TEST_F(TextTables410, OnlyKindZeroHasAProjectTable)
{
    ASSERT_NE(m_serializer, nullptr);
    TextCsvExchange request;
    // The second argument becomes m_Category; the other project table tests leave it at 0.
    Fill(request, 1);
    // Both directions answer 0 without any message, so the caller learns of the refusal from the
    // return value alone.
    EXPECT_EQ(SendTable(WM_SER_EXPORT_TEXT_TABLE, request), 0);
    EXPECT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, request), 0);
    EXPECT_EQ(m_boxes.Count(), 0u) << "nothing is asked";
    EXPECT_TRUE(TempFolder::Read(m_folder.File("settings.csv")).empty()) << "no file is made";
}

// A screen's table reads back into the screen objects; a head naming another project or kind, or data
// after the body, is refused at its cell and hands nothing to the screen objects.
TEST_F(TextTables410, AScreenTableReadsBackAndADamagedHeadOrTailIsRefused)
{
    ASSERT_NE(m_serializer, nullptr);
    ScreenFileRequest request;
    Prepare(request);
    ASSERT_EQ(SendScreen(WM_SER_EXPORT_TEXT_FILE, 0, request), 1);
    const Lines exported = CellsOf(TempFolder::Read(m_folder.File("screen.csv")));
    ASSERT_GE(exported.size(), 3u);
    EXPECT_EQ(exported[0], (std::vector<std::string>{"T20000", "Plant"}));
    EXPECT_EQ(exported[1], (std::vector<std::string>{"T20001", "T20002"}));
    // Forgets the messages recorded so far, so the count below belongs to the import only.
    m_entities.m_window.Clear();
    ASSERT_EQ(SendScreen(WM_SER_IMPORT_TEXT_FILE, 0, request), 1) << m_boxes.Last().text;
    // The objects are handed over in one single message.
    EXPECT_EQ(m_entities.m_window.Count(WM_SE_SET_RECORDS), 1);

    const size_t tail = exported.size() + 1;
    const std::string dataAfter = "Line " + std::to_string(tail) + ", column 1: M25043";
    struct Case
    {
        const char* name;
        Edit edit;
        // A string and not a pointer as in the project table's cases, because one of the messages
        // is built above.
        std::string box;
    };
    const Case cases[] = {
        {"another project", Set(1, 2, "Other"), "Line 1, column 2: M25040"},
        {"another kind", Set(2, 2, "T20003"), "Line 2, column 2: M25042"},
        {"no kind", Set(2, 2, "Tabular"), "Line 2, column 2: M25041"},
        {"data after the body", [](Lines& l) { l.push_back({"x"}); }, dataAfter},
    };
    for (const Case& c : cases)
    {
        Lines damaged = exported;
        c.edit(damaged);
        m_folder.Write("screen.csv", TextOf(damaged));
        // Cleared in every round, so that the 0 expected below speaks for this damage alone.
        m_entities.m_window.Clear();
        const size_t before = m_boxes.Count();
        EXPECT_EQ(SendScreen(WM_SER_IMPORT_TEXT_FILE, 0, request), 0) << c.name;
        EXPECT_EQ(m_entities.m_window.Count(WM_SE_SET_RECORDS), 0) << c.name;
        const std::vector<MessageBoxAnswerer::Box> boxes = m_boxes.Boxes();
        // Every damage in this list brings two boxes, the error at its cell and then the message
        // that names the file.
        ASSERT_EQ(boxes.size(), before + 2) << c.name << ": " << m_boxes.Last().text;
        EXPECT_EQ(boxes[before].text, c.box) << c.name;
        EXPECT_NE(boxes[before + 1].text.find(m_folder.File("screen.csv")), std::string::npos) << c.name;
    }
}
} // namespace TextTables410Tests
