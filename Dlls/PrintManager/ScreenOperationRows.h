// The rows of a screen operation, shared by the screen button, the screen command and the screen command
// as an action. The two records keep the same fields; the button's screen number is unsigned, the
// command's signed.
#pragma once

#include <cstdint>

class CReportWriter;

struct ScreenOperation
{
    uint32_t kind;
    int32_t screenNumber;
    int32_t x;
    int32_t y;
    uint32_t numberAddress;
    uint32_t numberAddressFlag;
    uint32_t positionAddressFlag;
    uint32_t xAddress;
    uint32_t yAddress;
};

class ScreenOperationRows
{
public:
    template <class Record> static ScreenOperation Of(Record& record)
    {
        return ScreenOperation{record.ScreenOperationKind(),
                               record.ScreenNumber(),
                               record.PositionX(),
                               record.PositionY(),
                               record.ScreenNumberAddressHandle(),
                               record.ScreenNumberAddressFlag(),
                               record.PositionAddressFlag(),
                               record.XAddressHandle(),
                               record.YAddressHandle()};
    }

    // The kind rows of the button (and of the command, whose kind 2 places the rows differently).
    static void PrintButtonKindRows(CReportWriter& writer, const ScreenOperation& operation);
    static void PrintCommandKindRows(CReportWriter& writer, const ScreenOperation& operation);
    // The rows of the command as an action, column 2.
    static void PrintActionKindRows(CReportWriter& writer, const ScreenOperation& operation,
                                    uint32_t optionFlag);

private:
    static bool IsPointKind(uint32_t kind) { return kind == 4 || kind == 6 || kind == 8; }
    static void PrintNumberRow(CReportWriter& writer, const ScreenOperation& operation, int column);
    static void PrintNumberAddressRow(CReportWriter& writer, const ScreenOperation& operation);
    static void PrintPositionAddressRows(CReportWriter& writer, const ScreenOperation& operation);
    static void PrintPointRow(CReportWriter& writer, const ScreenOperation& operation, int textId,
                              int column);
};
