// The timer's general row of the screen's object sheet.
#include "CCsvFile.h"
#include "Format470/CsvTextIds.h"
#include "Records/ButtonsAndCommands/CTimerFileRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"

namespace
{
constexpr uint32_t kConstantTime = 0;
constexpr uint32_t kTimeFromAddress = 1;
constexpr int kTimeAddressKind = 6;
constexpr int32_t kShortestTime = 1;
constexpr int32_t kLongestTime = 65535;

// Takes a time from 1 to 65535 and writes it to the timer only once it has passed. A time of 0 or
// 65536 adds a range error at its cell and answers FALSE.
BOOL ReadConstantTime(CCsvFile& csv, int column, TimerRecord& timer)
{
    int32_t time = 0;
    if (!csv.GetFieldInt(column, time, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    if (time < kShortestTime || time > kLongestTime)
    {
        csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_TIME_RANGE);
        return FALSE;
    }
    // The range check above makes this cast lossless; without it 65536 would turn into 0.
    timer.ConstantTime() = static_cast<uint16_t>(time);
    return TRUE;
}
} // namespace

BOOL CTimerFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& timer = *static_cast<TimerRecord*>(editorRecord);
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(timer, csv))
        return FALSE;
    // At most one of the two time branches runs. With any other time source the row goes from
    // block 1 straight to block 8.
    if (timer.TimeSource() == kConstantTime && !csv.WriteLabeledUInt16(TXT_UI_SER_LABEL_TIME, timer.ConstantTime()))
        return FALSE;
    if (timer.TimeSource() == kTimeFromAddress &&
        !WriteCsvBlock6(csv, timer.TimeAddressHandle(), TXT_UI_SER_LABEL_TIME))
        return FALSE;
    return WriteCsvBlock8(timer, csv) && EndCsvRow(csv);
}

// A time source without a column (neither constant nor address) reads none, as its export writes none.
BOOL CTimerFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& timer = *static_cast<TimerRecord*>(editorRecord);
    // Reading into a copy leaves the timer as it was if a later cell is refused. The copy also
    // supplies the time source, so the timer must already have the right one before its row is
    // read.
    TimerRecord read(timer);
    int column = 1;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, column, csv))
        return FALSE;
    // A constant time takes two columns, label and value: if block 1 left column at 5, the label
    // is checked in 6 and the time read from 7.
    if (read.TimeSource() == kConstantTime &&
        (!CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_TIME) || !ReadConstantTime(csv, ++column, read)))
        return FALSE;
    if (read.TimeSource() == kTimeFromAddress &&
        !ReadCsvBlock6(read.TimeAddressHandle(), csv, ++column, kTimeAddressKind, TXT_UI_SER_LABEL_TIME))
        return FALSE;
    if (!ReadCsvBlock8(read, ++column, csv) || !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    // Reached only when the whole row, its end included, was accepted.
    timer = read;
    return TRUE;
}
