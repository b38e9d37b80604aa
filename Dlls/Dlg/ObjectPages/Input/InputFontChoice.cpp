#include "ObjectPages/Input/InputFontChoice.h"

#include <algorithm>

namespace
{
// The entry a numerical input's standard font takes its name from.
constexpr size_t kStandardFontEntry = 12;
// A character input's list leaves the font manager's last two entries out.
constexpr size_t kEntriesLeftOut = 2;

void AddNamesOf(const std::vector<PanelFontListEntry>& fonts, size_t count, uint8_t id, std::vector<std::string>& names)
{
    for (size_t i = 0; i < count; ++i)
        if (fonts[i].id == id)
            names.push_back(fonts[i].name);
}

constexpr uint8_t kValueFonts[] = {34, 66};

// The ids of the list without the value fonts where they are not offered.
std::vector<uint8_t> Offered(std::vector<uint8_t> ids, bool valueFonts)
{
    if (!valueFonts)
        ids.erase(std::remove_if(ids.begin(), ids.end(),
                                 [](uint8_t id) {
                                     return std::find(std::begin(kValueFonts), std::end(kValueFonts), id) !=
                                            std::end(kValueFonts);
                                 }),
                  ids.end());
    return ids;
}

int PositionOf(const std::vector<std::string>& names, const std::string& name)
{
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}
} // namespace

std::vector<std::string> InputFontChoice::NumericalNames(const std::vector<PanelFontListEntry>& fonts,
                                                         bool valueFonts)
{
    std::vector<std::string> names;
    for (uint8_t id : Offered({1, 34, 66}, valueFonts))
        AddNamesOf(fonts, fonts.size(), id, names);
    return names;
}

std::vector<std::string> InputFontChoice::CharacterNames(const std::vector<PanelFontListEntry>& fonts,
                                                         int languageKind, bool valueFonts)
{
    const size_t count = fonts.size() > kEntriesLeftOut ? fonts.size() - kEntriesLeftOut : 0;
    const std::vector<uint8_t> order =
        languageKind == 0 ? std::vector<uint8_t>{2, 1, 6, 7, 8, 34} : std::vector<uint8_t>{1, 2, 6, 7, 8, 34};
    std::vector<std::string> names;
    for (uint8_t id : Offered(order, valueFonts))
        AddNamesOf(fonts, count, id, names);
    return names;
}

std::vector<std::string> InputFontChoice::FiveNames(const std::vector<PanelFontListEntry>& fonts, int languageKind)
{
    const std::vector<uint8_t> order =
        languageKind == 0 ? std::vector<uint8_t>{2, 1, 6, 7, 8} : std::vector<uint8_t>{1, 2, 6, 7, 8};
    std::vector<std::string> names;
    for (uint8_t id : order)
        AddNamesOf(fonts, fonts.size(), id, names);
    return names;
}

int InputFontChoice::NumericalSelection(const std::vector<PanelFontListEntry>& fonts,
                                        const std::vector<std::string>& names, uint8_t fontId)
{
    if (fontId == kStandardFont && fonts.size() > kStandardFontEntry && fonts[kStandardFontEntry].id == kStandardFont)
        return PositionOf(names, fonts[kStandardFontEntry].name);
    for (const PanelFontListEntry& entry : fonts)
        if (entry.id == fontId)
            return PositionOf(names, entry.name);
    return -1;
}

int InputFontChoice::CharacterSelection(const std::vector<PanelFontListEntry>& fonts,
                                        const std::vector<std::string>& names, uint8_t fontId)
{
    for (const PanelFontListEntry& entry : fonts)
        if (entry.id == fontId)
            return PositionOf(names, entry.name);
    return -1;
}
