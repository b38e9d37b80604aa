// The fields of an editor record that a format-4.10 load and a load of the same objects in the current
// format cannot give alike, each a named rule with its reason and the exact difference it allows: the
// kinds it holds for and the comparison's text ("byte N a/b; ", as EditorRecordFields::MemberBytes
// gives it) of the field's two values. Every other field must agree.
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
    // The comparison's texts of the fields the rule keeps apart, for the record the 4.10 load made.
    std::string (*difference)(const FigureRecord& by410);
};

// The rules of the operation kinds.
const std::vector<Rule>& OperationRules();
// The texts of every rule of the list that holds for the record's kind, one after the other.
std::string KeptApart(const FigureRecord& by410, const std::vector<Rule>& rules);
// The differences of a comparison less those the rules allow, each taken away once.
std::vector<std::string> Unexplained(const FigureRecord& by410, std::vector<std::string> differences,
                                     const std::vector<Rule>& rules);
} // namespace ConversionFieldRules
