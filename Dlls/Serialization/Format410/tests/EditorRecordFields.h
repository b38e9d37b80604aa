// Two editor records of one kind compared field by field, as a screen loaded by two formats should
// give them: the plain fields byte for byte, the texts and lists by their contents. Each difference is
// named by the byte offset of the field in the record (plain fields) or by the member's name.
#pragma once
#include <string>
#include <vector>

class FigureRecord;

namespace EditorRecordFields
{
// Empty when the records are of one kind and every field agrees; "kind" when they are not of one kind.
std::vector<std::string> Differences(const FigureRecord& first, const FigureRecord& second);
} // namespace EditorRecordFields
