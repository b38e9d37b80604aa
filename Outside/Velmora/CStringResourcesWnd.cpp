/*
 * Answers text requests that arrive as window messages. The message map picks a handler for the
 * request's kind, and the handler passes its table, the number in wParam and the CString pointer
 * in lParam to FillText. FillText writes straight into the caller's string, so that pointer must
 * be valid in this process until the request returns.
 */
#include "CStringResourcesWnd.h"

#include "CString.h"
#include "SlotTable.h"
#include "Contracts/StringResources/StringResourceMessages.h"

// clang-format off
BEGIN_MESSAGE_MAP(CStringResourcesWnd, CComponentWnd)
    ON_MESSAGE(WM_STR_GET_UI_TEXT, OnGetUiText)
    ON_MESSAGE(WM_STR_GET_MESSAGE_TEXT, OnGetMessageText)
    ON_MESSAGE(WM_STR_GET_PRINT_TEXT, OnGetPrintText)
    ON_MESSAGE(WM_STR_GET_TEXT3, OnGetText3)
    ON_MESSAGE(WM_STR_IS_READY, OnIsReady)
END_MESSAGE_MAP()
// clang-format on

int CStringResourcesWnd::Initialize()
{
    // A repeated call succeeds without creating a second window.
    if (GetSafeHwnd() != nullptr)
        return TRUE;
    return Create(SLOT_STRING_RESOURCES);
}

LRESULT CStringResourcesWnd::OnGetUiText(WPARAM wParam, LPARAM lParam)
{
    return FillText(kUiTexts, wParam, lParam);
}

LRESULT CStringResourcesWnd::OnGetMessageText(WPARAM wParam, LPARAM lParam)
{
    return FillText(kMessageTexts, wParam, lParam);
}

LRESULT CStringResourcesWnd::OnGetPrintText(WPARAM wParam, LPARAM lParam)
{
    return FillText(kPrintTexts, wParam, lParam);
}

LRESULT CStringResourcesWnd::OnGetText3(WPARAM wParam, LPARAM lParam)
{
    return FillText(kTexts3, wParam, lParam);
}

// The tables are compiled in, so they are there as soon as the window is.
LRESULT CStringResourcesWnd::OnIsReady(WPARAM, LPARAM)
{
    return kUiTexts.count > 0 && kMessageTexts.count > 0 && kTexts3.count > 0 && kPrintTexts.count > 0;
}

LRESULT CStringResourcesWnd::FillText(const TextTable& table, WPARAM number, LPARAM text)
{
    auto* target = reinterpret_cast<CString*>(text);
    // A null pointer gets the same 0 as an unknown number, but nothing is written.
    if (target == nullptr)
        return 0;
    const char* found = LookUpText(table, static_cast<uint32_t>(number));
    *target = found; // null leaves it empty
    return found != nullptr;
}
