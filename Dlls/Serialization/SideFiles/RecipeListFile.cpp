/*
 * Exports the values of the currently selected recipe to a text file, one per line with a trailing
 * comma, and imports them back. Both directions find the recipe through the current block and
 * channel indices. Hexadecimal recipes hold hex text in memory but decimal text in the file, so
 * each direction converts; other formats pass through as text.
 */
#include "SideFiles/RecipeListFile.h"

#include <algorithm>
#include <cstdlib>

#include "CStringArray.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/Project/RecipeSettings.h"
#include "SideFiles/FreeSpaceCheck.h"
#include "SideFiles/MissingFileMessage.h"
#include "SideFiles/SideFileText.h"
#include "SlotTable.h"

namespace
{
constexpr uint32_t kHexadecimal = 1;
constexpr uint32_t kDecimal = 0;

bool HubTakes(UINT check, const CString& text)
{
    CString checked = text;
    // Starts at zero so that a check nobody answers counts as a refusal.
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, check, reinterpret_cast<WPARAM>(&checked), reinterpret_cast<LPARAM>(&valid));
    return valid == 1;
}

constexpr uint32_t kFloatType = 6;

// A float recipe's values are written as the editor shows them ("1.5", "1.234568E+7"): a line of
// such a recipe is taken when it is wholly one decimal number.
bool IsWholeNumber(const CString& line)
{
    if (line.IsEmpty())
        return false;
    char* end = nullptr;
    std::strtod(line, &end);
    // "1.5x" stops at the x and "abc" never leaves the start, so both are refused.
    return end != nullptr && *end == '\0' && end != static_cast<LPCSTR>(line);
}

bool LinePasses(const CRecipeBlockRecord& recipe, const CString& line)
{
    if (recipe.m_DisplayFormat == kHexadecimal)
        return HubTakes(WM_HUB_VALIDATE_HEX, line);
    if (recipe.m_DisplayFormat == kDecimal)
        return HubTakes(WM_HUB_VALIDATE_INTEGER, line) || (recipe.m_DataType == kFloatType && IsWholeNumber(line));
    return true;
}
} // namespace

// Returns null when either index is out of range, which covers empty lists; the pointer aims into
// the settings' own vectors and dies if they are resized.
CRecipeBlockRecord* RecipeListFile::CurrentRecipe(CRecipeSettings& settings)
{
    if (settings.m_CurrentBlock >= settings.m_Blocks.size())
        return nullptr;
    CRecipeChannelRecord& block = settings.m_Blocks[settings.m_CurrentBlock];
    return settings.m_CurrentChannel < block.m_Items.size() ? &block.m_Items[settings.m_CurrentChannel]
                                                            : nullptr;
}

LRESULT RecipeListFile::Save(const CRecipeSettings& settings, const CString& path) const
{
    const CRecipeBlockRecord* recipe = CurrentRecipe(const_cast<CRecipeSettings&>(settings));
    if (recipe == nullptr)
        return 0;
    if (!FreeSpaceCheck::HasRoom(m_freeSpace, path, uint64_t(recipe->m_TextCount) * 4,
                                 TXT_MSG_SER_SIDE_FILE_DISK_FULL))
        return SER_DISK_FULL;
    // The declared count may exceed the texts held, so the smaller bounds the loop.
    const size_t count = std::min<size_t>(recipe->m_TextCount, recipe->m_Texts.size());
    CString text;
    for (size_t i = 0; i < count; ++i)
    {
        // The cast makes the number signed: "FF" is written as 255, "FFFFFFFF" as -1.
        if (recipe->m_DisplayFormat == kHexadecimal)
            text.AppendFormat("%d,\r\n", static_cast<int32_t>(std::strtoul(recipe->m_Texts[i], nullptr, 16)));
        else
            text.AppendFormat("%s,\r\n", static_cast<LPCSTR>(recipe->m_Texts[i]));
    }
    return SideFileText::WriteWhole(path, text);
}

LRESULT RecipeListFile::Load(CRecipeSettings& settings, const CString& path) const
{
    CRecipeBlockRecord* recipe = CurrentRecipe(settings);
    if (recipe == nullptr)
        return 0;
    if (::GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
    {
        ShowMissingFileMessage(path);
        return 0;
    }
    CStringArray lines;
    if (!SideFileText::ReadLines(path, lines))
        return 0;
    // Every line is checked before anything changes, including lines beyond the recipe's count, so
    // a refused file leaves the recipe as it was.
    for (int i = 0; i < lines.GetSize(); ++i)
        if (!LinePasses(*recipe, SideFileText::WithoutTrailingCommas(lines[i])))
            return 0;
    recipe->m_Texts.resize(recipe->m_TextCount);
    const int count = std::min<int>(static_cast<int>(lines.GetSize()), recipe->m_TextCount);
    for (int i = 0; i < count; ++i)
    {
        const CString value = SideFileText::WithoutTrailingCommas(lines[i]);
        // An empty line keeps the value already at that position; later lines do not move up.
        if (value.IsEmpty())
            continue;
        if (recipe->m_DisplayFormat == kHexadecimal)
            recipe->m_Texts[i].Format("%X", static_cast<uint32_t>(std::strtoll(value, nullptr, 10)));
        else
            recipe->m_Texts[i] = value;
    }
    return 1;
}
