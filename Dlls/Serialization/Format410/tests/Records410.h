// The least concrete 4.10 records of each base: the base's bytes and four bytes of their own where a
// kind's part would follow, so the tests see the bases as the kinds use them.
#pragma once
#include <cstdint>

#include "CArchive.h"
#include "Format410/Records/CButtonFileRecord.h"
#include "Format410/Records/CCommandFileRecord.h"
#include "Format410/Records/CExtendedPartFileRecord.h"

template <class Base, int32_t kCode> class OwnWordRecord : public Base
{
public:
    void Serialize(CArchive& ar) override
    {
        Base::Serialize(ar);
        if (ar.IsStoring())
            ar << m_OwnWord;
        else
            ar >> m_OwnWord;
    }
    uint32_t GetRecordSize() const override { return Base::GetRecordSize() + 4; }
    int32_t GetKindCode() const override { return kCode; }
    void CollectUsedTagRefs(CUsedTagSet&) override {}
    void FillIndexEntry(ObjectIndexEntry&, uint32_t) override {}

    uint32_t m_OwnWord = 0;
};

using Button410 = OwnWordRecord<ser410::CButtonFileRecord, 501>;
using Command410 = OwnWordRecord<ser410::CCommandFileRecord, 521>;
// An extended part keeps its group numbers in its own blocks; the test kind keeps none.
class Extended410 : public OwnWordRecord<ser410::CExtendedPartFileRecord, 514>
{
public:
    void SetLevelPair(int32_t, int32_t) override {}
    void GetLevelPair(ScreenObjectRecord&) const override {}
};
