// The part writers' own code lookups: the value each code selects, and the text of every other value.
#include <gtest/gtest.h>

#include <functional>

#include "CAlarmListDisplayReportWriter.h"
#include "CAlarmLogReportWriter.h"
#include "CBarGraphReportWriter.h"
#include "CChrInputReportWriter.h"
#include "CLampReportWriter.h"
#include "CMeterReportWriter.h"
#include "CPieChartReportWriter.h"
#include "ReportFixture.h"

namespace
{
// Adds nothing to the report fixture, which supplies the TextOf used for the expected texts.
class WriterLookupsTest : public ReportFixture
{
};

// Turns a member lookup that fills a string parameter into a function returning the string, so it
// fits the same table as the lookups that already return their text.
template <class Writer> std::function<CString(uint32_t)> Filling(void (Writer::*lookup)(uint32_t, CString&))
{
    return [lookup](uint32_t code)
    {
        // A new writer for each call, so no case depends on an earlier one.
        Writer writer;
        // Starts with other text on purpose: a lookup that left its parameter alone for an unknown
        // code would return "left over" and fail the case.
        CString text = "left over";
        (writer.*lookup)(code, text);
        return text;
    };
}

TEST_F(WriterLookupsTest, CodesSelectTheirTexts)
{
    // Codes outside a lookup's known values are included because their results differ: meter kind
    // 9 falls back to text 7803, while pie kind 3 and direction 4 expect text id 0.
    const struct
    {
        const char* name;
        std::function<CString(uint32_t)> lookup;
        uint32_t code;
        int textId;
    } cases[] = {
        {"lamp kind 2", Filling(&CLampReportWriter::LampKindText), 2, 29132},
        {"lamp kind 0", Filling(&CLampReportWriter::LampKindText), 0, 29133},
        {"pie kind 2", Filling(&CPieChartReportWriter::PieKindText), 2, 7604},
        {"pie kind 3", Filling(&CPieChartReportWriter::PieKindText), 3, 0},
        {"meter kind 2", Filling(&CMeterReportWriter::MeterKindText), 2, 7805},
        {"meter kind 9", Filling(&CMeterReportWriter::MeterKindText), 9, 7803},
        {"source mode 1", CAlarmListDisplayReportWriter::SourceModeText, 1, 6808},
        {"source mode 2", CAlarmListDisplayReportWriter::SourceModeText, 2, 6804},
        {"6805 mode 0", CAlarmListDisplayReportWriter::Mode6805Text, 0, 6807},
        {"6809 mode 3", CAlarmListDisplayReportWriter::Mode6809Text, 3, 7005},
        {"6809 mode 5", CAlarmListDisplayReportWriter::Mode6809Text, 5, 6810},
        {"7004 mode 4", CAlarmLogReportWriter::LogMode7004Text, 4, 7006},
        {"7012 style 5", CAlarmLogReportWriter::Style7012Text, 5, 7025},
        {"7012 style 6", CAlarmLogReportWriter::Style7012Text, 6, 7015},
        {"7013 style 2", CAlarmLogReportWriter::Style7013Text, 2, 7025},
        {"direction 3", CBarGraphReportWriter::BarDirectionText, 3, 7205},
        {"direction 4", CBarGraphReportWriter::BarDirectionText, 4, 0},
    };
    // Expected values go through TextOf as well, so the test compares the ids chosen and does not
    // depend on the wording. The name identifies a failing case, and the remaining cases still
    // run.
    for (const auto& c : cases)
        EXPECT_EQ(std::string(c.lookup(c.code)), TextOf(c.textId)) << c.name;
}
} // namespace
