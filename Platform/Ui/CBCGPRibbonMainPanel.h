// The panel of the application menu: its commands (buttons whose sub-items open to the side), the
// recent-file list and the buttons at the bottom. The menu opens as one popup menu: the elements in
// order, the recent files in a sub-menu under their caption (filled by the application's update of
// the first recent-file command), then the bottom buttons.
#pragma once
#include "CBCGPRibbonPanel.h"

class CBCGPRibbonMainPanel : public CBCGPRibbonPanel
{
    DECLARE_DYNCREATE(CBCGPRibbonMainPanel)
public:
    // The first command of the application's recent-file list.
    static constexpr UINT kFirstRecentFile = 0xE110;

    CBCGPRibbonMainPanel() = default;
    ~CBCGPRibbonMainPanel() override;

    void AddRecentFilesList(LPCSTR label, int width = 300);
    BOOL HasRecentFilesList() const { return m_bRecentFiles; }
    LPCSTR GetRecentFilesLabel() const { return m_strRecentLabel; }
    int GetRecentFilesWidth() const { return m_nRecentWidth; }
    // The panel owns the button.
    void AddToBottom(CBCGPBaseRibbonElement* button);
    int GetBottomCount() const { return m_bottom.GetSize(); }
    CBCGPBaseRibbonElement* GetBottomElement(int index) const { return m_bottom.GetAt(index); }
    // The application menu as a new popup menu (the caller destroys it).
    HMENU BuildMenu() const;

    CBCGPBaseRibbonElement* FindByID(UINT id) const override;
    void GetElementsByID(UINT id, CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& elements) const override;
    void GetItemIDsList(CList<UINT, UINT>& ids) const override;

private:
    BOOL m_bRecentFiles = FALSE;
    CString m_strRecentLabel;
    int m_nRecentWidth = 0;
    CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> m_bottom;
};
