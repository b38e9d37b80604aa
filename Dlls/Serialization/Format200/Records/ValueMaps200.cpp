#include "Format200/Records/ValueMaps200.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace ser200
{
namespace
{
using CodePair = std::pair<int, int>;

template <size_t N> int Mapped(const CodePair (&rows)[N], int value, int otherwise)
{
    const auto* row = std::find_if(std::begin(rows), std::end(rows),
                                   [value](const CodePair& pair) { return pair.first == value; });
    return row == std::end(rows) ? otherwise : row->second;
}

const CodePair kCode012[] = {{0, 0}, {1, 1}, {2, 2}};
const CodePair kCode12[] = {{1, 1}, {2, 2}};
const CodePair kReversed012[] = {{0, 2}, {1, 1}, {2, 0}};
const CodePair kScales[] = {{2, 2}, {3, 3}, {4, 4}, {8, 8}};
const CodePair kHalfWidthScales[] = {{1, 0}, {4, 2}, {8, 4}};
const CodePair kTextStyles[] = {{0, 1}, {1, 2}, {2, 3}};
const CodePair kLines[] = {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}};
const CodePair kMarks[] = {{1, 1}, {2, 2}, {3, 3}, {5, 5}};
const CodePair kStyles[] = {{2, 3}, {3, 4}, {4, 5}, {8, 6}, {9, 7}, {10, 8}, {11, 9}, {12, 10}, {13, 11}};
const CodePair kLineStyles[] = {{1, 4}, {2, 0}, {3, 1}};
constexpr uint8_t kLineStyleBits = 0x07;
} // namespace

int MapCode012(int value)
{
    return Mapped(kCode012, value, 0);
}

int NormalizeCode12(int value)
{
    return Mapped(kCode12, value & 0xFF, 0);
}

int ReverseCode012(int value)
{
    return Mapped(kReversed012, value, 2);
}

int ScaleCodeToModel(int value)
{
    return Mapped(kScales, value, 1);
}

int HalfWidthScaleCodeToModel(int value)
{
    return Mapped(kHalfWidthScales, value, 1);
}

int TextStyleCodeToModel(int value)
{
    return Mapped(kTextStyles, value, 1);
}

int LineCodeToModel(int value)
{
    return Mapped(kLines, value, 0);
}

int MarkCodeToModel(int value)
{
    return Mapped(kMarks, value, -1);
}

int StyleCodeToModel(int value)
{
    return Mapped(kStyles, value, 1);
}

int LineStyleToModel(uint8_t stored)
{
    return Mapped(kLineStyles, stored & kLineStyleBits, -1);
}
} // namespace ser200
