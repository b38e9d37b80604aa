#include "ModelChangeProgress.h"

#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "ProjectManagerTexts.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
constexpr WPARAM kFirstLine = PROGRESS_SET_FIRST_LINE;
constexpr WPARAM kSecondLine = PROGRESS_SET_RESULT_LINE;
constexpr WPARAM kStepSize = PROGRESS_SET_STEP_SIZE;
constexpr WPARAM kAdvance = PROGRESS_STEP;
} // namespace

LRESULT ModelChangeProgress::Open(UINT titleText, UINT firstText, UINT secondText)
{
    FetchUiText(titleText, m_record.m_TitleText);
    FetchUiText(firstText, m_record.m_FirstText);
    FetchUiText(secondText, m_record.m_SecondText);
    return SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_COMM_PROGRESS,
                      reinterpret_cast<LPARAM>(&m_record));
}

void ModelChangeProgress::ShowProject(const CString& projectName) const
{
    CString format, loading, line;
    FetchUiText(TXT_UI_SCREEN_LOADING, loading);
    FetchUiText(TXT_UI_CONVERTING_PROJECT, format);
    line.Format(format, static_cast<LPCSTR>(projectName));
    Command(kFirstLine, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(line)));
    Command(kSecondLine, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(loading)));
}

void ModelChangeProgress::SetStepSizeForScreens(int screenCount) const
{
    float step = static_cast<float>(100 / (screenCount + 1));
    Command(kStepSize, reinterpret_cast<LPARAM>(&step));
}

void ModelChangeProgress::Advance() const
{
    Command(kAdvance, 0);
}

void ModelChangeProgress::Finish()
{
    Command(PROGRESS_SET_POSITION, 100);
    Command(PROGRESS_CLOSE, 0);
    m_record.m_Window = 0;
}

void ModelChangeProgress::Command(WPARAM command, LPARAM value) const
{
    if (HWND window = Window())
        ::SendMessageA(window, WM_USER, command, value);
}
