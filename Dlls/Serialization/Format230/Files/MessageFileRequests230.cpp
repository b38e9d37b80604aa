#include "Format230/Files/MessageFileRequests230.h"

#include "FormatProfile.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Service/CSerializerWnd.h"
#include "SideFiles/MessageFile.h"
#include "SideFiles/ScreensFile.h"

namespace ser230
{
LRESULT LoadMessageFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    auto* set = reinterpret_cast<ConditionListRecord*>(lParam);
    const CString folder = window.FolderToRead(ScreensFile::GivenOrProjectFolder(static_cast<LPARAM>(wParam)));
    if (set == nullptr || folder.IsEmpty())
        return 0;
    MessageFile worker(window.Profile().layouts.Messages());
    return worker.LoadTextSet(folder, *set);
}
} // namespace ser230
