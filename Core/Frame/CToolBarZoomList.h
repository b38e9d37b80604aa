// The zoom list of the classic tool bar: a drop-down with an edit field offering the six zoom
// factors of the screen thumbnails (texts 458 to 463 for 0.5, 0.75, 1, 1.5, 2 and 4) and taking a
// typed percentage from 50 to 400 with Enter; the factor goes to the screen list
// (WM_PM_SET_ZOOM_FACTOR). It is enabled only while the project has open screens.
#pragma once
#include "CComboBox.h"

class CToolBarZoomList : public CComboBox
{
public:
    static constexpr float kFactors[6] = {0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 4.0f};
    static constexpr UINT kFirstText = 458;
    static constexpr UINT kRangeMessage = 416;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    float GetZoom() const { return m_zoom; }
    // Holds the factor and shows it: the entry of one of the six, else the percentage as text.
    void ShowZoom(float factor);
    // Enter in the edit field: the typed percentage becomes the factor, or the range message shows.
    void OnEditEnter();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    afx_msg BOOL OnEditKillFocus();
    afx_msg BOOL OnCloseUp();
    DECLARE_MESSAGE_MAP()

    // The factor of the chosen entry replaces the held one and is sent when it differs; a typed
    // factor (no entry chosen, or one whose text the typing replaced) stays as it is.
    void TakeSelectedFactor();
    void SendZoom() const;
    void UpdateEnabled();

    float m_zoom = 1.0f;
    BOOL m_bUpdating = FALSE;
};
