// The text tables through the installed Lobi 3.30 library. The project settings table (1071, 1072):
// its logging rows are this format's (a device log's six pairs, the second to fourth control addresses
// under the output labels; at most 64 alarm groups of one address each), read back whole, and a row of
// another format's pairs or of more groups is refused at its cell with nothing taken over. A screen's
// tables (1068, 1069): the alarm list display's, the potentiometer's, the selector switch's and the
// timer's rows and the figure rows read back, a figure outside the screen or a timer's time of 0
// refused at its cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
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
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenEntitiesDouble.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace TextTables330Test
{
using CsvTableLines::CellsOf;
using CsvTableLines::Lines;
using CsvTableLines::TextOf;
using Edit = std::function<void(Lines&)>;

class TextTables330 : public TextTablesFixture
{
protected:
    TextTables330() : TextTablesFixture("Lobi\\LobiSerialization_330.dll")
    {
        for (const char* text :
             {"D11", "D20", "D21", "D30", "D31", "D36", "D40", "D41", "D42", "D43", "D44", "D45", "D90"})
            m_devices.Add(1, 0, static_cast<uint32_t>(std::stoul(text + 1)), 255, text);
        for (int colour = 0; colour < 256; ++colour)
            m_services.m_colourTexts[colour].Format("%03d", colour);
    }

    // The project block's first system address and the message address in use; the alarm log's first
    // address and two groups of one address each in a channel list of 80 groups;
    // device log 2 (of two) samples on an event and uses every control address, and the group-bit and
    // first output addresses, which this format's rows do not hold.
    void Fill(TextCsvExchange& request)
    {
        request.m_Path = m_folder.File("settings.csv").c_str();
        request.m_Category = 0;
        request.m_Separator = ",";
        request.m_Bundle.m_Settings.m_Opt34b6 = 1;
        request.m_Bundle.m_Settings.m_Addr36 = Handle("D36");
        request.m_Bundle.m_Settings.m_Opt76 = 0;
        request.m_Messages.m_SwitchByDevice = 1;
        request.m_Messages.m_SwitchAddress = Handle("D90");
        CellTableSetting& alarms = request.m_Bundle.m_CellTable;
        alarms.m_Cells.SetSize(80 * 16);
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
        log.m_Control1Enabled = 1;
        log.m_Control1Tag = Handle("D41");
        log.m_Control3Enabled = 1;
        log.m_Control3Tag = Handle("D42");
        log.m_Control2Enabled = 1;
        log.m_Control2Tag = Handle("D43");
        log.m_Control4Enabled = 1;
        log.m_Control4Tag = Handle("D44");
        log.m_GroupBitEnabled = 1;
        log.m_GroupBitTag = Handle("D40");
        log.m_FileName1Enabled = 1;
        log.m_OutputTag1 = Handle("D45");
        LogSettingsTable& logs = request.m_Bundle.m_LoggingSettings;
        logs.m_Entries.RemoveAll();
        logs.m_Entries.Add(LogSettings());
        logs.m_Entries.Add(log);
    }
    // The same request with the addresses the rows carry gone.
    void FillCleared(TextCsvExchange& request)
    {
        Fill(request);
        request.m_Bundle.m_CellTable.m_AlarmTag1 = 0;
        LogSettings& log = request.m_Bundle.m_LoggingSettings.m_Entries[1];
        log.m_SourceTag = 0;
        log.m_Control1Tag = 0;
        log.m_Control3Tag = 0;
        log.m_Control2Tag = 0;
        log.m_Control4Tag = 0;
    }
    uint32_t Handle(const char* text) const { return m_devices.HandleOfText(text); }

    Lines Exported()
    {
        TextCsvExchange request;
        Fill(request);
        EXPECT_EQ(SendTable(WM_SER_EXPORT_TEXT_TABLE, request), 1);
        return CellsOf(TempFolder::Read(m_folder.File("settings.csv")));
    }

    // A base screen, number 3, of 200 x 100 holding a line and a rectangle, and an alarm list display
    // when asked (its layout row names a design, which the representation manager resolves).
    void Prepare(ScreenFileRequest& request, bool alarmList)
    {
        request.m_ScreenKind = 0;
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        request.m_FilePath = m_folder.File("unused.scr").c_str();
        request.ScreenName() = "AB";
        request.m_ScreenNumber = 3;
        request.m_Width = 200;
        request.m_Height = 100;
        Add(request, 0, TYPE_LINE, {10, 20, 50, 60});
        Add(request, 0, TYPE_RECTANGLE, {10, 20, 59, 49});
        if (alarmList)
            Add(request, 1, TYPE_ALARM_LIST_DISPLAY, {30, 40, 129, 89});
    }
    // A screen's table and the lines of its potentiometer, selector switch and timer.
    struct DesignPartsTable
    {
        Lines cells;
        size_t meter;
        size_t selector;
        size_t timer;
    };
    // The screen with a potentiometer "Flow" of D20, a two-position selector switch "Sel" of D30 and
    // D31 and a timer "Cycle" of time 250 after its figures, exported.
    DesignPartsTable DesignPartsExported(ScreenFileRequest& request)
    {
        m_entities.m_keepPartsWhole = true; // the selector's positions travel with it
        Prepare(request, false);
        const auto add = [&](std::unique_ptr<PartsRecord> part, int32_t typeCode, const char* name)
        {
            part->m_TypeCode = typeCode;
            part->NameText() = name;
            part->m_Comment = name;
            part->m_StartPoint = CPoint(20, 30);
            part->m_EndPoint = CPoint(69, 59);
            PartsRecord& added = *part;
            request.m_Objects.InsertAt(new CObjectGroupItem(m_entities.AddRecord(std::move(part)), 0, CString()), 1,
                                       -1);
            return &added;
        };
        auto* meter = static_cast<PotentioMeterRecord*>(add(std::make_unique<PotentioMeterRecord>(), 506, "Flow"));
        meter->AddressHandle() = Handle("D20");
        auto* selector = static_cast<SelectorSwitchRecord*>(add(std::make_unique<SelectorSwitchRecord>(), 505, "Sel"));
        selector->m_Positions.SetSize(2);
        selector->m_Positions[0].m_Address = Handle("D30");
        selector->m_Positions[1].m_Address = Handle("D31");
        auto* timer = static_cast<TimerRecord*>(add(std::make_unique<TimerRecord>(), 524, "Cycle"));
        timer->ConstantTime() = 250;
        EXPECT_EQ(SendScreen(WM_SER_EXPORT_TEXT_FILE, 0, request), 1) << m_boxes.Last().text;
        const Lines cells = CellsOf(TempFolder::Read(m_folder.File("screen.csv")));
        return {cells, RowOf(cells, "Flow"), RowOf(cells, "Sel"), RowOf(cells, "Cycle")};
    }
    // The line of the table whose name cell is the name; past the table when none is.
    static size_t RowOf(const Lines& table, const std::string& name)
    {
        for (size_t line = 0; line < table.size(); ++line)
            if (table[line].size() > 2 && table[line][2] == name)
                return line;
        return table.size();
    }
    void Add(ScreenFileRequest& request, int section, int32_t typeCode, const RECT& place)
    {
        const uint32_t reference =
            m_entities.AddObject(typeCode, section == 0 ? "F" : "List", place.left, place.top);
        m_entities.EditObject(reference)->m_StartPoint = CPoint(place.left, place.top);
        m_entities.EditObject(reference)->m_EndPoint = CPoint(place.right, place.bottom);
        request.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), section, -1);
    }
};

// The alarm-log row as 4.10 writes it, the device-log row of the six pairs: no group-bit or output
// pair of their own. Read back into a request whose addresses are gone, after the two questions.
TEST_F(TextTables330, TheLoggingRowsHoldTheSixPairsAndReadBack)
{
    ASSERT_NE(m_serializer, nullptr);
    const Lines written = Exported();
    ASSERT_EQ(written.size(), 13u);
    EXPECT_EQ(written[5],
              (std::vector<std::string>{"T20145", "T20151", "D11", "T20161", "2", "T20172", "D20", "D21"}));
    EXPECT_EQ(written[6],
              (std::vector<std::string>{"T20146", "Log 2 Source Address", "D30", "Log 2 Event Address", "D31",
                                        "Log 2 Control Address 1", "D41", "Log 2 Output Address 1", "D42",
                                        "Log 2 Output Address 2", "D43", "Log 2 Output Address 3", "D44"}));

    TextCsvExchange back;
    FillCleared(back);
    ASSERT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, back), 1) << m_boxes.Last().text;
    EXPECT_EQ(m_boxes.Count(), 2u) << "the two questions";
    EXPECT_EQ(back.m_Bundle.m_CellTable.m_AlarmTag1, Handle("D11"));
    const LogSettings& log = back.m_Bundle.m_LoggingSettings.m_Entries[1];
    EXPECT_EQ(log.m_SourceTag, Handle("D30"));
    EXPECT_EQ(log.m_EventTag, Handle("D31"));
    EXPECT_EQ(log.m_Control1Tag, Handle("D41"));
    EXPECT_EQ(log.m_Control3Tag, Handle("D42"));
    EXPECT_EQ(log.m_Control2Tag, Handle("D43"));
    EXPECT_EQ(log.m_Control4Tag, Handle("D44"));
    EXPECT_EQ(log.m_GroupBitTag, Handle("D40")) << "kept: the row has no pair for it";
    EXPECT_EQ(log.m_OutputTag1, Handle("D45")) << "kept: the row has no pair for it";
}

// Rows this format does not hold are refused at their cell and nothing is taken over: more than 64
// groups of one address (64 are taken), a later format's control label, and a later format's pair
// after the six.
TEST_F(TextTables330, RowsBeyondThisFormatAreRefusedAtTheirCell)
{
    ASSERT_NE(m_serializer, nullptr);
    const Lines exported = Exported();
    ASSERT_EQ(exported.size(), 13u);
    const auto groups = [](int count)
    {
        return [count](Lines& l)
        {
            l[5] = {"T20145", "T20151", "D11", "T20161", std::to_string(count), "T20172"};
            for (int i = 0; i < count; ++i)
                l[5].push_back(i % 2 == 0 ? "D20" : "D21");
        };
    };
    const Edit laterLabel = [](Lines& l) { l[6][7] = "Log 2 Control Address 3"; };
    const Edit laterPair = [](Lines& l) {
        l[6].insert(l[6].end(), {"Log 2 Group Bit Address(%Value)", "D40"});
    };
    struct Case
    {
        const char* name;
        Edit edit;
        const char* box; // null: taken
    };
    const Case cases[] = {
        {"64 groups", groups(64), nullptr},
        {"65 groups", groups(65), "Line 6, column 5: M25036"},
        {"the second control address under its later label", laterLabel, "Line 7, column 8: M25012"},
        {"a pair after the six", laterPair, "Line 7, column 14: M25018"},
    };
    for (const Case& c : cases)
    {
        Lines damaged = exported;
        c.edit(damaged);
        m_folder.Write("settings.csv", TextOf(damaged));
        TextCsvExchange back;
        FillCleared(back);
        const size_t before = m_boxes.Count();
        EXPECT_EQ(SendTable(WM_SER_IMPORT_TEXT_TABLE, back), c.box == nullptr ? 1 : 0) << c.name;
        const std::vector<MessageBoxAnswerer::Box> boxes = m_boxes.Boxes();
        ASSERT_GT(boxes.size(), before) << c.name;
        if (c.box == nullptr)
        {
            EXPECT_EQ(back.m_Bundle.m_CellTable.m_ChannelCount, 64u) << c.name;
            continue;
        }
        EXPECT_EQ(boxes[before].text, c.box) << c.name;
        EXPECT_EQ(back.m_Bundle.m_CellTable.m_AlarmTag1, 0u) << c.name << ": nothing is taken over";
        EXPECT_EQ(back.m_Bundle.m_CellTable.m_ChannelCount, 2u) << c.name << ": nothing is taken over";
        EXPECT_EQ(back.m_Bundle.m_LoggingSettings.m_Entries[1].m_Control3Tag, 0u) << c.name;
    }
}
// A screen's main table holds the alarm list display's row (its comment and kind name) and reads back
// into the screen objects.
TEST_F(TextTables330, AScreenTableHoldsTheAlarmListDisplaysRowAndReadsBack)
{
    ASSERT_NE(m_serializer, nullptr);
    ScreenFileRequest request;
    Prepare(request, true);
    ASSERT_EQ(SendScreen(WM_SER_EXPORT_TEXT_FILE, 0, request), 1);
    const Lines exported = CellsOf(TempFolder::Read(m_folder.File("screen.csv")));
    ASSERT_GE(exported.size(), 6u);
    EXPECT_EQ(exported[1], (std::vector<std::string>{"T20001", "T20002"}));
    EXPECT_EQ(exported[5], (std::vector<std::string>{"3", "T20012", "List", "T20013", "T20027"}));
    m_entities.m_window.Clear();
    ASSERT_EQ(SendScreen(WM_SER_IMPORT_TEXT_FILE, 0, request), 1) << m_boxes.Last().text;
    EXPECT_EQ(m_entities.m_window.Count(WM_SE_SET_RECORDS), 1);
}

// The layout table's figure rows (lines 9 and 10: the line's two points, the rectangle's position and
// size) read back, checked against a screen of 800 x 600 when the project manager gives no size: a
// line's point may stand on the right edge and before its first point, a rectangle of width 1 keeps
// right = left; a line point past the edge, a rectangle at the edge or of width 0 is refused after
// its last position cell, and nothing is handed to the screen objects.
TEST_F(TextTables330, TheFigureRowsReadBackInsideTheScreenAndAreRefusedPastIt)
{
    ASSERT_NE(m_serializer, nullptr);
    ScreenFileRequest request;
    Prepare(request, false);
    ASSERT_EQ(SendScreen(WM_SER_EXPORT_TEXT_FILE, 2, request), 1);
    const Lines exported = CellsOf(TempFolder::Read(m_folder.File("screen.csv")));
    ASSERT_EQ(exported.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(exported[8].begin() + 5, exported[8].begin() + 11),
              (std::vector<std::string>{"T20095", "10", "20", "T20096", "50", "60"}));
    EXPECT_EQ(std::vector<std::string>(exported[9].begin() + 5, exported[9].begin() + 11),
              (std::vector<std::string>{"T20100", "10", "20", "T20101", "50", "30"}));
    const auto cell = [](size_t line, size_t column, const char* text)
    { return [=](Lines& l) { l[line - 1][column - 1] = text; }; };
    struct Case
    {
        const char* name;
        Edit edit;
        const char* box; // null: taken
    };
    const Case cases[] = {
        {"as written", [](Lines&) {}, nullptr},
        {"a line point on the right edge", cell(9, 10, "800"), nullptr},
        {"a line point before its first", cell(9, 10, "5"), nullptr},
        {"a rectangle of width 1 at the last column",
         [](Lines& l)
         {
             l[9][6] = "799";
             l[9][9] = "1";
         },
         nullptr},
        {"a line point past the edge", cell(9, 10, "801"), "Line 9, column 11: M25024"},
        {"a rectangle at the edge", cell(10, 7, "800"), "Line 10, column 11: M25024"},
        {"a rectangle of width 0", cell(10, 10, "0"), "Line 10, column 11: M25024"},
    };
    for (const Case& c : cases)
    {
        Lines edited = exported;
        c.edit(edited);
        m_folder.Write("screen.csv", TextOf(edited));
        m_entities.m_window.Clear();
        const size_t before = m_boxes.Count();
        EXPECT_EQ(SendScreen(WM_SER_IMPORT_TEXT_FILE, 2, request), c.box == nullptr ? 1 : 0) << c.name;
        EXPECT_EQ(m_entities.m_window.Count(WM_SE_SET_RECORDS), c.box == nullptr ? 1 : 0) << c.name;
        const std::vector<MessageBoxAnswerer::Box> boxes = m_boxes.Boxes();
        ASSERT_GT(boxes.size(), before) << c.name;
        if (c.box != nullptr)
        {
            EXPECT_EQ(boxes[before].text, c.box) << c.name;
        }
    }
}

// A screen's main table holds the rows of a potentiometer (its value address), a two-position selector
// switch (both positions' addresses) and a timer (its fixed time), which read back into the screen
// objects; a timer's time of 0 is refused at its cell and nothing is handed over.
TEST_F(TextTables330, TheDesignPartsAndTheTimerRowsReadBackAndABadTimeIsRefused)
{
    ASSERT_NE(m_serializer, nullptr);
    ScreenFileRequest request;
    const DesignPartsTable table = DesignPartsExported(request);
    const Lines& exported = table.cells;
    const size_t meterRow = table.meter, selectorRow = table.selector, timerRow = table.timer;
    ASSERT_LT(std::max({meterRow, selectorRow, timerRow}), exported.size());
    const auto holds = [&](size_t line, const std::string& text)
    { return std::find(exported[line].begin(), exported[line].end(), text) != exported[line].end(); };
    EXPECT_TRUE(holds(meterRow, "D20"));
    EXPECT_TRUE(holds(selectorRow, "D30"));
    EXPECT_TRUE(holds(selectorRow, "D31"));
    EXPECT_TRUE(holds(timerRow, "250"));

    m_entities.m_window.Clear();
    ASSERT_EQ(SendScreen(WM_SER_IMPORT_TEXT_FILE, 0, request), 1) << m_boxes.Last().text;
    EXPECT_EQ(m_entities.m_window.Count(WM_SE_SET_RECORDS), 1);

    Lines badTime = exported;
    std::replace(badTime[timerRow].begin(), badTime[timerRow].end(), std::string("250"), std::string("0"));
    m_folder.Write("screen.csv", TextOf(badTime));
    m_entities.m_window.Clear();
    const size_t before = m_boxes.Count();
    EXPECT_EQ(SendScreen(WM_SER_IMPORT_TEXT_FILE, 0, request), 0);
    EXPECT_EQ(m_entities.m_window.Count(WM_SE_SET_RECORDS), 0);
    ASSERT_GT(m_boxes.Count(), before);
    EXPECT_NE(std::string(m_boxes.Boxes()[before].text).find("M25045"), std::string::npos)
        << m_boxes.Boxes()[before].text;
}

// The addresses new to the device manager that the potentiometer's and the selector switch's rows
// register are given back when a later row refuses the table, and kept when the table is taken over.
TEST_F(TextTables330, TheDesignPartsNewAddressesAreGivenBackWhenALaterRowRefusesTheTable)
{
    ASSERT_NE(m_serializer, nullptr);
    ScreenFileRequest request;
    const DesignPartsTable exported = DesignPartsExported(request);
    const size_t meterRow = exported.meter, selectorRow = exported.selector, timerRow = exported.timer;
    ASSERT_LT(timerRow, exported.cells.size());
    ASSERT_LT(std::max(meterRow, selectorRow), timerRow) << "the timer's row comes after theirs";
    Lines named = exported.cells;
    const auto rename = [&named](size_t line, const char* from, const char* to)
    {
        const auto cell = std::find(named[line].begin(), named[line].end(), std::string(from));
        ASSERT_NE(cell, named[line].end()) << from;
        *cell = to;
    };
    rename(meterRow, "D20", "D120");
    rename(selectorRow, "D30", "D130");
    rename(selectorRow, "D31", "D131");
    for (const bool refused : {true, false})
    {
        Lines table = named;
        if (refused)
            std::replace(table[timerRow].begin(), table[timerRow].end(), std::string("250"), std::string("0"));
        m_folder.Write("screen.csv", TextOf(table));
        m_devices.m_released.clear();
        // a registration is new while the device manager holds the address unregistered
        for (const char* text : {"D120", "D130", "D131"})
            if (Handle(text) != 0)
                m_devices.m_unregistered.insert(Handle(text));
        EXPECT_EQ(SendScreen(WM_SER_IMPORT_TEXT_FILE, 0, request), refused ? 0 : 1) << m_boxes.Last().text;
        std::vector<uint32_t> released = m_devices.m_released;
        std::sort(released.begin(), released.end());
        const std::vector<uint32_t> registered =
            refused ? std::vector<uint32_t>{Handle("D120"), Handle("D130"), Handle("D131")} : std::vector<uint32_t>{};
        EXPECT_EQ(registered, released) << (refused ? "refused" : "taken over");
        EXPECT_EQ(0u, std::count(registered.begin(), registered.end(), 0u));
    }
}
} // namespace TextTables330Test
