// The ribbon's Layout tab as a user finds and reads it, for tests of the set-and-reopen shape: its X,
// Y, width and height boxes show the selection's place and size.
#pragma once
#include "SetAndReopenTest.h"

#include <string>
#include <utility>

#include "RemoteControls.h"

class LayoutTabTest : public SetAndReopenTest
{
protected:
    // The layout edits' command ids: X, Y, width and height.
    static constexpr int kXEdit = 59395;
    static constexpr int kYEdit = 59396;
    static constexpr int kWidthEdit = 59397;
    static constexpr int kHeightEdit = 59398;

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

    // The visible edit of the frame's ribbon with the id (the ribbon's edit boxes are rich edits).
    static HWND RibbonEdit(HWND frame, int id)
    {
        std::pair<int, HWND> wanted(id, nullptr);
        EnumChildWindows(frame, TakeEdit, reinterpret_cast<LPARAM>(&wanted));
        return wanted.second;
    }

    // The ribbon's tabs clicked along their row, as a user looks for the tab, until the Layout tab's width
    // box shows; false when no tab shows it.
    static bool ShowLayoutTab(HWND frame)
    {
        HWND ribbon = RemoteControls::FindDescendant(frame, kRibbonBarId);
        if (ribbon == nullptr)
            return false;
        constexpr int kTabRowMiddle = 26 + 12;
        for (int x = 60; x < 900; x += 12)
        {
            if (RibbonEdit(frame, kWidthEdit) != nullptr)
                return true;
            RealClick(ribbon, {x, kTabRowMiddle});
        }
        return RibbonEdit(frame, kWidthEdit) != nullptr;
    }

    static std::string Shown(HWND frame, int id) { return DialogDriver::WindowText(RibbonEdit(frame, id)); }
};
