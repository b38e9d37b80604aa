// A tool bar of the classic frames that carries windows in its button row: a number field with a
// spin button over button position 15, the zoom list over positions 26 to 28 and a second list
// over positions 20 to 24. Docked vertically, the windows give way to plain buttons. A spin step
// sends the new value (0 to 999) to the core (WM_CORE_SEND_ACTIVE_OBJECTS).
#pragma once
#include "CSpinButtonCtrl.h"
#include "CToolBar.h"
#include "Frame/CNumericEdit.h"
#include "Frame/CToolBarGroupList.h"
#include "Frame/CToolBarZoomList.h"

class CEmbeddedControlsToolBar : public CToolBar
{
public:
    static constexpr int kNumberField = 1;
    static constexpr int kList = 2;
    static constexpr UINT kSpinId = 1000;
    static constexpr int kNumberPosition = 15;
    static constexpr int kZoomPosition = 26;
    static constexpr int kSecondListPosition = 20;
    static constexpr UINT kVerticalNumberCommand = 57636;

    // Type 1 the number field with its spin, type 2 one of the lists (the main window says which);
    // FALSE when nothing was added.
    BOOL AddControl(UINT id, int type);
    void SetNumber(int number);
    void EnableNumber(BOOL enable);
    void SetZoom(float factor) { m_zoomList.ShowZoom(factor); }
    void FillSecondList(int* selection) { m_secondList.Fill(selection); }
    void EnableSecondList(BOOL enable) { m_secondList.EnableWindow(enable); }
    // The bar's size for the mode (LM_ bits); with LM_COMMIT the layout of the orientation stays.
    CSize CalcDynamicLayout(int length, DWORD mode);
    BOOL IsVerticalLayout() const { return m_bVerticalLayout; }
    CNumericEdit& GetNumberField() { return m_numberField; }
    CSpinButtonCtrl& GetNumberSpin() { return m_numberSpin; }
    CToolBarZoomList& GetZoomList() { return m_zoomList; }
    CToolBarGroupList& GetSecondList() { return m_secondList; }

protected:
    afx_msg void OnDeltaPos(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

    void HorizontalLayout();
    void VerticalLayout();
    CSize CurrentSize() const;

    BOOL m_bVerticalLayout = FALSE;
    UINT m_numberFieldId = 0;
    UINT m_zoomListId = 0;
    UINT m_secondListId = 0;
    CNumericEdit m_numberField;
    CSpinButtonCtrl m_numberSpin;
    CToolBarZoomList m_zoomList;
    CToolBarGroupList m_secondList;
};
