// The rules take away only the differences they name, with the values they name: a difference of
// another field, or of a named field with other values, stays for the comparison to report.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ConversionFieldRules.h"
#include "EditorRecordFields.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"

namespace
{
using Records = std::pair<std::unique_ptr<FigureRecord>, std::unique_ptr<FigureRecord>>;

template <class Record> Records Pair()
{
    return {std::make_unique<Record>(), std::make_unique<Record>()};
}

// A bit button as the 4.10 load leaves its operation condition and as the current format reads it.
Records BitButtons(uint32_t currentField6, int32_t currentSecondModeWord = 66)
{
    Records records = Pair<BitButtonRecord>();
    static_cast<BitButtonRecord&>(*records.first).m_Trigger.m_field6 = 0;
    static_cast<BitButtonRecord&>(*records.second).m_Trigger.m_field6 = currentField6;
    static_cast<BitButtonRecord&>(*records.first).m_Trigger.m_SecondModeWord = -1;
    static_cast<BitButtonRecord&>(*records.second).m_Trigger.m_SecondModeWord = currentSecondModeWord;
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
    cases.push_back({"button condition as the rule names it", BitButtons(0xFFFFFFFFu), {}, false});
    cases.push_back({"button condition and its text", WithText(BitButtons(0xFFFFFFFFu), "Pump", "Fan"),
                     {"text \"Pump\" / \"Fan\""}, false});
    cases.push_back({"button condition of another value", BitButtons(5, -1), {}, true});
    cases.push_back({"alarm list's empty message number", AlarmLists(0xFFFFu), {}, false});
    cases.push_back({"alarm list's message number of another value", AlarmLists(7), {"alarm values[0] 4294967295/7"},
                     false});
    cases.push_back({"second pen read signed and unsigned", TrendCharts(1, 0xFFFFFFF0u, 0xFFF0u), {}, false});
    cases.push_back({"second pen of another value", TrendCharts(1, 0xFFFFFFF0u, 0xFFF1u), {"pens[1]"}, false});
    cases.push_back({"first pen read signed and unsigned", TrendCharts(0, 0xFFFFFFF0u, 0xFFF0u), {"pens[0]"}, false});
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
