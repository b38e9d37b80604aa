// The window's answers to the project's list files: the screen list "Screens.dat" and the messages
// ("Message.dat" and the bank files). A folder not given is the project manager's project folder;
// without any folder nothing is read or written, so no file lands in the program's current folder.
#include "Service/CSerializerWnd.h"

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "FormatProfile.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "SideFiles/MessageFile.h"
#include "SideFiles/ScreensFile.h"
#include "SlotTable.h"

namespace
{
CString GivenOrProjectFolder(LPARAM given)
{
    return ScreensFile::GivenOrProjectFolder(given);
}
} // namespace

LRESULT CSerializerWnd::OnSaveScreensFile(WPARAM wParam, LPARAM lParam)
{
    return ScreensFile::SaveRequest(wParam, lParam, *Profile().layouts.screensFile);
}

LRESULT CSerializerWnd::OnLoadScreensFile(WPARAM, LPARAM lParam)
{
    return ScreensFile::LoadRequest(lParam, *Profile().layouts.screensFile);
}

LRESULT CSerializerWnd::OnSaveMessageFile(WPARAM wParam, LPARAM lParam)
{
    const CString usesFolder = GivenOrProjectFolder(static_cast<LPARAM>(wParam));
    const CString bankFolder = GivenOrProjectFolder(lParam);
    if (usesFolder.IsEmpty() || bankFolder.IsEmpty())
        return 0;
    MessageFile worker(Profile().layouts.Messages());
    return worker.Save(usesFolder, bankFolder);
}

LRESULT CSerializerWnd::OnLoadMessageFile(WPARAM wParam, LPARAM lParam)
{
    auto* set = reinterpret_cast<ConditionListRecord*>(lParam);
    const CString folder = FolderToRead(GivenOrProjectFolder(static_cast<LPARAM>(wParam)));
    if (set == nullptr || folder.IsEmpty())
        return 0;
    MessageFile worker(Profile().layouts.Messages());
    return worker.Load(folder, *set);
}
