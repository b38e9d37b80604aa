#include "WordOperationRows.h"

#include "CReportWriter.h"
#include "CodeTextTable.h"
#include "WordValueText.h"

namespace
{
using Operation = WordOperationRows::Operation;

constexpr int32_t kMove = 0;
constexpr int32_t kTwoValues = 2;
constexpr int32_t kTwoValuesToo = 3;
constexpr int32_t kBlockMove = 5;
constexpr int32_t kFixedValue = 0;
constexpr int32_t kValueFromAddress = 1;
constexpr int TEXT_OFF = 150;
constexpr int TEXT_ON = 151;

bool IsMoveKind(int32_t code)
{
    return code == kMove || code == kBlockMove;
}

bool HasBlockRows(const Operation& operation)
{
    return operation.blockFlag == 1 && operation.code == kBlockMove;
}

// The operation's text as the pages name it. The operations whose stored kinds name bit actions in the
// shared operation texts (a constant, two alternating constants, a write while pressed, a copy) have
// texts of their own.
CString OperationText(CReportWriter& writer, int32_t code)
{
    static const CodeTextEntry kOwnTexts[] = {
        {kMove, 3249}, {kTwoValues, 3272}, {kTwoValuesToo, 29001}, {kBlockMove, 29002}};
    for (const CodeTextEntry& entry : kOwnTexts)
        if (entry.code == code)
            return CReportWriter::PrintText(entry.textId);
    CString text;
    writer.DataFormatText(code, text);
    return text;
}

// Row 3090 names the value of a computing operation, 3087 that of a move.
int ValueCaption(int32_t code)
{
    return IsMoveKind(code) ? 3087 : 3090;
}

// The data kinds whose decimal value carries the 4203 row in the entry form.
bool ShowsDecimalKind(const Operation& operation)
{
    return operation.dataKind == 0 || operation.dataKind == 2;
}

CString Number(int32_t value)
{
    return CReportWriter::FormatNumber(value);
}

CString AddressOrNone(uint32_t handle)
{
    return handle == 0 ? CReportWriter::PrintText(3167) : CReportWriter::AddressText(handle);
}

// Row 3194: the extra address for selector 1, text 150 for selector 0, no row otherwise.
void PrintExtraAddressRow(CReportWriter& writer, int32_t selector, uint32_t address)
{
    if (selector == 1)
        writer.PrintTextIdValue(3194, CReportWriter::AddressText(address), 1);
    else if (selector == 0)
        writer.PrintTextIdValue(3194, CReportWriter::PrintText(TEXT_OFF), 1);
}

void PrintPartValueRows(CReportWriter& writer, const Operation& operation,
                        const WordOperationRows::PartStyle& style)
{
    const int32_t code = operation.code;
    const bool withDestination =
        !IsMoveKind(code) && !(style.operation3HasTwoValues && code == kTwoValuesToo);
    if (withDestination)
        writer.PrintTextIdValue(3089, CReportWriter::AddressText(operation.readWord), 0);
    if (operation.valueSource == kFixedValue)
    {
        writer.PrintTextIdValue(ValueCaption(code), CReportWriter::PrintText(3088), 0);
        CString value;
        if (operation.hexadecimalFlag == 1)
        {
            writer.PrintTextIdValue(4203, CReportWriter::PrintText(style.hexadecimalText), 1);
            value = WordValueText::Hexadecimal(operation.first);
        }
        else if (operation.hexadecimalFlag == 0)
        {
            writer.PrintTextIdValue(4203, CReportWriter::PrintText(style.decimalText), 1);
            value = WordValueText::Decimal(operation.first);
        }
        writer.PrintTextIdValue(3088, value, 1);
    }
    if (HasBlockRows(operation))
        PrintExtraAddressRow(writer, operation.firstSelector, operation.firstExtra);
    if (operation.valueSource == kValueFromAddress)
    {
        writer.PrintTextIdValue(ValueCaption(code), CReportWriter::PrintText(89), 0);
        writer.PrintTextIdValue(89, CReportWriter::AddressText(operation.valueAddress), 1);
    }
    if (HasBlockRows(operation))
        writer.PrintTextIdValue(4204, Number(operation.blockCount), 1);
}

void PrintEntryValueRows(CReportWriter& writer, const Operation& operation)
{
    const int32_t code = operation.code;
    if (!IsMoveKind(code))
        writer.PrintTextIdValue(3089, CReportWriter::AddressText(operation.readWord), 2);
    if (operation.valueSource == kFixedValue)
    {
        writer.PrintTextIdValue(ValueCaption(code), CReportWriter::PrintText(3088), 2);
        CString value;
        if (operation.hexadecimalFlag == 1)
        {
            writer.PrintTextIdValue(4203, CReportWriter::PrintText(TEXT_ON), 2);
            value = WordValueText::Hexadecimal(operation.first);
        }
        else if (operation.hexadecimalFlag == 0)
        {
            if (ShowsDecimalKind(operation))
                writer.PrintTextIdValue(4203, CReportWriter::PrintText(TEXT_OFF), 2);
            value = WordValueText::Decimal(operation.first);
        }
        writer.PrintTextIdValue(3273, value, 2);
    }
    else if (operation.valueSource == kValueFromAddress)
    {
        writer.PrintTextIdValue(ValueCaption(code), CReportWriter::PrintText(89), 2);
        writer.PrintTextIdValue(3273, CReportWriter::AddressText(operation.valueAddress), 2);
    }
    if (!HasBlockRows(operation))
        return;
    if (operation.firstSelector == 1)
        writer.PrintTextIdValue(3007, CReportWriter::AddressText(operation.firstExtra), 2);
    writer.PrintTextIdValue(4204, Number(operation.blockCount), 2);
}

void PrintEntryTwoValues(CReportWriter& writer, const Operation& operation)
{
    writer.PrintTextIdValue(3087, CReportWriter::PrintText(3088), 2);
    const bool hexadecimal = operation.hexadecimalFlag == 1;
    if (hexadecimal)
        writer.PrintTextIdValue(4203, CReportWriter::PrintText(TEXT_ON), 2);
    else if (ShowsDecimalKind(operation))
        writer.PrintTextIdValue(4203, CReportWriter::PrintText(TEXT_OFF), 2);
    const int32_t flag = hexadecimal ? 1 : 0;
    writer.PrintTextIdValue(274, WordValueText::Of(operation.first, flag), 2);
    writer.PrintTextIdValue(275, WordValueText::Of(operation.second, flag), 2);
}
} // namespace

const WordOperationRows::PartStyle WordOperationRows::kWordCommand = {false, TEXT_ON, TEXT_OFF};
const WordOperationRows::PartStyle WordOperationRows::kWordButton = {true, TEXT_YES, TEXT_NO};

void WordOperationRows::PrintPartRows(CReportWriter& writer, const Operation& operation,
                                      const PartStyle& style)
{
    const int32_t code = operation.code;
    CString text = OperationText(writer, code);
    writer.PrintTextIdValue(3002, text, 0);
    writer.GetDataKindText(operation.dataKind, text);
    writer.PrintTextIdValue(3051, text, 0);
    if (code == kTwoValues || (style.operation3HasTwoValues && code == kTwoValuesToo))
    {
        writer.PrintTextIdValue(274, WordValueText::Of(operation.first, operation.hexadecimalFlag), 1);
        writer.PrintTextIdValue(275, WordValueText::Of(operation.second, operation.hexadecimalFlag), 1);
    }
    else
        PrintPartValueRows(writer, operation, style);
    writer.PrintTextIdValue(3004, AddressOrNone(operation.writtenWord), 0);
    if (HasBlockRows(operation))
        PrintExtraAddressRow(writer, operation.secondSelector, operation.secondExtra);
    if (operation.blockFlag == 1 && IsMoveKind(code))
        writer.PrintTextIdValue(4205, Number(operation.furtherCount), 1);
}

void WordOperationRows::PrintEntryRows(CReportWriter& writer, const Operation& operation)
{
    const int32_t code = operation.code;
    writer.PrintTextIdValue(7900, CReportWriter::PrintText(8203), 1);
    writer.PrintTextIdValue(1011, operation.kindName, 2);
    CString text = OperationText(writer, code);
    writer.PrintTextIdValue(3002, text, 2);
    if (!HasBlockRows(operation))
    {
        writer.GetDataKindText(operation.dataKind, text);
        writer.PrintTextIdValue(3051, text, 2);
    }
    if (code == kTwoValues)
        PrintEntryTwoValues(writer, operation);
    else
        PrintEntryValueRows(writer, operation);
    writer.PrintTextIdValue(3004, AddressOrNone(operation.writtenWord), 2);
    if (operation.blockFlag != 1)
        return;
    if (code == kBlockMove && operation.secondSelector == 1)
        writer.PrintTextIdValue(3007, CReportWriter::AddressText(operation.secondExtra), 2);
    if (IsMoveKind(code) || code == kTwoValues)
        writer.PrintTextIdValue(4205, Number(operation.furtherCount), 2);
}
