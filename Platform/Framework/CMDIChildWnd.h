// A document frame inside an MDI frame's client window (created with WS_EX_MDICHILD), holding
// the view its creation context names. Unhandled messages go to DefMDIChildProc. Its views
// leave their document when it is destroyed, so a document closes with its last frame.
#pragma once
#include "CFrameWnd.h"

class CMDIFrameWnd;

class FRAMEWORK_API CMDIChildWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIChildWnd)

public:
    // construction
    CMDIChildWnd() = default;
    // pParentWnd: the MDI frame (the main window when null); FALSE when it is none.
    // InitialUpdateFrame shows and activates the child. Creates the window through Create.
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    // The child window in pParentWnd's client (the main window when null); a rectangle whose
    // left is CW_USEDEFAULT lets the client place it.
    virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CMDIFrameWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

    // attributes
    CMDIFrameWnd* GetMDIFrame() const;

    // operations
    void MDIActivate();
    void MDIDestroy();

    // overridables
    // Shown maximised when the active child is; activated among the children.
    void ActivateFrame(int nCmdShow = -1) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override; // the document's title
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg LRESULT OnMDIActivate(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
