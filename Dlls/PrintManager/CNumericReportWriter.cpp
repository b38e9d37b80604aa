/*
 * Holds the rows that the numeric display and numeric input writers share. A derived writer copies
 * its record's limits into NumericLimits through LimitsOf and passes them to PrintLimitRows, which
 * has LimitText form each value. Digit, font and option rows take plain values or the common part
 * record, so they do not depend on the derived record's type.
 */
#include "CNumericReportWriter.h"

#include <cmath>

#include "Contracts/StringResources/StringResourceMessages.h"
#include "MessageParam.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "SlotTable.h"

namespace
{
constexpr int kFirstStyleText = 40030;
constexpr uint32_t kStyleCount = 5;

// "%X" of a limit's integer part; a value beyond 32 bits shows the nearest one it can.
CString HexadecimalText(double value)
{
    // The fraction is dropped toward zero, so 26.9 prints 1A.
    double whole = std::trunc(value);
    // Only a NaN differs from itself; it becomes 0, because converting it to an integer is
    // undefined.
    if (!(whole == whole))
        whole = 0.0;
    // The clamp has to precede the casts, since converting an out-of-range double is undefined
    // too.
    whole = whole > 4294967295.0 ? 4294967295.0 : whole < -2147483648.0 ? -2147483648.0 : whole;
    // Negative values pass through int32_t to get their two's complement bits: -1 prints FFFFFFFF.
    const uint32_t bits =
        whole < 0 ? static_cast<uint32_t>(static_cast<int32_t>(whole)) : static_cast<uint32_t>(whole);
    CString text;
    text.Format("%X", bits);
    return text;
}
} // namespace

// A flag above 1 returns false and leaves text untouched, so callers must test the result before
// printing.
bool CNumericReportWriter::OneZeroText(uint32_t flag, CString& text)
{
    if (flag > 1)
        return false;
    text = PrintText(flag == 1 ? TEXT_YES : TEXT_NO);
    return true;
}

// A style beyond the five texts asks for none and prints an empty value.
void CNumericReportWriter::PrintDigitRows(uint32_t flag3110, uint8_t count5204, uint32_t enable5205,
                                          uint32_t style5205)
{
    CString text;
    if (OneZeroText(flag3110, text))
        PrintTextIdValue(3110, text, 1);
    // Rows 5204 and 5205 both need this flag at 1, and row 5205 also needs its own enable flag.
    if (flag3110 != 1)
        return;
    PrintTextIdValue(5204, FormatNumber(count5204), 1);
    if (enable5205 != 1)
        return;
    CString style;
    // Styles 0 to 4 select texts 40030 to 40034.
    if (style5205 < kStyleCount)
        SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT,
                   static_cast<WPARAM>(kFirstStyleText + style5205), Ptr(style));
    PrintTextIdValue(5205, style, 1);
}

// A mode above 1 prints nothing, and an enable value above 1 drops its own row. An enable value of
// 0 still prints the row, as not set.
void CNumericReportWriter::PrintLimitRows(const NumericLimits& limits)
{
    if (limits.mode > 1)
        return;
    if (limits.firstEnabled <= 1)
        PrintTextIdValue(3120, LimitText(limits, limits.firstEnabled, limits.firstValue, limits.firstAddress),
                         0);
    if (limits.secondEnabled <= 1)
        PrintTextIdValue(
            3121, LimitText(limits, limits.secondEnabled, limits.secondValue, limits.secondAddress), 0);
}

// The checks run in order of precedence: a disabled limit is not set whatever the mode, and in
// address mode the number base has no effect.
CString CNumericReportWriter::LimitText(const NumericLimits& limits, uint32_t enabled, double value,
                                        uint32_t address)
{
    if (enabled == 0)
        return PrintText(TEXT_NOT_SET);
    if (limits.mode == 1)
        return AddressText(address);
    if (limits.numberBase == 1)
        return HexadecimalText(value);
    CString text;
    // This rounds to a whole number where the hexadecimal form truncates: 12.7 prints 13 here and
    // C there.
    text.Format("%0.f", value);
    return text;
}

void CNumericReportWriter::PrintFontRows(PartsRecord& record, uint32_t style3113)
{
    PrintTextIdLine(3104, 0);
    PrintTextIdValue(3150, FontSizeText(record.FontSizeNumber()), 0);
    CString text;
    GetValueWeightText(static_cast<int32_t>(record.TextAttribute()), text);
    PrintTextIdValue(3028, text, 0);
    PrintScaleRow(record);
    FrameStyleText(static_cast<int32_t>(style3113), text);
    PrintTextIdValue(3113, text, 0);
}

void CNumericReportWriter::PrintOptionValueRows(PartsRecord& record)
{
    PrintTextIdValue(3256, YesNoText(record.m_MessageOption), 1);
    PrintTextIdValue(3257, FormatNumber(record.m_MessageOptionValue), 1);
    PrintTextIdValue(3258, FormatNumber(static_cast<int32_t>(record.Row3258Value())), 1);
}
