// A record of format 2.60 that reads as the later formats' record of its kind: only read, its store side
// writes nothing (a 2.60 screen is never written; the current format saves it).
#pragma once
#include "CArchive.h"

namespace ser260
{
template <class Base> class CLoadOnly260FileRecord : public Base
{
public:
    void Serialize(CArchive& ar) override
    {
        if (!ar.IsStoring())
            Base::Serialize(ar);
    }
};
} // namespace ser260
