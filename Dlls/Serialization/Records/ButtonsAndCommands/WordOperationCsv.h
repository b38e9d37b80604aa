// The object sheet's columns of a word operation, the same for the word command, the word button
// and their sub-operation rows: the operand address, the values or the source, the extra
// addresses. A value is written in exponent form for the real type, in 64-bit hexadecimal with the
// hexadecimal flag, else as a decimal; an import reads back what the export wrote.
#pragma once
#include <windows.h>

#include "Records/ButtonsAndCommands/WordOperationForm.h"

class CCsvFile;
class CPartFileRecord;
class PartsRecord;

class WordOperationCsv
{
public:
    // address checks of the device manager for the destination and the other addresses
    static constexpr int kDestinationAddressKind = 2;
    static constexpr int kOperandAddressKind = 6;

    // The columns after the destination and the trigger, from the editor's values.
    static BOOL WriteOperationColumns(CPartFileRecord& part, const WordOperationValues& values, CCsvFile& csv);
    // The same read into the values from the column after the current one on; the column is left at
    // the last field read. The first refused field answers 0 with its error entry.
    static BOOL ReadOperationColumns(CPartFileRecord& part, WordOperationValues& values, CCsvFile& csv,
                                     int& column);
    // A sub-operation's head: its name and kind text, then its destination.
    static BOOL WriteSubOperationHead(CPartFileRecord& part, PartsRecord& record, UINT kindTextId,
                                      uint32_t destination, CCsvFile& csv);
    static BOOL ReadSubOperationHead(CPartFileRecord& part, PartsRecord& record, UINT kindTextId,
                                     uint32_t& destination, CCsvFile& csv, int& column);

    // Operations that read an operand address, and those whose value column holds an address.
    static bool ReadsOperand(int32_t operation);
    static bool WritesSourceAddress(const WordOperationValues& values);
};
