/*
 * Converts between numbers and the texts shown for them in base 8, 10 or 16. Read has the hub
 * accept a text before parsing it, so without an answer from the hub nothing is read.
 */
#include "ProjectSettings/RadixNumber.h"

#include <cstdio>

#include "Contracts/Hub/HubMessages.h"
#include "SlotTable.h"

namespace
{
bool HubTakes(UINT check, const CString& text)
{
    // Stays 0 when nothing answers, which counts as a refusal.
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, check, reinterpret_cast<WPARAM>(&text), reinterpret_cast<LPARAM>(&valid));
    return valid == 1;
}

bool OnlyOctalDigits(const CString& text)
{
    for (int i = text.GetLength() > 0 && text[0] == '-' ? 1 : 0; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '7')
            return false;
    return true;
}
} // namespace

namespace RadixNumber
{
CString Format(int value, int base)
{
    CString text;
    if (base == 8)
        text.Format("%o", static_cast<unsigned>(value));
    else if (base == 16)
        text.Format("0x%04X", static_cast<unsigned>(value));
    else
        text.Format("%d", value);
    return text;
}

bool Read(const CString& text, int base, int& value)
{
    if (text.IsEmpty())
        return false;
    if (base == 16)
    {
        CString hex = text;
        hex.MakeUpper();
        // "0x1F" has become "0X1F" and now turns into "001F", which reads as 31; the prefix thus
        // reaches the hub as plain digits.
        hex.Replace("X", "0");
        unsigned read = 0;
        if (!HubTakes(WM_HUB_VALIDATE_HEX, hex) || std::sscanf(hex, "%X", &read) != 1)
            return false;
        value = static_cast<int>(read);
        return true;
    }
    if (!HubTakes(WM_HUB_VALIDATE_INTEGER, text))
        return false;
    if (base == 8)
    {
        unsigned read = 0;
        // sscanf alone would stop at the 8 in "18" and answer 1, so the digits are checked first.
        if (!OnlyOctalDigits(text) || std::sscanf(text, "%o", &read) != 1)
            return false;
        value = static_cast<int>(read);
        return true;
    }
    return std::sscanf(text, "%d", &value) == 1;
}

int OctalDigitsValue(int position)
{
    int value = 0;
    int weight = 1;
    // 120 adds 0, 2 * 8 and 1 * 64, giving 80; the sign of a negative position is dropped.
    for (int rest = position < 0 ? -position : position; rest > 0; rest /= 10)
    {
        value += rest % 10 * weight;
        weight *= 8;
    }
    return value;
}
} // namespace RadixNumber
