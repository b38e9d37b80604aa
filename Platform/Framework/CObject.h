// The root of the framework's classes: a virtual destructor and the run-time class query
// (GetRuntimeClass, IsKindOf). Serialization and diagnostics are left out.
#pragma once
#include "CRuntimeClass.h"

class FRAMEWORK_API CObject
{
public:
    // construction
    virtual ~CObject() = default;

    // attributes
    virtual CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    static CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};
