// The ribbon's Layout tab as a user finds and reads it, for tests of the set-and-reopen shape: its X,
// Y, width and height boxes show the selection's place and size.
#pragma once
#include "SetAndReopenTest.h"

#include <string>

#include "RemoteControls.h"
#include "RibbonEdits.h"

class LayoutTabTest : public SetAndReopenTest
{
protected:
    static constexpr int kXEdit = RibbonEdits::kXEdit;
    static constexpr int kYEdit = RibbonEdits::kYEdit;
    static constexpr int kWidthEdit = RibbonEdits::kWidthEdit;
    static constexpr int kHeightEdit = RibbonEdits::kHeightEdit;

    // The visible edit of the frame's ribbon with the id (the ribbon's edit boxes are rich edits).
    static HWND RibbonEdit(HWND frame, int id) { return RibbonEdits::Find(frame, id); }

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
