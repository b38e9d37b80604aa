// The screen button and command of format 2.90: the 2.70 records, but that a popup target stores the
// addresses of its position after the screen number's (its block of action kind 70 is 40 bytes, 2.70's
// 24), bit 1 of its address flag telling that they are used; the CSV rows 20319 and 20320 carry them.
// The change kinds the profile bounds (screenChangeKinds) are the profile's: 0 to 10 in 2.90.
#pragma once
#include "Format270/Records/OperationKinds270.h"

namespace ser290
{
template <class Kind> class PositionAddressScreenChange : public Kind
{
public:
    PositionAddressScreenChange()
    {
        this->m_Change.m_StoresPositionAddresses = true;
        this->m_Change.m_AddressFlagBits = true;
    }
};
using CScreenButtonFileRecord = PositionAddressScreenChange<ser270::CScreenButtonFileRecord>;
using CScreenCommandFileRecord = PositionAddressScreenChange<ser270::CScreenCommandFileRecord>;
} // namespace ser290
