#include "CGdiObject.h"

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

int CGdiObject::GetObject(int count, LPVOID buffer) const
{
    return m_hObject != nullptr ? ::GetObjectA(m_hObject, count, buffer) : 0;
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (hObject == nullptr || m_hObject != nullptr)
        return FALSE;
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ hObject = m_hObject;
    m_hObject = nullptr;
    return hObject;
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == nullptr)
        return FALSE;
    return ::DeleteObject(Detach());
}
