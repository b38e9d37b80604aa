// Splits a text into the pieces between delimiter characters (double-byte aware; runs of delimiters
// give no empty pieces), optionally keeping a bracketed index split by a delimiter in one piece, and
// splits a text into its CR LF separated lines. The hub's WM_HUB_SPLIT_TEXT and WM_HUB_SPLIT_LINES.
#pragma once

#include "CStringArray.h"

class TextSplitter
{
public:
    // Appends the pieces of the text between any of the delimiter characters; trims white space at
    // both ends of each piece when asked. With keepBrackets, a piece that opens a bracket a
    // delimiter split ("Tag[1" of "Tag[1,2]") is joined again up to its "]", the text directly after
    // the "]" included ("Tag[1,2].Member").
    static void Split(LPCSTR text, LPCSTR delimiters, BOOL trim, BOOL keepBrackets, CStringArray& parts);
    // Appends the lines between CR LF pairs, the last one even when empty; a lone CR is a character.
    static void SplitLines(LPCSTR text, CStringArray& parts);
};
