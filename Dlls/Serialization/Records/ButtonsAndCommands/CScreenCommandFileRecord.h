// The record of the go-to-screen command (kind 523): the part header and its display condition,
// then the same screen change as the go-to-screen button with the command's name and comment. A
// command has no size of its own: it shows as 20 by 20 dots from its position.
#pragma once
#include <array>

#include "Records/PartBases/CConditionPartFileRecord.h"
#include "Records/ButtonsAndCommands/ScreenChangeForm.h"

class ScreenCommandRecord;

class CScreenCommandFileRecord : public CConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 523;
    static constexpr UINT kKindTextId = 20037;
    static constexpr int32_t kCommandSize = 20;

    // construction: a copy takes the part header, the head, both texts and the block of the copied mode
    CScreenCommandFileRecord() = default;
    CScreenCommandFileRecord(const CScreenCommandFileRecord& source);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    int32_t GetKindNumber() const override { return m_Change.ModeNumber(); }
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    void SetLevelPair(int32_t, int32_t) override {}
    void GetLevelPair(ScreenObjectRecord&) const override {}
    BOOL IsSupportedType(int32_t editorConditionType) const override;
    // The general row: row number, kind cells, the target, the display condition, the position, row
    // end. A refused row leaves the editor's command as it was.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The item row inside a group, after the group's own row.
    BOOL ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;
    BOOL ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;
    // The item row of a screen change, which a go-to-screen button in a group's first place writes
    // too: the item's name and kind, the target (signed) and the position.
    static BOOL WriteItemRow(CPartFileRecord& record, ScreenCommandRecord& item, CCsvFile& csv);
    static BOOL ReadItemRow(CPartFileRecord& record, ScreenCommandRecord& item, CCsvFile& csv);

    // attributes
    ScreenChangeForm m_Change;
    std::array<int16_t, 2> m_AnchoredPosition = {}; // handed to the editor for mode 71, never stored
};
