// The window's answers to the project's list files: the screen list "Screens.dat" and the messages
// ("Message.dat" and the bank files). A folder not given is the project manager's project folder;
// without any folder nothing is read or written, so no file lands in the program's current folder.
#include "Service/CSerializerWnd.h"

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "SideFiles/MessageFile.h"
#include "SideFiles/ScreensFile.h"
#include "SlotTable.h"

namespace
{
CString GivenOrProjectFolder(LPARAM given)
{
    if (given != 0)
        return *reinterpret_cast<const CString*>(given);
    CString folder;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    return folder;
}
} // namespace

LRESULT CSerializerWnd::OnSaveScreensFile(WPARAM wParam, LPARAM lParam)
{
    const auto* list = reinterpret_cast<const CScreenIndexRecord*>(lParam);
    const CString folder = GivenOrProjectFolder(static_cast<LPARAM>(wParam));
    if (list == nullptr || folder.IsEmpty())
        return 0;
    return ScreensFile::Save(folder, *list);
}

LRESULT CSerializerWnd::OnLoadScreensFile(WPARAM, LPARAM lParam)
{
    CScreenIndexRecord list;
    const CString folder = GivenOrProjectFolder(lParam);
    if (folder.IsEmpty() || ScreensFile::Read(folder, list) == 0)
        return 0;
    if (list.m_GroupStarts.GetSize() == 0)
        return 1;
    return SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_ADD_SCREENS, 0, reinterpret_cast<LPARAM>(&list));
}

LRESULT CSerializerWnd::OnSaveMessageFile(WPARAM wParam, LPARAM lParam)
{
    const CString usesFolder = GivenOrProjectFolder(static_cast<LPARAM>(wParam));
    const CString bankFolder = GivenOrProjectFolder(lParam);
    if (usesFolder.IsEmpty() || bankFolder.IsEmpty())
        return 0;
    MessageFile worker;
    return worker.Save(usesFolder, bankFolder);
}

LRESULT CSerializerWnd::OnLoadMessageFile(WPARAM wParam, LPARAM lParam)
{
    auto* set = reinterpret_cast<ConditionListRecord*>(lParam);
    const CString folder = FolderToRead(GivenOrProjectFolder(static_cast<LPARAM>(wParam)));
    if (set == nullptr || folder.IsEmpty())
        return 0;
    MessageFile worker;
    return worker.Load(folder, *set);
}
