// Growable array of 32-bit values, new ones 0; the named form of CArray<DWORD, DWORD>.
#pragma once

#include "CArray.h"
#include "FrameworkApi.h"

class FRAMEWORK_API CDWordArray : public CArray<DWORD, DWORD>
{
public:
    // construction
    CDWordArray();
    CDWordArray(const CDWordArray& source) = default;
    CDWordArray& operator=(const CDWordArray& source) = default;
    ~CDWordArray();
};
