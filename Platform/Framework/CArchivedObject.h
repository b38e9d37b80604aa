// An object that an object archive reads whole, found by its stored class name (CArchiveObjectReader).
// CObject keeps no Serialize, so that the records that store their own fields carry no schema or class
// table; the few classes stored as archived objects derive from this instead.
#pragma once
#include "CObject.h"

class CArchiveObjectReader;

class FRAMEWORK_API CArchivedObject : public CObject
{
    DECLARE_DYNAMIC(CArchivedObject)
public:
    // Whether the object reads stored fields of that schema number.
    virtual BOOL TakesSchema(UINT schema) const = 0;
    // Reads the object's stored fields; bytes it cannot take throw CArchiveException.
    virtual void Load(CArchiveObjectReader& reader) = 0;
};
