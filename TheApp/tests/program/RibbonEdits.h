// The ribbon's edit boxes as a user finds them: the visible rich edit of the command's id.
#pragma once
#include <windows.h>

#include <string>
#include <utility>

struct RibbonEdits
{
    // The layout edits' command ids: X, Y, width and height.
    static constexpr int kXEdit = 59395;
    static constexpr int kYEdit = 59396;
    static constexpr int kWidthEdit = 59397;
    static constexpr int kHeightEdit = 59398;

    // The visible edit of the frame's ribbon with the id.
    static HWND Find(HWND frame, int id)
    {
        std::pair<int, HWND> wanted(id, nullptr);
        EnumChildWindows(frame, TakeEdit, reinterpret_cast<LPARAM>(&wanted));
        return wanted.second;
    }

    static BOOL CALLBACK TakeEdit(HWND child, LPARAM param)
    {
        auto* wanted = reinterpret_cast<std::pair<int, HWND>*>(param);
        char name[32] = {};
        GetClassNameA(child, name, sizeof name);
        if (GetDlgCtrlID(child) != wanted->first || !IsWindowVisible(child) ||
            std::string(name).find("dit") == std::string::npos)
            return TRUE;
        wanted->second = child;
        return FALSE;
    }
};
