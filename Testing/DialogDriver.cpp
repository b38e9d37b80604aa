#include "DialogDriver.h"

#include "CDialog.h"

namespace
{
// Long enough for the posted press to be handled, short enough to keep tests quick.
constexpr UINT kStillOpenMs = 200;
DialogDriver* s_driver = nullptr; // the timer procedure has no context of its own
} // namespace

DialogDriver::DialogDriver()
{
    m_pfnPrevious = AfxSetDialogObserver(Observe, this, &m_pPreviousContext);
    m_pPreviousDriver = s_driver;
    s_driver = this;
}

DialogDriver::~DialogDriver()
{
    AfxSetDialogObserver(m_pfnPrevious, m_pPreviousContext);
    s_driver = m_pPreviousDriver;
}

void DialogDriver::Queue(Action action)
{
    m_actions.push_back(std::move(action));
}

DialogDriver::Action DialogDriver::FillAndPress(std::vector<std::pair<int, std::string>> texts, int button)
{
    return [texts, button](CDialog& dialog)
    {
        for (const auto& text : texts)
            dialog.SetDlgItemText(text.first, text.second.c_str());
        dialog.PostMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    };
}

std::string DialogDriver::TextOf(CDialog& dialog, int controlId)
{
    CString text;
    dialog.GetDlgItemText(controlId, text);
    return std::string(text);
}

void DialogDriver::Observe(CDialog* pDialog, void* pContext)
{
    DialogDriver* driver = static_cast<DialogDriver*>(pContext);
    driver->m_opened.push_back(pDialog->GetTemplateID());
    Action action;
    if (!driver->m_actions.empty())
    {
        action = std::move(driver->m_actions.front());
        driver->m_actions.pop_front();
    }
    if (action)
        action(*pDialog);
    else if (pDialog->IsModal())
        pDialog->PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    if (pDialog->IsModal())
        ::SetTimer(pDialog->GetSafeHwnd(), 1, kStillOpenMs, CancelStillOpen);
}

void CALLBACK DialogDriver::CancelStillOpen(HWND hWnd, UINT, UINT_PTR timerId, DWORD)
{
    ::KillTimer(hWnd, timerId);
    if (s_driver != nullptr)
        ++s_driver->m_refused;
    ::EndDialog(hWnd, IDCANCEL);
}
