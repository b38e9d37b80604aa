// A kind of format 3.30 over the 4.10 record of the kind whose head carries the kind's 3.30 revision
// (the profile's row) where format 4.10 writes 10. A stored head is not checked on reading; every
// store writes the revision of the record's format.
#pragma once
#include <cstdint>

#include "CArchive.h"
#include "FormatProfile.h"

namespace ser330
{
template <class Kind410, class RevisionWord = uint16_t> class RevisedKind330 : public Kind410
{
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            Revision() = static_cast<RevisionWord>(
                this->Profile().recordFields.RevisionOf(Kind410::kKindCode, static_cast<uint16_t>(Revision())));
        Kind410::Serialize(ar);
    }

protected:
    // the head's revision word
    virtual RevisionWord& Revision() = 0;
};
} // namespace ser330
