// The message display of format 2.30 (kind code 30, editor type 511): the part header, the 12-byte head,
// the comment, a 40-byte display block (the 2.60 block without its bytes 28 to 31; byte 1 the text
// count S, byte 2 the source count M), the two design lists, M sources, S texts, the tail block and the
// two control addresses. The display's text is built from the S texts: each of the first M with its
// backslashes doubled and followed by the placeholder "\@", then the others as they stand.
#pragma once
#include <vector>

#include "Format260/Records/CMessageDisplayFileRecord.h"

namespace ser230
{
class CMessageDisplayFileRecord : public ser260::CMessageDisplayFileRecord
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;

    std::vector<CString> m_Texts; // as stored
};
} // namespace ser230
