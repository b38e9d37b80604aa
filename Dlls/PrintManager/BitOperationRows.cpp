/*
 * Prints a bit operation from a plain BitOperation value, so that records of different types share
 * one layout: Of copies the fields out of a record, and Print decides by the kind which rows
 * follow the target address.
 */
#include "BitOperationRows.h"

#include "CReportWriter.h"

namespace
{
constexpr int kNoAddressText = 3167;
constexpr uint32_t kKindOfActionText = 2;
constexpr int kActionKind2Text = 3271;

// The address of a handle; a handle of 0 names no address.
CString AddressRowText(uint32_t handle)
{
    return handle == 0 ? CReportWriter::PrintText(kNoAddressText) : CReportWriter::AddressText(handle);
}
} // namespace

void BitOperationRows::Print(CReportWriter& writer, const BitOperation& operation, KindText kindText,
                             int column)
{
    CString text;
    // With KIND_TEXT_OF_PART, kind 2 takes its text from DataFormatText like the other kinds.
    if (kindText == KIND_TEXT_OF_ACTION && operation.kind == kKindOfActionText)
        text = CReportWriter::PrintText(kActionKind2Text);
    else
        writer.DataFormatText(static_cast<int32_t>(operation.kind), text);
    writer.PrintTextIdValue(3002, text, column);
    writer.PrintTextIdValue(3004, AddressRowText(operation.targetAddress), column);
    // Kinds other than 0, 1 and 5 end after the target address.
    if (operation.kind == 0 || operation.kind == 1)
        writer.PrintTextIdValue(4205, CReportWriter::FormatNumber(operation.value4205), column);
    else if (operation.kind == 5)
    {
        writer.PrintTextIdValue(4003, AddressRowText(operation.secondAddress), column);
        writer.PrintTextIdValue(4204, CReportWriter::FormatNumber(operation.value4204), column);
    }
}
