// The text tables of the string resources: user-interface texts, message texts, the third table and
// the report texts, each a list of (number, text) rows in its own source file. A number has at most one row;
// a number without a row has no text.
#pragma once
#include <cstdint>

struct TextRow
{
    uint32_t number;
    const char* text;
};

struct TextTable
{
    const TextRow* rows;
    int count;
};

extern const TextTable kUiTexts;
extern const TextTable kMessageTexts;
extern const TextTable kTexts3;
extern const TextTable kPrintTexts;

// The text of the number, or null when the table has none.
const char* LookUpText(const TextTable& table, uint32_t number);
