/*
 * Finds the horizontal and vertical factors that carry coordinates from one panel model and
 * orientation to another, and applies them to a pair of numbers. FactorsFor reduces both models to
 * groups, picks a table row by the groups and the source orientation, then takes the column of the
 * target orientation. Special tables are searched before the common one, depending on the kind of
 * request. An answer of false means that the values stay as they are, so Apply belongs after an
 * answer of true. The tables are constant and nothing is kept between calls.
 */
#include "ConversionScale.h"

#include <cstddef>

namespace
{
// The model groups of the tables: 13-16 Brax and Cimo, 19 Mivo, 21 Lobi, 23 Tavo, 36-42 Rask, 48 and
// 52/54 Seva.
enum ModelGroup
{
    // No table row uses this group, so a model that GroupOf does not list is never scaled.
    kNoGroup,
    kBraxCimo,
    kMivo,
    kLobi,
    kTavo,
    kRask,
    // Kept apart from 52 and 54 because the factors differ: a Brax or Cimo source in landscape
    // grows by 2 here and by 2.5 there.
    kSeva48,
    kSeva52,
};

enum SourceOrientation
{
    kAnyOrientation,
    kPortraitSource,
    // Stands for every source orientation except 1 and 3, so 2 counts as landscape here although
    // it has a target column of its own.
    kOtherSource,
};

struct Factor
{
    float x, y; // 0, 0: unchanged
};
// A marker and not a factor: FactorsFor turns it into false, so coordinates are never multiplied
// by these zeros.
constexpr Factor kSame = {0, 0};

// One row: the factors for a landscape target (0), a portrait target (1, 3) and target orientation 2.
struct ScaleRow
{
    // For each pair of groups a table holds either one row for any orientation or rows split by
    // source orientation, so at most one row of a table fits a request.
    ModelGroup source;
    ModelGroup target;
    SourceOrientation orientation;
    Factor landscape, portrait, orientation2;
};

// clang-format off
const ScaleRow kCommonRows[] = {
    {kBraxCimo, kSeva48, kAnyOrientation, {2, 2},        {1.5f, 2.66f},  kSame},
    {kBraxCimo, kSeva52, kAnyOrientation, {2.5f, 2.5f},  {1.87f, 3.33f}, kSame},
    {kMivo,     kRask,   kAnyOrientation, {0.5f, 0.5f},  {0.5f, 0.5f},   {0.5f, 0.5f}},
    {kMivo,     kSeva48, kAnyOrientation, kSame,         {0.75f, 1.33f}, kSame},
    {kMivo,     kSeva52, kAnyOrientation, {1.25f, 1.25f},{0.93f, 1.66f}, kSame},
    {kLobi,     kRask,   kAnyOrientation, {0.4f, 0.4f},  {0.4f, 0.4f},   {0.4f, 0.4f}},
    {kLobi,     kSeva48, kAnyOrientation, {0.8f, 0.8f},  {0.6f, 1.06f},  kSame},
    {kLobi,     kSeva52, kAnyOrientation, kSame,         {0.75f, 1.33f}, kSame},
    {kTavo,     kRask,   kPortraitSource, {3.2f, 0.8f},  {3.2f, 0.8f},   {3.2f, 0.8f}},
    {kTavo,     kRask,   kOtherSource,    {1.06f, 2.4f}, {1.06f, 2.4f},  {1.06f, 2.4f}},
    {kTavo,     kSeva48, kPortraitSource, {6.4f, 1.6f},  {4.8f, 2.13f},  kSame},
    {kTavo,     kSeva48, kOtherSource,    {2.13f, 4.8f}, {1.6f, 6.4f},   kSame},
    {kTavo,     kSeva52, kPortraitSource, {8, 2},        {6, 2.66f},     kSame},
    {kTavo,     kSeva52, kOtherSource,    {2.66f, 6},    {2, 8},         kSame},
    {kRask,     kSeva48, kPortraitSource, {2.66f, 1.5f}, {2, 2},         {2.66f, 1.5f}},
    {kRask,     kSeva48, kOtherSource,    {2, 2},        {1.5f, 2.66f},  {2, 2}},
    {kRask,     kSeva52, kPortraitSource, {3.33f, 1.87f},{2.5f, 2.5f},   {3.33f, 1.87f}},
    {kRask,     kSeva52, kOtherSource,    {2.5f, 2.5f},  {1.87f, 3.33f}, {2.5f, 2.5f}},
    {kSeva48,   kRask,   kPortraitSource, {0.66f, 0.37f},{0.66f, 0.37f}, {0.66f, 0.37f}},
    {kSeva48,   kRask,   kOtherSource,    {0.5f, 0.5f},  {0.5f, 0.5f},   {0.5f, 0.5f}},
    {kSeva48,   kSeva48, kPortraitSource, {1.33f, 0.75f},kSame,          kSame},
    {kSeva48,   kSeva48, kOtherSource,    kSame,         {0.75f, 1.33f}, kSame},
    {kSeva48,   kSeva52, kPortraitSource, {1.66f, 0.93f},{1.25f, 1.25f}, kSame},
    {kSeva48,   kSeva52, kOtherSource,    {1.25f, 1.25f},{0.93f, 1.66f}, kSame},
    {kSeva52,   kRask,   kPortraitSource, {0.53f, 0.3f}, {0.53f, 0.3f},  {0.53f, 0.3f}},
    {kSeva52,   kRask,   kOtherSource,    {0.4f, 0.4f},  {0.4f, 0.4f},   {0.4f, 0.4f}},
    {kSeva52,   kSeva48, kPortraitSource, {1.06f, 0.6f}, {0.8f, 0.8f},   kSame},
    {kSeva52,   kSeva48, kOtherSource,    {0.8f, 0.8f},  {0.6f, 1.06f},  kSame},
    {kSeva52,   kSeva52, kPortraitSource, {1.33f, 0.75f},kSame,          kSame},
    {kSeva52,   kSeva52, kOtherSource,    kSame,         {0.75f, 1.33f}, kSame},
};

// The float requests read a Rask source without its orientation, and leave target orientation 2 as it is.
const ScaleRow kRealRows[] = {
    {kRask, kSeva48, kAnyOrientation, {2, 2},       {1.5f, 2.66f},  kSame},
    {kRask, kSeva52, kAnyOrientation, {2.5f, 2.5f}, {1.87f, 3.33f}, kSame},
};

// The uniform variant for a Tavo source keeps the aspect of what it scales.
const ScaleRow kUniformTavoRows[] = {
    {kTavo, kRask,   kOtherSource,    {1.06f, 1.06f}, {1.06f, 1.06f}, {1.06f, 1.06f}},
    {kTavo, kSeva48, kPortraitSource, {6.4f, 1.6f},   {2.13f, 2.13f}, kSame},
    {kTavo, kSeva48, kOtherSource,    {2.13f, 2.13f}, {1.6f, 6.4f},   kSame},
    {kTavo, kSeva52, kPortraitSource, {8, 2},         {2.66f, 2.66f}, kSame},
    {kTavo, kSeva52, kOtherSource,    {2.66f, 2.66f}, {2, 8},         kSame},
};

// The Rask series' whole-number request reads the target orientation in three row groups.
const ScaleRow kRaskWholeRows[] = {
    {kTavo,   kRask,   kPortraitSource, {3.2f, 0.8f},  {2.4f, 1.06f}, {3.2f, 0.8f}},
    {kTavo,   kRask,   kOtherSource,    {1.06f, 2.4f}, {0.8f, 3.2f},  {1.06f, 2.4f}},
    {kSeva52, kRask,   kPortraitSource, {0.53f, 0.3f}, {0.4f, 0.4f},  {0.53f, 0.3f}},
    {kSeva52, kRask,   kOtherSource,    {0.4f, 0.4f},  {0.3f, 0.53f}, {0.4f, 0.4f}},
    {kSeva52, kSeva48, kPortraitSource, {1.06f, 0.6f}, {0.8f, 0.8f},  {1.06f, 0.6f}},
    {kSeva52, kSeva48, kOtherSource,    {0.8f, 0.8f},  {0.6f, 1.06f}, {0.8f, 0.8f}},
};
// clang-format on

ModelGroup GroupOf(int32_t model)
{
    switch (model)
    {
    case 13: case 14: case 15: case 16: return kBraxCimo;
    case 19: return kMivo;
    case 21: return kLobi;
    case 23: return kTavo;
    case 36: case 38: case 40: case 42: return kRask;
    case 48: return kSeva48;
    case 52: case 54: return kSeva52;
    default: return kNoGroup;
    }
}

// Used for source and target orientations alike.
bool IsPortrait(int32_t orientation)
{
    return orientation == 1 || orientation == 3;
}

bool Matches(const ScaleRow& row, ModelGroup source, ModelGroup target, int32_t sourceOrientation)
{
    if (row.source != source || row.target != target)
        return false;
    if (row.orientation == kAnyOrientation)
        return true;
    // Two false sides match as well, which is how a row for other sources accepts orientation 0 or
    // 2.
    return (row.orientation == kPortraitSource) == IsPortrait(sourceOrientation);
}

// The table is taken by reference to its array, so the loop covers all its rows without a separate
// count. Null tells RowFor to try the next table.
template <size_t Count>
const ScaleRow* FindRow(const ScaleRow (&rows)[Count], ModelGroup source, ModelGroup target, int32_t sourceOrientation)
{
    for (const ScaleRow& row : rows)
        if (Matches(row, source, target, sourceOrientation))
            return &row;
    return nullptr;
}

bool Same(const Factor& a, const Factor& b)
{
    // Exact comparison is enough because both sides are table constants, not computed values.
    return a.x == b.x && a.y == b.y;
}

// The column of the target orientation; above 3, only a row whose three columns agree scales.
const Factor* ColumnOf(const ScaleRow& row, int32_t targetOrientation)
{
    if (targetOrientation == 0)
        return &row.landscape;
    if (IsPortrait(targetOrientation))
        return &row.portrait;
    if (targetOrientation == 2)
        return &row.orientation2;
    // Negative orientations get here too. Mivo to Rask has 0.5 in all columns and still scales;
    // Rask to Seva 48 has differing columns and does not.
    if (Same(row.landscape, row.portrait) && Same(row.portrait, row.orientation2))
        return &row.landscape;
    return nullptr;
}

// Searches from the most specific table to the common one, and a special table without a fitting
// row is no failure.
const ScaleRow* RowFor(const ConversionScaleInputs& inputs, ConversionScaleKind kind, bool raskWholeRows)
{
    const ModelGroup source = GroupOf(inputs.sourceModel);
    const ModelGroup target = GroupOf(inputs.targetModel);
    const int32_t orientation = inputs.sourceOrientation;
    const ScaleRow* row = nullptr;
    // Matters for a portrait Tavo source and a portrait Rask target: 2.4 and 1.06 from this table,
    // where the common one has 3.2 and 0.8.
    if (kind == ConversionScaleKind::Whole && raskWholeRows)
        row = FindRow(kRaskWholeRows, source, target, orientation);
    // Both float kinds look here first. From model 36 in portrait to 48 in landscape they get 2
    // and 2, while a whole-number request gets 2.66 and 1.5 from the common table.
    if (kind != ConversionScaleKind::Whole && row == nullptr)
        row = FindRow(kRealRows, source, target, orientation);
    // This table has no row for a portrait Tavo source going to Rask, so that case falls through
    // to the common 3.2 and 0.8.
    if (kind == ConversionScaleKind::RealUniformTavo && row == nullptr)
        row = FindRow(kUniformTavoRows, source, target, orientation);
    return row != nullptr ? row : FindRow(kCommonRows, source, target, orientation);
}
} // namespace

bool ConversionScale::FactorsFor(const ConversionScaleInputs& inputs, ConversionScaleKind kind, bool raskWholeRows,
                                 ScaleFactors& factors)
{
    // Model 19 to 48 with target orientation 1 finds 0.75 and 1.33, which Apply turns from 320,
    // 240 into 240, 319. With target orientation 0 the same row holds the unchanged marker and the
    // answer is false.
    const ScaleRow* row = RowFor(inputs, kind, raskWholeRows);
    const Factor* column = row != nullptr ? ColumnOf(*row, inputs.targetOrientation) : nullptr;
    // No row, no usable column and the unchanged marker all end here, with the caller's factors
    // untouched.
    if (column == nullptr || Same(*column, kSame))
        return false;
    factors = {column->x, column->y};
    return true;
}

// Each product in double from the single-precision factor (0.4 is 0.4000000059604645), truncated.
void ConversionScale::Apply(const ScaleFactors& factors, int32_t (&pair)[2])
{
    // Truncation goes toward zero, so -3 by 0.5 becomes -1. It can also lose a unit: 0.53 in
    // single precision lies just below 0.53, so 100 becomes 52. Rounding, or multiplying by the
    // decimal value, would shift converted positions.
    pair[0] = static_cast<int32_t>(static_cast<double>(pair[0]) * static_cast<double>(factors.x));
    pair[1] = static_cast<int32_t>(static_cast<double>(pair[1]) * static_cast<double>(factors.y));
}

void ConversionScale::Apply(const ScaleFactors& factors, float (&pair)[2])
{
    // The fraction is kept here: 5 by 0.5 stays 2.5, where the whole-number overload gives 2.
    pair[0] = static_cast<float>(static_cast<double>(pair[0]) * static_cast<double>(factors.x));
    pair[1] = static_cast<float>(static_cast<double>(pair[1]) * static_cast<double>(factors.y));
}
