// Growable array of unsigned ints: the named form of CArray<UINT, UINT>.
#pragma once

#include "CArray.h"
#include <windows.h>

class CUIntArray : public CArray<UINT, UINT>
{
};
