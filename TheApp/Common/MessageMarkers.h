// The marker syntax of a message text, shown by the message display and checked by its pages: a
// backslash is followed by a second backslash (one backslash shown) or by "@" (an embedded device
// value). The text is walked byte by byte in its font's code page, a lead byte taking the next byte
// with it, so the second byte of a double-byte character is never read as a backslash; a lead byte at
// the very end stands alone.
#pragma once
#include <vector>

#include "CString.h"

class MessageMarkers
{
public:
    // False on a syntax error (another character after a backslash, a backslash at the end); else
    // the number of value markers.
    static bool Scan(const CString& text, int codePage, int* markerCount);
    // The text as shown: every pair of backslashes reduced to one, markers kept.
    static CString Reduce(const CString& text, int codePage);
    // The text as measured: pairs reduced, and each marker replaced by two placeholder characters per
    // word of its value, the values taken in order (a marker without a value counts its own two).
    static CString Measured(const CString& text, int codePage, const std::vector<int>& wordCounts);

private:
    static bool IsLead(int codePage, unsigned char byte);
};
