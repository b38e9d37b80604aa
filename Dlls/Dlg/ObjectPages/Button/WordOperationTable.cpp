#include "ObjectPages/Button/WordOperationTable.h"

#include "Contracts/StringResources/TextNumbers.h"

namespace
{
constexpr int32_t kAddressCopy = 5;

// clang-format off
const WordOperationRow kOperations[WordOperationTable::kOperationCount] = {
    // text, code, address, constant, second, source, unsigned, countA, countB, extra
    {TXT_UI_WORD_OPERATION_WRITE,    0,    false,  true,    false, false,  false,   false, true,  false},
    {TXT_UI_WORD_OPERATION_COPY,    5,    true,   false,   false, false,  true,    true,  true,  true},
    {TXT_UI_WORD_OPERATION_ALTERNATE,    2,    false,  true,    true,  false,  false,   false, true,  false},
    {TXT_UI_WORD_OPERATION_MOMENTARY,    3,    false,  true,    true,  false,  false,   false, true,  false},
    {TXT_UI_WORD_OPERATION_ADD,    6,    true,   true,    false, true,   false,   false, false, false},
    {TXT_UI_WORD_OPERATION_SUBTRACT,    7,    true,   true,    false, true,   false,   false, false, false},
    {TXT_UI_WORD_OPERATION_MULTIPLY,    8,    true,   true,    false, true,   false,   false, false, false},
    {TXT_UI_WORD_OPERATION_DIVIDE,    9,    true,   true,    false, true,   false,   false, false, false},
    {TXT_UI_WORD_OPERATION_REMAINDER,   10,   true,   true,    false, true,   false,   false, false, false},
    {TXT_UI_WORD_OPERATION_AND,    12,   true,   true,    false, true,   true,    false, false, false},
    {TXT_UI_WORD_OPERATION_OR,    11,   true,   true,    false, true,   true,    false, false, false},
    {TXT_UI_WORD_OPERATION_XOR,    13,   true,   true,    false, true,   true,    false, false, false},
};

const WordDataType kTypes[WordOperationTable::kTypeCount] = {
    {TXT_UI_MONITOR_TYPE_UINT16,   0.0,            65535.0,       true},  // 16-bit unsigned
    {TXT_UI_MONITOR_TYPE_INT16,   -32768.0,       32767.0,       false}, // 16-bit signed
    {TXT_UI_MONITOR_TYPE_UINT32,   0.0,            4294967295.0,  true},  // 32-bit unsigned
    {TXT_UI_MONITOR_TYPE_INT32,   -2147483648.0,  2147483647.0,  false}, // 32-bit signed
    {TXT_UI_MONITOR_TYPE_BCD4, -999.0,         9999.0,        false}, // 4-digit BCD
    {TXT_UI_MONITOR_TYPE_BCD8,  -9999999.0,     99999999.0,    false}, // 8-digit BCD
    {TXT_UI_MONITOR_TYPE_REAL, -3.4e38,        3.4e38,        false}, // 32-bit float
};
// clang-format on

const int kUnsignedTypes[] = {0, 2};

constexpr int32_t kAlternateWrite = 2;
const int32_t kCommandCodes[WordOperationTable::kCommandOperationCount] = {0, 5, 2, 6, 7, 8, 9, 10, 12, 11, 13};
} // namespace

const WordOperationRow& WordOperationTable::Row(int position)
{
    return kOperations[position >= 0 && position < kOperationCount ? position : 0];
}

int WordOperationTable::PositionOfCode(int32_t code)
{
    for (int position = 0; position < kOperationCount; ++position)
        if (kOperations[position].code == code)
            return position;
    return 0;
}

std::vector<int> WordOperationTable::OfferedTypes(int32_t code)
{
    if (RowOfCode(code).unsignedTypesOnly)
        return std::vector<int>(std::begin(kUnsignedTypes), std::end(kUnsignedTypes));
    std::vector<int> types;
    for (int type = 0; type < kTypeCount; ++type)
        types.push_back(type);
    return types;
}

int WordOperationTable::TypePosition(int32_t code, int type)
{
    const std::vector<int> types = OfferedTypes(code);
    for (size_t position = 0; position < types.size(); ++position)
        if (types[position] == type)
            return static_cast<int>(position);
    return -1;
}

int WordOperationTable::TypeAt(int32_t code, int position)
{
    const std::vector<int> types = OfferedTypes(code);
    return position >= 0 && position < static_cast<int>(types.size()) ? types[static_cast<size_t>(position)] : types[0];
}

const WordDataType& WordOperationTable::DataType(int type)
{
    return kTypes[type >= 0 && type < kTypeCount ? type : 0];
}

void WordOperationTable::Range(int type, double& minimum, double& maximum)
{
    minimum = type == kFloatType ? kSmallestFloat : DataType(type).minimum;
    maximum = DataType(type).maximum;
}

bool WordOperationTable::AllowsHexadecimal(int32_t code, int type)
{
    return code != kAddressCopy && DataType(type).hexadecimal;
}

WordOperationRow WordOperationTable::CommandRow(int position)
{
    const int32_t code = kCommandCodes[position >= 0 && position < kCommandOperationCount ? position : 0];
    WordOperationRow row = RowOfCode(code);
    if (code == kAlternateWrite)
        row.textNumber = TXT_UI_WORD_OPERATION_ALTERNATE_VALUES;
    return row;
}

int WordOperationTable::CommandPositionOfCode(int32_t code)
{
    for (int position = 0; position < kCommandOperationCount; ++position)
        if (kCommandCodes[position] == code)
            return position;
    return 0;
}
