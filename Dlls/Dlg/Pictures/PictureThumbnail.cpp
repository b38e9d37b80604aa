/*
 * Draws a bitmap centred in a white, edged square, shrinking it only when it is too large.
 * ThumbnailPlace works out the rectangle and whether to shrink, and MakeThumbnail paints by that
 * answer.
 */
#include "Pictures/PictureThumbnail.h"

namespace
{
constexpr POINT kReductionDots[] = {{90, 98}, {93, 98}, {96, 98}};
} // namespace

RECT ThumbnailPlace(int width, int height, bool& scaled)
{
    scaled = width > kThumbnailSize || height > kThumbnailSize;
    int shownWidth = width;
    int shownHeight = height;
    // The longer side fills the square and the other keeps the proportion, multiplied before
    // dividing so that integer division does not lose it. With a kThumbnailSize of 100, 400 by 200
    // would become 100 by 50, placed from top 25 to 75.
    if (scaled && height < width)
    {
        shownWidth = kThumbnailSize;
        shownHeight = height * kThumbnailSize / width;
    }
    else if (scaled)
    {
        shownHeight = kThumbnailSize;
        shownWidth = width * kThumbnailSize / height;
    }
    const int left = (kThumbnailSize - shownWidth) / 2;
    const int top = (kThumbnailSize - shownHeight) / 2;
    return {left, top, left + shownWidth, top + shownHeight};
}

HBITMAP MakeThumbnail(HBITMAP picture)
{
    BITMAP info = {};
    if (picture == nullptr || ::GetObjectA(picture, sizeof info, &info) == 0)
        return nullptr;
    HDC screen = ::GetDC(nullptr);
    HDC target = ::CreateCompatibleDC(screen);
    HDC source = ::CreateCompatibleDC(screen);
    // Made from the screen's context, as a new memory context would give a monochrome bitmap. The
    // caller owns the result.
    HBITMAP thumbnail = ::CreateCompatibleBitmap(screen, kThumbnailSize, kThumbnailSize);
    HGDIOBJ oldTarget = ::SelectObject(target, thumbnail);
    HGDIOBJ oldSource = ::SelectObject(source, picture);
    RECT square = {0, 0, kThumbnailSize, kThumbnailSize};
    ::FillRect(target, &square, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::DrawEdge(target, &square, EDGE_BUMP, BF_RECT);
    bool scaled = false;
    const RECT place = ThumbnailPlace(info.bmWidth, info.bmHeight, scaled);
    if (scaled)
    {
        ::SetStretchBltMode(target, COLORONCOLOR);
        ::StretchBlt(target, place.left, place.top, place.right - place.left, place.bottom - place.top, source, 0, 0,
                     info.bmWidth, info.bmHeight, SRCCOPY);
        // Set after the stretch so that the picture cannot cover the dots.
        for (const POINT& dot : kReductionDots)
            ::SetPixel(target, dot.x, dot.y, RGB(0, 0, 0));
    }
    else
        ::BitBlt(target, place.left, place.top, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
    ::SelectObject(source, oldSource);
    ::SelectObject(target, oldTarget);
    ::DeleteDC(source);
    ::DeleteDC(target);
    ::ReleaseDC(nullptr, screen);
    return thumbnail;
}
