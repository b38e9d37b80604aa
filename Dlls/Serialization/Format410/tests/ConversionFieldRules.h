// The fields of an editor record that a format-4.10 load and a load of the same objects in the current
// format cannot give alike, each a named rule with its reason and the exact difference it allows: the
// kinds it holds for and the comparison's text (EditorRecordFields: "byte N a/b; " or a member's name
// and "; ") of the field's two values. Every other field must agree.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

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
} // namespace ConversionFieldRules
