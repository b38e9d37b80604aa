// A hidden drawing window for the screen list's pictures: its device context is the one the memory
// bitmaps are made compatible with. A screen's objects are drawn by the screen-object library at full
// size, then stretched, aspect kept and centred on white, into a picture of the window's size.
#pragma once

#include <cstdint>

#include "CComponentWnd.h"

class ScreenFileRequest;

class CThumbnailWnd : public CComponentWnd
{
public:
    // construction
    // The size of the thumbnail zoom level for the panel orientation.
    CThumbnailWnd(int32_t level, int32_t orientation);
    CThumbnailWnd(int32_t width, int32_t height, int32_t cellWidth, int32_t cellHeight, COLORREF backColor);
    ~CThumbnailWnd() override;

    // overridables
    // Makes the invisible child of the desktop; never registered in a slot.
    int Initialize() override;

    // operations
    // Draws the screen's loaded objects into a new bitmap of the window's size; the screen-object
    // library's drawing answer.
    LRESULT RenderScreen(const ScreenFileRequest& record, HBITMAP& bitmap);
    // A popup's title bar with its title, drawn over the screen's picture.
    void DrawPopupTitle(const ScreenFileRequest& record, HDC context) const;
    // Scales the objects' rectangle as the picture of the screen was scaled.
    void FitRect(const ScreenFileRequest& record, RECT& rect) const;
    // A new cell-sized bitmap in target holding the part of source at rect, centred on the back colour.
    LRESULT CropPicture(const ScreenFileRequest& record, RECT rect, HBITMAP source, HBITMAP& target,
                        BOOL fit) const;

    // attributes
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_CellWidth = 0;
    int32_t m_CellHeight = 0;
    COLORREF m_BackColor = 0;

private:
    // The context a screen is drawn into at full size, with its bitmap; kept from one screen to the
    // next of the same size, as a run of screens (the full build) makes and frees them otherwise for
    // every screen. Each drawing starts from the context's first state and fills the whole bitmap.
    HDC ScreenCanvas(HDC window, int32_t width, int32_t height);
    void ReleaseScreenCanvas();

    HDC m_canvas = nullptr;
    HBITMAP m_canvasBitmap = nullptr;
    HGDIOBJ m_canvasPrevious = nullptr;
    SIZE m_canvasSize = {0, 0};
};
