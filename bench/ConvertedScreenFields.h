// A converted screen compared with the older file it came from: each object's editor record as the
// version serializer (SLOT_SERIALIZER, letter 'V') reads it from the older file, against the one the
// current serializer reads from the converted file, field by field (the 4.10 tests' comparison, less
// the differences its rules allow).
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "CArray.h"
#include "ConvertedExpressions.h"

class ObjectListsRecord;
class ScreenFileRequest;

namespace ConvertedScreenFields
{
// The differences, each named by the object's place and type code and the field; "objects N / M"
// when the two files give different object counts, "unreadable ..." when a file does not load.
// The screen is the project's record of the converted screen (its file path the converted file's).
// With a table folder (an existing folder of the caller's, ending in a backslash) the screen's text
// tables in the three formats, which the version serializer writes of both screens there, are
// compared too ("text table F: ..."); they take the string library's captions.
// With an expected count, the objects the older file gives (groups' markers not counted) must be as
// many: an object its load does not make would be missing from both lists alike.
// The addresses a conversion expression names are compared by the device manager's texts of their
// handles, which each load registers anew.
// A part of a type code in mainAddresses must hold, on both sides, a main address handle whose text
// in the device manager is the one given: two sides that agree on no address at all are a lost
// address, not an equal field ("main address ..."). A converted calendar of an alarm must have a part
// of its alarm time chosen, as its alarm page wants ("an alarm without a part of its alarm time").
std::vector<std::string> Differences(const ScreenFileRequest& screen, const std::string& olderFile,
                                     const std::string& tableFolder = std::string(), int expectedObjects = -1,
                                     const std::map<int32_t, std::string>& mainAddresses = {});
// What the generated screen holds beyond the fields both sides could agree on wrongly: the object count
// and main addresses above, the expressions whose refused stored texts each load rebuilds
// (ConvertedExpressions), and the name of the message switches of their own texts whose anchors in the
// converted file are held against the measure (ConvertedTextAnchors; empty for none).
struct Expected
{
    int objects = -1;
    std::map<int32_t, std::string> mainAddresses;
    std::vector<RebuiltExpression> rebuiltExpressions;
    std::string ownTextsSwitch;
};
std::vector<std::string> Differences(const ScreenFileRequest& screen, const std::string& olderFile,
                                     const std::string& tableFolder, const Expected& expected);
// The device manager's texts of the handles, in their order, ", " between them.
std::string AddressTexts(const CDWordArray& handles);
// The editor's check of the objects the older file gives (the check a save runs and whose counts the
// screen list keeps), into check; false when the file does not load or the check fails.
bool CheckOlder(const ScreenFileRequest& screen, const std::string& olderFile, ObjectListsRecord& check);
} // namespace ConvertedScreenFields
