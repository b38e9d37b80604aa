// The layered drawing of a screen with the screens it overlays: for the places 0 to N of the screen's
// overlay table, the background is filled once (at the screen's own place or the one before it, or with
// the first drawn overlay's own colour), the screen's own objects are drawn at its own place, and each
// overlay shown draws the objects the screen-object cache holds for it at its offset. The editing view
// and the preview draw their screens through this one walk.
#pragma once
#include <windows.h>

#include <functional>

class CDC;
class ScreenFileRequest;
struct EditorViewOptions;

namespace ScreenLayers
{
// Draws the screen's own objects into the context.
using DrawOwnObjects = std::function<void(CDC* dc)>;
// Whether the overlay of this place is drawn.
using IsOverlayShown = std::function<bool(int index)>;

// area: the screen's rectangle, which the background fills; options: the view options in force, which
// an overlay draws with the input-order display off.
void Draw(CDC* dc, ScreenFileRequest& screen, const RECT& area, EditorViewOptions* options,
          const DrawOwnObjects& drawOwn, const IsOverlayShown& shown);
// One overlay of the walk: marks the background painted when it fills it.
void DrawOverlay(CDC* dc, const ScreenFileRequest& screen, int index, const RECT& area, bool& painted,
                 EditorViewOptions* options);
// Fills the area with the colour as the device shows it.
void FillBackground(CDC* dc, const RECT& area, COLORREF colour);
} // namespace ScreenLayers
