// The base of the key choice's child pages: a grid of key buttons on the page's template, shown inside
// the key choice dialog. The character keys (control ids 1023 to 1268, the key indices) are drawn by
// the page: the current key pushed, a key the font kind cannot show disabled, the labels in the panel
// font of the record's font kind. A click writes the key's code and label into the request record and
// ends the whole dialog with OK. A page never ends itself: its OK and Cancel do nothing.
#pragma once
#include <windows.h>

#include "Frame/CBaseDlg.h"

class KeyButtonRecord;

class CKeyCodePage : public CBaseDlg
{
public:
    // construction: the page's template, the request record (not owned) and the key choice dialog
    CKeyCodePage(UINT templateId, KeyButtonRecord* record, CDialog* host);
    ~CKeyCodePage() override;

    // attributes
    int CurrentKeyIndex() const { return m_currentIndex; }

    // The host's hooks: a page was added, is about to be removed, was shown; whether it may be hidden.
    virtual void OnPageAdded() {}
    virtual void OnPageRemoved() {}
    virtual void OnPageShown() {}
    virtual bool MayHide() { return true; }
    // The page's data taken from its controls, and whether it holds.
    virtual BOOL TakePageData() = 0;
    virtual BOOL CheckPageData() = 0;

    static constexpr DWORD kHelpContext = 0x30080;

protected:
    // The first steps of every page: help id, the record's font kind, the page's font.
    void PrepareKeys();
    // The key of a control of this page; 0 for a control that is no key.
    virtual int KeyIndexOfControl(int control) const = 0;
    virtual int ControlOfKeyIndex(int keyIndex) const = 0;
    // A key button clicked: the key goes into the record and the dialog ends with OK.
    void ClickKey(int control);
    // Ends the dialog that shows the page once a key is chosen: the host's, or the page's own where it
    // is the dialog.
    virtual void EndWithChosenKey();
    // The controller keys of the two controller lines, shown only on their projects.
    static bool ProtocolIs(const char* const* names, int count);

    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnPaint();
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    DECLARE_MESSAGE_MAP()

    KeyButtonRecord* m_record;
    int m_currentIndex = -1;

private:
    void DrawKey(const DRAWITEMSTRUCT& item);

    CDialog* m_host;
    HFONT m_font = nullptr;
};
