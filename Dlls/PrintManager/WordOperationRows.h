// The rows of a word operation, shared by the word command (its table and its entry form in an action
// list) and the word button: the operation and data kind, the word read, the values or their addresses,
// the word written and, with the operation-block flag, the extra address and count rows of operation 5.
#pragma once

#include <cstdint>

#include "CString.h"

class CReportWriter;

class WordOperationRows
{
public:
    // The operation as both records keep it.
    struct Operation
    {
        CString kindName;
        int32_t code = 0;
        int32_t dataKind = 0;
        int32_t valueSource = 0; // 0 a fixed value, 1 from the source address
        int32_t hexadecimalFlag = 0;
        uint32_t blockFlag = 0;
        int32_t firstSelector = 0;
        int32_t secondSelector = 0;
        uint32_t readWord = 0;     // row 3089: the word a computing operation reads
        uint32_t valueAddress = 0; // row 89: where a value from an address comes from
        uint32_t writtenWord = 0;  // row 3004: the word the operation writes, for every operation
        uint32_t firstExtra = 0;
        uint32_t secondExtra = 0;
        int32_t blockCount = 0;
        int32_t furtherCount = 0;
        double first = 0;
        double second = 0;
    };
    template <class Record> static Operation Of(Record& record);

    // How the part tables of the two kinds differ.
    struct PartStyle
    {
        bool operation3HasTwoValues; // the button prints op 3 like op 2
        int hexadecimalText;         // the 4203 value for hexadecimal flag 1
        int decimalText;             // and for flag 0
    };
    static const PartStyle kWordCommand;
    static const PartStyle kWordButton;

    // The rows after the kind row of the part's table.
    static void PrintPartRows(CReportWriter& writer, const Operation& operation, const PartStyle& style);
    // The entry form: rows at indents 1 and 2 into a table the caller has open.
    static void PrintEntryRows(CReportWriter& writer, const Operation& operation);
};

template <class Record> WordOperationRows::Operation WordOperationRows::Of(Record& record)
{
    Operation operation;
    operation.kindName = record.NameText();
    operation.code = record.OperationCode();
    operation.dataKind = static_cast<int32_t>(record.DataType());
    operation.valueSource = static_cast<int32_t>(record.OperandIsAddress());
    operation.hexadecimalFlag = static_cast<int32_t>(record.HexadecimalFlag());
    operation.blockFlag = record.ExtendedOptionFlag();
    operation.firstSelector = static_cast<int32_t>(record.FirstExtraFlag());
    operation.secondSelector = static_cast<int32_t>(record.SecondExtraFlag());
    // The pages keep the written word in the destination edit and the word operations 6 to 13 read
    // in their source edit, which the records name the operand address.
    operation.readWord = record.OperandAddress();
    operation.valueAddress = record.SourceAddress();
    operation.writtenWord = record.DestinationAddress();
    operation.firstExtra = record.FirstExtraAddress();
    operation.secondExtra = record.SecondExtraAddress();
    operation.blockCount = static_cast<int32_t>(record.WordsPerItem());
    operation.furtherCount = static_cast<int32_t>(record.ItemCount());
    operation.first = record.FirstValue();
    operation.second = record.SecondValue();
    return operation;
}
