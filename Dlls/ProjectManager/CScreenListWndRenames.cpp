// The screen files follow a model change of the project: where the new model names screen files with
// another extension, every base and popup screen's file takes it.
#include "CFile.h"
#include "CFileException.h"
#include "CProjectManagerWnd.h"
#include "CScreenListWnd.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"

namespace
{
CString ScreenExtensionOfModel(const ProjectOpenRecord& record)
{
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL_TEXTS, reinterpret_cast<WPARAM>(&record.m_ModelTypeText),
               reinterpret_cast<LPARAM>(&record.m_DatabaseText));
    CString extension = "*";
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_EXTENSION, 0, reinterpret_cast<LPARAM>(&extension));
    return extension;
}
} // namespace

int CScreenListWnd::RenameScreenFilesBetweenProjects(const ProjectOpenRecord& oldRecord,
                                                     const ProjectOpenRecord& newRecord)
{
    const CString oldExtension = "." + ScreenExtensionOfModel(oldRecord);
    const CString newExtension = "." + ScreenExtensionOfModel(newRecord);
    if (oldExtension.CompareNoCase(newExtension) == 0)
        return 1;
    const CString folder = newRecord.m_ProjectFolder;
    for (uint32_t key : KeysOfSections({OpenBaseScreens, ClosedBaseScreens, OpenPopupScreens, ClosedPopupScreens}))
    {
        ScreenFileRequest* record = LookupScreen(key);
        if (record == nullptr)
            continue;
        const CString name = record->m_FileName;
        if (name.GetLength() <= oldExtension.GetLength() ||
            name.Right(oldExtension.GetLength()).CompareNoCase(oldExtension) != 0)
            continue;
        CString renamed = name.Left(name.GetLength() - oldExtension.GetLength()) + newExtension;
        try
        {
            if (CProjectManagerWnd::FileExists(folder + name))
                CFile::Rename(folder + name, folder + renamed);
        }
        catch (CFileException* error)
        {
            error->Delete();
            return 0;
        }
        record->m_FileName = renamed;
    }
    return 1;
}
