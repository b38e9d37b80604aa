// The recipe settings file of requests 1054 and 1055: a header (the first block's offset and the block
// count), the offset of each block, then each block as CRecipeBlockFileRecord stores it. A load reads
// every block before it changes the settings, and refuses more blocks than the settings hold or a
// recipe with more values than the recipe data buffers. A block of numbered files stores no channel
// names: the project's own file leaves them to NumberedBlockNames.
#pragma once
#include <windows.h>

#include <memory>
#include <vector>

#include "CArchive.h"
#include "CString.h"
#include "Records/SideFileRecords/CRecipeBlockFileRecord.h"
#include "Records/SideFileRecords/RecipeNameTexts.h"
#include "SideFiles/RecipeFilesFormat.h"

class CCrossRefRegistry;
class CRecipeSettings;

class CRecipeFile
{
public:
    // Construction: the project's recipe settings file, folder + project name + the extension of 1118.
    explicit CRecipeFile(const RecipeFilesFormat& format = RecipeFilesFormat::kFormat470);
    // The recipe settings file at a path (the rebuild reads a folder's own).
    explicit CRecipeFile(const CString& path, const RecipeFilesFormat& format = RecipeFilesFormat::kFormat470)
        : m_path(path), m_format(format), m_projectsOwn(false)
    {
    }

    const CString& Path() const { return m_path; }

    // 1 written (also for no record or no project); 0 when the file cannot be written.
    LRESULT Save(CRecipeSettings* settings);
    // 1 read into the settings (also for no record); 0 when the file is missing or damaged, the
    // settings then unchanged.
    LRESULT Load(CRecipeSettings* settings);
    // Reads the blocks of the file at a path into this object; 1 read, 0 otherwise.
    LRESULT ReadFrom(const CString& path);
    // Each block hands its device addresses to the collector; 1 when there are no blocks.
    LRESULT AddCrossReferences(CCrossRefRegistry& registry) const;

private:
    void Store(CArchive& ar);
    void ReadBlocks(CArchive& ar, DWORD fileLength);
    void GiveKeptNames(CRecipeSettings& settings) const;

    CString m_path;
    RecipeFilesFormat m_format;
    // The open project's own file, whose numbered blocks' names the extra settings file keeps.
    bool m_projectsOwn = true;
    std::vector<std::unique_ptr<CRecipeBlockFileRecord>> m_blocks;
    RecipeNameTexts m_names;
};
