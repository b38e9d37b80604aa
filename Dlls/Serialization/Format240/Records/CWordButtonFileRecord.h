// The word button of format 2.40: the 2.30 button whose copy (kind 52) ends in its two extra device
// addresses, both in use (a body of 36 bytes, 2.30: 20).
#pragma once
#include "Format230/Records/CWordButtonFileRecord.h"

namespace ser240
{
class CWordButtonFileRecord : public ser230::CWordButtonFileRecord
{
protected:
    bool CopyStoresExtras() const override { return true; }
};
} // namespace ser240
