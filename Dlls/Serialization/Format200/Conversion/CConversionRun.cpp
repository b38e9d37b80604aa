// The run's order: the screen passes, then the six file steps, with a cancel poll before each.
#include "Format200/Conversion/CConversionRun.h"

#include "CCrossRefRegistry.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "UiText.h"

namespace ser200
{
namespace
{
constexpr int32_t kBaseScreens = 0;
constexpr int32_t kPopupScreens = 1;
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
    if (GoesOn())
    {
        m_result = TransferFileStep();
        PollCancel();
    }
    RunFileStep("Project.dat", &CConversionRun::ProjectDatStep);
    RunFileStep("Screens.dat", &CConversionRun::ScreensDatStep);
    RunFileStep("Device.dat", &CConversionRun::DeviceDatStep);
    RunFileStep("Picture.dat", &CConversionRun::PictureDatStep);
    RunFileStep("Message.dat", &CConversionRun::MessageDatStep);
    m_registry.reset();
    return m_cancelled ? kCancelled : m_result;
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
