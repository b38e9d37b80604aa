// The least concrete button: the button base and four bytes of its own, so the tests see the base's
// part and a kind's part together.
#pragma once
#include "Records/ButtonsAndCommands/CButtonFileRecord.h"

class TestButtonRecord : public CButtonFileRecord
{
public:
    void Serialize(CArchive& ar) override
    {
        CButtonFileRecord::Serialize(ar);
        if (ar.IsStoring())
            ar << m_OwnWord;
        else
            ar >> m_OwnWord;
    }
    uint32_t GetRecordSize() const override { return CButtonFileRecord::GetRecordSize() + 4; }
    int32_t GetKindCode() const override { return 501; }
    void CollectUsedTagRefs(CUsedTagSet&) override {}
    void FillIndexEntry(ObjectIndexEntry&, uint32_t) override {}

    uint32_t m_OwnWord = 0;
};
