// The system's HTML help viewer, reached through HtmlHelpA of "hhctrl.ocx", which is loaded on the
// first request and kept for the life of the process (help windows may outlive any one request).
#pragma once
#include <windows.h>

class HtmlHelpViewer
{
public:
    // Construction
    HtmlHelpViewer() = default;
    HtmlHelpViewer(const HtmlHelpViewer&) = delete;
    HtmlHelpViewer& operator=(const HtmlHelpViewer&) = delete;

    // Operations; each answers the viewer's window, null when the file could not be opened.
    // The help of a request: kind 1 the context's topic, 2 its text pop-up, 3 the context-menu help
    // of the control, anything else the file's default topic. The record may be null.
    HWND ShowRequest(HWND owner, LPCSTR file, WPARAM kind, const HELPINFO* info);
    HWND ShowDefaultTopic(LPCSTR file);

private:
    HWND Call(HWND owner, LPCSTR file, UINT command, DWORD_PTR data);

    using HtmlHelpFunction = HWND(WINAPI*)(HWND, LPCSTR, UINT, DWORD_PTR);
    HtmlHelpFunction m_htmlHelp = nullptr;
    bool m_loadTried = false;
};
