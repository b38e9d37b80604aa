#include "ObjectPages/Display/CPictureAnimationDlg.h"

#include <algorithm>
#include <vector>

#include "CDC.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaSmallDialogIds.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "SlotTable.h"

CPictureAnimationDlg::CPictureAnimationDlg(PictureDisplayRecord* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_PICTURE_ANIMATION, pParentWnd), m_record(record)
{
    SendToSlot(SLOT_CORE, WM_CORE_GET_ACTIVE_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(m_screenSize));
    int32_t topLeft[2] = {0, 0}, bottomRight[2] = {0, 0};
    SendToSlot(SLOT_CORE, WM_CORE_ACTIVE_OBJECTS_REQUEST, reinterpret_cast<WPARAM>(topLeft),
               reinterpret_cast<LPARAM>(bottomRight));
    m_topLeft = CPoint(topLeft[0], topLeft[1]);
    m_bottomRight = CPoint(bottomRight[0], bottomRight[1]);
    SendToSlot(SLOT_CORE, WM_CORE_ACTIVE_SCREEN_TO_PROJECT, 0, reinterpret_cast<LPARAM>(&m_background));
    if (m_record != nullptr)
    {
        // A damaged interval is held to what the page accepts: never a busy loop, never a wait of hours.
        m_interval = std::clamp(m_record->FrameInterval(), kShortestInterval, kLongestInterval) * 100;
        m_playOnce = m_record->PlayOnce() == 1;
    }
}

CPictureAnimationDlg::~CPictureAnimationDlg()
{
    StopDrawing();
    if (m_backgroundBrush != nullptr)
        ::DeleteObject(m_backgroundBrush);
}

BOOL CPictureAnimationDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, m_screenSize[0], m_screenSize[1], SWP_NOMOVE | SWP_NOZORDER);
    m_backgroundBrush = ::CreateSolidBrush(m_background);
    m_drawingWindow = ::GetDlgItem(m_hWnd, IDC_ANIMATION_AREA);
    if (m_record != nullptr)
        m_drawing.Start(&DrawFrames, this);
    return TRUE;
}

void CPictureAnimationDlg::StopDrawing()
{
    m_drawing.StopAndJoin();
}

void CPictureAnimationDlg::OnOK()
{
    StopDrawing();
    CBaseDlg::OnOK();
}

void CPictureAnimationDlg::OnCancel()
{
    StopDrawing();
    CBaseDlg::OnCancel();
}

LRESULT CPictureAnimationDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE || message == WM_DESTROY)
        StopDrawing();
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC && m_backgroundBrush != nullptr)
        return reinterpret_cast<LRESULT>(m_backgroundBrush);
    return CBaseDlg::WindowProc(message, wParam, lParam);
}

// Runs on the drawing thread: it reads only what the dialog set before the start.
UINT CPictureAnimationDlg::DrawFrames(CWorkerThread& thread, LPVOID pParam)
{
    const auto* dialog = static_cast<const CPictureAnimationDlg*>(pParam);
    if (thread.WaitForStop(kStartDelay))
        return 0;
    if (dialog->m_record->m_PictureNumbers.GetSize() == 0)
    {
        if (!dialog->m_playOnce)
            thread.WaitForStop(INFINITE);
        return 0;
    }
    while (dialog->DrawPass(thread) && !dialog->m_playOnce)
    {
    }
    return 0;
}

bool CPictureAnimationDlg::DrawPass(CWorkerThread& thread) const
{
    EditorViewOptions view;
    PictureFigureRecord picture;
    picture.m_StartPoint = m_topLeft;
    picture.m_EndPoint = m_bottomRight;
    const int count = m_record->m_PictureNumbers.GetSize();
    for (int frame = 0; frame < count; ++frame)
    {
        if (thread.IsStopRequested())
            return false;
        CDC dc;
        dc.Attach(::GetDC(m_drawingWindow));
        view.m_Zoom = 1.0f;
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_EXCHANGE_VIEW, 0, reinterpret_cast<LPARAM>(&view));
        picture.m_PictureNumber = static_cast<int32_t>(m_record->m_PictureNumbers[frame]);
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_DRAW_PICTURE, reinterpret_cast<WPARAM>(&dc),
                   reinterpret_cast<LPARAM>(&picture));
        ::ReleaseDC(m_drawingWindow, dc.Detach());
        if (thread.WaitForStop(m_interval))
            return false;
    }
    return true;
}
