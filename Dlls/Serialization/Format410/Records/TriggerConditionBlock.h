// The trigger condition of a format-4.10 part record: the 12-byte block (operand, stored kind, flags,
// data type), then for the expression kinds the compiled condition and the two texts, or the
// condition text alone when the flags say one follows. A part keeps it in the shared display
// condition, which format 4.70 stores the same way and exchanges with the trigger-condition component
// through the same messages (1025, 1026, 1028, 1032, 1034 to 1036); these are the 4.10 names and maps.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CArchive.h"
#include "Format410/Records/CPartFileRecord.h"

class CCrossRefRegistry;
class CUsedTagSet;
class TriggerConditionSetting;

namespace ser410
{
class TriggerConditionBlock
{
public:
    static constexpr uint32_t kBlockSize = 12;
    static constexpr int32_t kUnknownEditorKind = -1;
    static constexpr int32_t kUnknownStoredKind = 255;

    // The stored block, written or read; a compiled condition that runs past the end of the file fails
    // the read (CArchiveException) and keeps none of its bytes.
    static void Serialize(CPartFileRecord& part, CArchive& ar) { part.SerializeDisplayCondition(ar); }
    // The stored size, after the condition text's length is set to its padded length.
    static uint32_t Size(CPartFileRecord& part) { return part.GetDisplayConditionSize(); }
    static uint32_t StoredSize(const CPartFileRecord& part) { return part.StoredDisplayConditionSize(); }
    static void FromEditor(CPartFileRecord& part, const TriggerConditionSetting& setting)
    {
        part.DisplayConditionFromEditor(setting);
    }
    static void ToEditor(CPartFileRecord& part, TriggerConditionSetting& setting)
    {
        part.DisplayConditionToEditor(setting);
    }

    // The condition's uses: its operand of a tag condition with the part's name (AddTriggerTagCrossReference;
    // answers 1), the tags of its text into the check's first address set, and the tags of the stored
    // condition into the screen's used addresses.
    static BOOL AddTagCrossReference(const CPartFileRecord& part, CCrossRefRegistry& registry)
    {
        return part.AddDisplayConditionReference(registry);
    }
    static void AddCrossReferences(CPartFileRecord& part, CCrossRefRegistry& collector)
    {
        part.AddDisplayConditionCrossRefs(collector);
    }
    static void CollectTagRefs(CPartFileRecord& part, CUsedTagSet& usedTags)
    {
        part.CollectDisplayConditionTags(usedTags);
    }

    // The editor kinds a part takes: none (0), the tag conditions 1 and 2, the expression 6, none 64.
    static bool IsSupportedKind(int32_t editorKind);
    // editor 0..7 and 64 <-> stored 3, 4, 5, 2, 0, 1, 6, 7, 64; any other editor kind stores 255 and a
    // stored kind outside the table reads as -1.
    static int32_t KindToRecord(int32_t editorKind);
    static int32_t KindToModel(int32_t storedKind);
    // The user-interface text of a kind; 0 for a kind without one.
    static UINT KindTextId(int32_t editorKind);
    // Data types 0 to 6 <-> the stored codes 2, 3, 10, 11, 1, 9, 13 (other types 0; a code is read by
    // its low four bits, an unknown one as -1).
    static int32_t DataTypeToRecord(int32_t dataType);
    static int32_t DataTypeToModel(int32_t storedCode);
};
} // namespace ser410
