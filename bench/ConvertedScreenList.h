// The converted project's screen list against the format-4.10 folder's. The list is no request's
// answer: the rebuild of the open writes it into the working copy from the screen files, and the
// conversion's save writes it into the converted folder. The files are read back, the 4.10 ones
// through the 4.10 reader, the converted one through the current one, and compared screen by screen,
// key by key; each screen the generated folder holds must be listed, in its kind's group, under its
// file.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ConvertedScreenList
{
struct Screen
{
    int kind; // 0 base, 1 popup
    int number;
    std::string fileName;
    // The keys whose value the editor's check of the screen's objects gives, by key, as the check of
    // the 4.10 file's objects gives them (CheckedKeys says which and why).
    std::map<std::string, std::string> checked = {};
    // The keys whose value the format's own collection gives the rebuilt list, by key, as counted
    // over the generated screen (CountedKeys says which and how).
    std::map<std::string, std::string> counted = {};
};

// The keys a rebuild of the format counts otherwise than the editor's check, and why: the converted
// list holds the check's values, the rebuilt one its own.
std::vector<std::pair<std::string, std::string>> CheckedKeys(int format);
// The keys whose rebuilt value is counted over the generated screen, and how.
std::vector<std::pair<std::string, std::string>> CountedKeys(int format);
// A counter a format's conversion keeps its own way beside the editor's check, which the converted
// list holds: counted by the check alone (the rebuilt list's is 0) or by the conversion alone (the
// converted list's is 0).
enum class CountedBy
{
    CheckAlone,
    ConversionAlone
};
struct OwnCounter
{
    int format;
    const char* key;
    CountedBy countedBy;
    const char* reason;
};
// The counters the format's conversion keeps its own way, which take the place of the counter rules.
std::vector<OwnCounter> OwnCounters(int format);
// Why a format's conversion lists its screens with every counter 0, which the converted list's check
// then counts; empty for a format whose rebuild counts them.
std::string UncountedReason(int format);

// The differences, each naming the screen and the key; empty when none. The generated folder's list
// gives each screen's number, kind, name, zoom, size and file; the working copy's, which the rebuild
// wrote, every key but the checked ones, which the converted list must hold as given, and but the
// counters of ConversionFieldRules' counter rules, which differ by exactly the excess the screen's
// generated file gives, read through the records of the generated files' format (270, 330, ...). The
// folders end in a backslash.
std::vector<std::string> Differences(const std::string& generatedFolder, const std::string& opened410Folder,
                                     const std::string& convertedFolder, const std::vector<Screen>& generated,
                                     int format);
} // namespace ConvertedScreenList
