// The ribbon main frame base of the series cores: it owns the ribbon bar, the application button,
// the ribbon status bar and the image strips of the application menu, the base category and the
// status bar; it builds the ribbon through a fixed sequence of virtual operations a series frame
// replaces; it keeps the quick-access toolbar's extra commands in the command file the settings
// name; it tells the external tag editor on every size change whether the window is minimised;
// and it offers walks over the MDI child frames.
#pragma once
#include "CBCGPMDIFrameWnd.h"
#include "CBCGPRibbonBar.h"
#include "CBCGPRibbonMainButton.h"
#include "CBCGPRibbonStatusBar.h"
#include "CBCGPToolBarImages.h"
#include "CList.h"
#include "Records/Editor/EditorViewOptions.h"

class CVQMainFrame : public CBCGPMDIFrameWnd
{
    DECLARE_DYNAMIC(CVQMainFrame)
public:
    static constexpr UINT kRibbonBarId = 59398;
    static constexpr UINT kStatusBarId = 59393;
    // How many commands of the command file's third group have a text of their own.
    static constexpr int kHiddenCommandTexts = 44;
    // The text numbers of the hidden commands category's buttons, by position in the file's group.
    static const UINT HiddenCommandTextIds[kHiddenCommandTexts];

    CVQMainFrame();
    ~CVQMainFrame() override;

    // MDI child walks; a walk runs to its end (null), which readies the next one.
    CWnd* GetNextMDIChild();
    int GetMDIChildCount();
    void SendToMDIChildren(UINT message, WPARAM wParam, LPARAM lParam);
    void SendToMDIChildViews(UINT message, WPARAM wParam, LPARAM lParam);
    void InvalidateMDIChildren();

    CBCGPRibbonBar& GetRibbon() { return m_wndRibbonBar; }
    CBCGPRibbonStatusBar& GetStatusBar() { return m_wndStatusBar; }
    EditorViewOptions& ViewOptions() { return m_viewOptions; }
    // The command ids of one group of the quick-access command file, appended to the list.
    void ReadQuickAccessCommandFile(int group, CList<UINT, UINT>& ids);

    // The ribbon's build sequence.
    virtual BOOL AddRibbonElements();
    virtual void AddApplicationMenu();
    virtual BOOL AddStatusBarElements();
    virtual void AddBaseCategory();
    virtual void AddHiddenCommandsCategory();
    virtual BOOL InitializeRibbon();

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // A menu or accelerator command that comes while a dialog of the dialog library runs (posted
    // from outside, or chosen beside a dialog that a modeless window owns) would run inside the
    // dialog's loop and could close what the dialog works on: the dialog is asked to end as its
    // Cancel does, and the command runs after it.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    // The customize dialog's two custom categories: the first holds group 0 of the command file,
    // the second every command of the ribbon followed by group 1.
    void ShowRibbonCustomizeDialog();
    // Runs the customize sheet, its one page holding the two custom categories.
    virtual void RunCustomizeSheet(const CString& firstName, const CList<UINT, UINT>& firstIds,
                                   const CString& secondName, const CList<UINT, UINT>& secondIds);

    afx_msg int OnCreate(LPCREATESTRUCTA createStruct);
    afx_msg LRESULT OnActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRibbonCustomize(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEndSession(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQueryEndSession(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg LRESULT OnGetMinMaxInfo(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CWnd* m_pMDIChildCursor = nullptr;
    CBCGPRibbonBar m_wndRibbonBar;
    CBCGPRibbonMainButton m_MainButton;
    CBCGPRibbonStatusBar m_wndStatusBar;
    CBCGPToolBarImages m_StatusBarImages;
    CBCGPToolBarImages m_ApplicationMenuImages;
    CBCGPToolBarImages m_BaseCategoryImages;
    EditorViewOptions m_viewOptions;
};
