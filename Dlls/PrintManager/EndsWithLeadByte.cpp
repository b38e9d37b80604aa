#include "EndsWithLeadByte.h"

#include <mbctype.h>

// A byte of the lead class may itself be a trail byte, so the answer comes from walking the run of
// lead-class bytes that ends at the cut: an odd run leaves the last one without its trail.
int EndsWithLeadByte(const char* text, int length)
{
    if (text == nullptr || length <= 0 || !_ismbblead(static_cast<unsigned char>(text[length - 1])))
        return 0;
    int parity = 0;
    for (int i = 0; i < length; ++i)
        parity = _ismbblead(static_cast<unsigned char>(text[i])) ? parity ^ 1 : 0;
    return parity;
}
