#include "CArchivedStringArray.h"

#include "CArchiveObjectReader.h"

CRuntimeClass CArchivedStringArray::classCArchivedStringArray = {"CStringArray", sizeof(CArchivedStringArray),
                                                                 &CArchivedStringArray::CreateObject,
                                                                 RUNTIME_CLASS(CArchivedObject), nullptr};
static CRuntimeClassRegistration s_registrationCArchivedStringArray(RUNTIME_CLASS(CArchivedStringArray));

CRuntimeClass* CArchivedStringArray::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CArchivedStringArray);
}

CObject* CArchivedStringArray::CreateObject()
{
    return new CArchivedStringArray;
}

void CArchivedStringArray::Load(CArchiveObjectReader& reader)
{
    for (DWORD count = reader.ReadCount(); count > 0; --count)
        m_texts.Add(reader.ReadText());
}
