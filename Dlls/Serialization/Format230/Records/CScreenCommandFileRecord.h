// The screen command of format 2.30 (category 2, kinds 50, 70 and 71; editor type 523): the 2.30 command
// head, then the screen change without an address after its mode's block
// (Format230/Records/ActionBodies230.h). Its conversion is 2.60's: 20 by 20 from the anchor, kind 71 at
// the position (0, 0). Only read.
#pragma once
#include "Format230/Records/CCommand230FileRecord.h"
#include "Format260/Records/CScreenCommandFileRecord.h"

namespace ser230
{
class CScreenCommandFileRecord : public CCommand230FileRecord<ser260::CScreenCommandFileRecord>
{
public:
    // A mode other than 50, 70 and 71 refuses the record once its action text is read.
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
};
} // namespace ser230
