// The bit button of format 3.10 (kind 501): the 3.30 record, but its numbering draws the next bit
// operation number into its head as well, whatever its operation, before the record is filled draws
// the number of its operation's own counter.
#pragma once
#include "Format330/Records/ButtonKinds330.h"

namespace ser310
{
class CBitButtonFileRecord : public ser330::CBitButtonFileRecord
{
public:
    int32_t AssignObjectNumber() override { return ser410::CBitButtonFileRecord::AssignObjectNumber(); }
};
} // namespace ser310
