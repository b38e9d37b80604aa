// The key choice's character page: one button per character or word key, control ids 1023 to 1268
// equal to their key indices; the record's key is found among them when the page opens.
#pragma once
#include "ObjectPages/Key/CKeyCodePage.h"
#include "Contracts/ResourceLibrary/SevaKeyPageIds.h"

class CKeyCodeCharacterPage : public CKeyCodePage
{
public:
    static constexpr UINT kTemplate = IDD_SEVA_KEY_CHARACTER_PAGE;
    CKeyCodeCharacterPage(KeyButtonRecord* record, CDialog* host, UINT templateId = kTemplate);

    BOOL OnInitDialog() override;
    void OnPageShown() override { UpdateData(FALSE); }
    BOOL TakePageData() override;
    BOOL CheckPageData() override { return UpdateData(TRUE); }

protected:
    int KeyIndexOfControl(int control) const override;
    int ControlOfKeyIndex(int keyIndex) const override { return keyIndex; }
    afx_msg void OnKey(UINT control) { ClickKey(static_cast<int>(control)); }
    DECLARE_MESSAGE_MAP()
};

// The same keys on the second character template.
class CKeyCodeAltCharacterPage : public CKeyCodeCharacterPage
{
public:
    static constexpr UINT kTemplate = IDD_SEVA_KEY_ALT_CHARACTER_PAGE;
    CKeyCodeAltCharacterPage(KeyButtonRecord* record, CDialog* host) : CKeyCodeCharacterPage(record, host, kTemplate) {}
};
