// The account page of the account settings sheet (template 5026): the number (only while adding),
// the name and the password of the account. While adding, typing the number of an existing account
// shows that account's name and makes it the one the sheet works on (a free number returns to the new
// one), or, in the builds that refuse a used level, is refused on OK. A stored password is never
// shown: the account keeps it unless a new one is typed.
#pragma once
#include "CPropertyPage.h"

class AddressListSetting;
class PortAddressEntry;

class CUserPasswordSettingsGeneralPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CUserPasswordSettingsGeneralPPage)
public:
    static constexpr DWORD kHelpContext = 204643;
    static constexpr int kNumberLength = 2;

    CUserPasswordSettingsGeneralPPage();
    explicit CUserPasswordSettingsGeneralPPage(AddressListSetting* record);
    ~CUserPasswordSettingsGeneralPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    BOOL OnKillActive() override;
    // The checks of the sheet's OK: 1 accepted (the account then holds the page's values), 0 refused,
    // 7 when the user declined to overwrite the account that has the number.
    int Validate();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    bool Adding() const;
    PortAddressEntry* Current() const;
    bool RefusesUsedLevel() const;
    void ClearPassword();
    void SwitchToAccountNumber(int number);

    AddressListSetting* m_record;
    int m_current = -1;
    int m_startIndex = -1;
    int m_shown = -2; // the account the edits show; none yet
    bool m_filling = false;
    bool m_passwordTyped = false;
};

extern "C" CPropertyPage* __cdecl CreateUserPasswordSettingsGeneralPPage(void* record);
