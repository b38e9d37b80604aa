/*
 * Supplies the root's run-time class record; IsKindOf asks the virtual GetRuntimeClass, so the
 * test starts from the object's own class.
 */
#include "CObject.h"

CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), nullptr, nullptr, nullptr};
static CRuntimeClassRegistration s_registrationCObject(RUNTIME_CLASS(CObject));

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CObject);
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}
