#include "ScreenOperationRows.h"

#include "CReportWriter.h"

namespace
{
constexpr int kNoNumberAddressText = 150;
} // namespace

void ScreenOperationRows::PrintButtonKindRows(CReportWriter& writer, const ScreenOperation& operation)
{
    switch (operation.kind)
    {
    case 1:
        PrintNumberRow(writer, operation, 0);
        break;
    case 2:
        PrintNumberAddressRow(writer, operation);
        PrintNumberRow(writer, operation, 0);
        PrintPointRow(writer, operation, 3100, 0);
        PrintPositionAddressRows(writer, operation);
        break;
    case 3:
        PrintNumberAddressRow(writer, operation);
        PrintNumberRow(writer, operation, 0);
        break;
    default:
        if (IsPointKind(operation.kind))
            PrintPointRow(writer, operation, 3100, 0);
    }
}

void ScreenOperationRows::PrintCommandKindRows(CReportWriter& writer, const ScreenOperation& operation)
{
    if (operation.kind != 2)
    {
        PrintButtonKindRows(writer, operation);
        return;
    }
    PrintNumberAddressRow(writer, operation);
    PrintNumberRow(writer, operation, 0);
    PrintPositionAddressRows(writer, operation);
    PrintPointRow(writer, operation, 3100, 0);
}

void ScreenOperationRows::PrintActionKindRows(CReportWriter& writer, const ScreenOperation& operation,
                                              uint32_t optionFlag)
{
    const bool numberFromAddress = optionFlag == 1 && operation.numberAddressFlag == 1;
    switch (operation.kind)
    {
    case 1:
        PrintNumberRow(writer, operation, 2);
        break;
    case 2:
    case 3:
        if (numberFromAddress)
            writer.PrintTextIdValue(3209, CReportWriter::AddressText(operation.numberAddress), 2);
        else
            PrintNumberRow(writer, operation, 2);
        if (operation.kind == 3 || optionFlag != 1)
            break;
        if (operation.positionAddressFlag == 1)
        {
            writer.PrintTextIdValue(3250, CReportWriter::AddressText(operation.xAddress), 2);
            writer.PrintTextIdValue(3251, CReportWriter::AddressText(operation.yAddress), 2);
        }
        else if (operation.positionAddressFlag == 0)
            PrintPointRow(writer, operation, 65, 2);
        break;
    default:
        if (IsPointKind(operation.kind))
            PrintPointRow(writer, operation, 65, 2);
    }
}

void ScreenOperationRows::PrintNumberRow(CReportWriter& writer, const ScreenOperation& operation, int column)
{
    writer.PrintTextIdValue(1006, CReportWriter::FormatNumber(operation.screenNumber), column);
}

void ScreenOperationRows::PrintNumberAddressRow(CReportWriter& writer, const ScreenOperation& operation)
{
    if (operation.numberAddressFlag == 1)
        writer.PrintTextIdValue(3209, CReportWriter::AddressText(operation.numberAddress), 1);
    else if (operation.numberAddressFlag == 0)
        writer.PrintTextIdValue(3209, CReportWriter::PrintText(kNoNumberAddressText), 1);
}

void ScreenOperationRows::PrintPositionAddressRows(CReportWriter& writer, const ScreenOperation& operation)
{
    CString x;
    CString y;
    if (operation.positionAddressFlag == 1)
    {
        x = CReportWriter::AddressText(operation.xAddress);
        y = CReportWriter::AddressText(operation.yAddress);
    }
    else if (operation.positionAddressFlag == 0)
        x = y = CReportWriter::PrintText(TEXT_NOT_SET);
    writer.PrintTextIdValue(3250, x, 1);
    writer.PrintTextIdValue(3251, y, 1);
}

void ScreenOperationRows::PrintPointRow(CReportWriter& writer, const ScreenOperation& operation, int textId,
                                        int column)
{
    writer.PrintTextIdValue(textId,
                            CReportWriter::FormatNumber(operation.x) + CReportWriter::PrintText(3164) +
                                CReportWriter::FormatNumber(operation.y),
                            column);
}
