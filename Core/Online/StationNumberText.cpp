#include "StationNumberText.h"

CString StationNumberText(int station, int radix, bool hexPrefix)
{
    CString text;
    if (radix == 8)
        text.Format("%o", station);
    else if (radix == 10)
        text.Format("%d", station);
    else if (radix == 16)
        text.Format(hexPrefix ? "0x%04X" : "%X", station);
    return text;
}
