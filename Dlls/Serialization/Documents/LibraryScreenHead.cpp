#include "Documents/LibraryScreenHead.h"

#include <cstdio>
#include <cstdlib>

FileFormatVersion FileFormatVersion::FromNumber(float version)
{
    // Formatted, read back and formatted again, as the writer of the stored files did: the second
    // text is the one scanned.
    char text[64];
    _snprintf(text, sizeof text, "%04f", static_cast<double>(version));
    text[sizeof text - 1] = '\0';
    _snprintf(text, sizeof text, "%04f", atof(text));
    text[sizeof text - 1] = '\0';
    unsigned major = 0, minor = 0, subMinor = 0;
    sscanf(text, "%02X.%02X%02X", &major, &minor, &subMinor);
    FileFormatVersion result;
    result.m_Major = static_cast<uint8_t>(major);
    result.m_Minor = static_cast<uint8_t>(minor);
    result.m_SubMinor = static_cast<uint8_t>(subMinor);
    return result;
}

CString FileFormatVersion::ToText() const
{
    char text[32];
    _snprintf(text, sizeof text, "%X.%02X%02X", m_Major, m_Minor, m_SubMinor);
    text[sizeof text - 1] = '\0';
    const char* shown = text;
    while (*shown == '0')
        ++shown;
    return CString(shown);
}
