// The System page's kinds of a host type, as the project database answers them (WM_PDB_GET_HOST_KIND):
// what the page offers under each, for the page itself and for every check that must agree with it.
#pragma once

#include <cstdint>

// Kinds 6, 9 and 10 have neither the operation control nor the backlight address: the page shows both
// switched off and greyed, and stores them off on OK.
inline bool HostKindOffersControlAddresses(int32_t kind)
{
    return kind != 6 && kind != 9 && kind != 10;
}
