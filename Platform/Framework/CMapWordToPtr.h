// Hash map from 16-bit values to untyped pointers; the map does not own what the pointers point
// at. The named form of CMap<WORD, WORD, void*, void*> (hash, buckets and enumeration order in
// CMap.h).
#pragma once

#include "CMap.h"
#include "FrameworkApi.h"

class FRAMEWORK_API CMapWordToPtr : public CMap<WORD, WORD, void*, void*>
{
public:
    // construction
    explicit CMapWordToPtr(int blockSize = 10);
    CMapWordToPtr(const CMapWordToPtr& source) = default;
    CMapWordToPtr& operator=(const CMapWordToPtr& source) = default;
    ~CMapWordToPtr();
};
