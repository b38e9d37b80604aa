/*
 * Reads three screen lists back from disk, the rebuild's in the working copy, the conversion's and
 * the generated folder's, and reports where they disagree. Values become text through the rows of
 * kRows, so both sides of a key are written by the same function. Differences drives the rest:
 * CompareEntries sets rebuilt against converted entries at equal positions, and CompareCounted
 * holds the rebuilt list against counts the caller took beforehand. Tables by format decide which
 * differences are expected, and CompareEntries asks them in a fixed order, the first that applies
 * settling the key. Findings gather in one vector the steps append to.
 */
#include "ConvertedScreenList.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "ConversionFieldRules.h"
#include "Format230/Records/RecordFactory230.h"
#include "Format230/Records/RecordKinds230.h"
#include "Format240/Records/RecordFactory240.h"
#include "Format260/Records/RecordFactory260.h"
#include "Format270/Records/RecordFactory270.h"
#include "Format280/Records/RecordFactory280.h"
#include "Format290/Records/RecordFactory290.h"
#include "Format310/Records/RecordFactory310.h"
#include "Format410/Records/CRecordFactory.h"
#include "Format450/Serializer450Builds.h"
#include "Format470/ScreenRecordClasses.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "Records/Screens/ScreenObjectStatistics.h"
#include "SerializerSeries.h"
#include "SideFiles/ScreensFile.h"

namespace
{
// A key of the list and the function that writes its value as text. The value is a plain function
// pointer, so the lambdas in kRows must stay without captures.
struct Row
{
    const char* key;
    std::string (*value)(const ScreenFileRequest&);
};

std::string Number(long long value)
{
    return std::to_string(value);
}

// The counter is a template argument because Row takes a function without state: each index gives
// a function of its own whose address fits the table.
template <int Counter> std::string CounterText(const ScreenFileRequest& screen)
{
    return Number(screen.m_ObjectLists.m_field1[Counter]);
}

// The part-type counts in type order, as "type:count" texts.
std::string PartCounts(const ScreenFileRequest& screen)
{
    // The map hands out its pairs in hash order, which may differ between two maps of equal
    // content. Sorting by type makes equal maps give equal texts: type 7 counted twice and type 3
    // once become "3:1 7:2 ", with the closing blank on both sides.
    std::vector<std::pair<uint32_t, uint16_t>> entries;
    for (POSITION at = screen.m_ValueMap.GetStartPosition(); at != nullptr;)
    {
        uint32_t type = 0;
        uint16_t count = 0;
        screen.m_ValueMap.GetNextAssoc(at, type, count);
        entries.emplace_back(type, count);
    }
    std::sort(entries.begin(), entries.end());
    std::string text;
    for (const auto& [type, count] : entries)
        text += std::to_string(type) + ":" + std::to_string(count) + " ";
    return text;
}

// Every key the list file stores of a screen. The 4.10 list keeps no video count (counter 10): its
// reader leaves it 0, and so it is left out. The address maps' sizes are written but never read.
const Row kRows[] = {
    {"SNO", [](const ScreenFileRequest& s) { return Number(s.m_ScreenNumber); }},
    {"kind", [](const ScreenFileRequest& s) { return Number(s.m_ScreenKind); }},
    {"ST", [](const ScreenFileRequest& s) { return std::string(static_cast<LPCSTR>(s.m_Title)); }},
    {"ZF",
     [](const ScreenFileRequest& s)
     {
         // %g keeps six significant digits, so 1.5 prints as "1.5" and zooms that differ only
         // beyond the sixth digit count as equal.
         char text[32];
         std::snprintf(text, sizeof text, "%g", static_cast<double>(s.m_ZoomFactor));
         return std::string(text);
     }},
    {"Width", [](const ScreenFileRequest& s) { return Number(s.m_Width); }},
    {"Height", [](const ScreenFileRequest& s) { return Number(s.m_Height); }},
    {"Font", [](const ScreenFileRequest& s) { return Number(s.m_Font); }},
    {"UTB", [](const ScreenFileRequest& s) { return Number(s.m_TitleFromText); }},
    {"TEXTID", [](const ScreenFileRequest& s) { return Number(s.m_TitleTextId); }},
    {"SD", &CounterText<COUNT_SD>},
    {"CVD", &CounterText<COUNT_CVD>},
    {"CVT", [](const ScreenFileRequest& s) { return Number(s.m_ObjectLists.m_field6[0]); }},
    {"COOS", &CounterText<COUNT_COOS>},
    {"CSS", &CounterText<COUNT_CSS>},
    {"CPM", &CounterText<COUNT_CPM>},
    {"CLD", &CounterText<COUNT_CLD>},
    {"CND", &CounterText<COUNT_CND>},
    {"CALD", &CounterText<COUNT_CALD>},
    {"CALGD", &CounterText<COUNT_CALGD>},
    {"CCIAE", &CounterText<COUNT_CCIAE>},
    {"CICI", &CounterText<COUNT_CICI>},
    {"CINI", &CounterText<COUNT_CINI>},
    {"CIND", &CounterText<COUNT_CIND>},
    {"CNIAE", &CounterText<COUNT_CNIAE>},
    {"CP", &CounterText<COUNT_CP>},
    {"CPA", &CounterText<COUNT_CPA>},
    {"CTD", &CounterText<COUNT_CTD>},
    {"CTS", [](const ScreenFileRequest& s) { return Number(s.m_ObjectLists.m_field3); }},
    {"VPN",
     [](const ScreenFileRequest& s) { return std::string(static_cast<LPCSTR>(s.m_ObjectLists.m_field2)); }},
    {"CPT", &PartCounts},
    {"SFN", [](const ScreenFileRequest& s) { return std::string(static_cast<LPCSTR>(s.m_FileName)); }},
};

bool HasCounterRule(const std::string& key)
{
    for (const ConversionFieldRules::CounterRule& rule : ConversionFieldRules::CounterRules())
        if (rule.key == key)
            return true;
    return false;
}

// The screen as the rebuild measured it, with the alarm parts and the part kinds its generated file
// stores, read through the records of its format (a 2.60, 2.70, 2.90, 3.10, Rask 4.50 or 4.70 file through its
// format's records, the others through the 4.10 records, which lay out the alarm parts alike); false
// when the file's parts do not read.
bool StoredScreenOf(const std::string& generatedFolder, const ScreenFileRequest& rebuilt, int format,
                    ConversionFieldRules::StoredScreen& screen)
{
    screen = {rebuilt.m_Width, rebuilt.m_Height, {}};
    const std::string file = generatedFolder + static_cast<LPCSTR>(rebuilt.m_FileName);
    // A 2.30 index runs up to the word at byte 44 and names the kinds of its own table.
    const bool index230 = format == 230 || format == 240; // 2.40 keeps the 2.30 index
    const StoredAlarmAreas::IndexLayout layout =
        index230 ? StoredAlarmAreas::IndexLayout{0, &ser230::PartTypeCode230} : StoredAlarmAreas::IndexLayout();
    // The :: picks the global class, not the one of the same name in ser410. A format without a
    // branch of its own, 200 and 220 among them, ends at the 4.10 records.
    const ::CRecordFactory& records = format == 230 ? ser230::Format230Records()
                                    : format == 240 ? ser240::Format240Records()
                                    : format == 260 ? ser260::Format260Records()
                                    : format == 270 ? ser270::Format270Records()
                                    : format == 290 ? ser290::Format290Records()
                                    : format == 280 ? ser280::Format280Records()
                                    : format == 310 ? ser310::Format310Records()
                                    : format == 450 ? ser450::Format450Records(kRaskSerializerSeries)
                                    : format == 470 ? Format470Records()
                                                    : ser410::CRecordFactory::Format410();
    return StoredAlarmAreas::Read(file, screen.alarmParts, records, layout) &&
           StoredAlarmAreas::ReadKinds(file, screen.partKinds, layout);
}

// The index of the group (in list order) the screen at the index belongs to.
int GroupOf(const CScreenIndexRecord& list, int index)
{
    // Takes the last group whose start is not beyond the index: with starts 0 and 3, index 2 gives
    // group 0 and index 3 group 1. Of groups sharing a start, as an empty group does with its
    // successor, the later one wins. -1 stays when no start is at or before the index.
    int group = -1;
    for (int g = 0; g < list.m_GroupStarts.GetSize(); ++g)
        if (static_cast<int>(list.m_GroupStarts[g]) <= index)
            group = g;
    return group;
}
} // namespace

namespace ConvertedScreenList
{
// CompareEntries leaves these keys out, since the two lists count them by different rules;
// Differences then holds the converted value against the caller's checked map. A key added here
// must therefore be filled in by the caller for each generated screen, or it is reported with "?".
std::vector<std::pair<std::string, std::string>> CheckedKeys(int format)
{
    std::vector<std::pair<std::string, std::string>> keys = {
        {"CVD", "the editor's check counts every part in its object total, a 4.10 rebuild only what the 4.10 "
                "records' cross-reference steps count (key actions, alarm lists)"},
        {"VPN", "the editor's check names the first part with any problem, a 4.10 rebuild the first part "
                "without an address"},
    };
    if (format == 220)
        keys.push_back({"COOS", "the editor's check tests every object's whole extent, the format-2.20 "
                                "conversion each part at the one point its kind's step names, or not at all, "
                                "and no figure"});
    if (format == 200)
        keys.push_back({"COOS", "the editor's check tests every object's whole extent; the format-2.00 "
                                "conversion tests none"});
    return keys;
}

// The rebuilt side of COOS: CompareEntries skips the key for 2.20 and 2.00, so the rebuilt value
// is examined only where the caller passes a count for it, which CompareCounted takes up.
std::vector<std::pair<std::string, std::string>> CountedKeys(int format)
{
    if (format == 220)
        return {{"COOS", "each generated part read through the format's records and its own reference "
                         "collection run against the screen's size"}};
    if (format == 200)
        return {{"COOS", "none: the format's conversion lists every counter cleared"}};
    return {};
}

// The text serves as a flag too: when it is not empty, CompareEntries lets a rebuilt counter of 0
// pass, so a reason returned for a further format also loosens that format's comparison.
std::string UncountedReason(int format)
{
    return format == 200 ? "the format-2.00 conversion lists a screen by its file's header alone, every counter "
                           "cleared; the editor's check of the converted project counts them"
                         : std::string();
}

namespace
{
// Looked up by format and key; the reason plays no part in the comparison and only goes out
// through OwnCounters. All rows are of format 220, so other formats find none here. Keys must name
// rows whose text is a number, as CompareEntries passes both values to std::stoll.
const ConvertedScreenList::OwnCounter kOwnCounters[] = {
    {220, "SD", ConvertedScreenList::CountedBy::CheckAlone,
     "the format-2.20 conversion's button steps count no button in SD"},
    {220, "CPA", ConvertedScreenList::CountedBy::CheckAlone,
     "the format-2.20 conversion's figure steps count no polygon points"},
    {220, "CNIAE", ConvertedScreenList::CountedBy::CheckAlone,
     "the format-2.20 conversion counts a numeric input only when its limit block's second code byte is 1 "
     "(the generated inputs' is not), the editor's check by the input's own settings"},
    {220, "CCIAE", ConvertedScreenList::CountedBy::CheckAlone,
     "the format-2.20 conversion counts a character input only when its second switch byte is 1 (the "
     "generated inputs' is not), the editor's check by the input's own settings"},
    {220, "CINI", ConvertedScreenList::CountedBy::ConversionAlone,
     "the format-2.20 conversion counts a numeric input's second address read under a trigger flag of 1; the "
     "editor's check counts none"},
    {220, "CICI", ConvertedScreenList::CountedBy::ConversionAlone,
     "the format-2.20 conversion counts a character input's second address read under a trigger flag of 1; "
     "the editor's check counts none"},
    {220, "CTS", ConvertedScreenList::CountedBy::ConversionAlone,
     "the format-2.20 conversion counts every word button; the editor's check counts none"},
};

// Returns a pointer into the static table, or null when the format has no counting of its own for
// the key. The first match wins, so a second row for the same format and key would have no effect.
const ConvertedScreenList::OwnCounter* OwnCounterOf(int format, const std::string& key)
{
    for (const ConvertedScreenList::OwnCounter& rule : kOwnCounters)
        if (rule.format == format && rule.key == key)
            return &rule;
    return nullptr;
}

// Holds only the side that should not have counted to 0; the other side's number is not judged
// here. For SD, 0 rebuilt and 4 converted agree, while 1 and 4 do not.
bool OwnCounterAgrees(const ConvertedScreenList::OwnCounter& rule, long long rebuilt, long long converted)
{
    switch (rule.countedBy)
    {
    case ConvertedScreenList::CountedBy::CheckAlone:
        return rebuilt == 0;
    case ConvertedScreenList::CountedBy::ConversionAlone:
        return converted == 0;
    }
    return false;
}

// The screen's counters, which a conversion of no rebuild leaves 0.
bool IsCounter(const std::string& key)
{
    static const std::set<std::string> kCounters = {"SD",   "CVD",  "COOS", "CSS",  "CPM",   "CLD",
                                                    "CND",  "CALD", "CALGD", "CCIAE", "CICI", "CINI",
                                                    "CIND", "CNIAE", "CP",  "CPA",  "CTD",  "CTS"};
    return kCounters.count(key) != 0;
}

bool IsChecked(int format, const std::string& key)
{
    for (const auto& [checked, reason] : CheckedKeys(format))
        if (checked == key)
            return true;
    return false;
}

// The keys of a screen's rebuilt entry against its converted one's: equal, the checked ones aside,
// or apart as a counter rule allows on the screen its generated file stores.
void CompareEntries(const std::string& generatedFolder, const ScreenFileRequest& rebuilt,
                    const ScreenFileRequest& converted, int index, int format,
                    std::vector<std::string>& found)
{
    for (const Row& row : kRows)
    {
        const std::string a = row.value(rebuilt);
        const std::string b = row.value(converted);
        // Equal values settle a key only when it has no counter rule. Where a rule may demand an
        // excess, two equal counts can be the wrong result, so they go on to the rule.
        if (IsChecked(format, row.key) || (a == b && !HasCounterRule(row.key)))
            continue;
        // For a format that lists its counters cleared, a rebuilt 0 says nothing about the
        // converted count. Another rebuilt value is still examined below: 0 against 7 passes here,
        // 2 against 7 does not.
        if (!UncountedReason(format).empty() && IsCounter(row.key) && a == "0")
            continue;
        const std::string difference =
            "screen list: screen " + Number(index + 1) + " " + row.key + " \"" + a + "\" / \"" + b + "\"";
        // Asked before the counter rules, and the continue holds even when the counts agree: a
        // counter the conversion keeps its own way is not to be judged by the common rule's excess
        // as well.
        if (const OwnCounter* own = OwnCounterOf(format, row.key))
        {
            if (!OwnCounterAgrees(*own, std::stoll(a), std::stoll(b)))
                found.push_back(difference + " beyond the format's own counting");
            continue;
        }
        if (!HasCounterRule(row.key))
        {
            found.push_back(difference);
            continue;
        }
        // The file is read only now, as the steps above can do without it, and again for each key
        // that gets here. A file that does not read is itself a finding, so a counter whose excess
        // could not be computed does not pass unnoticed.
        ConversionFieldRules::StoredScreen screen;
        if (!StoredScreenOf(generatedFolder, rebuilt, format, screen))
            found.push_back(difference + ": the generated file's alarm parts do not read");
        else if (!ConversionFieldRules::CounterAgrees(row.key, std::stoll(a), std::stoll(b), screen))
            found.push_back(difference + " beyond the counter rules");
    }
}

// The keys the format's own collection gave the screen's rebuilt entry against their count over the
// generated screen.
void CompareCounted(const Screen& screen, const CScreenIndexRecord& rebuilt, std::vector<std::string>& found)
{
    // Remembers whether the screen turned up, since the comparison inside the loop is silent about
    // a screen that is not in the list.
    bool listed = false;
    for (int i = 0; i < rebuilt.GetCount(); ++i)
    {
        const ScreenFileRequest& entry = *rebuilt.GetScreen(i);
        if (entry.m_ScreenNumber != screen.number || entry.m_ScreenKind != screen.kind)
            continue;
        listed = true;
        for (const Row& row : kRows)
        {
            const auto expected = screen.counted.find(row.key);
            if (expected != screen.counted.end() && expected->second != row.value(entry))
                found.push_back("screen list: screen " + Number(screen.number) + " " + row.key +
                                " rebuilt \"" + row.value(entry) + "\", counted \"" + expected->second +
                                "\"");
        }
    }
    if (!listed && !screen.counted.empty())
        found.push_back("screen list: screen " + Number(screen.number) + " not in the rebuilt list");
}
} // namespace

std::vector<OwnCounter> OwnCounters(int format)
{
    std::vector<OwnCounter> rules;
    for (const OwnCounter& rule : kOwnCounters)
        if (rule.format == format)
            rules.push_back(rule);
    return rules;
}

std::vector<std::string> Differences(const std::string& generatedFolder, const std::string& opened410Folder,
                                     const std::string& convertedFolder, const std::vector<Screen>& generated,
                                     int format)
{
    std::vector<std::string> found;
    CScreenIndexRecord by410;
    CScreenIndexRecord converted;
    // The opened list is in the older format's layout: a 2.60 list keeps a screen's font number itself.
    const ScreensFile::Layout& openedLayout = format == 260 ? ScreensFile::kLayout260 : ScreensFile::kLayout410;
    // Read gives 1 on success. An empty list is treated as unreadable, because two empty lists
    // would agree on everything in the position loops below.
    if (ScreensFile::Read(opened410Folder.c_str(), by410, openedLayout) != 1 ||
        by410.GetCount() == 0)
        found.push_back("screen list: the 4.10 list does not read");
    if (ScreensFile::Read(convertedFolder.c_str(), converted, ScreensFile::kLayout470) != 1 ||
        converted.GetCount() == 0)
        found.push_back("screen list: the converted list does not read");
    if (!found.empty())
        return found;
    if (by410.m_Total != converted.m_Total || by410.GetCount() != converted.GetCount() ||
        by410.m_GroupStarts.GetSize() != converted.m_GroupStarts.GetSize())
        found.push_back("screen list: screens " + Number(by410.GetCount()) + " / " +
                        Number(converted.GetCount()) + ", groups " + Number(by410.m_GroupStarts.GetSize()) +
                        " / " + Number(converted.m_GroupStarts.GetSize()));
    for (int g = 0; g < by410.m_GroupStarts.GetSize() && g < converted.m_GroupStarts.GetSize(); ++g)
        if (by410.m_GroupStarts[g] != converted.m_GroupStarts[g])
            found.push_back("screen list: group " + Number(g + 1) + " starts at " +
                            Number(by410.m_GroupStarts[g]) + " / " + Number(converted.m_GroupStarts[g]));
    // Entries are paired by position, not by screen number. A screen missing in the middle of one
    // list shifts the rest, so the screens after it can be reported too.
    for (int i = 0; i < by410.GetCount() && i < converted.GetCount(); ++i)
        CompareEntries(generatedFolder, *by410.GetScreen(i), *converted.GetScreen(i), i, format, found);
    // Each generated screen listed once, in the group of its kind, under its file name.
    for (const Screen& screen : generated)
    {
        int listed = 0;
        for (int i = 0; i < converted.GetCount(); ++i)
        {
            const ScreenFileRequest& entry = *converted.GetScreen(i);
            if (entry.m_ScreenNumber != screen.number || entry.m_ScreenKind != screen.kind)
                continue;
            ++listed;
            const int group = GroupOf(converted, i);
            // The kind of the screen a group starts with stands for the group's kind. That start
            // is a valid index, since GroupOf picks none beyond i. With starts 0 and 3 and popups
            // from 3 on, a popup found at 2 falls in group 0, whose first screen is a base screen,
            // and is reported.
            if (group < 0 ||
                converted.GetScreen(static_cast<int>(converted.m_GroupStarts[group]))->m_ScreenKind !=
                    screen.kind)
                found.push_back("screen list: screen " + Number(screen.number) + " outside its kind's group");
            if (std::string(static_cast<LPCSTR>(entry.m_FileName)) != screen.fileName)
                found.push_back("screen list: screen " + Number(screen.number) + " file \"" +
                                static_cast<LPCSTR>(entry.m_FileName) + "\"");
            for (const Row& row : kRows)
            {
                // An expected value the caller left out is a difference in its own right, printed
                // as "?", so no checked key goes unexamined for a listed screen. Keys in the map
                // that the format does not check are ignored.
                const auto expected = screen.checked.find(row.key);
                if (IsChecked(format, row.key) &&
                    (expected == screen.checked.end() || expected->second != row.value(entry)))
                    found.push_back("screen list: screen " + Number(screen.number) + " " + row.key + " checked \"" +
                                    (expected == screen.checked.end() ? std::string("?") : expected->second) +
                                    "\" / \"" + row.value(entry) + "\"");
            }
        }
        if (listed != 1)
            found.push_back("screen list: screen " + Number(screen.number) + " listed " + Number(listed) +
                            " times");
        // Takes the rebuilt list, not the converted one: the counted values follow the format's
        // own collection, the checked ones above the editor's check.
        CompareCounted(screen, by410, found);
    }
    // The keys the generated list gives (its counters are the rebuild's to count) against the
    // converted list's, screen by screen.
    CScreenIndexRecord given;
    // A failure here does not return; the loop below then covers whatever was read. Font, which a
    // 2.60 list keeps differently, is not among the keys compared with this list.
    if (ScreensFile::Read(generatedFolder.c_str(), given, ScreensFile::kLayout410) != 1 ||
        given.GetCount() != converted.GetCount())
        found.push_back("screen list: the generated list does not read, or holds " +
                        Number(given.GetCount()) + " screens");
    // A 2.30, 2.40, 2.20 or 2.00 list names no files: the converted one names those it wrote, checked above.
    std::set<std::string> givenKeys = {"SNO", "kind", "ST", "ZF", "Width", "Height", "SFN"};
    if (format == 230 || format == 240 || format == 200 || format == 220)
        givenKeys.erase("SFN");
    for (int i = 0; i < given.GetCount() && i < converted.GetCount(); ++i)
        for (const Row& row : kRows)
            if (givenKeys.count(row.key) != 0 &&
                row.value(*given.GetScreen(i)) != row.value(*converted.GetScreen(i)))
                found.push_back("screen list: screen " + Number(i + 1) + " " + row.key + " generated \"" +
                                row.value(*given.GetScreen(i)) + "\" / \"" +
                                row.value(*converted.GetScreen(i)) + "\"");
    // Finds surplus screens in the converted list, which the search by generated screen above
    // cannot see.
    if (converted.GetCount() != static_cast<int>(generated.size()))
        found.push_back("screen list: " + Number(converted.GetCount()) + " screens for " +
                        Number(generated.size()) + " generated");
    return found;
}
} // namespace ConvertedScreenList
