// Run-time class records: a class's name, size, base and creation function, with the
// process-wide registry that finds a class by name. Each record registers through a static
// CRuntimeClassRegistration of its module, so a class leaves the registry when its DLL unloads.
#pragma once
#include "FrameworkApi.h"
#include <windows.h>

class CObject;

struct FRAMEWORK_API CRuntimeClass
{
    // operations
    CObject* CreateObject() const; // nullptr when the class cannot be created dynamically
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
    // The first registered class of that name (classes register in load order); nullptr when none.
    static CRuntimeClass* FromName(const char* lpszClassName);

    // attributes (aggregate, so the macros can define records as constants)
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    CObject* (*m_pfnCreateObject)();
    CRuntimeClass* m_pBaseClass;
    CRuntimeClass* m_pNextClass; // the registry's link, owned by it
};

// Enters a class record in the registry for the life of the object (a static of the module).
class FRAMEWORK_API CRuntimeClassRegistration
{
public:
    explicit CRuntimeClassRegistration(CRuntimeClass* pClass);
    ~CRuntimeClassRegistration();
    CRuntimeClassRegistration(const CRuntimeClassRegistration&) = delete;
    CRuntimeClassRegistration& operator=(const CRuntimeClassRegistration&) = delete;

private:
    CRuntimeClass* m_pClass;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                                                          \
public:                                                                                                      \
    static CRuntimeClass class##class_name;                                                                  \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                                        \
    DECLARE_DYNAMIC(class_name)                                                                              \
    static CObject* CreateObject();

#define VQ_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, pfnCreate)                                    \
    CRuntimeClass class_name::class##class_name = {#class_name, sizeof(class_name), pfnCreate,               \
                                                   RUNTIME_CLASS(base_class_name), nullptr};                 \
    static CRuntimeClassRegistration s_registration##class_name(RUNTIME_CLASS(class_name));                  \
    CRuntimeClass* class_name::GetRuntimeClass() const                                                       \
    {                                                                                                        \
        return RUNTIME_CLASS(class_name);                                                                    \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                       \
    VQ_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                     \
    CObject* class_name::CreateObject()                                                                      \
    {                                                                                                        \
        return new class_name;                                                                               \
    }                                                                                                        \
    VQ_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, class_name::CreateObject)
