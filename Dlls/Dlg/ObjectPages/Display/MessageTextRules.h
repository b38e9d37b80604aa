// The rules the message text browser applies to texts: the display form of a stored text (each CR LF
// as backslash and n) and back, the search of a find text in a row's display text with the match-case
// and whole-word options, and the file fields and separators of the message export.
#pragma once
#include <windows.h>

#include "CString.h"

namespace MessageTextRules
{
// The longest message text in bytes, and the highest message number.
constexpr int kLongestText = 3750;
constexpr int kHighestNumber = 32000;

// Each CR LF of a stored text as the two characters backslash and n.
CString ToDisplayText(const CString& text);
// The stored text of a display text, byte by byte: a lead byte of the code page is copied with the
// byte after it, backslash and n becomes CR LF, a backslash and any other byte are copied as they are.
CString FromDisplayText(const CString& text, UINT codePage);

// The options of a search.
struct SearchOptions
{
    bool matchCase = false;
    bool wholeWord = false;
};
// The byte position of the first match of the find text in the row text at or after start, -1 for
// none. Candidates are found without regard to case (multi-byte aware); a candidate that the options
// refuse is passed over and the search goes on after it. Whole words need a space character (a
// double-byte space too) or the text's end on either side.
int FindMatch(const CString& rowText, int start, const CString& findText, const SearchOptions& options);

// The export's separator of the filter at a position of the save dialog (from 1), and whether the file
// is written as UTF-16: where the system offers no UTF-16 filter (the older family, hub OS codes 2 to
// 4) the all-files filter takes position 5 and with it the tab.
const char* SeparatorOfFilter(int position);
bool IsOlderSystem(int osCode);
} // namespace MessageTextRules
