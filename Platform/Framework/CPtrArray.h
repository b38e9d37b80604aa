// Growable array of untyped pointers, new ones null; the named form of CArray<void*, void*>.
// The array does not own what its pointers point at (CTypedPtrArray gives it a type).
#pragma once

#include "CArray.h"
#include "FrameworkApi.h"

class FRAMEWORK_API CPtrArray : public CArray<void*, void*>
{
public:
    // construction
    CPtrArray();
    CPtrArray(const CPtrArray& source) = default;
    CPtrArray& operator=(const CPtrArray& source) = default;
    ~CPtrArray();
};
