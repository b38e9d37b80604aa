// The screen button of format 2.40: the 2.30 button whose screen change ends, for the modes 70 and 71,
// in the screen number's device address (bodies of 16 and 12 bytes), registered when the block's flag
// says the number comes from the device.
#pragma once
#include "Format230/Records/CScreenButtonFileRecord.h"

namespace ser240
{
class CScreenButtonFileRecord : public ser230::CScreenButtonFileRecord
{
protected:
    bool ChangeStoresAddress() const override { return true; }
};
} // namespace ser240
