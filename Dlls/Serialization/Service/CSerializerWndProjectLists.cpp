// The window's answers to the project's list files: the screen list "Screens.dat" and the messages
// ("Message.dat" and the bank files). A folder not given is the project manager's project folder.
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
    if (list == nullptr)
        return 0;
    return ScreensFile::Save(GivenOrProjectFolder(static_cast<LPARAM>(wParam)), *list);
}

LRESULT CSerializerWnd::OnLoadScreensFile(WPARAM, LPARAM lParam)
{
    CScreenIndexRecord list;
    if (ScreensFile::Read(GivenOrProjectFolder(lParam), list) == 0)
        return 0;
    if (list.m_GroupStarts.GetSize() == 0)
        return 1;
    return SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_ADD_SCREENS, 0, reinterpret_cast<LPARAM>(&list));
}

LRESULT CSerializerWnd::OnSaveMessageFile(WPARAM wParam, LPARAM lParam)
{
    MessageFile worker;
    return worker.Save(GivenOrProjectFolder(static_cast<LPARAM>(wParam)), GivenOrProjectFolder(lParam));
}

LRESULT CSerializerWnd::OnLoadMessageFile(WPARAM wParam, LPARAM lParam)
{
    auto* set = reinterpret_cast<ConditionListRecord*>(lParam);
    if (set == nullptr)
        return 0;
    MessageFile worker;
    return worker.Load(FolderToRead(GivenOrProjectFolder(static_cast<LPARAM>(wParam))), *set);
}
