// Growable array of 16-bit values, new ones 0; the named form of CArray<WORD, WORD>.
#pragma once

#include "CArray.h"
#include "FrameworkApi.h"

class FRAMEWORK_API CWordArray : public CArray<WORD, WORD>
{
public:
    // construction
    CWordArray();
    CWordArray(const CWordArray& source) = default;
    CWordArray& operator=(const CWordArray& source) = default;
    ~CWordArray();
};
