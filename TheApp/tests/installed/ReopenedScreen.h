// The host step the installed sheet tests end with: the project saved, closed and opened again as the
// program opens a chosen project, and the one base screen they placed their parts on loaded in it by the
// series' current-format serializer.
#pragma once
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <vector>

#include "BaseScreenRequest.h"
#include "CString.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstalledProgramHost.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SeriesBuilds.h"
#include "SlotTable.h"

namespace ReopenedScreen
{
// A folder as the screen requests name it, with its closing backslash.
inline CString WithSlash(const CString& folder)
{
    return folder.Right(1) == "\\" ? folder : folder + "\\";
}

// The reloaded screen's parts' references, in the order they were saved.
inline std::vector<uint32_t> SaveCloseReopenAndLoad(InstalledProgramHost& host,
                                                    const InstalledSeriesBuilds::SeriesBuild& build,
                                                    const BaseScreen& screen, const ProjectOpenRecord& created)
{
    std::vector<uint32_t> references;
    ProjectOpenRecord reopened;
    EXPECT_TRUE(host.SaveCloseAndReopen(created, reopened, build.ProjectManagerNumber(WM_PM_GET_PROJECT_FILE_PATH)));
    ScreenFileRequest loaded;
    screen.Describe(loaded, WithSlash(reopened.m_ProjectFolder));
    EXPECT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, build.SerializerNumber(WM_SER_LOAD_SCREEN), 0,
                         reinterpret_cast<LPARAM>(&loaded)),
              1)
        << static_cast<LPCSTR>(loaded.m_FilePath);
    for (int i = 0; i < loaded.m_Objects.GetItemCount(); ++i)
    {
        CObjectGroupItem object;
        int itemKind = ITEM_OBJECT;
        loaded.m_Objects.GetItemKind(i, object, itemKind);
        if (itemKind == ITEM_OBJECT)
            references.push_back(object.GetReference());
    }
    return references;
}
} // namespace ReopenedScreen
