// The options page of the operator account sheet (template 5025): the login and logout addresses
// with their switches, the logout time of 0 to 60 with its switch, a further switch, and, in the
// builds that have it, the password with its switch (a stored password is never shown, and stays
// unless one is typed). Except for the password the options show only while the accounts form
// a list. Plain addresses are registered when checked, tag names when the sheet commits.
#pragma once
#include <cstdint>

#include "CustomControls/CImeControlEdit.h"
#include "CPropertyPage.h"

class AddressListSetting;

class CUserPasswordOptionsPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CUserPasswordOptionsPPage)
public:
    static constexpr DWORD kHelpContext = 204642;
    static constexpr int kTimeMaximum = 60;
    static constexpr int kTimeTextLength = 10;

    CUserPasswordOptionsPPage();
    explicit CUserPasswordOptionsPPage(AddressListSetting* record);
    ~CUserPasswordOptionsPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnApply() override;
    void OnOK() override;

    // The number at the start of the time text once its unit (after the last blank) is cut off;
    // when there is none, 0, and false but in the builds that store it as 0.
    static bool ReadTime(const CString& text, int& value);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // The builds with the protection password (5370, 5371).
    static bool HasPassword();
    bool ApplyPassword();
    void EnablePairs();
    void ShowTime(int value);
    void StepTime(int delta);
    // The address check and, for a plain address, its registration into the handle.
    bool CheckAndRegister(int editId, int browseId, uint32_t& handle);

    AddressListSetting* m_record;
    int32_t m_tagFileKind = 1;
    CImeControlEdit m_firstEdit;
    CImeControlEdit m_secondEdit;
    bool m_passwordTyped = false;
};

extern "C" CPropertyPage* __cdecl CreateUserPasswordOptionsPPage(void* record);
