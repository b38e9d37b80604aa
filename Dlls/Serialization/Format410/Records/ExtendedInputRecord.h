// The input parts of format 4.10 (character and numeric input) over the format-4.70 record of their
// kind, whose kind part they store byte for byte: the 24-byte head of the extended parts (the part
// header, the reserved device address and four reserved bytes) takes the place of the part header and
// operation condition, the index entry points past it, group numbers a half byte cannot hold are
// refused on base and popup screens, and the trigger kinds are those of the buttons. The kind record
// gives SerializeKindPart, m_Head and kKindTag.
#pragma once
#include <cstdint>

#include "CArchive.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Format410/Records/CExtendedPartFileRecord.h"
#include "Format410/Records/TextPartSteps.h"
#include "FormatProfile.h"

namespace ser410
{
template <class KindRecord> class ExtendedInputRecord : public KindRecord
{
public:
    void Serialize(CArchive& ar) override
    {
        TextPartSteps::ExchangeExtendedHead(ar, this->m_PartHeader);
        this->SerializeKindPart(ar);
    }
    uint32_t GetRecordSize() const override
    {
        return KindRecord::GetRecordSize() - this->StoredOperationConditionSize() + TextPartSteps::kExtendedHeadTail;
    }
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override
    {
        this->FillKindIndexEntry(entry, position, KindRecord::kKindTag, this->m_Head.m_Head.m_Number,
                                 TextPartSteps::kExtendedHeadTail);
    }
    void SetLevelPair(int32_t levelA, int32_t levelB) override
    {
        RefuseWideGroups(levelA, levelB);
        KindRecord::SetLevelPair(levelA, levelB);
    }
    BOOL IsSupportedType(int32_t editorConditionType) const override
    {
        return TextPartSteps::IsInputTriggerKind(editorConditionType) ? TRUE : FALSE;
    }

protected:
    // a format without security levels stores no group to refuse
    void RefuseWideGroups(int32_t levelA, int32_t levelB) const
    {
        if (this->Profile().recordFields.securityLevels && !this->KeepsLibraryGroupNumbers() && (levelA > kHighestNibbleGroup || levelB > kHighestNibbleGroup))
            this->RefuseRecord(TXT_MSG_SER_GROUP_NUMBER_TOO_HIGH);
    }
};
} // namespace ser410
