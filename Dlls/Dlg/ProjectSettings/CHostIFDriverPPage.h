// The host interface driver page of the project settings sheet (template 7965): the settings of the
// link to the host controller whose type the communication interface page chose: up to four protocol
// parameters whose captions, number bases and use the project database gives for the host type, three
// link values, the protocol option, and in network mode the block of linked addresses.
#pragma once
#include <windows.h>

#include <array>
#include <cstdint>

#include "CPropertyPage.h"
#include "CString.h"
#include "ProjectSettings/HostLinkAddressBlock.h"

class CProjectSettingPSheet;
class ProjectSettings;

class CHostIFDriverPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CHostIFDriverPPage)
public:
    static constexpr DWORD kHelpContext = 204573;
    static constexpr int kPageIndex = 2;

    // construction: for run-time class creation only (no record)
    CHostIFDriverPPage();
    explicit CHostIFDriverPPage(ProjectSettings* record);
    ~CHostIFDriverPPage() override;

    // attributes
    int BaseOf(int parameter) const { return m_bases[static_cast<size_t>(parameter - 1)]; }
    // 1 once the library was loaded until the page's first OnOK: only then does the option start from
    // the host type's default.
    static int FirstOpening();
    static void ResetFirstOpening();
    static void ClearFirstOpening();

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // One protocol parameter: its caption, edit and spin (parameter 4: its check box alone).
    struct Parameter
    {
        int caption;
        int edit;
        int spin;
    };
    static const Parameter kParameters[3];
    struct LinkValue
    {
        int edit;
        int spin;
        int lowest;
    };
    static const LinkValue kLinkValues[3];

    CProjectSettingPSheet* Sheet() const;
    void LoadFromRecord();
    void ReadDescriptions();
    void SetUpBases();
    void ArrangeParameters();
    LRESULT OnParameterSpin(int index, const NMUPDOWN& notice);
    void OnLinkValueSpin(const LinkValue& value, int delta);
    void ShowSheetPage();
    BOOL Refuse(int edit, int message, int lowest, int highest);
    BOOL CheckLinkValues();
    BOOL CheckParameters();
    int ParameterLowest(int parameter) const;

    ProjectSettings* m_record = nullptr;
    HostLinkAddressBlock m_block;
    std::array<int, 3> m_values = {};
    std::array<int, 3> m_bases = {};
    std::array<int, 4> m_stationParameters = {};
    bool m_parameter4 = true;
    std::array<int, 3> m_linkValues = {};
    bool m_details = false;
    uint32_t m_networkMode = 0;
    int32_t m_optionDefault = 0;
    int32_t m_optionAvailable = 0;
    int32_t m_oiLinkAnswer = 0;
    bool m_option = false;
    CString m_interfaceText;
    CString m_hostTypeText;
    CString m_noteText;
};

extern "C" CPropertyPage* __cdecl CreateHostIFDriverPage(void* record);
