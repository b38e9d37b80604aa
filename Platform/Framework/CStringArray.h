// Growable array of strings, each a CString of its own; Add and SetAt take any LPCSTR.
// The named form of CArray<CString, LPCSTR>.
#pragma once

#include "CArray.h"
#include "CString.h"
#include "FrameworkApi.h"

class FRAMEWORK_API CStringArray : public CArray<CString, LPCSTR>
{
public:
    // construction
    CStringArray();
    CStringArray(const CStringArray& source) = default;
    CStringArray& operator=(const CStringArray& source) = default;
    ~CStringArray();
};
