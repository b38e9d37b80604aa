// The word button of format 2.30 (category 7, kinds 51, 52, 56 and 57; editor type 502): the 2.30 button
// head, then the word operation in 2.30's layout (Format230/Records/WordOperation230.h). Its conversion,
// checks and address collection are 2.60's. Only read.
#pragma once
#include "Format230/Records/CButton230FileRecord.h"
#include "Format260/Records/CWordButtonFileRecord.h"

namespace ser230
{
class CWordButtonFileRecord : public CButton230FileRecord<ser260::CWordButtonFileRecord>
{
public:
    // A code other than 51, 52, 56 and 57 refuses the record once the operation's head is read.
    void Serialize(CArchive& ar) override;
};
} // namespace ser230
