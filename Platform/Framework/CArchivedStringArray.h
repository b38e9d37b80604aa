// A text array as an object archive stores it, under the class name "CStringArray": a count, then the
// archived texts. The array class itself is a plain CArray, with no run-time class to be found by.
#pragma once
#include "CArchivedObject.h"
#include "CStringArray.h"

class FRAMEWORK_API CArchivedStringArray : public CArchivedObject
{
public:
    static CRuntimeClass classCArchivedStringArray;
    CRuntimeClass* GetRuntimeClass() const override;
    static CObject* CreateObject();

    // The stored arrays' schema is not fixed by any reader here: every one is taken.
    BOOL TakesSchema(UINT) const override { return TRUE; }
    void Load(CArchiveObjectReader& reader) override;

    CStringArray m_texts;
};
