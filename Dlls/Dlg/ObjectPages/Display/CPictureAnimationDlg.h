// The picture animation preview (dialog code 136, template 5043): the frames of a picture display
// drawn one after the other at its place on a window of the screen's size and background colour,
// with its frame interval, once or until the window closes. A drawing thread draws them through the
// picture manager; every way the dialog ends (OK, Cancel, close, destruction) stops that thread and
// waits for it, answering its requests meanwhile, before the window and the record go.
#pragma once
#include <cstdint>

#include "Frame/CBaseDlg.h"
#include "CPoint.h"
#include "CWorkerThread.h"

class PictureDisplayRecord;

class CPictureAnimationDlg : public CBaseDlg
{
public:
    explicit CPictureAnimationDlg(PictureDisplayRecord* record, CWnd* pParentWnd = nullptr);
    ~CPictureAnimationDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The frame interval the picture display's page accepts, in 100 ms.
    static constexpr uint32_t kShortestInterval = 1;
    static constexpr uint32_t kLongestInterval = 600;
    static constexpr DWORD kStartDelay = 1000;

    static UINT DrawFrames(CWorkerThread& thread, LPVOID pParam);
    // One pass over the frames; false when the stop came.
    bool DrawPass(CWorkerThread& thread) const;
    void StopDrawing();

    PictureDisplayRecord* m_record;
    int32_t m_screenSize[2] = {0, 0};
    CPoint m_topLeft;
    CPoint m_bottomRight;
    COLORREF m_background = RGB(255, 255, 255);
    HBRUSH m_backgroundBrush = nullptr;
    HWND m_drawingWindow = nullptr;
    DWORD m_interval = kShortestInterval * 100;
    bool m_playOnce = true;
    CWorkerThread m_drawing;
};
