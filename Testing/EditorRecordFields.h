// Two editor records of one kind compared field by field, as a screen loaded by two formats should
// give them: the plain fields byte for byte, the texts and lists by their contents. Each difference is
// named by the byte offset of the field in the record (plain fields) or by the member's name.
#pragma once
#include <cstring>
#include <string>
#include <vector>

class FigureRecord;

namespace EditorRecordFields
{
// Empty when the records are of one kind and every field agrees; "kind" when they are not of one kind.
std::vector<std::string> Differences(const FigureRecord& first, const FigureRecord& second);

// The comparison's text for a plain member that differs: "byte N a/b; " for each of its bytes that
// differ, N counted from the start of the record.
template <class Member>
std::string MemberBytes(const FigureRecord& record, const Member& member, Member first, Member second)
{
    const size_t offset = static_cast<size_t>(reinterpret_cast<const unsigned char*>(&member) -
                                              reinterpret_cast<const unsigned char*>(&record));
    unsigned char a[sizeof(Member)];
    unsigned char b[sizeof(Member)];
    std::memcpy(a, &first, sizeof a);
    std::memcpy(b, &second, sizeof b);
    std::string text;
    for (size_t i = 0; i < sizeof(Member); ++i)
        if (a[i] != b[i])
            text += "byte " + std::to_string(offset + i) + " " + std::to_string(a[i]) + "/" + std::to_string(b[i]) + "; ";
    return text;
}
} // namespace EditorRecordFields
