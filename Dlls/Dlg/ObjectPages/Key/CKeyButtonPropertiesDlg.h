// The key choice of a key button (dialog code 33): four pages of keys (characters, file keys, the
// second character set, system keys) chosen with four radio buttons, the fourth only on the panel
// model that has system keys. A click on a key writes its code and label into the request record and
// ends the dialog with OK; Cancel leaves the record as the caller set it.
#pragma once
#include "ObjectPages/Key/CKeyCodePageHost.h"
#include "Contracts/ResourceLibrary/SevaKeyPageIds.h"

class KeyButtonRecord;

class CKeyButtonPropertiesDlg : public CKeyCodePageHost
{
public:
    static constexpr UINT kTemplate = IDD_SEVA_KEY_CHOICE;
    static constexpr int kPlaceholder = IDC_KEY_CHOICE_PAGE_PLACE;
    // The panel model whose key buttons have the system keys.
    static constexpr int32_t kSystemKeyModel = 54;

    explicit CKeyButtonPropertiesDlg(KeyButtonRecord* record, CWnd* pParentWnd = nullptr);
    ~CKeyButtonPropertiesDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    int RadioValue() const { return m_radio; }

protected:
    CKeyCodePage* CreatePage(UINT templateId) override;
    int RadioValueOf(UINT templateId) const override;
    afx_msg void OnRadio(UINT control);
    DECLARE_MESSAGE_MAP()

private:
    KeyButtonRecord* m_record;
    int m_radio = 0;
};
