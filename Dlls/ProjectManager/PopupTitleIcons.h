// The two 20 x 20 icons of a popup's title bar, drawn once per process: the left one (resource
// number 210) a small window with its own caption, the right one (209) a closing cross on a button.
#pragma once

#include <windows.h>

class PopupTitleIcons
{
public:
    static constexpr int kSize = 20;
    static constexpr UINT kLeftIconResource = 210;
    static constexpr UINT kRightIconResource = 209;

    // The icon bitmap of the resource number; nullptr for another number or when GDI is out of room.
    // The bitmaps live as long as the process.
    static HBITMAP Bitmap(UINT resource);
    // Copies the icon to x, y of the context; false when there is none.
    static bool Draw(HDC context, UINT resource, int x, int y);

private:
    static HBITMAP Make(UINT resource);
    static void PaintLeft(HDC context);
    static void PaintRight(HDC context);
};
