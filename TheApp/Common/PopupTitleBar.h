// The title bar of a popup screen as the panel shows it: 20 dots high across the screen's width, in
// the active-caption colour, the title in white from x = 20 (a registered message's first line in its
// font, else the screen name in the screen's panel font), and the left and right icon bitmaps 210 and
// 209 stretched to 20 by 20. The editing view and the printed report draw it alike.
#pragma once
#include <windows.h>

#include "CString.h"

class CDC;
class ScreenFileRequest;

namespace PopupTitleBar
{
constexpr int kHeight = 20;
constexpr int kLeftIconBitmap = 210;
constexpr int kRightIconBitmap = 209;

// Draws the bar whatever the record's title-bar flag says; the icon bitmaps come from bitmaps (an icon
// the module lacks is left out). The context's state is as before afterwards. The title drawn.
CString Draw(CDC& dc, ScreenFileRequest& record, HINSTANCE bitmaps);
} // namespace PopupTitleBar
