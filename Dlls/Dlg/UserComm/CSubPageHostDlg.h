// A dialog that embeds child pages at the top-left corner of a placeholder control and shows one at a
// time: the data settings dialog's frame. The pages are made by the derived dialog (CreatePage), live
// from AddPage until the window goes, and share the keyboard with the dialog (Tab, Shift+Tab and the
// mnemonics of both).
#pragma once
#include <memory>
#include <vector>

#include "Frame/CBaseDlg.h"

class CSubCommandPage;
class SubCommand;

class CSubPageHostDlg : public CBaseDlg
{
public:
    CSubPageHostDlg(UINT templateId, int placeholderId, CWnd* pParentWnd = nullptr);
    ~CSubPageHostDlg() override;

    // Makes the page of the template, places it hidden at the placeholder; false when there is none.
    bool AddPage(UINT templateId);
    // Shows the page of the template with the record, when the shown page may be left; answers the
    // kind index of the page shown afterwards. The shown page may be selected again (stored, reloaded).
    int SelectPage(UINT templateId, SubCommand* record);
    CSubCommandPage* GetActivePage() const;
    void HidePage();
    void DestroyPages();
    int PageCount() const { return static_cast<int>(m_pages.size()); }

    // Called by the pages: the focus leaves a page forwards (to OK, or Cancel when OK is disabled) or
    // backwards (to the radio of the selected kind); an Alt+key pressed inside a page.
    virtual void FocusFromPage(int forward);
    void ForwardMnemonic(LPCSTR keyName);
    void EnableOk(bool enable);

protected:
    virtual CSubCommandPage* CreatePage(UINT templateId) = 0;
    virtual int KindOfTemplate(UINT templateId) const = 0;
    virtual DWORD HelpIdOfTemplate(UINT templateId) const = 0;
    // The radio that the backward focus returns to.
    virtual int SelectedKindControl() = 0;

    BOOL OnInitDialog() override;
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    struct PageEntry
    {
        bool created = false;
        bool shown = false;
        UINT templateId = 0;
        std::unique_ptr<CSubCommandPage> page;
        uint32_t tag = 0;
    };
    PageEntry* EntryOf(UINT templateId);
    PageEntry* ShownEntry() const;

    int m_placeholderId;
    std::vector<PageEntry> m_pages;
};
