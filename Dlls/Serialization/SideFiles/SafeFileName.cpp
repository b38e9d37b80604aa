#include "SideFiles/SafeFileName.h"

bool IsSafeFileName(const CString& name)
{
    return !name.IsEmpty() && name.FindOneOf("\\/:") < 0 && name.Find("..") < 0;
}
