// The tag editor stand-in's own texts, by number: it runs as a program of its own, beside the
// application and without its string resources.
#pragma once
#include <string>

namespace TagEditorTexts
{
enum Number
{
    kImportCaption = 1,
    kRowsNotTaken = 2, // the rows not taken, the rows read and the list's path
    kNothingTaken = 3, // the list's path
    // the tag list's column captions
    kStationColumn = 4,
    kScopeColumn = 5,
    kTagColumn = 6,
    kDataTypeColumn = 7,
    kCommentColumn = 8,
};
const char* Text(Number number);
// The note of an import that left rows of the list, or all of it, out; empty when every row was taken.
std::string ImportNote(size_t rows, size_t taken, bool imported, const std::string& listPath);
} // namespace TagEditorTexts
