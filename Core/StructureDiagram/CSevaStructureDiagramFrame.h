// The child frame of the structure diagram window: a tool bar whose six buttons are replaced by the
// option check boxes (all, callers, callees, popups, overlays, names), their states kept by the core
// workspace between two windows. A click toggles a box and tells the view; at idle the boxes follow
// the all box and the current screen. The workspace forgets the diagram when the window goes.
#pragma once
#include "CFont.h"
#include "CMDIChildWnd.h"
#include "Contracts/Core/StructureDiagramOptions.h"
#include "Frame/CButtonToolBar.h"

class CCmdUI;
class CDWordArray;

class CSevaStructureDiagramFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CSevaStructureDiagramFrame)
public:
    static constexpr UINT kToolBarId = 153;
    static constexpr int kBoxCount = CButtonToolBar::kButtonCount;
    // The boxes' commands and option codes, in the order the boxes stand.
    static const UINT kBoxCommands[kBoxCount];
    static const int32_t kBoxOptions[kBoxCount];

    CSevaStructureDiagramFrame() = default;

    // attributes
    CButtonToolBar& GetToolBar() { return m_toolBar; }
    CButton& GetBox(int index) { return m_toolBar.m_Buttons[index]; }

    // The boxes' widths: the first of the project database's widths where it gives them, the
    // caption's length in character units for the others.
    static void BoxWidths(const CDWordArray& given, const CString (&captions)[kBoxCount], int charUnit,
                          int (&widths)[kBoxCount]);

    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnBoxCommand(UINT id);
    afx_msg void OnUpdateShowAll(CCmdUI* pCmdUI);
    afx_msg void OnUpdateFollowingBox(CCmdUI* pCmdUI);
    afx_msg void OnUpdateShowPopups(CCmdUI* pCmdUI);
    afx_msg void OnUpdateShowOverlays(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    int CreateToolBar();
    void CreateToolBarFont();
    int CharacterUnit();
    BOOL CreateBoxes();
    int BoxIndex(UINT id) const;
    BOOL IsBoxChecked(UINT id);
    // The boxes that follow the all box: checked and disabled while it is checked; TRUE when they do.
    BOOL FollowShowAll(CCmdUI* pCmdUI);

    CButtonToolBar m_toolBar;
    StructureDiagramOptions m_options;
    CFont m_font;
};
