#include "Format470/ConditionTypeTables.h"

// clang-format off
const ConditionTypeRow kConditionTypes[] = {
    {0,  3,  ConditionKind::None,       20191},
    {65, 3,  ConditionKind::None,       0},
    {1,  4,  ConditionKind::Address,    20192},
    {2,  5,  ConditionKind::Address,    20193},
    {3,  2,  ConditionKind::Expression, 20190},
    {4,  0,  ConditionKind::Address,    20188},
    {5,  1,  ConditionKind::Address,    20189},
    {6,  6,  ConditionKind::Expression, 20194},
    {7,  7,  ConditionKind::Number,     20195},
    {64, 64, ConditionKind::None,       20404},
};
const int kConditionTypeCount = sizeof(kConditionTypes) / sizeof(kConditionTypes[0]);

const ExpressionSubKindRow kExpressionSubKinds[] = {
    {0, 0x2, 1},
    {1, 0x3, 1},
    {2, 0xA, 2},
    {3, 0xB, 2},
    {4, 0x1, 1},
    {5, 0x9, 2},
    {6, 0xD, 2},
};
const int kExpressionSubKindCount = sizeof(kExpressionSubKinds) / sizeof(kExpressionSubKinds[0]);
// clang-format on
