// A dialog base whose window the user may resize: anchored controls move or stretch with the client
// area, a size grip in the bottom-right corner works as the bottom-right sizing border, and the window
// keeps a minimum size (by default its size at creation).
#pragma once
#include <windows.h>

#include "Frame/CBaseDlg.h"
#include "CDWordArray.h"

class CResizableDlg : public CBaseDlg
{
    DECLARE_DYNAMIC(CResizableDlg)
public:
    // Anchor flags, combinable: how a control follows a growth of the client area by dx, dy.
    static constexpr UINT ANCHOR_MOVE_RIGHT = 1;    // ignored with ANCHOR_STRETCH_WIDTH
    static constexpr UINT ANCHOR_MOVE_DOWN = 2;     // ignored with ANCHOR_STRETCH_HEIGHT
    static constexpr UINT ANCHOR_STRETCH_WIDTH = 4; // the right edge follows
    static constexpr UINT ANCHOR_STRETCH_HEIGHT = 8;

    // construction
    CResizableDlg(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // operations
    // Appends an entry (flags high, id low); flags 0 store nothing. A control added twice moves twice.
    void AddAnchor(UINT nID, UINT flags);
    // Removes the first entry of that id and those flags.
    void RemoveAnchor(UINT nID, UINT flags);
    void SetMinimumSize(int width, int height);
    // On: the size at creation is the minimum; off: the size given to SetMinimumSize.
    void UseInitialSizeAsMinimum(BOOL on);

    // overridables
    BOOL OnInitDialog() override; // FALSE: the derived dialog sets the focus itself

    // attributes
    int m_SaveSize = 1; // consulted by derived dialogs before they restore or store their size
    int m_Resized = 0;
    int m_Grip = 1;
    int m_InitialSizeIsMinimum = 1;
    SIZE m_LastClientSize = {0, 0};
    SIZE m_MinimumTrackSize = {0, 0}; // 0 wide: no minimum
    SIZE m_InitialWindowSize = {0, 0};
    SIZE m_AlternativeMinimumSize = {0, 0};
    CDWordArray m_Anchors; // anchor flags << 16 | control id, in the order added
    UINT m_TemplateId;
    RECT m_GripRect = {0, 0, 0, 0};

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    afx_msg LRESULT OnGetMinMaxInfo(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void TakeInitialSize(int width, int height);
    void MoveAnchoredControls(int dx, int dy);
    RECT GripRectOf(const RECT& outer) const;

    bool m_sizeTaken = false; // the size at creation was taken in this window's life
};
