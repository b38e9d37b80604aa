// The older series' libraries open their dialogs on the templates of the older resource library
// ("Lobi\LexiroEn.dll" and its copies in the other series' folders), as the dialog-library loader
// makes it the resource handle for their models.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "CWinApp.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/ResourceLibrary/SevaFileDialogIds.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/ResourceLibrary/SevaSmallDialogIds.h"
#include "DialogSeries.h"
#include "InstallationFolder.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SmallDialogsFixture.h"

namespace OlderTemplatesTests
{
class OlderTemplatesTest : public SmallDialogsFixture
{
protected:
    // The code through the series' library with the series' own resource library, cancelled once open;
    // answers the template the dialog opened on (0: none opened).
    UINT OpenedTemplate(const DialogSeries& series, int code, void* record)
    {
        const std::string folder = std::string(series.name) + "\\LexiroEn.dll";
        HINSTANCE resources = ::LoadLibraryA(InstalledFile(folder).c_str());
        EXPECT_NE(resources, nullptr) << folder;
        if (resources == nullptr)
            return 0;
        HINSTANCE previous = AfxGetResourceHandle();
        AfxSetResourceHandle(resources);
        const size_t before = m_driver.Opened().size();
        m_driver.Queue([](CDialog& dialog) { Click(dialog.GetSafeHwnd(), IDCANCEL); });
        RunInSeries(series.library, code, record);
        AfxSetResourceHandle(previous);
        ::FreeLibrary(resources);
        const std::vector<UINT> opened = m_driver.Opened();
        return opened.size() > before ? opened.back() : 0;
    }
};

TEST_F(OlderTemplatesTest, TheQuestionPositionLibraryAndMemoryDialogsOpenOnTheOlderTemplates)
{
    for (const DialogSeries* series : {&LobiDialogSeries(), &TavoDialogSeries(), &MivoDialogSeries(),
                                       &BraxDialogSeries(), &CimoDialogSeries()})
    {
        MonitorItemRecord question;
        EXPECT_EQ(OpenedTemplate(*series, DLG_CONFIRMATION, &question), static_cast<UINT>(IDD_SEVA_CONFIRMATION))
            << series->name;
        PictureFigureRecord picture;
        picture.m_EndPoint = CPoint(20, 20);
        EXPECT_EQ(OpenedTemplate(*series, DLG_POSITION_SIZE, &picture), static_cast<UINT>(IDD_SEVA_POSITION_SIZE))
            << series->name;
        ScreenFileRequest library;
        EXPECT_EQ(OpenedTemplate(*series, DLG_LIBRARY, &library), static_cast<UINT>(IDD_SEVA_LIBRARY_SCREENS))
            << series->name;
        ProjectSettingsBundle bundle;
        EXPECT_EQ(OpenedTemplate(*series, DLG_MEMORY_ALLOCATION, &bundle),
                  static_cast<UINT>(IDD_SEVA_MEMORY_ALLOCATION))
            << series->name;
    }
}
} // namespace OlderTemplatesTests
