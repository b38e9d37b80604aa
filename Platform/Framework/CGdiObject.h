// The owner of one GDI object handle (pen, brush, region, font, bitmap): deletes it with the
// wrapper unless it was detached. Wraps DeleteObject and GetObject.
#pragma once
#include <windows.h>

#include "CObject.h"

class FRAMEWORK_API CGdiObject : public CObject
{
public:
    // construction
    CGdiObject() = default;
    ~CGdiObject() override;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    // attributes
    HGDIOBJ m_hObject = nullptr;
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    int GetObject(int count, LPVOID buffer) const;

    // operations
    // Takes ownership of the handle; FALSE when the handle is null or one is already held.
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    // Holds a stock object (GetStockObject); deleting one is harmless, the system keeps it.
    BOOL CreateStockObject(int index) { return Attach(::GetStockObject(index)); }
};
