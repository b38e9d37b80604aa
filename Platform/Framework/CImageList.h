// The owner of one Win32 image list.
#pragma once
#include "CObject.h"
#include <windows.h>
#include <commctrl.h>

class CDC;

class FRAMEWORK_API CImageList : public CObject
{
public:
    CImageList() = default;
    ~CImageList() override { DeleteImageList(); }
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    BOOL DeleteImageList();
    BOOL Attach(HIMAGELIST hImageList);
    HIMAGELIST Detach();
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }

    int Add(HBITMAP hbmImage, COLORREF crMask) { return ImageList_AddMasked(m_hImageList, hbmImage, crMask); }
    int Add(HICON hIcon) { return ImageList_AddIcon(m_hImageList, hIcon); }
    int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }

    // icon-mode lists of pictures: unmasked bitmaps added and replaced by index, the list sized at once
    int Add(HBITMAP hbmImage, HBITMAP hbmMask) { return ImageList_Add(m_hImageList, hbmImage, hbmMask); }
    BOOL Replace(int nImage, HBITMAP hbmImage, HBITMAP hbmMask)
    {
        return ImageList_Replace(m_hImageList, nImage, hbmImage, hbmMask);
    }
    BOOL Remove(int nImage) { return ImageList_Remove(m_hImageList, nImage); } // -1 removes every image
    BOOL SetImageCount(UINT uNewCount) { return ImageList_SetImageCount(m_hImageList, uNewCount); }
    COLORREF SetBkColor(COLORREF color) { return ImageList_SetBkColor(m_hImageList, color); }
    COLORREF GetBkColor() const { return ImageList_GetBkColor(m_hImageList); }
    // The size of every image of the list; 0, 0 without a list.
    SIZE GetImageSize() const;
    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);
    // The one image dragged over the screen at a time (a list's drag image): begun from an image of
    // this list, moved, hidden while the window under it draws, ended.
    BOOL BeginDrag(int nImage, POINT ptHotSpot) { return ImageList_BeginDrag(m_hImageList, nImage, ptHotSpot.x, ptHotSpot.y); }
    static BOOL DragEnter(HWND hWndLock, POINT point) { return ImageList_DragEnter(hWndLock, point.x, point.y); }
    static BOOL DragMove(POINT point) { return ImageList_DragMove(point.x, point.y); }
    static BOOL DragShowNolock(BOOL bShow) { return ImageList_DragShowNolock(bShow); }
    static BOOL DragLeave(HWND hWndLock) { return ImageList_DragLeave(hWndLock); }
    static void EndDrag() { ImageList_EndDrag(); }

    HIMAGELIST m_hImageList = nullptr;
};
