// The script button of format 4.10 (kind 538): the 4.10 button head with its trigger block, then the
// script operation the script command stores too: its head (part code 54, the script-button number),
// the button's spare text and an empty text, and the number of the script it runs. The script itself
// is the script manager's; a row naming a script it does not hold is refused.
#pragma once
#include "Format410/Records/CButtonFileRecord.h"
#include "Records/ButtonsAndCommands/OperationRecordBlocks.h"

namespace ser410
{
class CScriptButtonFileRecord : public CButtonFileRecord
{
public:
    static constexpr int32_t kKindCode = 538;
    static constexpr UINT kKindTextId = 20403;
    static constexpr uint8_t kKindTag = 54;

    // construction: a copy takes the whole record, its texts included
    CScriptButtonFileRecord();
    CScriptButtonFileRecord(const CScriptButtonFileRecord& source) = default;

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The trigger's addresses only: a script button reads no address of its own.
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    // The button's number, then the script-button number from the script buttons' own counter.
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_Kind.m_Head.m_Number; }
    void ResetObjectNumbers() override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    BOOL IsSupportedType(int32_t editorKind) const override;
    int16_t GetScriptNumber() const override { return m_Script.m_ScriptNumber; }
    // The rows are the script command's: kind cells, the script number the script manager must
    // hold, the trigger; in a group the row names the script command's kind.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;
    BOOL ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;

    // attributes
    OperationKindBlock m_Kind;
    ScriptBlock m_Script;
    CString m_EmptyText; // stored after the spare text; a loaded one is dropped unless the format keeps it

private:
    // the kind section's head length over the spare text and the stored second text
    uint8_t KindSectionLength() const;

    static int32_t s_ScriptButtonCounter;
};
} // namespace ser410
