// The part family whose records store the display condition right after the part header; the kind's
// own fields follow the condition.
#pragma once
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/PartFamilyHeader.h"

class CConditionPartFileRecord : public CPartFileRecord
{
public:
    // construction
    CConditionPartFileRecord() = default;
    CConditionPartFileRecord(const CConditionPartFileRecord& source) = default;
    CConditionPartFileRecord& operator=(const CConditionPartFileRecord& source);

    // overridables
    void Serialize(CArchive& ar) override { SerializePartHeader(ar, m_PartHeader); }
    uint32_t GetRecordSize() const override { return sizeof(PartFamilyHeader); }
    void ToEditorObject(ScreenObjectRecord& editorRecord) override { PartToEditor(editorRecord); }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override { PartFromEditor(editorRecord); }
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    void SetAnchorPair(const ObjectIndexEntry& entry) override { SetAnchorFromEntry(entry); }
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_PartHeader.m_Head.m_Number; }
    void ResetObjectNumbers() override { ResetPartNumbers(); }
    BOOL RegisterDesignRects(const ScreenObjectRecord&) override { return TRUE; }

    // attributes
    PartFamilyHeader m_PartHeader;

protected:
    // The kind block stands after the part header and the condition the kind stores right after it.
    void FillKindIndexEntry(ObjectIndexEntry& entry, uint32_t position, uint8_t kindTag, uint16_t kindNumber,
                            uint32_t leadingConditionSize);
};
