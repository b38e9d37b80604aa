#include "FormatDeviceText.h"

CString FormatDeviceText(const CString& text)
{
    CString result;
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i)
    {
        if (text[i] == '\r' && i + 1 < length && text[i + 1] == '\n')
        {
            result += "\\n";
            ++i;
        }
        else
            result += text[i];
    }
    return result;
}
