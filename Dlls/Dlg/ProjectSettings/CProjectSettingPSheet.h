// The project settings sheet (codes 20 and 134): the pages of list 101 on one ProjectSettings record,
// the set of pages shown kept in step with the uses of the communication ports (or, in selection mode,
// with the digits of the record's page selection), the details button that every page drives, the
// step button of step mode, and OK that applies every page in order before it commits any.
#pragma once
#include <windows.h>

#include <array>
#include <cstdint>

#include "Frame/CBasePSheet.h"
#include "CButton.h"

class ProjectSettings;

// The pages the sheet knows by their role; each is found among the listed pages by its run-time class.
enum ProjectSettingPage
{
    PSP_SYSTEM,
    PSP_COMM_INTERFACE,
    PSP_HOST_IF_DRIVER,
    PSP_HOST_IF_NETWORK,
    PSP_HOST_PORT_EXTENSION,
    PSP_OI_LINK,
    PSP_PRINTER,
    PSP_USER_COMM,
    PSP_CF_CARD,
    PSP_EXPANSION_MODULE,
    PSP_USB_MEMORY,
    PSP_PINO_COMPATIBLE,
    PSP_EXTEND_HOST_COMM,
    PSP_PAGE_ROLES
};

class CProjectSettingPSheet : public CBasePSheet
{
    DECLARE_DYNAMIC(CProjectSettingPSheet)
public:
    static constexpr UINT ID_DETAILS_BUTTON = 100;
    static constexpr UINT ID_STEP_BUTTON = 8;
    static constexpr int kPageListIndexId = 101;
    static constexpr int32_t kStepMode = 22;

    // construction
    CProjectSettingPSheet();
    ~CProjectSettingPSheet() override;

    // attributes
    ProjectSettings* Record() const { return m_record; }
    bool IsNormalMode() const { return m_normalMode; }
    bool WantsCompatibility() const { return m_compatibility; }
    // The page of the role; null when this build has none.
    CPropertyPage* PageOf(ProjectSettingPage role) const { return m_roles[role]; }
    // The run-time class name of the role's page.
    static const char* ClassNameOf(ProjectSettingPage role);
    // The port of the host port extension (its list's second item) while its page is in the sheet;
    // -1 when the page is not, or the list has no second item. The pages' port checks compare with it.
    int64_t HostPortExtensionPort() const;

    // operations
    // The flags, the title and the pages of list 101 on the record; then the visible page set.
    virtual void SetData(ProjectSettings* record);
    // Adds and removes pages to match the record, then shows the first page.
    void UpdatePageVisibility();
    // 1 when a port of the record's port list has the use, else 0.
    int HasPortFunction(int use) const;
    // Enables or disables the details button, sets a caption that is not empty, focuses it.
    void SetDetailButton(BOOL enable, LPCSTR caption);

    // overridables
    BOOL OnInitDialog() override;

protected:
    afx_msg void OnOKButtonOfSheet();
    afx_msg void OnCancelButtonOfSheet();
    afx_msg void OnStepButton();
    afx_msg void OnDetailsButton();
    DECLARE_MESSAGE_MAP()

private:
    // Whether the project database knows a station network for the host type; in step mode its
    // defaults go into every station.
    bool HasHostNetwork();
    void RememberPages();
    bool IsInSheet(ProjectSettingPage role) const;
    void ShowPage(ProjectSettingPage role, bool shown);
    CPropertyPage* PageOfSelection(char character) const;
    void ShowSelectedPages();
    void CreateStepButton();
    void ChooseStartPage();

    ProjectSettings* m_record = nullptr;
    bool m_normalMode = true;
    bool m_compatibility = false;
    std::array<CPropertyPage*, PSP_PAGE_ROLES> m_roles = {};
    CButton m_detailsButton;
    CButton m_stepButton;
};
