/*
 * Holds both sides of a converted screen against a list of expected rebuilt expressions. Take is
 * called for each pair of objects, reports wrong texts or addresses at once and counts the parts
 * that hold each expected text. Finish comes after the last pair, since it compares those counts
 * with the expected numbers.
 */
#include "ConvertedExpressions.h"

#include "ConvertedScreenFields.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"

namespace
{
std::string TextOf(PartsRecord& part, int expression)
{
    // An expression not in use reads "(none)", which is also the text to expect where the rebuild
    // leaves no expression.
    return NumericEditorFields::UseExpression(part, expression) == 1
               ? std::string(static_cast<LPCSTR>(NumericEditorFields::ExpressionText(part, expression)))
               : std::string("(none)");
}
} // namespace

// The counters take their size from m_expected, not from the moved parameter; this relies on
// m_expected being declared before m_parts.
ConvertedExpressions::ConvertedExpressions(std::vector<RebuiltExpression> expected)
    : m_expected(std::move(expected)), m_parts(m_expected.size(), 0)
{
}

void ConvertedExpressions::Take(FigureRecord& older, FigureRecord& current, const std::string& place,
                                std::vector<std::string>& found)
{
    auto* a = dynamic_cast<PartsRecord*>(&older);
    auto* b = dynamic_cast<PartsRecord*>(&current);
    if (a == nullptr || b == nullptr)
        return;
    // A match on one side is enough, so a text that was rebuilt on only one side is caught below.
    // If neither side holds it, the part is not counted and Finish finds the number short.
    for (size_t i = 0; i < m_expected.size(); ++i)
    {
        const RebuiltExpression& expected = m_expected[i];
        if (a->m_TypeCode != expected.typeCode || (TextOf(*a, expected.expression) != expected.text &&
                                                   TextOf(*b, expected.expression) != expected.text))
            continue;
        ++m_parts[i];
        // The part counts once, yet each side is checked alone and can add its own line.
        for (PartsRecord* side : {a, b})
        {
            const char* const name = side == a ? "older" : "converted";
            const std::string text = TextOf(*side, expected.expression);
            const std::string addresses = ConvertedScreenFields::AddressTexts(
                NumericEditorFields::ExpressionHandles(*side, expected.expression));
            if (text != expected.text || addresses != expected.addresses)
                found.push_back(place + name + " expression " + std::to_string(expected.expression) + " \"" +
                                text + "\" of addresses \"" + addresses +
                                "\", a rebuild of the refused text gives \"" + expected.text + "\" of \"" +
                                expected.addresses + "\"");
        }
    }
}

void ConvertedExpressions::Finish(std::vector<std::string>& found) const
{
    for (size_t i = 0; i < m_expected.size(); ++i)
        if (m_parts[i] != m_expected[i].parts)
            found.push_back("rebuilt expression \"" + m_expected[i].text + "\" held by " +
                            std::to_string(m_parts[i]) + " parts, generated " +
                            std::to_string(m_expected[i].parts));
}
