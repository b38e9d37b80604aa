// The word command of format 2.30 (category 2, kinds 51, 52, 56 and 57; editor type 522): the 2.30 command
// head, then the word operation in 2.30's layout (Format230/Records/WordOperation230.h). Its conversion,
// checks and address collection are 2.60's. Only read.
#pragma once
#include "Format230/Records/CCommand230FileRecord.h"
#include "Format260/Records/CWordCommandFileRecord.h"

namespace ser230
{
class CWordCommandFileRecord : public CCommand230FileRecord<ser260::CWordCommandFileRecord>
{
public:
    // A code other than 51, 52, 56 and 57 refuses the record once the operation's head is read.
    void Serialize(CArchive& ar) override;
};
} // namespace ser230
