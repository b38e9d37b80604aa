// The word command of format 2.40: the 2.30 command whose copy (kind 52) ends in its two extra device
// addresses, as the 2.40 word button's.
#pragma once
#include "Format230/Records/CWordCommandFileRecord.h"

namespace ser240
{
class CWordCommandFileRecord : public ser230::CWordCommandFileRecord
{
protected:
    bool CopyStoresExtras() const override { return true; }
};
} // namespace ser240
