// The recipe value list of requests 1052 and 1053: the values of the recipe that the settings' current
// block and channel select, one "value," line each. A hexadecimal recipe is exchanged in decimal. A
// load checks every line before it changes a value; a recipe the indexes do not reach answers 0.
#pragma once
#include <windows.h>

#include "CString.h"
#include "SideFiles/IFreeSpaceQuery.h"
#include "SideFiles/SystemFreeSpaceQuery.h"

class CRecipeSettings;
class CRecipeBlockRecord;

class RecipeListFile
{
public:
    explicit RecipeListFile(const IFreeSpaceQuery& freeSpace = SystemFreeSpaceQuery::Instance())
        : m_freeSpace(freeSpace)
    {
    }

    // 1 written; SER_DISK_FULL (message 283, nothing written) when the drive lacks value count x 4
    // bytes; 0 when the recipe is not there or the file cannot be written.
    LRESULT Save(const CRecipeSettings& settings, const CString& path) const;
    // 1 read; 0 (nothing changed) when a line fails its check or the file cannot be read (message 212
    // for a missing one).
    LRESULT Load(CRecipeSettings& settings, const CString& path) const;

    // The selected recipe, or null when the current block or channel is out of range.
    static CRecipeBlockRecord* CurrentRecipe(CRecipeSettings& settings);

private:
    const IFreeSpaceQuery& m_freeSpace;
};
