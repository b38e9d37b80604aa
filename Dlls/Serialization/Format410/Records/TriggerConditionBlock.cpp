/*
 * Translates between the editor's numbers for a trigger condition and the stored 4.10 numbers by
 * linear search of the tables shared with format 4.70. The maps keep no state, so they can be
 * called in any order. A number without a row yields a fixed fallback instead of an error, so a
 * caller must expect the fallback.
 */
#include "Format410/Records/TriggerConditionBlock.h"

#include "Format470/ConditionTypeTables.h"

namespace ser410
{
namespace
{
// The kind 65 of format 4.70's operation condition has no 4.10 code of its own.
constexpr int32_t kOperationOnlyKind = 65;

const ConditionTypeRow* RowOfEditorKind(int32_t editorKind)
{
    // Kind 65 is refused before the search, so it stores 255 and has text 0 even if the shared
    // table has a row for it.
    if (editorKind == kOperationOnlyKind)
        return nullptr;
    for (int i = 0; i < kConditionTypeCount; ++i)
        if (kConditionTypes[i].editorType == editorKind)
            return &kConditionTypes[i];
    return nullptr;
}
} // namespace

bool TriggerConditionBlock::IsSupportedKind(int32_t editorKind)
{
    return editorKind == 0 || editorKind == 1 || editorKind == 2 || editorKind == 6 || editorKind == 64;
}

int32_t TriggerConditionBlock::KindToRecord(int32_t editorKind)
{
    const ConditionTypeRow* row = RowOfEditorKind(editorKind);
    return row ? row->fileCode : kUnknownStoredKind;
}

int32_t TriggerConditionBlock::KindToModel(int32_t storedKind)
{
    for (int i = 0; i < kConditionTypeCount; ++i)
        if (kConditionTypes[i].fileCode == storedKind && kConditionTypes[i].editorType != kOperationOnlyKind)
            return kConditionTypes[i].editorType;
    return kUnknownEditorKind;
}

UINT TriggerConditionBlock::KindTextId(int32_t editorKind)
{
    const ConditionTypeRow* row = RowOfEditorKind(editorKind);
    return row ? row->csvTextId : 0;
}

int32_t TriggerConditionBlock::DataTypeToRecord(int32_t dataType)
{
    for (int i = 0; i < kExpressionSubKindCount; ++i)
        if (kExpressionSubKinds[i].subKind == dataType)
            return kExpressionSubKinds[i].bits;
    return 0;
}

int32_t TriggerConditionBlock::DataTypeToModel(int32_t storedCode)
{
    // The upper bits are dropped: 0x1A leaves 10, which is data type 2. The 0 written for an
    // unknown type reads back as -1.
    const int32_t low = storedCode & 0x0F;
    for (int i = 0; i < kExpressionSubKindCount; ++i)
        if (kExpressionSubKinds[i].bits == low)
            return kExpressionSubKinds[i].subKind;
    return -1;
}
} // namespace ser410
