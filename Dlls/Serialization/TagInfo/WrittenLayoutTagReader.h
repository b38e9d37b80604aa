// A tag-information file read in one pass over its bytes when it stands in the very layout the record
// form's writer gives it: the declaration line, the root with its namespace declarations, the
// changed-file flag, then each "Device" with its three attributes, its key, its numbers and its cross
// references, in the writer's order and without white space between the elements, every text and value
// of printable ASCII that needs no reference and no trimming. Such a file holds nothing the plain
// document would read otherwise, and this way it takes neither the document's tables nor a name
// lookup for each value: a project of ten thousand tags has a file of a few megabytes. Anything else,
// however small the difference, is left to the plain document.
#pragma once
#include <string_view>
#include <vector>

#include "TagInfo/TagInfoEntry.h"

class WrittenLayoutTagReader
{
public:
    // True with the file's entries appended; false, with nothing appended, for bytes in any other layout.
    static bool Read(std::string_view bytes, std::vector<TagInfoEntry>& entries);
};
