// The least concrete parts of the two part families: each adds a kind block (length, tag, kind
// number) with the name and comment as padded texts after it, and numbers itself with a counter of
// its own, so the tests see the family's part and a kind's part together.
#pragma once
#include "Records/PartBases/CConditionPartFileRecord.h"
#include "Records/PartBases/CNoConditionPartFileRecord.h"

#pragma pack(push, 1)
// Gives the two part families a small concrete kind whose stored form can be checked byte by byte.
// The block is written and read as raw memory, so its packing and field order are the file format.
// The template below places it after the family's own part and follows it with name and comment;
// saving, loading and the size calculation must agree on that order.
struct TestKindBlock
{
    BlockHeader m_Head = {0, 0, 0};
    uint16_t m_CommentFlag = 0;
    uint16_t m_Constant = 10;
};
#pragma pack(pop)

template <typename Family, uint8_t kKindTag> class TestPartRecord : public Family
{
public:
    TestPartRecord() { m_Kind.m_Head.m_Code = kKindTag; }

    // The display condition exists for the condition family alone and comes before the kind block.
    // The constexpr test keeps the call out of the other family's code.
    void Serialize(CArchive& ar) override
    {
        Family::Serialize(ar);
        if constexpr (std::is_same_v<Family, CConditionPartFileRecord>)
            this->SerializeDisplayCondition(ar);
        if (ar.IsStoring())
        {
            // The length depends on the current name and comment, so it is worked out anew at each
            // save.
            m_Kind.m_Head.m_Length = this->StoredBlockLength(KindBlockSize());
            ar.Write(&m_Kind, sizeof m_Kind);
            CPartFileRecord::WritePaddedString(ar, this->m_ObjectName);
            CPartFileRecord::WritePaddedString(ar, this->m_ObjectComment);
            return;
        }
        ar.ReadExact(&m_Kind, sizeof m_Kind);
        CPartFileRecord::ReadPaddedString(ar, this->m_ObjectName);
        CPartFileRecord::ReadPaddedString(ar, this->m_ObjectComment);
    }
    // Must add up exactly what Serialize writes, including the condition's stored size.
    uint32_t GetRecordSize() const override
    {
        uint32_t size = Family::GetRecordSize() + KindBlockSize();
        if constexpr (std::is_same_v<Family, CConditionPartFileRecord>)
            size += this->StoredDisplayConditionSize();
        return size;
    }
    // Tag 16 gives 516, tag 17 gives 517 and tag 40 gives 540.
    int32_t GetKindCode() const override { return 500 + kKindTag; }
    UINT GetKindTextId() const override { return 20024; }
    void CollectUsedTagRefs(CUsedTagSet&) override {}
    // The family numbers the object too, but its result is dropped: the caller gets the number
    // within the kind.
    int32_t AssignObjectNumber() override
    {
        Family::AssignObjectNumber();
        m_Kind.m_Head.m_Number = static_cast<uint16_t>(++s_KindCounter);
        return s_KindCounter;
    }
    int32_t GetKindNumber() const override { return m_Kind.m_Head.m_Number; }
    // Restarts the counters; numbers already given to records stay.
    void ResetObjectNumbers() override
    {
        Family::ResetObjectNumbers();
        s_KindCounter = 0;
    }
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override
    {
        if constexpr (std::is_same_v<Family, CConditionPartFileRecord>)
            this->FillKindIndexEntry(entry, position, kKindTag, m_Kind.m_Head.m_Number,
                                     this->GetDisplayConditionSize());
        else
            this->FillKindIndexEntry(entry, position, kKindTag, m_Kind.m_Head.m_Number);
    }
    void SetLevelPair(int32_t, int32_t) override {}
    void GetLevelPair(ScreenObjectRecord&) const override {}

    uint32_t KindBlockSize() const
    {
        return sizeof(TestKindBlock) + CPartFileRecord::PaddedSize(this->m_ObjectName) +
               CPartFileRecord::PaddedSize(this->m_ObjectComment);
    }

    TestKindBlock m_Kind;
    // A static of a template exists once per instantiation, so tags 16 and 17 count separately.
    static inline int32_t s_KindCounter = 0;
};

using TestConditionPart = TestPartRecord<CConditionPartFileRecord, 16>;
using TestOtherConditionPart = TestPartRecord<CConditionPartFileRecord, 17>;
using TestNoConditionPart = TestPartRecord<CNoConditionPartFileRecord, 40>;
