// The design-edited parts of format 4.10 (potentiometer, selector switch) over the format-4.70 record
// of their kind: the 24-byte head of the extended parts takes the place of the part header and
// operation condition before the kind part, which stores every design's second list as it is; the
// index entry points past the head; group numbers a half byte cannot hold are refused on base and
// popup screens; the trigger kinds are 0, 1, 2 and 6. Format 4.10 keeps zeros where format 4.70
// keeps constant ones in the body and item blocks (offset 12). The kind record gives
// SerializeKindPart, m_Kind and m_Body.
#pragma once
#include <cstdint>

#include "CArchive.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Format410/Records/CExtendedPartFileRecord.h"
#include "Format410/Records/TextPartSteps.h"
#include "FormatProfile.h"

namespace ser410
{
template <class KindRecord> class ExtendedDesignPartRecord : public KindRecord
{
public:
    void Serialize(CArchive& ar) override
    {
        TextPartSteps::ExchangeExtendedHead(ar, this->m_PartHeader);
        this->SerializeKindPart(ar, false);
    }
    uint32_t GetRecordSize() const override
    {
        return KindRecord::GetRecordSize() - this->StoredOperationConditionSize() + TextPartSteps::kExtendedHeadTail;
    }
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override
    {
        this->FillKindIndexEntry(entry, position, this->m_Kind.m_Head.m_Code, this->m_Kind.m_Head.m_Number,
                                 TextPartSteps::kExtendedHeadTail);
    }
    void SetSecurityNumbers(uint32_t first, uint32_t second) override
    {
        const auto wide = [](uint32_t group) { return static_cast<int32_t>(group) > kHighestNibbleGroup; };
        if (!this->KeepsLibraryGroupNumbers() && (wide(first) || wide(second)))
            this->RefuseRecord(TXT_MSG_SER_GROUP_NUMBER_TOO_HIGH);
        KindRecord::SetSecurityNumbers(first, second);
    }
    BOOL IsSupportedType(int32_t kind) const override
    {
        return kind == 0 || kind == 1 || kind == 2 || kind == 6 ? TRUE : FALSE;
    }

protected:
    // Zeros in format 4.10; a format whose design blocks keep their ones keeps the later formats' ones.
    template <class ItemSets> void ClearDesignOnes(ItemSets& sets)
    {
        const uint8_t kept = this->Profile().recordFields.designBlockOnes ? 1 : 0;
        this->m_Body.m_Ones = {kept, kept};
        for (auto& set : sets)
            set.m_Block.m_Ones = {kept, kept};
    }
};
} // namespace ser410
