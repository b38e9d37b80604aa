#include "CRuntimeClass.h"
#include "CObject.h"
#include <cstring>
#include <new>

// The registry: a singly linked list through m_pNextClass, in registration order. Its head and
// lock are constant-initialised, so registrations from any module's static constructors are safe.
static CRuntimeClass* s_firstClass = nullptr;
static SRWLOCK s_registryLock = SRWLOCK_INIT;

CObject* CRuntimeClass::CreateObject() const
{
    if (m_pfnCreateObject == nullptr)
        return nullptr;
    try
    {
        return m_pfnCreateObject();
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    for (const CRuntimeClass* pClass = this; pClass != nullptr; pClass = pClass->m_pBaseClass)
    {
        if (pClass == pBaseClass)
            return TRUE;
    }
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(const char* lpszClassName)
{
    if (lpszClassName == nullptr)
        return nullptr;
    AcquireSRWLockShared(&s_registryLock);
    CRuntimeClass* pClass = s_firstClass;
    while (pClass != nullptr && std::strcmp(pClass->m_lpszClassName, lpszClassName) != 0)
        pClass = pClass->m_pNextClass;
    ReleaseSRWLockShared(&s_registryLock);
    return pClass;
}

CRuntimeClassRegistration::CRuntimeClassRegistration(CRuntimeClass* pClass) : m_pClass(pClass)
{
    AcquireSRWLockExclusive(&s_registryLock);
    CRuntimeClass** ppLink = &s_firstClass;
    while (*ppLink != nullptr)
        ppLink = &(*ppLink)->m_pNextClass;
    pClass->m_pNextClass = nullptr;
    *ppLink = pClass;
    ReleaseSRWLockExclusive(&s_registryLock);
}

CRuntimeClassRegistration::~CRuntimeClassRegistration()
{
    AcquireSRWLockExclusive(&s_registryLock);
    for (CRuntimeClass** ppLink = &s_firstClass; *ppLink != nullptr; ppLink = &(*ppLink)->m_pNextClass)
    {
        if (*ppLink == m_pClass)
        {
            *ppLink = m_pClass->m_pNextClass;
            break;
        }
    }
    m_pClass->m_pNextClass = nullptr;
    ReleaseSRWLockExclusive(&s_registryLock);
}
