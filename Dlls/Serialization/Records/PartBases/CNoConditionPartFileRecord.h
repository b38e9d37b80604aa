// The part family whose records store no condition: after the part header a reserved device address
// and four reserved bytes, both fixed, then the kind's own fields.
#pragma once
#include <array>

#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/PartFamilyHeader.h"

class CNoConditionPartFileRecord : public CPartFileRecord
{
public:
    static constexpr uint32_t kFamilyBlockSize = sizeof(PartFamilyHeader) + sizeof(UsedTagEntry) + 4;

    // construction
    CNoConditionPartFileRecord();
    CNoConditionPartFileRecord(const CNoConditionPartFileRecord& source) = default;
    // Copies its own three blocks; the concrete class copies the part base.
    CNoConditionPartFileRecord& operator=(const CNoConditionPartFileRecord& source);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override { return kFamilyBlockSize; }
    void ToEditorObject(ScreenObjectRecord& editorRecord) override { PartToEditor(editorRecord); }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override { PartFromEditor(editorRecord); }
    void SetAnchorPair(const ObjectIndexEntry& entry) override { SetAnchorFromEntry(entry); }
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_PartHeader.m_Head.m_Number; }
    void ResetObjectNumbers() override { ResetPartNumbers(); }
    BOOL RegisterDesignRects(const ScreenObjectRecord&) override { return TRUE; }

    // attributes
    PartFamilyHeader m_PartHeader;
    UsedTagEntry m_ReservedTagRef;
    std::array<uint8_t, 4> m_ReservedBytes = {};

protected:
    void FillKindIndexEntry(ObjectIndexEntry& entry, uint32_t position, uint8_t kindTag, uint16_t kindNumber);
};
