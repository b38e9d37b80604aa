#include "HtmlHelpViewer.h"

#include <htmlhelp.h>

HWND HtmlHelpViewer::ShowRequest(HWND owner, LPCSTR file, WPARAM kind, const HELPINFO* info)
{
    DWORD context = info != nullptr ? static_cast<DWORD>(info->dwContextId) : 0;
    switch (kind)
    {
    case 1:
        return Call(owner, file, HH_HELP_CONTEXT, context);
    case 2:
    {
        // The pop-up command takes a description of the pop-up, not the number itself.
        HH_POPUP popup = {};
        popup.cbStruct = sizeof(popup);
        popup.idString = context;
        if (info != nullptr)
            popup.pt = info->MousePos;
        popup.clrForeground = static_cast<COLORREF>(-1);
        popup.clrBackground = static_cast<COLORREF>(-1);
        SetRect(&popup.rcMargins, -1, -1, -1, -1);
        return Call(owner, file, HH_DISPLAY_TEXT_POPUP, reinterpret_cast<DWORD_PTR>(&popup));
    }
    case 3:
    {
        // The context-menu command takes pairs of control id and topic, ended by a zero pair.
        DWORD pairs[4] = {info != nullptr ? static_cast<DWORD>(info->iCtrlId) : 0, context, 0, 0};
        return Call(owner, file, HH_TP_HELP_CONTEXTMENU, reinterpret_cast<DWORD_PTR>(pairs));
    }
    default:
        // The topic command takes a topic's name; the number is no name, so the default topic shows.
        return Call(owner, file, HH_DISPLAY_TOPIC, 0);
    }
}

HWND HtmlHelpViewer::ShowDefaultTopic(LPCSTR file)
{
    return Call(nullptr, file, HH_DISPLAY_TOPIC, 0);
}

HWND HtmlHelpViewer::Call(HWND owner, LPCSTR file, UINT command, DWORD_PTR data)
{
    if (!m_loadTried)
    {
        m_loadTried = true;
        HMODULE library = LoadLibraryA("hhctrl.ocx");
        if (library != nullptr)
            m_htmlHelp = reinterpret_cast<HtmlHelpFunction>(GetProcAddress(library, "HtmlHelpA"));
    }
    if (m_htmlHelp == nullptr)
        return nullptr;
    return m_htmlHelp(owner, file, command, data);
}
