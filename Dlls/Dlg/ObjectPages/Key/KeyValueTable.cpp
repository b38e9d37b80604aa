#include "ObjectPages/Key/KeyValueTable.h"

namespace
{
// A run of key indices whose codes count up from the first.
struct KeyCodeRun
{
    int firstIndex;
    int lastIndex;
    uint32_t firstCode;
};

constexpr KeyCodeRun kKeyCodeRuns[] = {
    {1004, 1006, 0xFE11}, {1007, 1007, 0xFE16}, {1008, 1008, 0xFE18}, {1009, 1010, 0xFE22}, {1011, 1012, 0xFE14},
    {1013, 1013, 0xFE1A}, {1014, 1015, 0xFE07}, {1016, 1017, 0xFE1E}, {1018, 1022, 0xFFC0}, {1023, 1032, 48},
    {1033, 1058, 65},     {1059, 1084, 97},     {1085, 1099, 33},     {1100, 1106, 58},     {1107, 1112, 91},
    {1113, 1116, 123},    {1117, 1118, 0xFF87}, {1119, 1119, 0xFF84}, {1120, 1120, 0xFF7F}, {1121, 1121, 13},
    {1122, 1122, 32},     {1123, 1166, 177},    {1167, 1167, 166},    {1168, 1168, 221},    {1169, 1177, 167},
    {1178, 1179, 222},    {1180, 1180, 176},    {1181, 1185, 161},    {1186, 1186, 0xFF81}, {1187, 1187, 0xFF80},
    {1188, 1189, 0xFF85}, {1190, 1191, 0xFFF2}, {1192, 1193, 0xFFB2}, {1194, 1194, 0xFFB0}, {1195, 1200, 0xFFB4},
    {1201, 1201, 8},      {1202, 1202, 0xFF89}, {1203, 1203, 0xFFBA}, {1204, 1236, 128},    {1237, 1268, 224},
};

struct IndexRange
{
    int first;
    int last;
};
constexpr IndexRange kWordKeyIndices[] = {{1117, 1122}, {1186, 1203}};
} // namespace

uint32_t KeyValueTable::CodeOfIndex(int keyIndex)
{
    for (const KeyCodeRun& run : kKeyCodeRuns)
        if (keyIndex >= run.firstIndex && keyIndex <= run.lastIndex)
            return run.firstCode + static_cast<uint32_t>(keyIndex - run.firstIndex);
    return 0;
}

bool KeyValueTable::IsWordKeyIndex(int keyIndex)
{
    for (const IndexRange& range : kWordKeyIndices)
        if (keyIndex >= range.first && keyIndex <= range.last)
            return true;
    return false;
}
