#include "HostTagFileName.h"

CString HostTagFileName(const CString& pathBase, int hostNumber)
{
    CString name;
    name.Format("%s.Host%d.tag", static_cast<LPCSTR>(pathBase), hostNumber);
    return name;
}
