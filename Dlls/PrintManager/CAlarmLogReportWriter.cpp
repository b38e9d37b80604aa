/*
 * Prints an alarm log in a fixed order: options, columns, appearance, colours, then the line,
 * screen type and alarm set rows. Write takes the record once and hands it to each row method. The
 * record's message text flag acts across several of them: it decides whether a column title
 * appears as a message number or as text in the panel font, and whether the font name and the
 * first colour get rows. The static text methods depend on their arguments alone, not on the
 * record.
 */
#include "CAlarmLogReportWriter.h"

#include "CodeTextTable.h"
#include "AlarmListRows.h"
#include "COutputDevice.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontInfo.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "SlotTable.h"

namespace
{
constexpr CodeTextEntry kLogModeEntries[] = {{4, 7006}};
constexpr CodeTextEntry kFirstStyleEntries[] = {{1, 7016}, {2, 7017}, {3, 7019}, {4, 7018}, {5, 7025}};
constexpr CodeTextEntry kSecondStyleEntries[] = {{1, 7035}, {2, 7025}};
constexpr CodeTextTable kLogModes = MakeCodeTextTable(kLogModeEntries, 7005);
constexpr CodeTextTable kFirstStyles = MakeCodeTextTable(kFirstStyleEntries, 7015);
constexpr CodeTextTable kSecondStyles = MakeCodeTextTable(kSecondStyleEntries, 7014);
constexpr int kSet = 3044;
// These are the indexes of the column blocks in the record, not the order of printing: column 7008
// has index 3 but is printed first.
constexpr int kColumn1505 = 0;
constexpr int kColumn7020 = 1;
constexpr int kColumn7023 = 2;
constexpr int kColumn7008 = 3;
constexpr int kFontNameMode = 2;
// The option rows, by option number 1 to 9, and the heading each group of them follows.
constexpr int kOptionRows[] = {242, 243, 245, 246, 247, 248, 250, 251, 252};
// The colour rows after the first colour: 7028, 7029, 7030 and 253.
constexpr int kColourRows[] = {7028, 7029, 7030, 253};
} // namespace

CString CAlarmLogReportWriter::LogMode7004Text(uint32_t mode)
{
    return PrintText(kLogModes.TextIdOf(static_cast<int32_t>(mode)));
}

CString CAlarmLogReportWriter::Style7012Text(uint32_t style)
{
    return PrintText(kFirstStyles.TextIdOf(static_cast<int32_t>(style)));
}

CString CAlarmLogReportWriter::Style7013Text(uint32_t style)
{
    return PrintText(kSecondStyles.TextIdOf(static_cast<int32_t>(style)));
}

// Walks the bits upwards, writes a number where a run starts and holds back the run's end until
// the run breaks, so neighbouring numbers fold into a range. Numbers are bit positions plus one: a
// low word of 0x17 has bits 0, 1, 2 and 4 set and gives "1-3,5". Two neighbours already form a
// range, "1-2", and no bits set give an empty text.
CString CAlarmLogReportWriter::BitSetText(uint32_t low, uint32_t high)
{
    // The high word is widened before the shift, since shifting a 32-bit value by 32 is undefined
    // in C++. Its bit 0 becomes number 33.
    const uint64_t bits = (static_cast<uint64_t>(high) << 32) | low;
    CString text;
    // A negative value means that no number has been written yet, which keeps the comma away from
    // the first one.
    int previous = -2;
    bool runOpen = false;
    for (int bit = 0; bit < 64; ++bit)
    {
        if ((bits >> bit & 1) == 0)
            continue;
        if (previous < 0)
            text += FormatNumber(bit + 1);
        else if (bit == previous + 1)
        {
            // The dash is written once, at the second number of a run; further numbers only move
            // previous forward.
            if (!runOpen)
                text += "-";
            runOpen = true;
        }
        else
        {
            if (runOpen)
                text += FormatNumber(previous + 1);
            text += "," + FormatNumber(bit + 1);
            runOpen = false;
        }
        previous = bit;
    }
    // The run that holds the highest set bit has no later bit to close it; without this step,
    // numbers 1 to 4 would end as "1-".
    if (runOpen)
        text += FormatNumber(previous + 1);
    return text;
}

void CAlarmLogReportWriter::Write(PartsRecord* record)
{
    BeginPart(record, 7001);
    AlarmLogRecord& log = Record<AlarmLogRecord>();
    PrintTextIdValue(1005, log.NameText(), 0);
    PrintOptionRows(log);
    PrintColumnRows(log);
    PrintAppearanceRows(log);
    PrintColourRows(log);
    AlarmListRows::PrintLineRows(*this, log.LineMode(), log.ListHeight(), log.HeightScale());
    AlarmListRows::PrintScreenTypeRows(*this, log.ScreenType(), log.ScreenNumber1(), log.ScreenNumber2());
    // With a flag of 0, text 7033 stands in the row whatever the two words of the set hold.
    PrintTextIdValue(
        7031, log.AlarmSetFlag() != 0 ? BitSetText(log.AlarmSetLow(), log.AlarmSetHigh()) : PrintText(7033),
        0);
    PrintSecurityRow(log.m_FirstUserGroup, 12006);
    PrintCommentRow(log);
    EndTable();
}

void CAlarmLogReportWriter::PrintOptionRows(AlarmLogRecord& log)
{
    PrintTextIdLine(241, 0);
    DrawRule(RULE_SINGLE);
    PrintTextIdValue(7003, FormatNumber(log.Value7003()), 1);
    PrintTextIdValue(7004, LogMode7004Text(log.Mode7004()), 1);
    // Options count from 1 and the row table from 0, hence option - 1 below. Headings 244 and 249
    // must come before options 3 and 7, the first of their groups, and option 9 is the only one
    // printed in column 0.
    for (int option = 1; option <= 9; ++option)
    {
        if (option == 3 || option == 7)
        {
            PrintTextIdLine(option == 3 ? 244 : 249, 0);
            DrawRule(RULE_SINGLE);
        }
        PrintTextIdValue(kOptionRows[option - 1], YesNoText(log.OptionFlag(option)), option == 9 ? 0 : 1);
    }
}

void CAlarmLogReportWriter::PrintColumnRows(AlarmLogRecord& log)
{
    PrintTextIdLine(7007, 0);
    // The face is looked up once here, as the column blocks share the one panel font.
    const LOGFONTA font = PanelFont(log.PanelFontNumber());
    const CString face = FaceName(font);
    PrintTextIdValue(10004, YesNoText(log.MessageTextFlag()), 0);

    // This row is printed for every flag value, with anything but 1 shown as no; the optional
    // columns in the loop below print nothing for a flag other than 0 and 1.
    PrintTextIdValue(7008, PrintText(log.Column7008OnFlag() == 1 ? kSet : TEXT_NO), 0);
    if (log.Column7008OnFlag() == 1)
        PrintColumnBlock(log, log.ColumnBlock(kColumn7008), face, true);
    PrintTextIdLine(1505, 0);
    // Column 1505 has no flag of its own, so its block is printed every time, and it is the one
    // block without style rows.
    PrintColumnBlock(log, log.ColumnBlock(kColumn1505), face, false);
    const struct
    {
        int row;
        uint32_t onFlag;
        int column;
    } optional[] = {{7020, log.Column7020OnFlag(), kColumn7020}, {7023, log.Column7023OnFlag(), kColumn7023}};
    for (const auto& block : optional)
    {
        if (block.onFlag == 1)
        {
            PrintTextIdValue(block.row, PrintText(kSet), 0);
            PrintColumnBlock(log, log.ColumnBlock(block.column), face, true);
        }
        else if (block.onFlag == 0)
            PrintTextIdValue(block.row, PrintText(TEXT_NOT_SET), 0);
    }
}

void CAlarmLogReportWriter::PrintColumnBlock(AlarmLogRecord& log, AlarmLogColumn& column, const CString& face,
                                             bool withStyles)
{
    const bool fromMessages = log.MessageTextFlag() == 1;
    // Both branches choose between labels 7034 and 7009 by the same test, so the label still tells
    // where the title would come from when the value is only the text for no.
    if (log.ColumnFontFlag() == 1)
    {
        if (fromMessages)
            PrintTextIdValue(7034, FormatNumber(static_cast<int32_t>(column.MessageNumber())), 1);
        else
            PrintTextIdValueInFace(7009, column.m_Title, face, 1, CHARSET_UNSET);
    }
    else
        PrintTextIdValue(fromMessages ? 7034 : 7009, PrintText(TEXT_NO), 0);
    PrintTextIdValue(7011, FormatNumber(column.Size()), 1);
    if (!withStyles)
        return;
    PrintTextIdValue(7012, Style7012Text(column.FirstStyle()), 1);
    PrintTextIdValue(7013, Style7013Text(column.SecondStyle()), 1);
}

void CAlarmLogReportWriter::PrintAppearanceRows(AlarmLogRecord& log)
{
    PrintDesignRow(log);
    PrintColourRow(3105, log.PartColour(), 0);
    if (log.OptionalColourFlag() == 1)
        PrintColourRow(6817, log.OptionalColour(), 0);
    else
        PrintTextIdValue(6817, PrintText(TEXT_NOT_SET), 0);
    PrintDesignColourBlock(log, log.FirstFillForeground(), log.FirstFillBackground(), log.FirstFillPattern());
    PrintFrameBlock(log.SecondFillForeground(), log.SecondFillBackground(), log.SecondFillPattern());
    PrintPositionRows(log);
    PrintTextIdLine(3104, 0);
    // The rows for the font name and the first colour share this condition but stand apart in the
    // output, with the text attribute and scale rows between them.
    const bool ownLabels = log.MessageTextFlag() == 0;
    if (ownLabels)
        PrintTextIdValue(7026, FontNameOfLog(log.PanelFontNumber()), 0);
    CString text;
    GetValueWeightText(static_cast<int32_t>(log.TextAttribute()), text);
    PrintTextIdValue(3028, text, 0);
    PrintScaleRow(log);
    if (ownLabels)
        PrintColourRow(7027, log.Colour(0), 0);
}

void CAlarmLogReportWriter::PrintColourRows(AlarmLogRecord& log)
{
    // Colour 0 belongs to PrintAppearanceRows, so the loop starts at 1 and the row table is read
    // at colour - 1: colour 4 prints row 253. The two flag rows below use the colour number
    // unchanged.
    for (int colour = 1; colour <= 4; ++colour)
    {
        PrintColourRow(kColourRows[colour - 1], log.Colour(colour), 0);
        PrintTextIdValue(3127, YesNoText(log.Flag3127(colour)), 1);
        PrintTextIdValue(3116, YesNoText(log.Flag3116(colour)), 1);
    }
}

CString CAlarmLogReportWriter::FontNameOfLog(uint32_t fontNumber)
{
    return PanelFontName(fontNumber, kFontNameMode);
}
