/*
 * Prints one meter part as table rows. Write prints the kind, data kind, scale range, address and
 * design, then calls PrintScaleBlock and PrintBandBlock, whose rows depend on the on/off flags in
 * the record. PrintBandBlock picks each band's colour and upper limit and passes them to
 * PrintBand, which makes the limit fit a 32-bit number.
 */
#include "CMeterReportWriter.h"

#include "CodeTextTable.h"
#include "Records/ScreenObjects/MeterRecord.h"

namespace
{
constexpr CodeTextEntry kMeterKindEntries[] = {{1, 7804}, {2, 7805}};
constexpr CodeTextTable kMeterKinds = MakeCodeTextTable(kMeterKindEntries, 7803);
constexpr int kOn = 151;
constexpr int kOff = 150;
// A larger stored count still prints in row 7810, but no band rows follow it.
constexpr uint32_t kMostBands = 5;

CString WholeNumber(double value)
{
    CString text;
    // Precision 0 rounds to a whole number: 12.7 prints as 13. The value stays a double, so a
    // large limit needs no integer conversion.
    text.Format("%0.f", value);
    return text;
}
} // namespace

void CMeterReportWriter::MeterKindText(uint32_t kind, CString& text)
{
    text = PrintText(kMeterKinds.TextIdOf(static_cast<int32_t>(kind)));
}

void CMeterReportWriter::Write(PartsRecord* record)
{
    BeginPart(record, 7801);
    MeterRecord& meter = Record<MeterRecord>();
    PrintTextIdValue(1005, meter.NameText(), 0);
    CString text;
    MeterKindText(meter.MeterKind(), text);
    PrintTextIdValue(7802, text, 0);
    GetDataKindText(static_cast<int32_t>(meter.DataKind()), text);
    PrintTextIdValue(3051, text, 0);
    PrintTextIdValue(3168, WholeNumber(meter.ScaleMinimum()), 0);
    PrintTextIdValue(3169, WholeNumber(meter.ScaleMaximum()), 0);
    PrintTextIdValue(3178, AddressText(meter.MainAddressHandle()), 0);
    PrintDesignRow(meter);
    PrintColourRow(3105, meter.PartColour(), 0);
    PrintColourRow(7806, meter.SecondPartColour(), 0);
    PrintDesignColourBlock(meter, meter.FirstFillForeground(), meter.FirstFillBackground(),
                           meter.FirstFillPattern());
    PrintPositionRows(meter);
    PrintScaleBlock(meter);
    PrintBandBlock(meter);
    PrintTextIdLine(3133, 0);
    PrintSecurityRow(meter.m_FirstUserGroup, 12006);
    PrintCommentRow(meter);
    EndTable();
}

void CMeterReportWriter::PrintScaleBlock(MeterRecord& meter)
{
    PrintTextIdLine(3198, 0);
    // Flag 0 prints the off row and flag 1 the full block; another value leaves the heading alone.
    if (meter.ScaleBlockFlag() == 0)
        PrintTextIdValue(3200, PrintText(kOff), 1);
    if (meter.ScaleBlockFlag() != 1)
        return;
    PrintTextIdValue(3200, PrintText(kOn), 1);
    PrintTextIdValue(3201, FormatNumber(meter.ScaleBlockNumber1()), 2);
    PrintTextIdValue(3202, FormatNumber(meter.ScaleBlockNumber2()), 2);
    // An option flag above 1 is neither on nor off, so its row is left out.
    if (meter.ScaleBlockOptionFlag() <= 1)
        PrintTextIdValue(3203, PrintText(meter.ScaleBlockOptionFlag() == 1 ? kOn : kOff), 2);
    PrintColourRow(168, meter.ScaleBlockColour(), 2);
}

void CMeterReportWriter::PrintBandBlock(MeterRecord& meter)
{
    PrintTextIdLine(7808, 0);
    if (meter.BandFlag() == 0)
        PrintTextIdValue(7809, PrintText(kOff), 1);
    if (meter.BandFlag() != 1)
        return;
    PrintTextIdValue(7809, PrintText(kOn), 1);
    PrintTextIdValue(7810, FormatNumber(static_cast<int32_t>(meter.BandCount())), 1);
    if (meter.BandCount() > kMostBands)
        return;
    // Bands count from 1, as BandColour and BandUpperLimit are called. With a count of 5, bands 1
    // to 4 print their stored limits and band 5 the scale maximum; with 3, all print stored
    // limits.
    for (int band = 1; band <= static_cast<int>(meter.BandCount()); ++band)
    {
        // The last band reaches the scale maximum.
        const double upperLimit = band == kMostBands ? meter.ScaleMaximum() : meter.BandUpperLimit(band);
        PrintBand(band, meter.BandColour(band), upperLimit);
    }
}

// A limit beyond the range of a 32-bit number prints as the nearest one it can show.
void CMeterReportWriter::PrintBand(int band, uint32_t colour, double upperLimit)
{
    CString line;
    line.Format("%s %d", static_cast<LPCSTR>(PrintText(7808)), band);
    PrintTextLine(line, 1);
    PrintColourRow(7811, colour, 2);
    // The first test is true only for NaN, which prints as 0. Bounding must come before the cast,
    // since converting an out-of-range double to int32_t is undefined: 3000000000 becomes
    // 2147483647. The cast drops the fraction, so 99.9 prints as 99.
    const double bounded = upperLimit != upperLimit     ? 0.0
                           : upperLimit > 2147483647.0  ? 2147483647.0
                           : upperLimit < -2147483648.0 ? -2147483648.0
                                                        : upperLimit;
    PrintTextIdValue(7812, FormatNumber(static_cast<int32_t>(bounded)), 2);
}
