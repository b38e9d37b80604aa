// The device references written in a script's source between "[" and "]". A reference is rewritten
// only where a whole bracket group holds exactly its text: "[D100]" never touches "[D1000]", a
// comment or a longer name that merely contains the text.
#pragma once

#include <vector>

#include "CString.h"

class BracketReferences
{
public:
    // The texts of the groups from a "[" to the next "]" without their brackets, in order; a "[" that
    // is never closed ends the scan.
    static std::vector<CString> Groups(const CString& source);
    // Replaces the content of every group that equals from by to; answers how many were replaced.
    static int Replace(CString& source, const CString& from, const CString& to);
    // The reference without the brackets around it ("[[PLC1:D100]]" gives "PLC1:D100").
    static CString Bare(const CString& text);
};
