// The text search of the script editor's Find and Replace: candidates are found in upper case
// (double-byte aware), then judged by the search mode (bit 0 match case, bit 1 whole word, a word
// standing between white space or the ends of the text); the positions of a match in the control
// follow from the lines or selection pieces it was found in.
#pragma once
#include <vector>

#include "CString.h"

class SearchTextRecord;

namespace ScriptTextSearch
{
constexpr int kMatchCase = 1;
constexpr int kWholeWord = 2;

struct Candidate
{
    int position; // -1: none from there on
    bool match;
};

// The mode of the find dialogs' record: its whole-word and match-case options.
int ModeOf(const SearchTextRecord& request);
// The first candidate of find in text at or after from. An empty find text has none.
Candidate NextCandidate(const CString& text, int from, const CString& find, int mode);
// The selected text cut after every line feed; each piece keeps its carriage return.
std::vector<CString> SelectionPieces(const CString& selected);
// Where a match at position within piece or line index lies in the control: whole lines are followed
// by a two-character line break, selection pieces by the line feed they were cut at.
long WholeTextPosition(const std::vector<CString>& lines, int index, int position);
long SelectionPosition(long selectionStart, const std::vector<CString>& pieces, int index, int position);
} // namespace ScriptTextSearch
