// The go-to-screen button of format 4.10 (kind 503): the 4.10 button head with its trigger block,
// then the screen change the go-to-screen command stores too: stored part code 50 a fixed target, 70
// a popup with its position, 71 a target at the button's place, with the button's spare text and an
// empty text. Format 4.10 knows the editor's change kinds 0 to 11; a higher one changes nothing.
#pragma once
#include "Format410/Records/CButtonFileRecord.h"
#include "Records/ButtonsAndCommands/ScreenChangeForm.h"

namespace ser410
{
class CScreenButtonFileRecord : public CButtonFileRecord
{
public:
    static constexpr int32_t kKindCode = 503;
    static constexpr UINT kKindTextId = 20016;
    static constexpr uint32_t kChangeKinds = ScreenChangeKindsUpTo(11);

    // construction: a copy takes the whole record, its texts included
    CScreenButtonFileRecord() { m_Change.m_Kinds = kChangeKinds; }
    CScreenButtonFileRecord(const CScreenButtonFileRecord& source) = default;

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The button counted and its corner checked, its own address, the trigger's addresses and the
    // three addresses of the change under the part's name.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    // The button's own address, the change's three addresses whatever its mode, the trigger's.
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    int32_t GetKindNumber() const override { return m_Change.ModeNumber(); }
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    BOOL IsSupportedType(int32_t editorKind) const override;
    // The rows of format 4.70: the general row with the target and the position, and the
    // go-to-screen command's row as a group's member.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;
    BOOL ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;

    // attributes
    ScreenChangeForm m_Change;
    CString m_EmptyText; // stored after the spare text; a loaded one is dropped
};
} // namespace ser410
