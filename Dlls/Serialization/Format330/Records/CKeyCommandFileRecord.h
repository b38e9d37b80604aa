// The key command of format 3.30 (kind 537): the 4.10 record, whose kind section already holds the
// kind text and the comment. Its cross references count the command, which has no address of its
// own, among the parts without an address (the first names the list by its kind text) and forward
// one empty address (device 0, the whole word) under an empty name before the trigger's.
#pragma once
#include "Format410/Records/CKeyCommandFileRecord.h"

namespace ser330
{
class CKeyCommandFileRecord : public ser410::CKeyCommandFileRecord
{
public:
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
};
} // namespace ser330
