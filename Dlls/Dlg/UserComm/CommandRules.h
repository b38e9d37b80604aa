// The rules a whole user-communication command must keep, shared by the data settings dialog and the
// command dialog: the total length as the protocol manager counts it, within the series' bound of the
// command's mode; no check
// code first; a variable-length device data entry followed, when the next entry's mode is not 0, only
// by a constant text or hexadecimal entry.
#pragma once
#include <cstdint>

#include "CString.h"

class SubCommand;
class UserCommSetting;

class CommandRules
{
public:
    // The protocol manager's count of the command's bytes, in 32 bits; 0 without an answer.
    static uint32_t TotalLength(const UserCommSetting& command);
    // The message that refuses the length for the command's mode; 0 when it passes.
    static int LengthMessage(uint32_t mode, uint32_t length);
    // Whether the first entry is a check code.
    static bool CheckCodeFirst(const UserCommSetting& command);
    // The index of the first entry that breaks the delimiter rule; -1 when none does.
    static int FirstDelimiterBreak(const UserCommSetting& command);
    // The index of the first entry whose kind no record class has (a damaged list); -1 when none.
    static int FirstForeignEntry(const UserCommSetting& command);
    // The first or last byte of a constant text or hexadecimal entry with a value; false for any other
    // entry. Hexadecimal digits are read two at a time after a "0" is put before an odd count.
    static bool GetConstantEdgeByte(const SubCommand& entry, bool last, uint8_t& byte);
    // "%02X" of the start (first) or end (last) code, or the text of "none".
    static CString CodeText(const UserCommSetting& command, bool end);
};
