// Reads a trigger's condition text into its entries: each operand an address (a tag the device
// manager knows, with its handle, or an address text it accepts, with handle 0 until it is
// registered) or a number, each run of operator characters an operator. A text is a condition when
// it is not empty, its brackets match, and operands and operators alternate.
#pragma once
#include <string>
#include <vector>

#include "Records/ScreenObjects/FigureTextRecord.h"

class ConditionParser
{
public:
    // Entry kinds besides TRIGGER_ENTRY_ADDRESS.
    static constexpr int32_t kNumberEntry = 2;
    static constexpr int32_t kOperatorEntry = 3;

    // The trigger's (1 or 2) entries follow its text; false, and no entries, when it is no condition.
    static bool Parse(FigureTextRecord& condition, int trigger);

private:
    static std::vector<std::string> Words(const std::string& text);
    static size_t WordEnd(const std::string& text, size_t start, bool operandDue);
    static bool StartsSignedNumber(const std::string& text, size_t at);
    static bool ReadOperand(const std::string& word, TextValuesEntry& entry);
    static bool IsOperatorCharacter(char c);
    static bool IsNumber(const std::string& word);
};
