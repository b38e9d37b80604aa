// Hash map from texts to texts, keys compared byte for byte; the named form of
// CMap<CString, LPCSTR, CString, LPCSTR> (hash, buckets and enumeration order in CMap.h).
#pragma once

#include "CMap.h"
#include "FrameworkApi.h"

class FRAMEWORK_API CMapStringToString : public CMap<CString, LPCSTR, CString, LPCSTR>
{
public:
    // construction
    explicit CMapStringToString(int blockSize = 10);
    CMapStringToString(const CMapStringToString& source) = default;
    CMapStringToString& operator=(const CMapStringToString& source) = default;
    ~CMapStringToString();
};
