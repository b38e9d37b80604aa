#include "FirstLine.h"

CString FirstLine(const CString& text)
{
    int start = 0;
    while (start < text.GetLength() && (text[start] == '\r' || text[start] == '\n'))
        ++start;
    int end = start;
    while (end < text.GetLength() && text[end] != '\r' && text[end] != '\n')
        ++end;
    return text.Mid(start, end - start);
}
