// The run's order: the screen passes, then the six file steps, with a cancel poll before each.
#include "Format200/Conversion/CConversionRun.h"

#include "CCrossRefRegistry.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Service/CProjectFilesRebuilder.h"
#include "Service/RebuildFileSnapshot.h"
#include "SlotTable.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "UiText.h"

namespace ser200
{
namespace
{
constexpr int32_t kBaseScreens = 0;
constexpr int32_t kPopupScreens = 1;

// The files the run writes or has written in the folder: the later formats' data files, the tag files
// an archive unpacks into, and the expanded picture store.
std::vector<CString> WrittenFilePatterns()
{
    std::vector<CString> patterns = {"Project.dat", "Screens.dat", "Device.dat", "Picture.dat", "*.tag"};
    CString expansion;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PICTURE_CONTAINER_EXTENSION, 0, reinterpret_cast<LPARAM>(&expansion));
    if (!expansion.IsEmpty())
        patterns.push_back("*." + expansion);
    return patterns;
}
} // namespace

CConversionRun::CConversionRun(CSerializerWnd& window, HWND progressWindow, const CString& folder,
                               const ConversionWorkers200& workers)
    : m_window(window), m_progress(progressWindow), m_hasProgressWindow(progressWindow != nullptr),
      m_folder(folder), m_workers(workers), m_registry(std::make_unique<CCrossRefRegistry>())
{
    FetchUiText(TXT_UI_CONVERSION_STEP_STARTED, m_startText);
    FetchUiText(TXT_UI_CONVERSION_STEP_DONE, m_doneText);
    FetchUiText(TXT_UI_CONVERSION_STEP_FAILED, m_failedText);
}

CConversionRun::~CConversionRun() = default;

LRESULT CConversionRun::Run()
{
    if (!m_hasProgressWindow || !m_registry)
        return 0;
    // A run that fails part way puts back every file it wrote, so that a damaged project leaves its
    // folder as it was; a cancelled run keeps the steps the user let finish.
    RebuildFileSnapshot snapshot;
    if (!snapshot.Take(m_folder, WrittenFilePatterns()))
    {
        CProjectFilesRebuilder::ReportUnreadable(RebuildFileSnapshot::FolderFor(m_folder));
        return 0;
    }
    const LRESULT result = RunSteps();
    if (result == 0)
        snapshot.Restore();
    return result;
}

LRESULT CConversionRun::RunSteps()
{
    if (m_workers.screenListFromLoads)
        RunScreenListStep();
    else
        RunScreenPasses();
    if (GoesOn())
    {
        m_result = TransferFileStep();
        if (!m_workers.projectReadWithProjectDat)
            PollCancel();
    }
    RunFileStep("Project.dat", &CConversionRun::ProjectDatStep);
    if (!m_workers.screenListFromLoads)
        RunFileStep("Screens.dat", &CConversionRun::ScreensDatStep);
    RunFileStep("Device.dat", &CConversionRun::DeviceDatStep);
    RunFileStep("Picture.dat", &CConversionRun::PictureDatStep);
    RunFileStep("Message.dat", &CConversionRun::MessageDatStep);
    m_registry.reset();
    return m_cancelled ? kCancelled : m_result;
}

void CConversionRun::RunScreenPasses()
{
    CString basePrefix;
    const std::vector<CString> baseFiles = ListScreenFiles(kBaseScreens, basePrefix);
    PollCancel();
    if (!m_cancelled)
        m_result = LoadScreens(kBaseScreens, baseFiles, basePrefix);
    PollCancel();
    if (GoesOn())
    {
        CString popupPrefix;
        const std::vector<CString> popupFiles = ListScreenFiles(kPopupScreens, popupPrefix);
        m_result = LoadScreens(kPopupScreens, popupFiles, popupPrefix);
        PollCancel();
    }
}

// Once the user cancelled, no later poll asks again: the run only winds down.
void CConversionRun::PollCancel()
{
    if (!m_cancelled)
        m_cancelled = m_progress.IsCancelled();
}

void CConversionRun::RunFileStep(const char* fileName, LRESULT (CConversionRun::*step)())
{
    if (!GoesOn())
        return;
    m_progress.StartStep(fileName, m_startText);
    m_result = (this->*step)();
    m_progress.EndStep(m_result == 1 ? m_doneText : m_failedText);
    PollCancel();
}
} // namespace ser200
