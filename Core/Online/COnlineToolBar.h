// The online control bar: a tool bar along the top of the main frame with the online commands and,
// in place of its sixth button, the screen-number box. Laid out across the frame the box shows; laid
// out down a side the sixth place is an ordinary button and the box is hidden. The buttons' commands
// go to the main frame.
#pragma once
#include "CEdit.h"
#include "CImageList.h"
#include "CToolBar.h"

class CFrameWnd;

class COnlineToolBar : public CToolBar
{
public:
    static constexpr UINT kBarId = 1001;
    static constexpr UINT kScreenBoxId = 32941;
    static constexpr UINT kVerticalButtonId = 57636;
    static constexpr UINT kPauseButton = 32930;
    static constexpr UINT kHostMonitorButton = 32942;
    static constexpr int kScreenBoxIndex = 5;
    static constexpr int kScreenBoxWidth = 60;
    static constexpr int kButtonCount = 18;

    // Layout requests of the frame's docking: commit the layout, dock down a side, lay out across.
    static constexpr DWORD kLayoutCommit = 0x20;
    static constexpr DWORD kLayoutVerticalDock = 0x08;
    static constexpr DWORD kLayoutHorizontal = 0x04;

    // construction
    COnlineToolBar() = default;
    ~COnlineToolBar() override = default;
    // The bar, its buttons and images, its title and the screen-number box, laid out across.
    BOOL CreateBar(CFrameWnd* frame);

    // operations
    void HideButton(UINT commandId);
    // Shown in, or hidden from, the frame's top bars.
    void ShowInFrame(BOOL show);
    void EnableScreenBox(BOOL enable);
    void ShowScreenNumber(int number);
    // FALSE when the box holds no integer.
    BOOL ReadScreenNumber(int& number) const;
    void FocusScreenBox();
    void SetVerticalLayout(BOOL vertical);
    // The layout the mode asks for: a committed one stays, one only measured is undone afterwards.
    // Answers the layout the bar is in once the request is done (TRUE vertical).
    BOOL ApplyLayoutRequest(DWORD mode);

    // attributes
    BOOL IsVertical() const { return m_vertical; }
    CEdit& ScreenBox() { return m_screenBox; }
    UINT CommandAt(int index) const;
    BOOL IsButtonHidden(UINT commandId) const;

protected:
    // A button's tip: its command's tip, as the frame's tool tips take them.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void AddButtons();
    void LoadImages();
    void PlaceScreenBox();

    CFrameWnd* m_frame = nullptr;
    CEdit m_screenBox;
    CImageList m_images;
    BOOL m_vertical = FALSE;
};
