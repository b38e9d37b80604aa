// The pieces of a text, split by the hub (request 1032), the one splitter the components share so that
// every file and field is cut by the same rules.
#pragma once
#include "CString.h"
#include "CStringArray.h"

class HubTextSplit
{
public:
    // Splits at any of the delimiters; trimmed pieces lose their surrounding blanks. False when the
    // hub did not answer (the pieces are then empty).
    static bool Split(const CString& text, LPCSTR delimiters, bool trimmed, CStringArray& pieces);
    static CStringArray Pieces(const CString& text, LPCSTR delimiters, bool trimmed = true);
};
