// The fields of an editor record that a load of an older format (4.10, 3.30) and a load of the same
// objects in the current format cannot give alike, each a named rule with its reason and the exact difference it allows: the
// kinds it holds for and the comparison's text (EditorRecordFields: "byte N a/b; " or a member's name
// and "; ") of the field's two values. Every other field must agree.
// Beside them, the screen list's counters that the open's 4.10 rebuild and the editor's check count
// by different points of a part, each a named rule with its reason and the exact amount, computed from
// the screen's stored records, by which the converted list's count exceeds the rebuilt one's.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "StoredAlarmAreas.h"

class FigureRecord;

namespace ConversionFieldRules
{
struct Rule
{
    const char* name;
    const char* reason;
    std::vector<int32_t> typeCodes;
    // The comparison's texts of the fields the rule keeps apart, for the record each load made of one
    // object; empty where the two records agree there.
    std::string (*difference)(const FigureRecord& by410, const FigureRecord& byCurrent);
};

// Every rule, those of one kind in the order the comparison names their fields.
const std::vector<Rule>& Rules();
// The texts of every rule that holds for the records' kind, one after the other: what the comparison
// of the two records gives when they differ where the rules allow and nowhere else.
std::string KeptApart(const FigureRecord& by410, const FigureRecord& byCurrent);
// The differences of a comparison less those the rules allow, each taken away once.
std::vector<std::string> Unexplained(const FigureRecord& by410, const FigureRecord& byCurrent,
                                     std::vector<std::string> differences);

// A screen as the rebuild measured it (its list's width and height) with its stored alarm parts and
// the kind of every entry of its part index.
struct StoredScreen
{
    int32_t width;
    int32_t height;
    std::vector<StoredAlarmAreas::Part> alarmParts;
    std::vector<int32_t> partKinds = {};
};

struct CounterRule
{
    const char* key; // the screen list's key
    const char* name;
    const char* reason;
    // By how much the editor's check counts more than the rebuild on the screen.
    int32_t (*excess)(const StoredScreen& screen);
};

const std::vector<CounterRule>& CounterRules();
// Whether the converted list's count of the key is the rebuilt list's as the rules allow on the
// screen: greater by exactly the rule's excess, or equal for a key of no rule.
bool CounterAgrees(const std::string& key, int64_t rebuilt, int64_t converted, const StoredScreen& screen);
} // namespace ConversionFieldRules
