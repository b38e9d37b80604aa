#include "FormatVersion.h"

#include <cstdio>
#include <cstdlib>

double RoundFormatVersion(const CString& text)
{
    char rounded[64] = {};
    _snprintf(rounded, sizeof(rounded) - 1, "%.1f", atof(text));
    return atof(rounded);
}
