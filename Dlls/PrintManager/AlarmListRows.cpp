/*
 * Prints rows on behalf of other writers: the caller passes its own writer in, and nothing is kept
 * here between calls. The line mode selects the line rows, and the automatic case works its count
 * out from the list height and the height scale.
 */
#include "AlarmListRows.h"

#include "CReportWriter.h"

namespace
{
constexpr int32_t kLinePixels = 16;

// The factor of a height scale, as the scale texts name the scales: 0 is half height, 1 to 4 and 8 their
// own factor; any other value counts as 1.
double HeightFactor(uint32_t heightScale)
{
    switch (heightScale)
    {
    case 0:
        return 0.5;
    case 2:
    case 3:
    case 4:
    case 8:
        return static_cast<double>(heightScale);
    default:
        return 1.0;
    }
}
} // namespace

int32_t AlarmListRows::LineCount(int32_t listHeight, uint32_t heightScale)
{
    // The cast drops the fraction, so a partly fitting line does not count: height 100 at scale 2
    // gives 100 / 32 = 3.125, hence 3 lines, and at scale 0 a line takes 8 pixels, which gives 12.
    const auto lines = static_cast<int32_t>(listHeight / (kLinePixels * HeightFactor(heightScale)));
    return lines < 1 ? 1 : lines;
}

void AlarmListRows::PrintLineRows(CReportWriter& writer, uint32_t lineMode, int32_t listHeight,
                                  uint32_t heightScale)
{
    // A mode other than 0 and 1 prints no line rows at all.
    if (lineMode == 0)
    {
        writer.PrintTextIdValue(20003, CReportWriter::PrintText(20004), 0);
        writer.PrintTextIdValue(20006, CReportWriter::FormatNumber(LineCount(listHeight, heightScale)), 1);
    }
    else if (lineMode == 1)
    {
        writer.PrintTextIdValue(20003, CReportWriter::PrintText(20005), 0);
        writer.PrintTextIdValue(20007, CReportWriter::FormatNumber(listHeight), 1);
    }
}

void AlarmListRows::PrintScreenTypeRows(CReportWriter& writer, uint32_t screenType, int32_t first,
                                        int32_t second)
{
    writer.PrintTextIdLine(3133, 0);
    CString text;
    writer.ScreenTypeText(static_cast<int32_t>(screenType), text);
    writer.PrintTextIdValue(7032, text, 0);
    if (screenType == 2)
        writer.PrintTextIdValue(3107,
                                CReportWriter::FormatNumber(first) + CReportWriter::PrintText(3164) +
                                    CReportWriter::FormatNumber(second),
                                0);
}
