// A converted screen compared with the older file it came from: each object's editor record as the
// version serializer (SLOT_SERIALIZER, letter 'V') reads it from the older file, against the one the
// current serializer reads from the converted file, field by field (the 4.10 tests' comparison).
#pragma once
#include <string>
#include <vector>

class ScreenFileRequest;

namespace ConvertedScreenFields
{
// The differences, each named by the object's place and type code and the field; "objects N / M"
// when the two files give different object counts, "unreadable ..." when a file does not load.
// The screen is the project's record of the converted screen (its file path the converted file's).
// With a table folder (an existing folder of the caller's, ending in a backslash) the screen's text
// tables in the three formats, which the version serializer writes of both screens there, are
// compared too ("text table F: ..."); they take the string library's captions.
std::vector<std::string> Differences(const ScreenFileRequest& screen, const std::string& olderFile,
                                     const std::string& tableFolder = std::string());
} // namespace ConvertedScreenFields
