/*
 * Drives a progress window whose handle is read from the record that was passed to the dialog
 * loader; the commands wrap the current handle in a short-lived ConversionProgress, so they hold
 * no window state of their own.
 */
#include "ModelChangeProgress.h"

#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "ConversionProgress.h"
#include "ProjectManagerTexts.h"
#include "SlotTable.h"
#include "UiText.h"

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
    ConversionProgress(Window()).Show(line, loading);
}

void ModelChangeProgress::SetStepSizeForScreens(int screenCount) const
{
    // The division is between integers: 7 screens give 100 / 8 = 12. The added 1 keeps the divisor
    // above zero for a project without screens.
    ConversionProgress(Window()).SetStepSize(static_cast<float>(100 / (screenCount + 1)));
}

void ModelChangeProgress::Advance() const
{
    ConversionProgress(Window()).Step();
}

void ModelChangeProgress::Finish()
{
    const ConversionProgress window(Window());
    window.SetPosition(100);
    window.Close();
    // With the handle cleared, later commands find no window instead of addressing the closed one.
    m_record.m_Window = 0;
}
