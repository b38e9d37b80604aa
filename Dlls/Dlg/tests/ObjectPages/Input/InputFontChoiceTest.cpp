// The font list of the input Format page from the font manager's entries: which names each kind
// offers and in what order, and which one is selected; a list shorter than the rules read never reads
// past its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectPages/Input/InputFontChoice.h"

namespace
{
// Fourteen entries: the thirteenth ("Std 13", id 1) names the numerical input's standard font.
std::vector<PanelFontListEntry> FullList()
{
    return {{"Std", 1},  {"Key A", 2}, {"Wide", 34}, {"Key B", 6}, {"Key C", 7}, {"Key D", 8},  {"Big", 66},
            {"Other", 9}, {"Std 2", 1}, {"X", 3},     {"Y", 4},     {"Z", 5},     {"Std 13", 1}, {"Tail", 2}};
}

using Names = std::vector<std::string>;
} // namespace

TEST(InputFontChoiceTest, EachKindOffersItsFontsInItsOrder)
{
    const std::vector<PanelFontListEntry> fonts = FullList();
    EXPECT_EQ(InputFontChoice::NumericalNames(fonts), (Names{"Std", "Std 2", "Std 13", "Wide", "Big"}));
    EXPECT_EQ(InputFontChoice::CharacterNames(fonts, 0),
              (Names{"Key A", "Std", "Std 2", "Key B", "Key C", "Key D", "Wide"}))
        << "language kind 0 puts id 2 first; the last two entries are left out";
    EXPECT_EQ(InputFontChoice::CharacterNames(fonts, 1),
              (Names{"Std", "Std 2", "Key A", "Key B", "Key C", "Key D", "Wide"}));
    // a page without point sizes leaves out the value fonts 34 and 66
    EXPECT_EQ(InputFontChoice::NumericalNames(fonts, false), (Names{"Std", "Std 2", "Std 13"}));
    EXPECT_EQ(InputFontChoice::CharacterNames(fonts, 1, false),
              (Names{"Std", "Std 2", "Key A", "Key B", "Key C", "Key D"}));
}

TEST(InputFontChoiceTest, TheSelectionNamesTheFontsEntryAndAShortListSelectsNothing)
{
    const std::vector<PanelFontListEntry> fonts = FullList();
    const struct
    {
        std::vector<PanelFontListEntry> fonts;
        bool isNumerical;
        uint8_t id;
        int selection;
    } cases[] = {
        {fonts, true, 1, 2},   // the thirteenth entry's name
        {fonts, true, 66, 4},  {fonts, true, 9, -1}, // a font the list does not offer
        {fonts, false, 2, 2},  {fonts, false, 34, 6}, {fonts, false, 50, -1},
        // shorter than the thirteenth entry: the standard font's own entry, nothing read past the end
        {{{"Std", 1}, {"Wide", 34}}, true, 1, 0},
        // a thirteenth entry of another font (the installed font manager's list): the standard font's
        {{{"Std", 1}, {"A", 2}, {"B", 3}, {"C", 4}, {"D", 5}, {"E", 6}, {"F", 7}, {"G", 8}, {"H", 20},
          {"I", 21}, {"J", 22}, {"K", 23}, {"Large", 24}, {"Wide", 34}, {"Big", 66}},
         true, 1, 0},
        {{{"Std", 1}, {"Wide", 34}}, true, 34, 1},
        // two entries or fewer: the character list is empty
        {{{"Std", 1}, {"Key A", 2}}, false, 1, -1},
        {{}, false, 1, -1},
    };
    for (const auto& c : cases)
    {
        const Names names = c.isNumerical ? InputFontChoice::NumericalNames(c.fonts) : InputFontChoice::CharacterNames(c.fonts, 1);
        const int selection = c.isNumerical ? InputFontChoice::NumericalSelection(c.fonts, names, c.id)
                                            : InputFontChoice::CharacterSelection(c.fonts, names, c.id);
        EXPECT_EQ(selection, c.selection) << (c.isNumerical ? "numerical" : "character") << " id " << int(c.id)
                                          << " in " << c.fonts.size() << " entries";
    }
    EXPECT_TRUE(InputFontChoice::CharacterNames({{"Std", 1}, {"Key A", 2}}, 0).empty());
}
