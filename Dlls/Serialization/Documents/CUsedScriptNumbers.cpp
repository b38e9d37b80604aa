/*
 * Counts how often script numbers are used and turns the counts into a padded word list and back.
 * Storing keeps the numbers alone, so a number used five times loads with count 1 into an empty
 * object.
 */
#include "Documents/CUsedScriptNumbers.h"

void CUsedScriptNumbers::AddScriptNumber(int16_t number)
{
    if (number != 0)
        ++m_Counts[number];
}

uint16_t CUsedScriptNumbers::GetUseCount(int16_t number) const
{
    auto found = m_Counts.find(number);
    return found != m_Counts.end() ? found->second : 0;
}

uint32_t CUsedScriptNumbers::GetStoredSize() const
{
    // Rounds the 16-bit numbers up to whole words, then adds the end marker: three numbers give 9
    // / 4 * 4 + 4 = 12 bytes.
    return (2 * GetCount() + 3) / 4 * 4 + 4;
}

void CUsedScriptNumbers::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        for (const auto& entry : m_Counts)
            ar << entry.first;
        if (m_Counts.size() % 2 != 0)
            ar << kPadding;
        ar << m_EndMarker;
        return;
    }
    for (;;)
    {
        uint32_t word = 0;
        ar >> word;
        if (word == 0xFFFFFFFFu)
            return;
        for (uint16_t half : {static_cast<uint16_t>(word & 0xFFFF), static_cast<uint16_t>(word >> 16)})
            if (half != kPadding)
                AddScriptNumber(static_cast<int16_t>(half));
    }
}
