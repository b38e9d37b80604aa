// The key choice's pages of named keys: the file page (the five file keys) and the system page (the
// system keys), each a table from its buttons to their key indices. The two keys of the controller
// exchange are shown only on the projects of the controller lines that have them.
#pragma once
#include "ObjectPages/Key/CKeyCodePage.h"
#include "Contracts/ResourceLibrary/SevaKeyPageIds.h"

struct KeyButtonOfPage
{
    int control;
    int keyIndex;
};

class CKeyCodeNamedKeysPage : public CKeyCodePage
{
public:
    BOOL OnInitDialog() override;
    BOOL TakePageData() override;
    BOOL CheckPageData() override { return UpdateData(TRUE); }

protected:
    // construction: the template, the page's buttons, and the protocol names that show the two keys
    // of the controller exchange
    CKeyCodeNamedKeysPage(UINT templateId, KeyButtonRecord* record, CDialog* host, const KeyButtonOfPage* keys,
                            int keyCount, const char* const* controllerProtocols, int protocolCount);
    int KeyIndexOfControl(int control) const override;
    int ControlOfKeyIndex(int keyIndex) const override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    const KeyButtonOfPage* m_keys;
    int m_keyCount;
    const char* const* m_controllerProtocols;
    int m_protocolCount;
};

class CKeyCodeFilePage : public CKeyCodeNamedKeysPage
{
public:
    static constexpr UINT kTemplate = IDD_SEVA_KEY_FILE_PAGE;
    CKeyCodeFilePage(KeyButtonRecord* record, CDialog* host);
};

class CKeyCodeSystemPage : public CKeyCodeNamedKeysPage
{
public:
    static constexpr UINT kTemplate = IDD_SEVA_KEY_SYSTEM_PAGE;
    CKeyCodeSystemPage(KeyButtonRecord* record, CDialog* host);
};
