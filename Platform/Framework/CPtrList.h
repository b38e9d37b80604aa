// List of untyped pointers, the named form of CList<void*, void*>. The list does not own
// what its pointers point at; Find compares the pointers.
#pragma once

#include "CList.h"
#include "FrameworkApi.h"

class FRAMEWORK_API CPtrList : public CList<void*, void*>
{
public:
    // construction
    explicit CPtrList(int blockSize = 10);
    CPtrList(const CPtrList& source) = default;
    CPtrList& operator=(const CPtrList& source) = default;
    ~CPtrList();
};
