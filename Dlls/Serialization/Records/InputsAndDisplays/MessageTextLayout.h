// The layout steps of a message text with embedded values: the pieces between its placeholders
// (a backslash and "@"), the widest of its lines with each placeholder as wide as its value, the text's
// extent in a font cell, and where the text starts, ends and is anchored in the design's text area.
// Lead bytes of the font's double-byte code page are never taken for a backslash.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "CString.h"
#include "CStringArray.h"

struct MessageDisplayBody;

namespace MessageTextLayout
{
// The text with each backslash doubled, as a stored piece stands before its placeholder.
CString WithDoubledBackslashes(const CString& text);
// The pieces of the text, cut at each placeholder; a non-empty rest is the last piece.
void CutAtPlaceholders(const CString& text, int codePage, CStringArray& pieces);
// The widest line in characters: each placeholder counts twice the word count of its value, the
// placeholders being numbered across the lines; one without a value counts nothing.
int32_t WidestLine(const CStringArray& lines, const std::vector<uint8_t>& wordCounts, int codePage);
// The lines that hold a character.
int32_t LineCount(const CStringArray& lines);
// A code page whose vertical texts stand two columns a line.
bool IsWideCodePage(int codePage);

// The text's start, end and anchor in the text area by the horizontal (0, 1, 2, 5, 7) and vertical
// (3, 1, 8, 4) alignments; other codes leave that axis as it was.
void PlaceText(int32_t horizontal, int32_t vertical, const RECT& area, int32_t width, int32_t height,
               MessageDisplayBody& body);
} // namespace MessageTextLayout
