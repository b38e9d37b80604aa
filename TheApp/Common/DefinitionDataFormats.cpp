#include "DefinitionDataFormats.h"

#include "CIniFile.h"

namespace
{
const char kSection[] = "PLCDEVICE";
}

void ReadDefinitionDataFormats(const CString& definitionFile, CStringArray& formats)
{
    formats.RemoveAll();
    if (definitionFile.IsEmpty() || ::GetFileAttributesA(definitionFile) == INVALID_FILE_ATTRIBUTES)
        return;
    CIniFile file(definitionFile, 0);
    for (int number = 1;; ++number)
    {
        CString key;
        key.Format("%d", number);
        const CString value = file.GetString(key, "", kSection);
        if (value.IsEmpty())
            return;
        const int comma = value.Find(',');
        CString first = comma < 0 ? value : value.Left(comma);
        first.Trim();
        formats.Add(first);
    }
}

int FindDataFormat(const CStringArray& formats, const CString& start)
{
    for (int i = 0; i < formats.GetSize(); ++i)
        if (formats[i].Left(start.GetLength()) == start)
            return i;
    return -1;
}
