// What every format-2.00 part record adds to the later record of its kind (Base): the anchor pair from
// the screen index entry (the record's own bytes hold no position), the record's count, the comment
// read at the kind's own place, the hook the document calls once the editor object exists (the later
// formats' design-rectangle step), and the uses of its addresses named by the comment. A 2.00 screen
// is only read: the store side writes nothing.
#pragma once
#include <cstdint>

#include "CArchive.h"
#include "CCrossRefRegistry.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/SideFileRecords/PaddedText.h"

namespace ser200
{
template <class Base> class CPartFileRecord : public Base
{
public:
    // The index entry's 16-bit x and y, sign-extended.
    void SetAnchorPair(const ObjectIndexEntry& entry) override
    {
        this->m_Anchor = {entry.m_Family.m_AnchorX, entry.m_Family.m_AnchorY};
    }
    // The 16-bit count the record keeps: the header's in the data part and command bases; most kinds
    // answer the value at offset 2 of their own first block.
    virtual uint16_t GetCount() const = 0;
    // Called with the editor record once its object was created; answers 1.
    virtual BOOL OnObjectCreated(const ScreenObjectRecord& editorRecord)
    {
        (void)editorRecord;
        return TRUE;
    }
    // The document's step after the object was created.
    BOOL RegisterDesignRects(const ScreenObjectRecord& editorRecord) override
    {
        return OnObjectCreated(editorRecord);
    }
    // A format-2.00 part stores no security groups: it gives none and takes none.
    BOOL GetSecurityNumbers(uint32_t&, uint32_t&) const override { return FALSE; }
    void SetSecurityNumbers(uint32_t, uint32_t) override {}

protected:
    void ReadComment(CArchive& ar)
    {
        this->m_ObjectName.Empty();
        ::CPartFileRecord::ReadPaddedString(ar, this->m_ObjectComment);
    }
    // A comment a kind keeps at an offset that is not a multiple of four: padded to the next multiple
    // of four counted from the record's first byte.
    void ReadCommentAt(CArchive& ar, uint32_t startOffset)
    {
        this->m_ObjectName.Empty();
        this->m_ObjectComment = PaddedText::LoadAt(ar, startOffset);
    }
    // A use of the address in the cross references, under the record's comment.
    void AddAddressUse(CCrossRefRegistry& registry, const UsedTagEntry& address)
    {
        this->m_ObjectName = this->m_ObjectComment;
        this->ForwardAddress(registry, address);
    }
};
} // namespace ser200
