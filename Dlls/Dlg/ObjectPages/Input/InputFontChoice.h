// The panel fonts the input Format page offers in its font list, from the font manager's list of
// entries (a name and a font id each): a numerical input offers the fonts of ids 1, 34 and 66; a
// character input, of every entry but the last two, those of ids 1, 2, 6, 7, 8 and 34 (2 first when
// the project's language kind is 0). A list shorter than the rules read gives what it holds, and a
// name not found selects nothing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct PanelFontListEntry
{
    std::string name;
    uint8_t id;
};

class InputFontChoice
{
public:
    static constexpr uint8_t kStandardFont = 1;

    // The names of the list, in its order. Without value fonts the lists leave out the fonts 34 and 66,
    // which the input records keep by a point size: a page that takes no point size does not offer them.
    static std::vector<std::string> NumericalNames(const std::vector<PanelFontListEntry>& fonts,
                                                   bool valueFonts = true);
    static std::vector<std::string> CharacterNames(const std::vector<PanelFontListEntry>& fonts,
                                                   int languageKind, bool valueFonts = true);
    // The five fonts 1, 2, 6, 7 and 8 of every entry, 2 before 1 where the language kind is 0.
    static std::vector<std::string> FiveNames(const std::vector<PanelFontListEntry>& fonts, int languageKind);
    // The list position of a numerical input's font: the first entry of its id, for id 1 the thirteenth
    // entry's name where that entry is a font of id 1; -1 when no entry names a font of the list. A
    // list whose thirteenth entry is another font still selects the standard font, so that its face
    // stays offered and kept.
    static int NumericalSelection(const std::vector<PanelFontListEntry>& fonts, const std::vector<std::string>& names,
                                  uint8_t fontId);
    // The list position of a character input's font: the first entry of its id; -1 when none.
    static int CharacterSelection(const std::vector<PanelFontListEntry>& fonts, const std::vector<std::string>& names,
                                  uint8_t fontId);
};
