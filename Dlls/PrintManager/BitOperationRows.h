// The rows of a bit operation, shared by the bit button, the bit command and the bit command as an
// action: the operation kind, the target address and the rows the kind adds.
#pragma once

#include <cstdint>

class CReportWriter;

struct BitOperation
{
    uint32_t kind;
    uint32_t targetAddress;
    uint32_t secondAddress;
    uint8_t value4204;
    uint8_t value4205;
};

class BitOperationRows
{
public:
    // Row 3002 shows the kind's data format text; an action shows text 3271 for kind 2.
    enum KindText
    {
        KIND_TEXT_OF_PART,
        KIND_TEXT_OF_ACTION,
    };

    template <class Record> static BitOperation Of(Record& record)
    {
        return BitOperation{record.BitOperationKind(), record.TargetAddressHandle(),
                            record.SecondAddressHandle(), record.Value4204(), record.Value4205()};
    }
    static void Print(CReportWriter& writer, const BitOperation& operation, KindText kindText, int column);
};
