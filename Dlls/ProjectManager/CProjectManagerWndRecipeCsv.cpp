// The recipe data in CSV form that an opened project names among its attached files: each recipe entry
// in use takes the data of the listed file named after it. The files are the user's: they are read from
// copies in a folder of this run's own, and only those copies are deleted.
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "CProjectManagerWnd.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Project/RecipeSettings.h"
#include "SlotTable.h"

namespace
{
// The listed path whose last component is exactly the name (case counts), or empty.
CString ListedFile(const CStringArray& files, const CString& name)
{
    for (int i = 0; i < files.GetSize(); ++i)
    {
        const CString& path = files[i];
        if (path.Mid(path.ReverseFind('\\') + 1) == name)
            return path;
    }
    return CString();
}

// A fresh folder below the system's temporary folder, removed with what it holds.
class CopiesFolder
{
public:
    CopiesFolder()
    {
        char temp[MAX_PATH + 1] = {};
        ::GetTempPathA(MAX_PATH, temp);
        for (unsigned attempt = 0; attempt < 100 && m_path.IsEmpty(); ++attempt)
        {
            CString candidate;
            candidate.Format("%sRecipeCsv%08lx%02u\\", temp, ::GetTickCount(), attempt);
            if (::CreateDirectoryA(candidate, nullptr))
                m_path = candidate;
        }
    }
    ~CopiesFolder()
    {
        for (int i = 0; i < m_copies.GetSize(); ++i)
            ::DeleteFileA(m_copies[i]);
        if (!m_path.IsEmpty())
            ::RemoveDirectoryA(m_path);
    }
    CopiesFolder(const CopiesFolder&) = delete;
    CopiesFolder& operator=(const CopiesFolder&) = delete;

    // A copy of the file to read; empty when it cannot be made.
    CString CopyOf(const CString& path)
    {
        if (m_path.IsEmpty())
            return CString();
        const CString copy = m_path + path.Mid(path.ReverseFind('\\') + 1);
        if (!::CopyFileA(path, copy, FALSE))
            return CString();
        m_copies.Add(copy);
        return copy;
    }

private:
    CString m_path;
    CStringArray m_copies;
};

LRESULT AskSerializer(UINT request, WPARAM wParam, LPARAM lParam)
{
    return SendToSlot(SLOT_CURRENT_SERIALIZER, request, wParam, lParam);
}

// The recipe a numbered file name ("RCP0025.CSV") names: the digits behind the prefix, counted from 1
// over the blocks of recipesPerBlock. False for a name without the prefix or a number, or a number
// outside the blocks in use.
bool NumberedRecipe(const CString& path, const CString& prefix, const CRecipeSettings& recipes, uint32_t& block,
                    uint32_t& index)
{
    CString name = path.Mid(path.ReverseFind('\\') + 1);
    if (name.Find('.') >= 0)
        name = name.Left(name.Find('.'));
    if (name.GetLength() <= prefix.GetLength() || name.Left(prefix.GetLength()).CompareNoCase(prefix) != 0)
        return false;
    const CString digits = name.Mid(prefix.GetLength());
    for (int i = 0; i < digits.GetLength(); ++i)
        if (!isdigit(static_cast<unsigned char>(digits[i])))
            return false;
    const long number = std::atol(digits);
    const uint32_t perBlock = recipes.m_ChannelsPerBlock;
    const uint32_t blocks = std::min<uint32_t>(recipes.m_BlocksInUse, static_cast<uint32_t>(recipes.m_Blocks.size()));
    if (number < 1 || perBlock == 0)
        return false;
    block = static_cast<uint32_t>(number - 1) / perBlock;
    index = static_cast<uint32_t>(number - 1) % perBlock;
    return block < blocks && index < recipes.m_Blocks[block].m_Items.size();
}
} // namespace

// Files named by number: each listed file's recipe is taken into use and read from a copy of the file.
LRESULT CProjectManagerWnd::ImportNumberedRecipesCsv(const CStringArray& files)
{
    const CurrentSerializerRequests& requests = m_series.serializerRequests;
    CRecipeSettings recipes;
    AskSerializer(requests.recipeSettingsRead, 0, reinterpret_cast<LPARAM>(&recipes));
    CString prefix = "RCP";
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TRANSFER_TEXT, 0, reinterpret_cast<LPARAM>(&prefix));
    prefix.MakeUpper();
    CopiesFolder copies;
    for (int i = 0; i < files.GetSize(); ++i)
    {
        uint32_t block = 0;
        uint32_t index = 0;
        if (!NumberedRecipe(files[i], prefix, recipes, block, index))
            continue;
        recipes.m_Blocks[block].m_Items[index].m_NotUsed = 0;
        CString copy = copies.CopyOf(files[i]);
        if (!copy.IsEmpty())
            AskSerializer(requests.recipeCsvRead, reinterpret_cast<WPARAM>(&recipes), reinterpret_cast<LPARAM>(&copy));
    }
    return AskSerializer(requests.recipeSettingsWrite, 0, reinterpret_cast<LPARAM>(&recipes));
}

// lParam CStringArray* of CSV paths; the answer of the last serializer request, 1 with nothing to do.
LRESULT CProjectManagerWnd::OnImportRecipesCsv(WPARAM, LPARAM lParam)
{
    const auto* files = reinterpret_cast<const CStringArray*>(lParam);
    if (files == nullptr || files->GetSize() == 0)
        return 1;
    if (m_series.recipesByNumber)
        return ImportNumberedRecipesCsv(*files);
    CRecipeSettings recipes;
    LRESULT answer = AskSerializer(WM_SER_LOAD_RECIPE_FILE, 0, reinterpret_cast<LPARAM>(&recipes));
    if (answer == 1)
        answer = AskSerializer(WM_SER_LOAD_RECIPE_BLOCK, 0, reinterpret_cast<LPARAM>(&recipes));
    CopiesFolder copies;
    for (const CRecipeChannelRecord& block : recipes.m_Blocks)
        for (const CRecipeBlockRecord& entry : block.m_Items)
        {
            if (entry.m_NotUsed != 0)
                continue;
            const CString listed = ListedFile(*files, entry.m_Name + ".CSV");
            CString copy = listed.IsEmpty() ? CString() : copies.CopyOf(listed);
            if (!copy.IsEmpty())
                answer = AskSerializer(WM_SER_LOAD_RECIPE_LIST, reinterpret_cast<WPARAM>(&recipes),
                                       reinterpret_cast<LPARAM>(&copy));
        }
    return AskSerializer(WM_SER_SAVE_RECIPE_BLOCK, 0, reinterpret_cast<LPARAM>(&recipes));
}
