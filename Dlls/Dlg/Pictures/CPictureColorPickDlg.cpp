/*
 * Shows a thumbnail of a picture and lets the user pick a colour from it with an eyedropper
 * cursor. OnInitDialog obtains a bitmap through the picture manager, by way of the clipboard or by
 * the picture's name, and puts a thumbnail of it into the picture control. While picking is
 * enabled, moving the mouse over that control stores the screen pixel in s_lastPicked, and Publish
 * hands it to the colour dialog. A left click ends the picking; Escape publishes the stored colour
 * once more.
 */
#include "Pictures/CPictureColorPickDlg.h"

#include <commdlg.h>

#include "Pictures/CPicBrowserColorDialog.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaFileDialogIds.h"
#include "MessageParam.h"
#include "Module.h"
#include "Pictures/PictureThumbnail.h"
#include "Records/Values/PictureChoiceSet.h"
#include "SlotTable.h"

// Static, so the last colour outlives the dialog and is shared by its instances; 0 is black.
uint32_t CPictureColorPickDlg::s_lastPicked = 0;

namespace
{
constexpr int kEyedropperCursor = 148;

bool IsType(const CString& type, LPCSTR name)
{
    return type.CompareNoCase(name) == 0;
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CPictureColorPickDlg, CBaseDlg)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()
// clang-format on

CPictureColorPickDlg::CPictureColorPickDlg(int pickEnabled, int source)
    : CBaseDlg(IDD_SEVA_PICTURE_COLOUR_PICK, nullptr), m_pickEnabled(pickEnabled), m_source(source)
{
}

BOOL CPictureColorPickDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    if (::GetDlgItem(m_hWnd, IDC_COLOUR_PICK_PICTURE) != nullptr)
    {
        HBITMAP picture = PictureFromManager();
        ShowThumbnailOf(picture);
        // The thumbnail is a picture of its own; the picture manager's bitmap or the copy of the
        // clipboard's goes.
        if (picture != nullptr)
            ::DeleteObject(picture);
    }
    m_eyedropper = ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(kEyedropperCursor));
    return TRUE;
}

// A source other than 0 takes the picture from the clipboard, and source 0 asks the manager by
// name and number. The caller owns the returned bitmap and must delete it; null means there is no
// picture.
HBITMAP CPictureColorPickDlg::PictureFromManager()
{
    HWND manager = GetSlotWindow(SLOT_PICTURE_MANAGER);
    if (m_source != 0)
    {
        PictureChoiceSet request;
        if (manager != nullptr)
            ::SendMessageA(manager, WM_PIC_CURRENT_TO_CLIPBOARD, 0, reinterpret_cast<LPARAM>(&request));
        // SendMessage returns only after the manager has handled the request, so the clipboard is
        // opened after that and not while the manager may need it.
        if (!::OpenClipboard(nullptr))
            return nullptr;
        HBITMAP onClipboard = static_cast<HBITMAP>(::GetClipboardData(CF_BITMAP));
        // A copy: the clipboard's own bitmap is not ours to keep once the clipboard is closed.
        HBITMAP copy = onClipboard != nullptr ? static_cast<HBITMAP>(::CopyImage(onClipboard, IMAGE_BITMAP, 0, 0, 0)) : nullptr;
        ::CloseClipboard();
        return copy;
    }
    if (manager == nullptr)
        return nullptr;
    // The search uses the name without its extension: "Logo.bmp" is looked up as "Logo".
    const int dot = m_pictureName.ReverseFind('.');
    const CString name = dot >= 0 ? m_pictureName.Left(dot) : m_pictureName;
    ::SendMessageA(manager, WM_PIC_FIND_BY_NAME, reinterpret_cast<WPARAM>(static_cast<LPCSTR>(name)), Ptr(m_pictureNumber));
    // The file type, compared without regard to case, picks the message. Any other type leaves 0
    // and ends without a picture.
    UINT request = 0;
    if (IsType(m_fileType, "BMP") || IsType(m_fileType, "ICO"))
        request = WM_PIC_GET_BITMAP;
    else if (IsType(m_fileType, "JPG") || IsType(m_fileType, "JPEG"))
        request = WM_PIC_GET_JPEG_BITMAP;
    if (request == 0)
        return nullptr;
    HBITMAP picture = nullptr;
    ::SendMessageA(manager, request, static_cast<WPARAM>(m_pictureNumber), reinterpret_cast<LPARAM>(&picture));
    return picture;
}

void CPictureColorPickDlg::ShowThumbnailOf(HBITMAP picture)
{
    HBITMAP thumbnail = MakeThumbnail(picture);
    if (thumbnail == nullptr)
        return;
    // The control hands back the image it showed before and does not free it, so it is deleted
    // here.
    auto previous = reinterpret_cast<HBITMAP>(::SendDlgItemMessageA(m_hWnd, IDC_COLOUR_PICK_PICTURE, STM_SETIMAGE, IMAGE_BITMAP,
                                                                   reinterpret_cast<LPARAM>(thumbnail)));
    if (previous != nullptr)
        ::DeleteObject(previous);
}

void CPictureColorPickDlg::Publish() const
{
    // The colour dialog's shared picked colour, set through one of its instances.
    CPicBrowserColorDialog owner(s_lastPicked, 2, const_cast<CPictureColorPickDlg*>(this), m_source, 0);
    owner.SetPickedColour(s_lastPicked);
}

void CPictureColorPickDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    // The control's rectangle is moved from screen to client coordinates, because the mouse point
    // arrives in client coordinates and PtInRect needs both in the same system.
    RECT area = {};
    HWND picture = ::GetDlgItem(m_hWnd, IDC_COLOUR_PICK_PICTURE);
    if (picture != nullptr)
    {
        ::GetWindowRect(picture, &area);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&area), 2);
    }
    // The capture taken here keeps mouse moves coming to this window until OnLButtonDown releases
    // it.
    if (picture != nullptr && m_pickEnabled != 0 && ::PtInRect(&area, point))
    {
        ::SetCapture(m_hWnd);
        ::SetCursor(m_eyedropper);
        // The pixel is read from the screen's device context, which needs screen coordinates; the
        // colour is thus the one displayed in the thumbnail, not one from the source picture.
        POINT onScreen = point;
        ::ClientToScreen(m_hWnd, &onScreen);
        HDC screen = ::GetDC(nullptr);
        s_lastPicked = ::GetPixel(screen, onScreen.x, onScreen.y);
        ::ReleaseDC(nullptr, screen);
        Publish();
        UpdateData(FALSE);
    }
    else
        ::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
    CBaseDlg::OnMouseMove(nFlags, point);
}

void CPictureColorPickDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    ::ReleaseCapture();
    // With the flag at 0, OnMouseMove no longer reads colours and shows only the arrow.
    m_pickEnabled = 0;
    ::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
    CBaseDlg::OnLButtonDown(nFlags, point);
}

BOOL CPictureColorPickDlg::PreTranslateMessage(MSG* pMsg)
{
    // Publishing comes before the base class sees the key, as Escape normally closes a dialog. The
    // message is still passed on.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
        Publish();
    return CBaseDlg::PreTranslateMessage(pMsg);
}
