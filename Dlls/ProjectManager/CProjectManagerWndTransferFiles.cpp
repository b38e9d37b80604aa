// The file lists of a transfer: the files the saves wrote since the last download, and the library
// files (pictures of "Lib", sounds of "SLib", the movie list of "MLib") from the components' data or
// from a scan of the folders.
#include "CProjectManagerWnd.h"

#include "CRecipeWnd.h"
#include "CScreenListWnd.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "PlainFileName.h"
#include "SlotTable.h"

namespace
{
constexpr int kWholeRecipeListCode = 155;
const char kMovieListName[] = "movie.lst";

CString WithBackslash(const CString& folder)
{
    return folder.IsEmpty() || folder[folder.GetLength() - 1] == '\\' ? folder : folder + "\\";
}

// A name from project data becomes a path only when it stays inside its folder.
void AddNamedFiles(CStringArray& files, const CString& folder, const CStringArray& names)
{
    for (int i = 0; i < names.GetSize(); ++i)
        if (IsPlainFileName(names[i]))
            files.Add(folder + names[i]);
}
} // namespace

// --- the saved files

void CProjectManagerWnd::NoteSavedFile(const CString& path)
{
    m_savedFiles.insert(static_cast<LPCSTR>(path));
}

void CProjectManagerWnd::CollectSavedFiles(CStringArray& files)
{
    files.RemoveAll();
    for (const std::string& path : m_savedFiles)
        files.Add(path.c_str());
    if (m_recipeWindow)
        m_recipeWindow->ListChangedNumberedFiles(files);
    if (m_screenList)
    {
        CStringArray screens;
        m_screenList->GetWrittenFiles(screens);
        files.Append(screens);
    }
}

void CProjectManagerWnd::ClearSavedFiles()
{
    m_savedFiles.clear();
    if (m_recipeWindow)
    {
        m_recipeWindow->ClearNumberedChangeSet();
        m_recipeWindow->ClearNamedChangeSet();
    }
    if (m_screenList)
        m_screenList->ClearWrittenFiles();
}

// --- the library files

void CProjectManagerWnd::CollectLibraryTransferFiles(CommunicationSettings& record)
{
    CollectLibraryTransferFiles(record, false);
}

void CProjectManagerWnd::CollectLibraryTransferFilesB(CommunicationSettings& record)
{
    CollectLibraryTransferFiles(record, true);
}

void CProjectManagerWnd::CollectLibraryTransferFiles(CommunicationSettings& record, bool wholeRecipeList)
{
    CStringArray& files = record.m_RecipeFiles;
    files.RemoveAll();
    if (record.m_RecipeOption == 1 && m_recipeWindow)
    {
        if (wholeRecipeList)
            m_recipeWindow->ExportChannelsToCsv(files, kWholeRecipeListCode);
        else
            m_recipeWindow->ExportChangedNamedChannels(files);
    }
    if (m_series.transfersCardContainerCopy)
    {
        AddCardContainerCopy(files, wholeRecipeList);
        return;
    }
    CString folder = WithBackslash(m_projectFolder);
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PICTURE_CONTAINER_EXTENSION, 0, reinterpret_cast<LPARAM>(&extension));
    CString projectFile = folder + m_settings.m_ProjectName + "." + extension;
    CStringArray pictures;
    SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SYNC_PICTURE_LIBRARY, reinterpret_cast<WPARAM>(&projectFile),
               reinterpret_cast<LPARAM>(&pictures));
    AddNamedFiles(files, folder + "Lib\\", pictures);
    CStringArray sounds;
    SendToSlot(SLOT_SOUND_MANAGER, WM_SND_GET_SOUND_FILES, 0, reinterpret_cast<LPARAM>(&sounds));
    AddNamedFiles(files, folder + "SLib\\", sounds);
    if (m_movieSettings.m_Entries.GetSize() > 0)
        files.Add(folder + "MLib\\" + kMovieListName);
}

void CProjectManagerWnd::ScanLibraryTransferFiles(CommunicationSettings& record)
{
    CStringArray& files = record.m_RecipeFiles;
    files.RemoveAll();
    if (record.m_RecipeOption == 1 && m_recipeWindow)
        m_recipeWindow->ExportChannelsToCsv(files, kWholeRecipeListCode);
    if (m_series.transfersCardContainerCopy)
    {
        AddCardContainerCopy(files, true);
        return;
    }
    AddLibraryFolderFiles(files, "Lib");
    AddLibraryFolderFiles(files, "SLib");
    CString movieList = WithBackslash(m_projectFolder) + "MLib\\" + kMovieListName;
    if (::GetFileAttributesA(movieList) != INVALID_FILE_ATTRIBUTES)
        files.Add(movieList);
}

// The files directly in the subfolder; its own subfolders are not descended.
void CProjectManagerWnd::AddLibraryFolderFiles(CStringArray& files, const CString& subfolder) const
{
    CString folder = WithBackslash(m_projectFolder) + subfolder + "\\";
    WIN32_FIND_DATAA found = {};
    HANDLE search = ::FindFirstFileA(folder + "*.*", &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
    {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            files.Add(folder + found.cFileName);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
}

// A project that keeps pictures on the memory card sends its card picture container as
// "Temp\PROJECT.<extension>". The whole project's transfer has the picture manager write a container
// that is not there yet. The copy is listed even when copying failed, so that the transfer names the
// missing file instead of leaving the panel without its card pictures.
void CProjectManagerWnd::AddCardContainerCopy(CStringArray& files, bool writeWhenMissing) const
{
    CString extension;
    if (m_settings.m_CardContainerFlag == 0 ||
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PACKED_CARD_CONTAINER_EXTENSION, 0, reinterpret_cast<LPARAM>(&extension)) != 1 ||
        extension.IsEmpty())
        return;
    const CString folder = WithBackslash(m_projectFolder);
    CString source = folder + m_settings.m_ProjectName + "." + extension;
    if (writeWhenMissing && SendToSlot(SLOT_HUB, WM_HUB_PATH_EXISTS, reinterpret_cast<WPARAM>(&source), 0) == 0)
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_SAVE_PICTURES, 0, 0);
    const CString temporary = folder + "Temp\\";
    ::CreateDirectoryA(temporary, nullptr);
    const CString copy = temporary + "PROJECT." + extension;
    ::CopyFileA(source, copy, FALSE);
    files.Add(copy);
}
