// The record of the timer (kind 524): the part header and its display condition, the kind block with
// the timer's name and comment, the settings block and the time address. A timer has no size of its
// own: it shows as 20 by 20 dots from its position.
#pragma once
#include "Records/PartBases/CConditionPartFileRecord.h"
#include "Records/ButtonsAndCommands/OperationRecordBlocks.h"

class CTimerFileRecord : public CConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 524;
    static constexpr UINT kKindTextId = 20040;
    static constexpr uint8_t kKindTag = 58;
    static constexpr int32_t kTimerSize = 20;

    // construction: a copy takes the part header, the blocks, the address and both texts
    CTimerFileRecord();
    CTimerFileRecord(const CTimerFileRecord& source);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The display condition's uses and, when the time comes from it, the time address. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    // The time address whatever the time source, then the display condition's addresses.
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_Kind.m_Head.m_Number; }
    void ResetObjectNumbers() override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    void SetLevelPair(int32_t, int32_t) override {}
    void GetLevelPair(ScreenObjectRecord&) const override {}
    // Kinds 1, 2 and 6.
    BOOL IsSupportedType(int32_t editorConditionType) const override;
    // The general row: row number, kind cells, the constant time or the time address (by the editor's
    // time source, which the row does not hold), the display condition, row end. A refused row leaves
    // the timer as it was.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;

    // attributes, as stored
    OperationKindBlock m_Kind;
    TimerSettingsBlock m_Settings;
    UsedTagEntry m_TimeAddress;

private:
    static int32_t s_KindCounter;
};
