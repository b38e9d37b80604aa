/*
 * Decides by the text alone, without touching the disk, whether a name can be a file name: first
 * its characters, then its last character, then the reserved names.
 */
#include "ProtocolFileName.h"

#include <cstring>

bool ProtocolFileName::IsPlainFileName(const CString& name)
{
    if (name.IsEmpty() || name == "." || name == "..")
        return false;
    for (int i = 0; i < name.GetLength(); ++i)
    {
        // Unsigned, so that letters above 127 do not turn negative and fall below 32.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 32 || std::strchr("\\/:*?\"<>|", c) != nullptr)
            return false;
    }
    const char last = name[name.GetLength() - 1];
    if (last == '.' || last == ' ')
        return false;
    return !IsReservedDeviceName(name);
}

// Windows reserves these names with any extension ("CON.usr" opens the console).
bool ProtocolFileName::IsReservedDeviceName(const CString& name)
{
    CString stem = name;
    const int dot = stem.Find('.');
    if (dot >= 0)
        stem = stem.Left(dot);
    // "con .usr" is cut to "con " and must still match "CON".
    stem.TrimRight();
    stem.MakeUpper();
    static const char* const reserved[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (const char* device : reserved)
        if (stem == device)
            return true;
    // "COM9" is refused, "COMX" is not.
    return stem.GetLength() == 4 && (stem.Left(3) == "COM" || stem.Left(3) == "LPT") && stem[3] >= '0' &&
           stem[3] <= '9';
}
