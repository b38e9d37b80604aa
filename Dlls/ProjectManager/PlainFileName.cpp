#include "PlainFileName.h"

#include <windows.h>

bool IsPlainFileName(const CString& name)
{
    if (name.IsEmpty())
        return false;
    const char* text = name;
    bool previousDot = false;
    for (const char* at = text; *at != '\0'; ++at)
    {
        if (::IsDBCSLeadByte(static_cast<BYTE>(*at)) && at[1] != '\0')
        {
            ++at;
            previousDot = false;
            continue;
        }
        if (*at == '\\' || *at == '/' || *at == ':')
            return false;
        if (*at == '.' && previousDot)
            return false;
        previousDot = *at == '.';
    }
    return true;
}
