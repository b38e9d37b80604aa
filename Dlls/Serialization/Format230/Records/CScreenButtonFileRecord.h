// The screen button of format 2.30 (category 7, kinds 50, 70 and 71; editor type 503): the 2.30 button
// head, then the screen change without an address after its mode's block
// (Format230/Records/ActionBodies230.h). Its conversion is 2.60's: kind 71 takes its position pair from
// block A's first two values. Only read.
#pragma once
#include "Format230/Records/CButton230FileRecord.h"
#include "Format260/Records/CScreenButtonFileRecord.h"

namespace ser230
{
class CScreenButtonFileRecord : public CButton230FileRecord<ser260::CScreenButtonFileRecord>
{
public:
    // A mode other than 50, 70 and 71 refuses the record once its action text is read.
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
};
} // namespace ser230
