// Reads a trigger's condition text into its entries: each operand an address (a tag the device
// manager knows, with its handle, or an address text it accepts, with handle 0 until it is
// registered; the symbol and the number may stand apart, "X 0101", as the address edits show them)
// or a number, each run of operator characters an operator. A text is a condition when
// it is not empty, its brackets match, operands and operators alternate, and it has at most
// TRIG_MOST_OPERANDS operands. The words go into the request's lists (ConditionLists).
#pragma once
#include <string>
#include <vector>

#include "CString.h"
#include "Records/ScreenObjects/FigureTextRecord.h"

class ConditionParser
{
public:
    // The trigger's (1 or 2) lists follow its text; false, and empty lists, when it is no condition,
    // with the reason in reason when one is given.
    static bool Parse(FigureTextRecord& condition, int trigger, CString* reason = nullptr);

private:
    static std::vector<std::string> Words(const std::string& text);
    static size_t WordEnd(const std::string& text, size_t start, bool operandDue);
    static bool StartsSignedNumber(const std::string& text, size_t at);
    static bool ReadOperand(const std::string& word, TextValuesEntry& entry);
    static bool IsOperatorCharacter(char c);
    // A word that is neither an operator nor a bracket: a part of an operand.
    static bool IsPlainWord(const std::string& word);
    static bool IsNumber(const std::string& word);
};
