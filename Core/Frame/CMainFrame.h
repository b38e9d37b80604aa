// The classic-docking main-frame base: numbers the popup items of its menu, walks its MDI
// children, keeps a copy of the editor view options, asks before the session ends while a model
// core is loaded, fits itself to a changed display, and saves, checks and restores the placement
// of its control bars under "BARS_WINDOW_PLACEMENT" in the per-model settings file the project
// database names. A derived frame brings OnFrameMessage (message 6065 and the destruction).
#pragma once
#include "CMap.h"
#include "CUIntArray.h"
#include "CWnd.h"
#include "Frame/CMDIFrameWndEx.h"
#include "Records/Editor/EditorViewOptions.h"

struct PopupMenuText
{
    CString m_text;
    int m_position = 0;
};

class CMainFrame : public CMDIFrameWndEx
{
    DECLARE_DYNAMIC(CMainFrame)
public:
    static constexpr char kBarPlacementName[] = "BARS_WINDOW_PLACEMENT";
    static constexpr UINT kFrameMessage = 6065;

    CMainFrame();
    ~CMainFrame() override;

    virtual LRESULT OnFrameMessage(WPARAM wParam, LPARAM lParam) = 0;
    virtual void CloseFrame();
    BOOL DestroyWindow() override;

    CWnd* GetNextMDIChild();
    int CountMDIChildren();
    void InvalidateMDIChildren();
    void GetViewOptions(EditorViewOptions* out) const;
    void SetViewOptions(const EditorViewOptions* in);

    // bar placement
    void SaveBarPlacement(WPARAM fileKey);
    BOOL LoadBarPlacement(WPARAM fileKey);
    // Whether the stored placement names only bars this frame has; when not, it is erased.
    BOOL CheckBarPlacement(const char* name);
    void EraseBarPlacement(int barCount);

    // popup numbering
    // The key of a popup item's text: key * 33 + byte over the text's bytes (signed), in 16 bits.
    static WORD PopupKey(const CString& text);
    void AssignPopupIds(HMENU menu);
    const PopupMenuText* FindPopupText(WORD key) const;
    int GetPopupTextCount() const { return m_popupTexts.GetCount(); }

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA createStruct);
    afx_msg void OnClose();
    afx_msg LRESULT OnQueryEndSession(WPARAM, LPARAM);
    afx_msg LRESULT OnEndSession(WPARAM, LPARAM);
    afx_msg LRESULT OnDisplayChange(WPARAM, LPARAM);
    afx_msg LRESULT OnFrameMessageEntry(WPARAM, LPARAM);
    afx_msg LRESULT OnInitMenuPopupMessage(WPARAM wParam, LPARAM lParam);
    // Menu items are measured and drawn by the owner-drawn menus; other items as the framework does.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

    // Runs the steps with the profile naming the settings file of the key; the hub's or the
    // database's answer when it is not 1 (the database's only when it must be 1).
    LRESULT WithSettingsProfile(WPARAM fileKey, BOOL nameMustAnswer, BOOL (CMainFrame::*steps)());
    BOOL SaveBarPlacementSteps();
    BOOL LoadBarPlacementSteps();

    CWnd m_mdiClient;
    CWnd* m_pChildCursor = nullptr;
    CMap<WORD, WORD, PopupMenuText*, PopupMenuText*> m_popupTexts;
    CUIntArray m_reservedIds;
    EditorViewOptions m_viewOptions;
};
