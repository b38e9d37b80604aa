// The screen command of format 2.40: the 2.30 command whose screen change ends, for the modes 70 and 71,
// in the screen number's device address, as the 2.40 screen button's.
#pragma once
#include "Format230/Records/CScreenCommandFileRecord.h"

namespace ser240
{
class CScreenCommandFileRecord : public ser230::CScreenCommandFileRecord
{
protected:
    bool ChangeStoresAddress() const override { return true; }
};
} // namespace ser240
