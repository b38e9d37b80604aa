#include "ColourPalette.h"

#include <cstdlib>

namespace
{
const uint32_t kBasicColours[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                    0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                    0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
const uint32_t kCubeLevels[6] = {0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};

uint32_t Rgb(uint32_t red, uint32_t green, uint32_t blue)
{
    return red | (green << 8) | (blue << 16);
}

uint32_t PaletteValue(int number)
{
    if (number < 16)
        return kBasicColours[number];
    if (number < 232)
    {
        const int cube = number - 16;
        return Rgb(kCubeLevels[cube / 36], kCubeLevels[(cube / 6) % 6], kCubeLevels[cube % 6]);
    }
    const uint32_t grey = 8 + 10 * static_cast<uint32_t>(number - 232);
    return Rgb(grey, grey, grey);
}

int Distance(uint32_t a, uint32_t b)
{
    int sum = 0;
    for (int shift = 0; shift < 24; shift += 8)
    {
        const int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        sum += difference * difference;
    }
    return sum;
}
} // namespace

namespace ColourPalette
{
bool ValueOf(int number, uint32_t& value)
{
    if (number < 0 || number >= kColourCount)
        return false;
    value = PaletteValue(number);
    return true;
}

int NearestNumberOf(uint32_t value)
{
    value &= 0xFFFFFF;
    int nearest = 0;
    int best = Distance(value, PaletteValue(0));
    for (int number = 1; number < kColourCount && best != 0; ++number)
    {
        const int distance = Distance(value, PaletteValue(number));
        if (distance < best)
        {
            best = distance;
            nearest = number;
        }
    }
    return nearest;
}

bool TextOf(int number, CString& text)
{
    if (number < 0 || number >= kColourCount)
        return false;
    text.Format("%03d", number);
    return true;
}

int NumberOfText(const CString& text)
{
    if (text.GetLength() != 3)
        return -1;
    for (int i = 0; i < 3; ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return -1;
    }
    const int number = atoi(text);
    return number < kColourCount ? number : -1;
}
} // namespace ColourPalette
