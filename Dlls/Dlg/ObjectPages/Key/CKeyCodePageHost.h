// A dialog that shows one of several child pages at a time, each placed at the top-left corner of a
// placeholder control. The pages are made by the derived dialog (CreatePage), live from AddPage to the
// window's destruction and are entered by keyboard navigation.
#pragma once
#include <memory>
#include <vector>

#include "Frame/CBaseDlg.h"

class CKeyCodePage;

class CKeyCodePageHost : public CBaseDlg
{
public:
    CKeyCodePageHost(UINT templateId, int placeholderId, CWnd* pParentWnd = nullptr);
    ~CKeyCodePageHost() override;

    BOOL OnInitDialog() override;

    // Makes the page of the template and places it; false when no page has the template.
    bool AddPage(UINT templateId);
    // Shows the page of the template in place of the visible one; answers its radio value.
    int ShowPage(UINT templateId);
    // The visible page; null before the first ShowPage.
    CKeyCodePage* VisiblePage() const;

protected:
    virtual CKeyCodePage* CreatePage(UINT templateId) = 0;
    // The radio value of a page's template.
    virtual int RadioValueOf(UINT templateId) const = 0;
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    struct PageEntry
    {
        bool created = false;
        bool visible = false;
        UINT templateId = 0;
        std::unique_ptr<CKeyCodePage> page;
    };
    PageEntry* EntryOf(UINT templateId);
    PageEntry* VisibleEntry();
    void RemoveAllPages();

    int m_placeholderId;
    std::vector<PageEntry> m_pages;
};
