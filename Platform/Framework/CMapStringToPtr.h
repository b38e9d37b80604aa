// Hash map from texts to untyped pointers, keys compared byte for byte; the map does not own
// what the pointers point at. The named form of CMap<CString, LPCSTR, void*, void*> (hash,
// buckets and enumeration order in CMap.h).
#pragma once

#include "CMap.h"
#include "FrameworkApi.h"

class FRAMEWORK_API CMapStringToPtr : public CMap<CString, LPCSTR, void*, void*>
{
public:
    // construction
    explicit CMapStringToPtr(int blockSize = 10);
    CMapStringToPtr(const CMapStringToPtr& source) = default;
    CMapStringToPtr& operator=(const CMapStringToPtr& source) = default;
    ~CMapStringToPtr();
};
