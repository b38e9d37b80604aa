// One sub-command of a user-communication command, one record class per kind; the kind code in the
// base names the class, so that a command's list is copied kind by kind.
//   0 constant text, 1 constant hexadecimal digits, 2 device data, 3 character key table,
//   4 hexadecimal key table, 5 check code, 6 byte count.
#pragma once

#include <cstdint>

#include "CArray.h"
#include "CString.h"

#pragma pack(push, 1)

class SubCommand
{
public:
    // construction
    SubCommand(const SubCommand& source) = default;
    SubCommand& operator=(const SubCommand& source) = default;
    virtual ~SubCommand();
    // A new default record of the kind; null for a code that names no kind.
    static SubCommand* Create(int32_t kind);
    // A new copy of the class that the source's kind code names; null when the code names no kind
    // or a class the source is not.
    static SubCommand* CreateCopy(const SubCommand& source);

    // attributes
    int32_t m_Kind = -1;
    CString m_DescriptionText;
    uint32_t m_CommandMode = 0;

protected:
    explicit SubCommand(int32_t kind) : m_Kind(kind) {}
};

class TextSubCommand : public SubCommand
{
public:
    TextSubCommand() : SubCommand(0) {}

    CString m_Text;
};

// The digits of the bytes to send, two a byte.
class HexSubCommand : public SubCommand
{
public:
    HexSubCommand() : SubCommand(1) {}

    CString m_HexText;
};

// The one text of a constant sub-command: kind 0's text or kind 1's digits; null for the other kinds.
CString* ConstantTextOf(SubCommand& entry);
const CString* ConstantTextOf(const SubCommand& entry);

class DeviceDataSubCommand : public SubCommand
{
public:
    DeviceDataSubCommand() : SubCommand(2) {}

    uint32_t m_DataFormat = 1;
    uint16_t m_ItemWidth = 1;
    uint32_t m_VariableLength = 0;
    uint16_t m_ItemCount = 1;
    uint32_t m_DataAddress = 0; // address handles: the data address, the second and the length address
    uint32_t m_UseSecondAddress = 0;
    uint32_t m_SecondAddress = 0;
    uint32_t m_FormatOption = 0;
    uint32_t m_LengthSource = 0;
    uint32_t m_LengthAddress = 0;
};

// A row of the key tables (kinds 3 and 4): the key and its value, -1 while not set.
struct KeyRow
{
    CString m_KeyText;
    int32_t m_KeyValue = -1;
};

// Kinds 3 and 4: a key table that starts with one default row, and the address of its value.
template <int32_t KindCode> class KeyTableSubCommand : public SubCommand
{
public:
    KeyTableSubCommand() : SubCommand(KindCode) { m_KeyTable.SetSize(1); }
    KeyTableSubCommand(const KeyTableSubCommand& source) = default;
    KeyTableSubCommand& operator=(const KeyTableSubCommand& source) = default;

    uint16_t m_RowCount = 1;
    CArray<KeyRow, const KeyRow&> m_KeyTable;
    uint32_t m_TargetAddress = 0;
};
using CharKeyTableSubCommand = KeyTableSubCommand<3>;
using HexKeyTableSubCommand = KeyTableSubCommand<4>;

class CheckCodeSubCommand : public SubCommand
{
public:
    CheckCodeSubCommand() : SubCommand(5) {}

    uint16_t m_StartPosition = 1;
    uint32_t m_CheckMethod = 0;
    uint32_t m_CheckOption = 0;
    uint16_t m_CheckSize = 2;
    uint16_t m_EndPosition = 0;
};

class ByteCountSubCommand : public SubCommand
{
public:
    ByteCountSubCommand() : SubCommand(6) {}

    uint32_t m_ByteCount = 1;
};

#pragma pack(pop)

static_assert(sizeof(SubCommand) == 16, "SubCommand layout");
static_assert(sizeof(TextSubCommand) == 20 && sizeof(HexSubCommand) == 20, "constant sub-command layout");
static_assert(sizeof(DeviceDataSubCommand) == 52, "DeviceDataSubCommand layout");
static_assert(sizeof(KeyRow) == 8, "KeyRow layout");
static_assert(sizeof(CharKeyTableSubCommand) == 38 && sizeof(HexKeyTableSubCommand) == 38, "key table sub-command layout");
static_assert(sizeof(CheckCodeSubCommand) == 30, "CheckCodeSubCommand layout");
static_assert(sizeof(ByteCountSubCommand) == 20, "ByteCountSubCommand layout");
