// The condition types and expression sub-kinds of format 4.70: each editor code with its stored code
// and what it needs, as the part records store and the CSV sheets name them.
#pragma once
#include <windows.h>

#include <cstdint>

enum class ConditionKind
{
    None,
    Address,
    Expression,
    Number,
};

struct ConditionTypeRow
{
    int32_t editorType;
    uint8_t fileCode;
    ConditionKind kind;
    UINT csvTextId; // 0: not written to a CSV sheet
};

struct ExpressionSubKindRow
{
    int32_t subKind;
    uint16_t bits;
    int32_t addressCount; // consecutive addresses an address of the expression occupies
};

extern const ConditionTypeRow kConditionTypes[];
extern const int kConditionTypeCount;
extern const ExpressionSubKindRow kExpressionSubKinds[];
extern const int kExpressionSubKindCount;

constexpr uint8_t kNoConditionFileCode = 3;
constexpr uint8_t kUnknownConditionFileCode = 255;
constexpr int32_t kDisplayNoCondition = 0;
constexpr int32_t kOperationNoCondition = 65;
