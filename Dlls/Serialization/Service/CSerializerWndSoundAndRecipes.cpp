// The window's answers to the sound library and recipe requests: each makes the worker of its file
// for the request and answers what the worker answers.
#include "Service/CSerializerWnd.h"

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Format470/ProjectExtraFile.h"
#include "FormatProfile.h"
#include "Records/Project/RecipeSettings.h"
#include "Records/Sounds/SoundLibraryRecord.h"
#include "SideFiles/CRecipeDataFile.h"
#include "SideFiles/CRecipeFile.h"
#include "SideFiles/RecipeListFile.h"
#include "SideFiles/SoundLibraryFile.h"
#include "SlotTable.h"

LRESULT CSerializerWnd::OnLoadSoundLibrary(WPARAM wParam, LPARAM lParam)
{
    auto* record = reinterpret_cast<SoundLibraryRecord*>(lParam);
    return record == nullptr ? 0 : SoundLibraryFile(reinterpret_cast<const CString*>(wParam)).Load(record);
}

LRESULT CSerializerWnd::OnSaveSoundLibrary(WPARAM wParam, LPARAM lParam)
{
    const auto* record = reinterpret_cast<const SoundLibraryRecord*>(lParam);
    return record == nullptr ? 0 : SoundLibraryFile(reinterpret_cast<const CString*>(wParam)).Save(record);
}

LRESULT CSerializerWnd::OnSaveRecipeList(WPARAM wParam, LPARAM lParam)
{
    const auto* settings = reinterpret_cast<const CRecipeSettings*>(wParam);
    const auto* path = reinterpret_cast<const CString*>(lParam);
    return settings == nullptr || path == nullptr ? 0 : RecipeListFile().Save(*settings, *path);
}

LRESULT CSerializerWnd::OnLoadRecipeList(WPARAM wParam, LPARAM lParam)
{
    auto* settings = reinterpret_cast<CRecipeSettings*>(wParam);
    const auto* path = reinterpret_cast<const CString*>(lParam);
    return settings == nullptr || path == nullptr ? 0 : RecipeListFile().Load(*settings, *path);
}

const RecipeFilesFormat& CSerializerWnd::RecipeFiles() const
{
    const RecipeFilesFormat* format = Profile().layouts.recipeFiles;
    return format != nullptr ? *format : RecipeFilesFormat::kFormat470;
}

LRESULT CSerializerWnd::OnSaveRecipeFile(WPARAM, LPARAM lParam)
{
    return CRecipeFile(RecipeFiles()).Save(reinterpret_cast<CRecipeSettings*>(lParam));
}

// wParam null for the project's own file, or the CString* path of another. The project's own file takes
// its numbered blocks' channel names from the project's extra settings file, which an open reads only
// after the recipes.
LRESULT CSerializerWnd::OnLoadRecipeFile(WPARAM wParam, LPARAM lParam)
{
    auto* settings = reinterpret_cast<CRecipeSettings*>(lParam);
    if (const auto* path = reinterpret_cast<const CString*>(wParam))
        return CRecipeFile(*path, RecipeFiles()).Load(settings);
    if (Profile().switches.keepsProjectExtraFile && settings != nullptr)
    {
        CString folder;
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
        ProjectExtraFile::LoadRecipeNameWords(folder);
    }
    return CRecipeFile(RecipeFiles()).Load(settings);
}

LRESULT CSerializerWnd::OnSaveRecipeBlock(WPARAM, LPARAM lParam)
{
    return CRecipeDataFile(RecipeFiles().namedDataFiles, RecipeFiles().writesRecipeData)
        .SaveAll(reinterpret_cast<CRecipeSettings*>(lParam));
}

LRESULT CSerializerWnd::OnLoadRecipeBlock(WPARAM, LPARAM lParam)
{
    return CRecipeDataFile(RecipeFiles().namedDataFiles).LoadAll(reinterpret_cast<CRecipeSettings*>(lParam));
}
