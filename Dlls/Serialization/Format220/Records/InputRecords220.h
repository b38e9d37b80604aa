// The format-2.20 numeric and character inputs: the 2.00 records with the value and trigger block after
// their blocks (CTrailingTrigger220), whose cross references also check the input's extent (its width
// and height from the anchor) against the screen and count the screen's uses: the input address read
// and written over its words, the second address of an input whose flag value is 1 (counted in "CINI"
// or "CICI", or as a part without an address), and the common-address switch ("CNIAE", "CCIAE").
#pragma once
#include "Format200/Records/CChrInputFileRecord.h"
#include "Format200/Records/CNumInputFileRecord.h"
#include "Format220/Records/CTrailingTrigger220.h"

namespace ser220
{
// The words an address of a data type code covers: 1 for the editor's one-word types (0, 1 and 4), 2
// for the two-word ones (2, 3, 5 and 6), none for a code outside the map.
int WordsOfDataTypeCode(uint8_t typeByte);

class CNumInputFileRecord220 : public CTrailingTrigger220<ser200::CNumInputFileRecord>
{
protected:
    void AddKindUses(CCrossRefRegistry& registry) override;
};

class CChrInputFileRecord220 : public CTrailingTrigger220<ser200::CChrInputFileRecord>
{
protected:
    void AddKindUses(CCrossRefRegistry& registry) override;
};
} // namespace ser220
