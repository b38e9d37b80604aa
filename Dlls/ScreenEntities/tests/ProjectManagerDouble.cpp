#include "ProjectManagerDouble.h"

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "SlotTable.h"

ProjectManagerDouble::ProjectManagerDouble(ComponentSlotTable& table)
    : SlotDouble(table, SLOT_PROJECT_MANAGER,
                 [this](UINT m, WPARAM w, LPARAM l)
                 {
                     uint32_t request = m;
                     return m_routes->Route(request) ? Answer(request, w, l) : 0;
                 })
{
}

LRESULT ProjectManagerDouble::AnswerPopup(UINT message, WPARAM wParam, LPARAM lParam)
{
    constexpr WPARAM kPopupKind = 1;
    if (message == WM_PM_SCREEN_NUMBER_EXISTS)
        return wParam == kPopupKind && lParam != 0 && m_popupKeys.count(*reinterpret_cast<int32_t*>(lParam))
                   ? 1
                   : 0;
    auto popup = m_popupKeys.find(static_cast<int32_t>(wParam));
    if (message == WM_PM_FIND_SCREEN)
        return static_cast<LPARAM>(lParam) == kPopupKind && popup != m_popupKeys.end() ? popup->second : 0;
    if (message == WM_PM_SET_SCREEN_SIZE && lParam != 0 && m_screens.count(static_cast<uint32_t>(wParam)))
    {
        Screen& screen = m_screens[static_cast<uint32_t>(wParam)];
        screen.width = reinterpret_cast<int32_t*>(lParam)[0];
        screen.height = reinterpret_cast<int32_t*>(lParam)[1];
        return 1;
    }
    return message == WM_PM_OPEN_SCREEN_AND_NOTIFY && m_screens.count(static_cast<uint32_t>(wParam)) ? 1 : 0;
}

LRESULT ProjectManagerDouble::Answer(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PM_SCREEN_NUMBER_EXISTS || message == WM_PM_FIND_SCREEN ||
        message == WM_PM_SET_SCREEN_SIZE || message == WM_PM_OPEN_SCREEN_AND_NOTIFY)
        return AnswerPopup(message, wParam, lParam);
    auto screen = m_screens.find(static_cast<uint32_t>(wParam));
    bool known = screen != m_screens.end();
    if (message == WM_PM_GET_SCREEN_DIMENSIONS && lParam != 0)
    {
        auto* extent = reinterpret_cast<int32_t*>(lParam);
        extent[0] = known ? screen->second.width : 0;
        extent[1] = known ? screen->second.height : 0;
        return known ? 1 : 0;
    }
    if (message == WM_PM_IS_LIBRARY_SCREEN)
        return m_libraryScreens.count(static_cast<uint32_t>(wParam)) != 0 ? 1 : 0;
    auto window = m_screenWindows.find(static_cast<uint32_t>(wParam));
    if (message == WM_PM_GET_SCREEN_WINDOW && lParam != 0 && window != m_screenWindows.end())
    {
        *reinterpret_cast<HWND*>(lParam) = window->second;
        return 1;
    }
    auto frame = m_screenFrames.find(static_cast<uint32_t>(wParam));
    if (message == WM_PM_ACTIVATE_SCREEN && lParam != 0 && frame != m_screenFrames.end())
    {
        *reinterpret_cast<HWND*>(lParam) = frame->second;
        return 1;
    }
    if (message == WM_PM_GET_SCREEN_ZOOM && lParam != 0 && known)
    {
        *reinterpret_cast<float*>(lParam) = screen->second.zoom;
        return 1;
    }
    return 0;
}
