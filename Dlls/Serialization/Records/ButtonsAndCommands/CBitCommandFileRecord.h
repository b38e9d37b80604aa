// The record of the bit command (kind 521): the part header and its trigger condition, then the bit
// or word operation the trigger performs. A command has no size of its own: it always loads as 20 by
// 20 dots from its position, and it has no security levels.
#pragma once
#include "Records/ButtonsAndCommands/BitOperationForm.h"
#include "Records/PartBases/CConditionPartFileRecord.h"

class BitCommandRecord;

class CBitCommandFileRecord : public CConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 521;
    static constexpr UINT kKindTextId = 20035;
    static constexpr int32_t kCommandSize = 20;

    // construction: a copy takes the part header, both texts and the operation, not the trigger
    CBitCommandFileRecord() = default;
    CBitCommandFileRecord(const CBitCommandFileRecord& source);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_Form.m_Header.m_Number; }
    void ResetObjectNumbers() override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    void SetLevelPair(int32_t, int32_t) override {}
    void GetLevelPair(ScreenObjectRecord&) const override {}
    BOOL IsSupportedType(int32_t editorConditionType) const override;
    // The general row: row number, kind cells, the operated address, the trigger, for the word
    // operation its word address, row end. A refused row leaves the editor's command as it was.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The item row a group's member writes after the group's row: its name and the command's kind
    // text, the operated address and, for the word operation, the word address. A refused row leaves
    // the item as it was.
    BOOL ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;
    BOOL ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int index) override;
    static BOOL WriteItemRow(CPartFileRecord& record, BitCommandRecord& item, CCsvFile& csv);
    static BOOL ReadItemRow(CPartFileRecord& record, BitCommandRecord& item, CCsvFile& csv);

    // attributes
    BitOperationForm m_Form;
};
