// Growable array of bytes, new ones 0; the named form of CArray<BYTE, BYTE>.
#pragma once

#include "CArray.h"
#include "FrameworkApi.h"

class FRAMEWORK_API CByteArray : public CArray<BYTE, BYTE>
{
public:
    // construction
    CByteArray();
    CByteArray(const CByteArray& source) = default;
    CByteArray& operator=(const CByteArray& source) = default;
    ~CByteArray();
};
