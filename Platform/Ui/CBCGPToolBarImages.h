// A strip of equally sized images loaded from one bitmap resource (the kit's resource module,
// else the resource chain); its transparent colour, light magenta (255, 0, 255) unless a strip drawn on
// another is loaded, shows through. Images are drawn by index; an index outside the strip draws nothing.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include "CSize.h"

class CDC;

class CBCGPToolBarImages
{
public:
    CBCGPToolBarImages() = default;
    ~CBCGPToolBarImages();
    CBCGPToolBarImages(const CBCGPToolBarImages&) = delete;
    CBCGPToolBarImages& operator=(const CBCGPToolBarImages&) = delete;

    void SetImageSize(CSize size) { m_size = size; }
    CSize GetImageSize() const { return m_size; }
    // The colour masked out of the strips loaded after it is set.
    void SetTransparentColor(COLORREF colour) { m_transparent = colour; }
    COLORREF GetTransparentColor() const { return m_transparent; }
    // FALSE (and an empty strip) when the bitmap is not found.
    BOOL Load(UINT resourceId);
    void Clear();
    int GetCount() const;
    BOOL IsValid() const { return GetCount() > 0; }
    BOOL Draw(CDC* dc, int x, int y, int index, BOOL disabled = FALSE) const;
    // A new icon of one image (the caller destroys it); null outside the strip.
    HICON ExtractIcon(int index) const;

private:
    CSize m_size = CSize(16, 15);
    COLORREF m_transparent = RGB(255, 0, 255);
    HIMAGELIST m_images = nullptr;
};
