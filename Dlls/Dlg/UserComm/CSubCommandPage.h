// The base of the data settings dialog's child pages: one page per kind of a command's data, shown
// inside the dialog at its placeholder. A page edits the record the dialog hands it (the dialog's
// working copy of its kind), never ends itself (its OK and Cancel do nothing), and leaves and enters
// the dialog's own controls by Tab, Shift+Tab and Alt+key.
#pragma once
#include <windows.h>

#include "Frame/CBaseDlg.h"

class CSubPageHostDlg;
class SubCommand;

class CSubCommandPage : public CBaseDlg
{
public:
    // Sent by the dialog to the shown page: lParam a key name (LPCSTR) runs the page's mnemonics;
    // lParam 0 puts the focus on the page's first control (wParam 1) or its last (wParam 0).
    static constexpr UINT WM_SUBPAGE_FOCUS = 2024;

    CSubCommandPage(UINT templateId, CSubPageHostDlg* host);
    ~CSubCommandPage() override;

    // The page contract, in the order the dialog calls it.
    virtual void LoadRecord(SubCommand* record) { m_record = record; }
    virtual int CanLeave();
    virtual void OnPageCreated() {}
    virtual void OnPageDestroying() {}
    virtual int Validate() = 0;
    virtual void StoreRecord() = 0;
    virtual void BuildDescription() = 0;

    SubCommand* Record() const { return m_record; }

    // Walks the window's enabled controls from its first group and acts on the one whose caption
    // marks the key (a static passes it to the control after it); true when one did.
    static bool ProcessMnemonic(HWND window, LPCSTR keyName);
    // Puts the focus on a control through the dialog's next-control message.
    static void FocusControl(HWND dialog, HWND control);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // The ids of the page's first and last controls for the keyboard walk.
    virtual int FirstControl() const = 0;
    virtual int LastControl() const = 0;
    // Whether an Alt+key may leave the page for the dialog (the key tables test their row count).
    virtual bool MayForwardMnemonic() { return true; }
    // The dialog's OK button.
    void EnableHostOk(bool enable);

    void OnOK() override {}
    void OnCancel() override {}
    afx_msg LRESULT OnSubPageFocus(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CSubPageHostDlg* m_host;
    SubCommand* m_record = nullptr;

private:
    HWND m_altWindow = nullptr;
};
