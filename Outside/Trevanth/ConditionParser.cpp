/*
 * Splits a condition text into words, checks their order and fills the trigger's lists from them.
 * Words and WordEnd cut the text by characters alone; Parse then walks the words with a bracket
 * depth and a flag that says whether an operand is due. ReadOperand classifies each operand and
 * asks the device manager about those that are not numbers, so the result depends on the tags
 * known at that moment. The first error ends the walk with its reason.
 */
#include "ConditionParser.h"

#include "ConditionLists.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "SlotTable.h"

namespace
{
bool IsOpening(const std::string& word)
{
    return word == "(";
}

bool IsClosing(const std::string& word)
{
    return word == ")";
}
} // namespace

bool ConditionParser::Parse(FigureTextRecord& condition, int trigger, CString* reason)
{
    CString ignored;
    CString& why = reason != nullptr ? *reason : ignored;
    const CString text = ConditionLists::TextOf(condition, trigger);
    // The lists are emptied before the walk and filled only after the last check, so every refusal
    // leaves them empty. The text itself is not touched.
    ConditionLists::SetWrittenOrder(condition, trigger, ConditionLists::Words());
    ConditionLists::Words read;
    int depth = 0;
    int operands = 0;
    bool operandDue = true; // at the start, after an operator and after an opening bracket
    const std::vector<std::string> words = Words(static_cast<LPCSTR>(text));
    for (size_t at = 0; at < words.size(); ++at)
    {
        const std::string& word = words[at];
        TextValuesEntry entry;
        entry.m_Text = word.c_str();
        if (IsOpening(word) || IsClosing(word))
        {
            depth += IsOpening(word) ? 1 : -1;
            // An opening bracket may stand only where an operand is due, a closing one only where
            // none is, which refuses "()" and "A (". The flag stays as it is: after "(" an operand
            // is still due, after ")" an operator.
            if (depth < 0 || operandDue != IsOpening(word))
            {
                why.Format("The brackets of the condition do not match at \"%s\".", word.c_str());
                return false;
            }
            entry.m_Values[0] = ConditionLists::kOperatorWord;
        }
        else if (IsOperatorCharacter(word[0]) && !IsNumber(word))
        {
            if (operandDue)
            {
                why.Format("An operand is missing before \"%s\".", word.c_str());
                return false;
            }
            entry.m_Values[0] = ConditionLists::kOperatorWord;
            operandDue = true;
        }
        else
        {
            if (!operandDue)
            {
                why.Format("An operator is missing before \"%s\".", word.c_str());
                return false;
            }
            // The address edits and the device browser write a device's symbol and its number
            // apart ("X 0101"): the two words are one operand when they read as one address.
            TextValuesEntry joined;
            // The pair is tried before the single word, as otherwise "X" could be refused or taken
            // alone and "0101" would then lack an operator. When the pair is accepted, the second
            // word is skipped and both count as one operand.
            const std::string pair = at + 1 < words.size() ? word + ' ' + words[at + 1] : std::string();
            joined.m_Text = pair.c_str();
            if (!pair.empty() && IsPlainWord(word) && IsPlainWord(words[at + 1]) && ReadOperand(pair, joined))
            {
                entry = joined;
                ++at;
            }
            else if (!ReadOperand(word, entry))
            {
                why.Format("\"%s\" is neither a device address, a tag nor a number.", word.c_str());
                return false;
            }
            if (++operands > TRIG_MOST_OPERANDS)
            {
                why.Format("A condition has at most %d operands.", TRIG_MOST_OPERANDS);
                return false;
            }
            operandDue = false;
        }
        read.Add(entry);
    }
    // The order decides the reason: an empty text also leaves an operand due, and "( A >" is
    // reported for its open bracket.
    if (read.IsEmpty())
        why = "Enter a condition.";
    else if (depth != 0)
        why = "A bracket of the condition is not closed.";
    else if (operandDue)
        why = "The condition ends without its last operand.";
    if (read.IsEmpty() || operandDue || depth != 0)
        return false;
    ConditionLists::SetWrittenOrder(condition, trigger, read);
    return true;
}

std::vector<std::string> ConditionParser::Words(const std::string& text)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size())
    {
        if (isspace(static_cast<unsigned char>(text[i])))
        {
            ++i;
            continue;
        }
        // A closing bracket completes an operand, so in "(A)-5" the "-" is an operator and "5" a
        // word of its own.
        const bool operandDue =
            words.empty() || (IsOperatorCharacter(words.back()[0]) && words.back() != ")");
        const size_t end = WordEnd(text, i, operandDue);
        words.push_back(text.substr(i, end - i));
        i = end;
    }
    return words;
}

// Brackets stand alone; other operator characters form one operator as long as they follow each other;
// a sign where an operand is due belongs to the number after it.
size_t ConditionParser::WordEnd(const std::string& text, size_t start, bool operandDue)
{
    const char c = text[start];
    size_t end = start + 1;
    if (c == '(' || c == ')')
        return end;
    const bool isOperator = IsOperatorCharacter(c) && !(operandDue && StartsSignedNumber(text, start));
    // A run of operator characters also stops before a signed number: "A>=-5" becomes "A", ">="
    // and "-5". The end is at least one past the start, so no word is empty and the loop in Words
    // moves on.
    while (end < text.size() && !isspace(static_cast<unsigned char>(text[end])) && text[end] != '(' &&
           text[end] != ')' && IsOperatorCharacter(text[end]) == isOperator &&
           !(isOperator && StartsSignedNumber(text, end)))
        ++end;
    return end;
}

bool ConditionParser::StartsSignedNumber(const std::string& text, size_t at)
{
    return (text[at] == '-' || text[at] == '+') && at + 1 < text.size() &&
           isdigit(static_cast<unsigned char>(text[at + 1]));
}

bool ConditionParser::ReadOperand(const std::string& word, TextValuesEntry& entry)
{
    // Numbers come first, so a tag whose name reads as a number is not looked up.
    if (IsNumber(word))
    {
        entry.m_Values[0] = ConditionLists::kNumberWord;
        return true;
    }
    AddressTextRequest request;
    request.m_AddressText = word.c_str();
    AddressHandle tag = 0;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request),
                   reinterpret_cast<LPARAM>(&tag)) == 1 &&
        tag != 0)
    {
        entry.m_Values[0] = TRIGGER_ENTRY_ADDRESS;
        entry.m_Values[1] = static_cast<int32_t>(tag);
        entry.m_Text = request.m_AddressText; // the tag in its own spelling
        return true;
    }
    // The word is set again because the tag search received the request by pointer and may have
    // changed its text.
    request.m_AddressText = word.c_str();
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_VALIDATE_ADDRESS, 0, reinterpret_cast<LPARAM>(&request)) != 1)
        return false;
    entry.m_Values[0] = TRIGGER_ENTRY_ADDRESS;
    entry.m_Values[1] = 0;
    return true;
}

bool ConditionParser::IsPlainWord(const std::string& word)
{
    return !word.empty() && !IsOperatorCharacter(word[0]);
}

bool ConditionParser::IsOperatorCharacter(char c)
{
    // strchr also finds the terminating zero of its string, so '\0' has to be excluded first.
    return c != '\0' && strchr("=<>!&|+-*/%^~()", c) != nullptr;
}

bool ConditionParser::IsNumber(const std::string& word)
{
    char* end = nullptr;
    strtod(word.c_str(), &end);
    // The whole word must be consumed: "12" is a number, while "12a" stops at "a". An empty word
    // would also end at the terminator and is ruled out separately.
    return !word.empty() && *end == '\0';
}
