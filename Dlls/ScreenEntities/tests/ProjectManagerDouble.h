// The project manager in SLOT_PROJECT_MANAGER as the screen objects ask it: the extent and the zoom
// of the screens the test adds; a key that names no screen answers 0 and writes (0, 0), no zoom.
// Popup screens are also found by number, counted, resized and opened. A screen may be given the
// window that edits it.
#pragma once
#include <cstdint>
#include <map>

#include "MessageRoutes.h"
#include "SlotDouble.h"

class ProjectManagerDouble : public SlotDouble
{
public:
    struct Screen
    {
        int32_t width;
        int32_t height;
        float zoom;
    };

    explicit ProjectManagerDouble(ComponentSlotTable& table);

    void AddScreen(uint32_t key, Screen screen) { m_screens[key] = screen; }
    void AddPopupScreen(int32_t number, uint32_t key, Screen screen)
    {
        AddScreen(key, screen);
        m_popupKeys[number] = key;
    }
    void RemovePopupScreen(int32_t number) { m_popupKeys.erase(number); }
    void SetScreenWindow(uint32_t key, HWND window) { m_screenWindows[key] = window; }
    // The child frame that activating the screen answers.
    void SetScreenFrame(uint32_t key, HWND frame) { m_screenFrames[key] = frame; }
    void MarkLibraryScreen(uint32_t key) { m_libraryScreens[key] = true; }
    const Screen& ScreenOf(uint32_t key) { return m_screens[key]; }
    // Requests numbered as a series' project manager numbers them (the contract's by default).
    void SetNumbering(const MessageRoutes& routes) { m_routes = &routes; }

private:
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam);

    LRESULT AnswerPopup(UINT message, WPARAM wParam, LPARAM lParam);

    std::map<uint32_t, Screen> m_screens;
    std::map<int32_t, uint32_t> m_popupKeys;
    std::map<uint32_t, HWND> m_screenWindows;
    std::map<uint32_t, HWND> m_screenFrames;
    std::map<uint32_t, bool> m_libraryScreens;
    const MessageRoutes* m_routes = &kContractRoutes;
};
