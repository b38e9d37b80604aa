// Growable array of unsigned values, new ones 0; the named form of CArray<UINT, UINT>.
#pragma once

#include "CArray.h"
#include "FrameworkApi.h"

class FRAMEWORK_API CUIntArray : public CArray<UINT, UINT>
{
public:
    // construction
    CUIntArray();
    CUIntArray(const CUIntArray& source) = default;
    CUIntArray& operator=(const CUIntArray& source) = default;
    ~CUIntArray();
};
