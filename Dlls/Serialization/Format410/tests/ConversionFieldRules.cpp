#include "ConversionFieldRules.h"

#include <algorithm>

#include "EditorRecordFields.h"
#include "Records/ScreenObjects/PartsRecord.h"

namespace ConversionFieldRules
{
namespace
{
std::string ButtonTrigger(const FigureRecord& by410)
{
    const TriggerConditionSetting& trigger = static_cast<const PartsRecord&>(by410).m_Trigger;
    return EditorRecordFields::MemberBytes(by410, trigger.m_field6, 0u, 0xFFFFFFFFu) +
           EditorRecordFields::MemberBytes(by410, trigger.m_SecondModeWord, -1, 66);
}

std::string LampStatePattern(const FigureRecord& by410)
{
    return "default state pattern; state 0 pattern; " +
           EditorRecordFields::MemberBytes(by410, static_cast<const PartsRecord&>(by410).m_OnFillPattern, 3u, 0u);
}
} // namespace

const std::vector<Rule>& OperationRules()
{
    static const std::vector<Rule> kRules = {
        {"button operation condition",
         "format 4.10 stores no operation condition for a button (nor for a multi button's first member): its "
         "sub-kind and marker keep the editor's defaults, where the current format takes them from its own "
         "empty block",
         {501, 502, 503, 504, 526, 535, 538},
         &ButtonTrigger},
        {"multi lamp state pattern",
         "a format-4.10 lamp state stores only the design entries it counts, none for a state without a "
         "design: its pattern stays the new state's 3, where the current format reads the plain pattern 0 "
         "from the colour entry it stores",
         {534},
         &LampStatePattern},
    };
    return kRules;
}

std::string KeptApart(const FigureRecord& by410, const std::vector<Rule>& rules)
{
    std::string texts;
    for (const Rule& rule : rules)
        if (std::find(rule.typeCodes.begin(), rule.typeCodes.end(), by410.m_TypeCode) != rule.typeCodes.end())
            texts += rule.difference(by410);
    return texts;
}

std::vector<std::string> Unexplained(const FigureRecord& by410, std::vector<std::string> differences,
                                     const std::vector<Rule>& rules)
{
    const std::string texts = KeptApart(by410, rules);
    for (size_t at = 0; at < texts.size();)
    {
        const size_t end = texts.find("; ", at);
        const std::string text = texts.substr(at, end == std::string::npos ? std::string::npos : end - at);
        const auto found = std::find(differences.begin(), differences.end(), text);
        if (found != differences.end())
            differences.erase(found);
        at = end == std::string::npos ? texts.size() : end + 2;
    }
    return differences;
}
} // namespace ConversionFieldRules
