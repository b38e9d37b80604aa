// The rules take away only the differences they name, with the values they name: a difference of
// another field, or of a named field with other values, stays for the comparison to report. The
// counter rules allow a screen list's count to exceed the rebuilt one by exactly the excess of the
// screen's stored parts that test an area of their own, read from a screen file through the 4.10 records.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ArchiveImage.h"
#include "CCrossRefRegistry.h"
#include "ConversionFieldRules.h"
#include "Format410/Records/CRecordFactory.h"
#include "DisplayParts410Goldens.h"
#include "Parts410Goldens.h"
#include "EditorRecordFields.h"
#include "Screens410Goldens.h"
#include "StoredAlarmAreas.h"
#include "TempFolder.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"

namespace
{
using Records = std::pair<std::unique_ptr<FigureRecord>, std::unique_ptr<FigureRecord>>;

template <class Record> Records Pair()
{
    return {std::make_unique<Record>(), std::make_unique<Record>()};
}

// A bit button as the 4.10 load leaves its operation condition's marker and as the current format
// reads it.
Records BitButtons(int32_t currentSecondMarker = 66)
{
    Records records = Pair<BitButtonRecord>();
    static_cast<BitButtonRecord&>(*records.first).m_Trigger.m_SecondMarker = -1;
    static_cast<BitButtonRecord&>(*records.second).m_Trigger.m_SecondMarker = currentSecondMarker;
    return records;
}

Records AlarmLists(uint32_t currentFirstValue)
{
    Records records = Pair<AlarmListDisplayRecord>();
    static_cast<AlarmListDisplayRecord&>(*records.first).m_Values.Add(0xFFFFFFFFu);
    static_cast<AlarmListDisplayRecord&>(*records.second).m_Values.Add(currentFirstValue);
    return records;
}

// Two pens on each side; the pen at the index holds the given item number on each side.
Records TrendCharts(int pen, uint32_t older, uint32_t current)
{
    Records records = Pair<TrendChartRecord>();
    for (auto* chart : {records.first.get(), records.second.get()})
        for (int i = 0; i < 2; ++i)
        {
            TrendPenEntry entry;
            entry.ChannelNumber() = static_cast<uint32_t>(i + 1);
            if (i == pen)
                entry.ItemNumber() = chart == records.first.get() ? older : current;
            static_cast<TrendChartRecord&>(*chart).m_Pens.Add(entry);
        }
    return records;
}

Records Calendars()
{
    Records records = Pair<CalendarRecord>();
    static_cast<CalendarRecord&>(*records.first).m_AlarmYear = 26;
    static_cast<CalendarRecord&>(*records.second).m_AlarmYear = 27;
    static_cast<CalendarRecord&>(*records.first).m_AlarmSecond = 58;
    static_cast<CalendarRecord&>(*records.second).m_AlarmSecond = 59;
    return records;
}

// A multi lamp whose design kind the older load leaves unset (-1) and the current format reads as the
// kind given, its origin snapped.
Records MultiLamps(int32_t currentDesign)
{
    Records records = Pair<MultiLampRecord>();
    static_cast<MultiLampRecord&>(*records.second).m_AppearanceMode = currentDesign;
    records.second->m_SnapPending = 0;
    return records;
}

// Two records of the kind that differ in one member alone: the older load's value and the current one's.
template <class Record, class Owner, class Value> Records WithMember(Value Owner::*member, Value older, Value current)
{
    Records records = Pair<Record>();
    static_cast<Record&>(*records.first).*member = older;
    static_cast<Record&>(*records.second).*member = current;
    return records;
}

Records FrameOptions(uint32_t older, uint32_t current)
{
    return WithMember<PictureDisplayRecord>(&PictureDisplayRecord::m_FrameOption, older, current);
}

Records BitCommands(uint32_t older, uint32_t current)
{
    return WithMember<BitCommandRecord>(&PartsRecord::m_ReferenceHandle, older, current);
}

Records ScaleMaximums(double older, double current)
{
    return WithMember<TrendChartRecord>(&TrendChartRecord::m_ScaleMaximum, older, current);
}

Records SelectorNumbers(uint32_t older, uint32_t current)
{
    return WithMember<SelectorSwitchRecord>(&PartsRecord::m_ObjectSerial, older, current);
}

// A 2.00 meter keeps the new record's zone limits; the current one reads its first zone as given and the
// others as 0; both scales end at 1000.
Records Meters(double currentFirstZone)
{
    Records records = Pair<MeterRecord>();
    static_cast<MeterRecord&>(*records.first).ScaleMaximum() = 1000.0;
    auto& current = static_cast<MeterRecord&>(*records.second);
    current.ScaleMaximum() = 1000.0;
    current.BandUpperLimit(1) = currentFirstZone;
    for (int band = 2; band <= 4; ++band)
        current.BandUpperLimit(band) = 0.0;
    return records;
}

Records AlarmValues(uint32_t older, uint32_t current)
{
    Records records = Pair<AlarmListDisplayRecord>();
    static_cast<AlarmListDisplayRecord&>(*records.first).m_Values.Add(older);
    static_cast<AlarmListDisplayRecord&>(*records.second).m_Values.Add(current);
    return records;
}

// A 2.00 calendar without a design (content 0, a plate colour of its own); the current one of the design
// kind given, read back with content 2 and the new record's plate colour.
Records CalendarsWithoutDesign(int32_t currentDesign)
{
    Records records = Pair<CalendarRecord>();
    auto& older = static_cast<CalendarRecord&>(*records.first);
    auto& current = static_cast<CalendarRecord&>(*records.second);
    older.m_AppearanceMode = 2;
    older.m_Colour3 = 0x808000u;
    current.m_AppearanceMode = currentDesign;
    current.Content() = 2;
    return records;
}

// A numeric input of the older load, its font number given and its font the standard one, and one of
// the current load, of font number 2 and the font given.
Records NumInputFonts(uint32_t olderNumber, uint8_t currentFont)
{
    Records records = Pair<NumInputRecord>();
    auto& older = static_cast<NumInputRecord&>(*records.first);
    auto& current = static_cast<NumInputRecord&>(*records.second);
    older.m_FontNumber = olderNumber;
    older.FontCode() = older.NumericalFontIdCopy() = 1;
    current.m_FontNumber = 2;
    current.FontCode() = current.NumericalFontIdCopy() = currentFont;
    return records;
}

Records WithText(Records records, const char* older, const char* current)
{
    records.first->m_Text = older;
    records.second->m_Text = current;
    return records;
}

struct Case
{
    const char* what;
    Records records;
    // The differences the rules leave; "all" where none of the comparison's may be taken away.
    std::vector<std::string> unexplained;
    bool all;
};

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    cases.push_back({"button condition as the rule names it", BitButtons(), {}, false});
    cases.push_back({"button condition and its text", WithText(BitButtons(), "Pump", "Fan"),
                     {"text \"Pump\" / \"Fan\""}, false});
    cases.push_back({"button condition of another value", BitButtons(0x05050505), {}, true});
    cases.push_back({"alarm list's empty message number", AlarmLists(0xFFFFu), {}, false});
    cases.push_back({"alarm list's message number of another value", AlarmLists(7), {"alarm values[0] 4294967295/7"},
                     false});
    cases.push_back({"second pen read signed and unsigned", TrendCharts(1, 0xFFFFFFF0u, 0xFFF0u), {}, false});
    cases.push_back({"second pen of another value", TrendCharts(1, 0xFFFFFFF0u, 0xFFF1u), {"pens[1]"}, false});
    cases.push_back({"first pen read signed and unsigned", TrendCharts(0, 0xFFFFFFF0u, 0xFFF0u), {"pens[0]"}, false});
    cases.push_back({"multi lamp's unset design kind read as the library's", MultiLamps(0), {}, false});
    cases.push_back({"multi lamp's unset design kind read as pictures", MultiLamps(1), {}, true});
    cases.push_back({"picture display's frame option 0 read back as 1", FrameOptions(0, 1), {}, false});
    cases.push_back({"picture display's frame option 1 read back as 0", FrameOptions(1, 0), {}, true});
    cases.push_back({"2.00 command's own address read back as none", BitCommands(7, 0), {}, false});
    cases.push_back({"2.00 command's own address read back as another", BitCommands(7, 8), {}, true});
    cases.push_back({"2.00 chart maximum read back signed", ScaleMaximums(4294967280.0, -16.0), {}, false});
    cases.push_back({"2.00 chart maximum read back otherwise", ScaleMaximums(4294967280.0, -15.0), {}, true});
    cases.push_back({"2.00 chart maximum below 2^31", ScaleMaximums(100.0, 100.0 - 4294967296.0), {}, true});
    cases.push_back({"2.00 selector numbered on by a later load", SelectorNumbers(9, 6), {}, false});
    cases.push_back({"2.00 selector numbered below the converted one", SelectorNumbers(6, 9), {}, true});
    cases.push_back(
        {"2.00 meter's zones stored as the current format counts them", Meters(1000.0), {}, false});
    cases.push_back({"2.00 meter's first zone read back otherwise", Meters(999.0), {}, true});
    cases.push_back(
        {"2.00 alarm value read signed and unsigned", AlarmValues(0xFFFFFF38u, 0xFF38u), {}, false});
    cases.push_back({"2.00 alarm value of another value", AlarmValues(0xFFFFFF38u, 0xFF39u), {}, true});
    cases.push_back({"2.00 calendar without a design", CalendarsWithoutDesign(2), {}, false});
    cases.push_back({"2.00 calendar read back with a design", CalendarsWithoutDesign(0), {}, true});
    cases.push_back({"numeric input's font read back from the number both hold", NumInputFonts(2, 2), {}, false});
    cases.push_back({"numeric input's font read back from another number", NumInputFonts(6, 2), {}, true});
    cases.push_back({"numeric input's font other than its number", NumInputFonts(2, 6), {}, true});
    cases.push_back({"calendar's alarm clock", Calendars(), {}, false});
    cases.push_back({"calendar's alarm clock and its text", WithText(Calendars(), "Date", "Day"),
                     {"text \"Date\" / \"Day\""}, false});
    return cases;
}
} // namespace

TEST(ConversionFieldRules, TakeAwayOnlyTheDifferencesTheyNameWithTheirValues)
{
    for (const Case& c : Cases())
    {
        const FigureRecord& by410 = *c.records.first;
        const FigureRecord& byCurrent = *c.records.second;
        const std::vector<std::string> differences = EditorRecordFields::Differences(by410, byCurrent);
        ASSERT_FALSE(differences.empty()) << c.what;
        const std::vector<std::string> left = ConversionFieldRules::Unexplained(by410, byCurrent, differences);
        EXPECT_EQ(c.all ? differences : c.unexplained, left) << c.what;
    }
}

namespace
{
// An alarm part of a 320 x 240 screen whose list area and extent end at the corners given.
StoredAlarmAreas::Part Alarm(int32_t areaRight, int32_t areaBottom, int32_t extentRight, int32_t extentBottom)
{
    return {514, areaRight, areaBottom, extentRight, extentBottom};
}

std::vector<int32_t> Corners(const StoredAlarmAreas::Part& part)
{
    return {part.typeCode, part.areaRight, part.areaBottom, part.extentRight, part.extentBottom};
}
} // namespace

TEST(ConversionFieldRules, ACountAgreesOnlyByTheExcessItsRuleComputesFromTheStoredParts)
{
    const ConversionFieldRules::StoredScreen screen = {
        320, 240,
        {Alarm(313, 173, 321, 195),   // list area inside, extent past the right edge
         Alarm(200, 240, 300, 241),   // past the bottom edge by one line of points
         Alarm(320, 240, 320, 240),   // both on the edges: inside
         Alarm(321, 100, 330, 120)}}; // both past the edge: the rebuild counts it too
    const ConversionFieldRules::StoredScreen inside = {320, 240, {Alarm(201, 117, 209, 139)}};
    struct Case
    {
        const char* what;
        const char* key;
        const ConversionFieldRules::StoredScreen& screen;
        int64_t rebuilt, converted;
        bool agrees;
    };
    const Case cases[] = {
        {"outside by the extents alone", "COOS", screen, 3, 5, true},
        {"outside by one more than those", "COOS", screen, 3, 6, false},
        {"outside as the rebuild counts", "COOS", screen, 3, 3, false},
        {"fewer outside than the rebuild", "COOS", screen, 3, 1, false},
        {"no excess: equal", "COOS", inside, 2, 2, true},
        {"no excess: one more", "COOS", inside, 2, 3, false},
        {"a key of no rule: equal", "CSS", screen, 4, 4, true},
        {"a key of no rule: the rule's excess", "CSS", screen, 4, 6, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConversionFieldRules::CounterAgrees(c.key, c.rebuilt, c.converted, c.screen), c.agrees)
            << c.what;
}

// Sixteen parts, alarm lists and logs in turn, laid out along the screen: the fifteenth (a list at
// x 122) reaches past the right edge by its extent alone, the sixteenth (a log at x 130) by its list
// area too.
TEST(ConversionFieldRules, TheStoredAlarmPartsOfAScreenFileAreReadThroughThe410Records)
{
    const std::vector<golden410::PartGolden> kinds = golden410::DisplayPartGoldens();
    std::vector<golden410::PartGolden> parts;
    for (int i = 0; i < 16; ++i)
        parts.push_back(kinds[i % 2]);
    const std::string bytes = golden410::BaseScreenOfParts("", parts, 1);
    TempFolder folder;
    ConversionFieldRules::StoredScreen screen = {320, 240, {}};
    ASSERT_TRUE(StoredAlarmAreas::Read(folder.Write("base.bin", bytes), screen.alarmParts));
    ASSERT_EQ(screen.alarmParts.size(), 16u);
    EXPECT_EQ(Corners(screen.alarmParts[14]), std::vector<int32_t>({513, 313, 173, 321, 195}));
    EXPECT_EQ(Corners(screen.alarmParts[15]), std::vector<int32_t>({514, 321, 174, 329, 199}));
    EXPECT_TRUE(ConversionFieldRules::CounterAgrees("COOS", 1, 2, screen));
    EXPECT_FALSE(ConversionFieldRules::CounterAgrees("COOS", 1, 1, screen));
    // A file cut inside its part index does not read.
    std::vector<StoredAlarmAreas::Part> cut;
    EXPECT_FALSE(StoredAlarmAreas::Read(folder.Write("cut.bin", bytes.substr(0, bytes.size() - 30)), cut));
}

namespace
{
// The goldens of the kinds given, in their order.
std::vector<golden410::PartGolden> OfKinds(const std::vector<golden410::PartGolden>& goldens,
                                           std::initializer_list<int32_t> typeCodes)
{
    std::vector<golden410::PartGolden> parts;
    for (const golden410::PartGolden& part : goldens)
        if (std::find(typeCodes.begin(), typeCodes.end(), part.typeCode) != typeCodes.end())
            parts.push_back(part);
    return parts;
}

// The parts laid out along a base screen, read back from its file with their corners; none when the file
// does not read.
std::vector<StoredAlarmAreas::Part> ReadLaidOut(const std::vector<golden410::PartGolden>& parts)
{
    TempFolder folder;
    std::vector<StoredAlarmAreas::Part> read;
    if (!StoredAlarmAreas::Read(folder.Write("base.bin", golden410::BaseScreenOfParts("", parts, 1)), read))
        read.clear();
    return read;
}

// The nth part of a laid-out screen read into its 4.10 record, at the layout's anchor of the nth part.
std::unique_ptr<CFileRecord> LaidOutRecord(const golden410::PartGolden& part, size_t n)
{
    std::unique_ptr<CFileRecord> record(ser410::CRecordFactory::Format410().CreateRecord(part.typeCode, 0));
    ArchiveImage::Load(part.bytes, [&](CArchive& ar) { record->Serialize(ar); });
    static_cast<CPartFileRecord&>(*record).m_Anchor = {static_cast<int32_t>(10 + 8 * n),
                                                      static_cast<int32_t>(20 + 4 * n)};
    return record;
}
} // namespace

// A meter, a potentiometer and a selector switch laid out along the screen are read with the corner
// their own records test: each record counts itself outside a screen one point narrower or lower than
// that corner and inside one of it, and the corner lies within the part's extent.
TEST(ConversionFieldRules, TheMeterPotentiometerAndSelectorSwitchAreReadWithTheCornerTheirRecordsTest)
{
    const std::vector<golden410::PartGolden> parts = OfKinds(golden410::DisplayPartGoldens(), {519, 506, 505});
    ASSERT_EQ(parts.size(), 3u);
    const std::vector<StoredAlarmAreas::Part> read = ReadLaidOut(parts);
    ASSERT_EQ(read.size(), 3u);
    for (size_t n = 0; n < parts.size(); ++n)
    {
        const StoredAlarmAreas::Part& part = read[n];
        EXPECT_EQ(parts[n].typeCode, part.typeCode);
        EXPECT_LE(part.areaRight, part.extentRight) << part.typeCode;
        EXPECT_LE(part.areaBottom, part.extentBottom) << part.typeCode;
        const std::unique_ptr<CFileRecord> record = LaidOutRecord(parts[n], n);
        const struct
        {
            int32_t width, height;
            uint32_t outside;
        } screens[] = {{part.areaRight, part.areaBottom, 0},
                       {part.areaRight - 1, part.areaBottom, 1},
                       {part.areaRight, part.areaBottom - 1, 1}};
        for (const auto& screen : screens)
        {
            CCrossRefRegistry registry;
            registry.m_ScreenSummary.ScreenWidth() = static_cast<uint32_t>(screen.width);
            registry.m_ScreenSummary.ScreenHeight() = static_cast<uint32_t>(screen.height);
            record->AddCrossReferences(0, registry);
            EXPECT_EQ(screen.outside, registry.m_ScreenSummary.OutsideCount())
                << part.typeCode << " in " << screen.width << " x " << screen.height;
        }
    }
}

// A print button and a print command laid out at the first two anchors are read with the editor's
// rectangle of each and no corner a rebuild tests: their records count nothing outside even a screen too
// small for them, and the rule allows the editor's check one more for each print part past the screen's
// edge, and no other.
TEST(ConversionFieldRules, PrintPartsAreReadWithTheirExtentsAloneAndCountForTheCheckOnly)
{
    const std::vector<golden410::PartGolden> parts =
        OfKinds(golden410::OperationPartGoldens(), {TYPE_PRINT_BUTTON, TYPE_PRINT_COMMAND});
    ASSERT_EQ(parts.size(), 2u);
    const std::vector<StoredAlarmAreas::Part> read = ReadLaidOut(parts);
    ASSERT_EQ(read.size(), 2u);
    for (size_t n = 0; n < parts.size(); ++n)
    {
        const StoredAlarmAreas::Part& part = read[n];
        EXPECT_EQ(parts[n].typeCode, part.typeCode);
        EXPECT_FALSE(part.testedByRebuild) << part.typeCode;
        const std::unique_ptr<CFileRecord> record = LaidOutRecord(parts[n], n);
        const std::unique_ptr<FigureRecord> editor(
            part.typeCode == TYPE_PRINT_BUTTON ? static_cast<FigureRecord*>(new PrintButtonRecord)
                                               : new PrintCommandRecord);
        record->ToEditorObject(*editor);
        EXPECT_EQ(std::vector<int32_t>({editor->m_EndPoint.x, editor->m_EndPoint.y}),
                  std::vector<int32_t>({part.extentRight, part.extentBottom}))
            << part.typeCode;
        CCrossRefRegistry registry;
        registry.m_ScreenSummary.ScreenWidth() = 1;
        registry.m_ScreenSummary.ScreenHeight() = 1;
        record->AddCrossReferences(0, registry);
        EXPECT_EQ(0u, registry.m_ScreenSummary.OutsideCount()) << part.typeCode;
    }
    // the 20 x 20 command lies within the button's rectangle
    const StoredAlarmAreas::Part& button = read[0];
    const StoredAlarmAreas::Part& command = read[1];
    ASSERT_LT(command.extentRight, button.extentRight);
    ASSERT_LT(command.extentBottom, button.extentBottom);
    const struct
    {
        const char* what;
        int32_t width, height;
        int64_t excess;
    } screens[] = {{"both inside", button.extentRight, button.extentBottom, 0},
                   {"the button past the bottom", button.extentRight, button.extentBottom - 1, 1},
                   {"both past the right", command.extentRight - 1, button.extentBottom, 2}};
    for (const auto& screen : screens)
    {
        const ConversionFieldRules::StoredScreen stored = {screen.width, screen.height, read};
        EXPECT_TRUE(ConversionFieldRules::CounterAgrees("COOS", 3, 3 + screen.excess, stored)) << screen.what;
        EXPECT_FALSE(ConversionFieldRules::CounterAgrees("COOS", 3, 4 + screen.excess, stored)) << screen.what;
    }
}
