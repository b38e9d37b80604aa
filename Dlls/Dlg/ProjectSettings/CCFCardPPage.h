// The memory card page of the project settings sheet (template 7992): the project's folder on the
// memory card (1 to 8 single-byte letters or digits) and an optional device address with four
// options, at least one of which is on while the address is used. The record is written only in OnOK,
// so a refused page leaves it as it was (apart from the default folder name set at construction).
#pragma once
#include <windows.h>

#include <cstdint>

#include "CustomControls/CImeControlEdit.h"
#include "CPropertyPage.h"
#include "CString.h"

class CProjectSettingPSheet;
class ProjectSettings;

class CCFCardPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CCFCardPPage)
public:
    static constexpr DWORD kHelpContext = 204592;
    static constexpr int kFolderLimit = 8;
    static constexpr int kAddressKind = 5;

    // construction: for run-time class creation only (no record)
    CCFCardPPage();
    explicit CCFCardPPage(ProjectSettings* record);

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CProjectSettingPSheet* Sheet() const;
    void OnAddressUsed();
    void Browse();
    bool CheckFolder();
    bool CheckAddress();
    void ToggleDetails();

    ProjectSettings* m_record = nullptr;
    CString m_folder;
    BOOL m_addressUsed = FALSE;
    bool m_details = false;
    int32_t m_protocolKind = 1;
    CImeControlEdit m_address;
    CString m_registeredText;
    uint32_t m_registeredHandle = 0;
};

extern "C" CPropertyPage* __cdecl CreateCFCardPage(void* record);
