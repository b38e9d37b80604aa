/*
 * Looks up the program's fixed texts by number and builds the note shown after an import that left
 * rows out.
 */
#include "TagEditorTexts.h"

#include <cstdio>

namespace TagEditorTexts
{
namespace
{
struct Entry
{
    Number number;
    const char* text;
};
const Entry kTexts[] = {
    {kImportCaption, "Tag List Import"},
    {kRowsNotTaken, "%u of %u rows were not taken from the tag list %s."},
    {kNothingTaken, "No tag was taken from the tag list %s: the station's tags are as they were."},
    {kStationColumn, "Station"},
    {kScopeColumn, "Scope"},
    {kTagColumn, "Tag"},
    {kDataTypeColumn, "Data type"},
    {kCommentColumn, "Comment"},
};
} // namespace

// An unknown number gives an empty text, never null, so the result can go straight into a format
// or a window call.
const char* Text(Number number)
{
    for (const Entry& entry : kTexts)
        if (entry.number == number)
            return entry.text;
    return "";
}

// A failed import is told first, whatever the counts are. With 10 rows and 7 taken the note says
// "3 of 10 rows"; with 10 of 10 it stays empty. A note longer than the buffer is cut at 1023
// characters.
std::string ImportNote(size_t rows, size_t taken, bool imported, const std::string& listPath)
{
    char note[1024] = {};
    if (!imported)
        std::snprintf(note, sizeof note, Text(kNothingTaken), listPath.c_str());
    else if (taken < rows)
        std::snprintf(note, sizeof note, Text(kRowsNotTaken), static_cast<unsigned>(rows - taken),
                      static_cast<unsigned>(rows), listPath.c_str());
    return note;
}
} // namespace TagEditorTexts
