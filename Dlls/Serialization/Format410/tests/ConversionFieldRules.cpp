#include "ConversionFieldRules.h"

#include <algorithm>

#include "EditorRecordFields.h"
#include "Records/RecordColours.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "SlotTable.h"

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

// A colour as the current format stores it, a colour number of the project database, and reads it
// back; a pattern as it stores it, the core's pattern index, and reads it back.
uint32_t AsColourNumber(uint32_t colour)
{
    return ColourValueOf(ColourNumberOf(colour), colour);
}
uint32_t AsPatternIndex(uint32_t pattern)
{
    auto code = static_cast<int32_t>(pattern);
    int32_t index = 0;
    SendToSlot(SLOT_CORE, WM_CORE_CODE_TO_INDEX, reinterpret_cast<WPARAM>(&code), reinterpret_cast<LPARAM>(&index));
    int32_t back = index;
    SendToSlot(SLOT_CORE, WM_CORE_INDEX_TO_CODE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&back));
    return static_cast<uint32_t>(back);
}

std::string StateNumbers(const std::string& name, const LampStateRecord& state)
{
    std::string texts;
    if (AsColourNumber(state.m_Colour1) != state.m_Colour1)
        texts += name + " colour 1; ";
    if (AsColourNumber(state.m_Colour2) != state.m_Colour2)
        texts += name + " colour 2; ";
    if (AsPatternIndex(state.m_Pattern) != state.m_Pattern)
        texts += name + " pattern; ";
    return texts;
}

// The default state, every state and the lamp's own colours (its first state's), each value that is
// not one the current format stores.
std::string LampColourNumbers(const FigureRecord& by410)
{
    auto& lamp = const_cast<MultiLampRecord&>(static_cast<const MultiLampRecord&>(by410));
    std::string texts = StateNumbers("default state", lamp.m_DefaultStateText);
    for (int i = 0; i < lamp.m_StateTexts.GetSize(); ++i)
        texts += StateNumbers("state " + std::to_string(i), lamp.m_StateTexts[i]);
    const uint32_t first = lamp.SecondFillForeground(), second = lamp.SecondFillBackground();
    const uint32_t pattern = lamp.SecondFillPattern();
    return texts + EditorRecordFields::MemberBytes(by410, lamp.SecondFillForeground(), first, AsColourNumber(first)) +
           EditorRecordFields::MemberBytes(by410, lamp.SecondFillBackground(), second, AsColourNumber(second)) +
           EditorRecordFields::MemberBytes(by410, lamp.SecondFillPattern(), pattern, AsPatternIndex(pattern));
}

std::string LampLabelCode(const FigureRecord& by410)
{
    const auto& lamp = static_cast<const PartsRecord&>(by410);
    return EditorRecordFields::MemberBytes(by410, lamp.m_StyleWord, lamp.m_StyleWord, 1u);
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
        {"multi lamp colour numbers",
         "the current format stores a multi lamp state's colours as the project database's colour numbers and "
         "its pattern as the core's pattern index, format 4.10 a state without a design none of them: where "
         "the 4.10 load gives a value that is none of those (a new state's colours, its default state's, which "
         "format 4.10 does not store), the converted lamp reads back the value of the number it was stored as",
         {534},
         &LampColourNumbers},
        {"multi lamp label code",
         "the label code a format-4.10 multi lamp keeps in display byte 53 (the editor's text attribute 1 to "
         "3) has no field in the current format, whose byte 53 is the label colour's number: the converted "
         "lamp has the editor's default 1",
         {534},
         &LampLabelCode},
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
