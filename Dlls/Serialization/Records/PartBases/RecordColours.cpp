/*
 * Translates colours by asking the project database, and goes through the current ColourTextMemo
 * first when there is one. A miss is asked once and its result kept in the memo; without a memo
 * every call sends a message.
 */
#include "Records/PartBases/RecordColours.h"

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/PartBases/ColourTextMemo.h"
#include "SlotTable.h"

namespace
{
uint8_t AskColourNumber(uint32_t colourValue)
{
    // Stays 0 when the database writes nothing, and that 0 is memoized like a real answer.
    uint32_t number = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_RGB_TO_COLOUR, colourValue, reinterpret_cast<LPARAM>(&number));
    return static_cast<uint8_t>(number & 0xFF);
}
} // namespace

uint8_t ColourNumberOf(uint32_t colourValue)
{
    ColourTextMemo* memo = ColourTextMemo::Current();
    if (memo == nullptr)
        return AskColourNumber(colourValue);
    const auto known = memo->m_numbersOfValues.find(colourValue);
    return known != memo->m_numbersOfValues.end()
               ? known->second
               : (memo->m_numbersOfValues[colourValue] = AskColourNumber(colourValue));
}

uint32_t ColourValueOf(int colourNumber, uint32_t unchanged)
{
    ColourTextMemo* memo = ColourTextMemo::Current();
    if (memo != nullptr)
    {
        const auto known = memo->m_values.find(colourNumber);
        // The memo records whether the database answered, not the fallback, because each caller
        // may pass a different unchanged value and must get its own back.
        if (known != memo->m_values.end())
            return known->second.first ? known->second.second : unchanged;
    }
    uint32_t value = unchanged;
    const bool answered = SendToSlot(SLOT_PROJECT_DB, WM_PDB_COLOUR_TO_RGB, static_cast<WPARAM>(colourNumber),
                                     reinterpret_cast<LPARAM>(&value)) != 0;
    if (memo != nullptr)
        memo->m_values[colourNumber] = {answered, value};
    return value;
}
