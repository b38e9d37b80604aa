/*
 * Finds the greatest number among an ini file's names; both scans share one parser, whose 0 for an
 * unfit name can't raise the maximum.
 */
#include "SideFiles/HeldEntryNumbers.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "CIniFile.h"

namespace HeldEntryNumbers
{
int NumberAfter(const CString& name, const char* prefix)
{
    const size_t length = strlen(prefix);
    const char* text = name;
    // With the prefix "Item", "Item12" gives 12, while "Item" and "Item1a" give 0.
    if (strncmp(text, prefix, length) != 0 || text[length] == '\0')
        return 0;
    long long number = 0;
    for (const char* digit = text + length; *digit != '\0'; ++digit)
    {
        if (*digit < '0' || *digit > '9')
            return 0;
        // Capping after each digit keeps the next multiplication within range, however long the
        // digits run.
        number = std::min<long long>(number * 10 + (*digit - '0'), INT_MAX);
    }
    return static_cast<int>(number);
}

int HighestSection(CIniFile& ini, const char* prefix)
{
    int highest = 0;
    for (const CString& name : ini.HeldSectionNames())
        highest = std::max(highest, NumberAfter(name, prefix));
    return highest;
}

int HighestKey(CIniFile& ini, LPCSTR section, const char* prefix)
{
    int highest = 0;
    for (const CString& key : ini.HeldKeys(section))
        highest = std::max(highest, NumberAfter(key, prefix));
    return highest;
}
} // namespace HeldEntryNumbers
