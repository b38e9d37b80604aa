#include "ProjectSettings/CProjectConfigPinoCompatiblePPage.h"

#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/ResourceLibrary/SevaProjectSettingsPageIds.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

IMPLEMENT_DYNCREATE(CProjectConfigPinoCompatiblePPage, CProjectSettingsPage)

namespace
{
using Steps = GeneralPageSteps;

// The switches' check boxes in record order.
constexpr int kBoxes[8] = {IDC_PINO_SWITCH_1, IDC_PINO_SWITCH_2, IDC_PINO_SWITCH_3, IDC_PINO_SWITCH_4,
                           IDC_PINO_SWITCH_5, IDC_PINO_SWITCH_6, IDC_PINO_SWITCH_7, IDC_PINO_SWITCH_8};

int32_t WorkspaceValue(WPARAM id)
{
    int32_t value = 0;
    SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, id, reinterpret_cast<LPARAM>(&value));
    return value;
}
} // namespace

CProjectConfigPinoCompatiblePPage::CProjectConfigPinoCompatiblePPage()
    : CProjectSettingsPage(IDD_SEVA_PINO_COMPATIBLE_PAGE, nullptr, kHelpContext)
{
}

CProjectConfigPinoCompatiblePPage::CProjectConfigPinoCompatiblePPage(ProjectSettings* record)
    : CProjectSettingsPage(IDD_SEVA_PINO_COMPATIBLE_PAGE, record, kHelpContext)
{
}

CProjectConfigPinoCompatiblePPage::~CProjectConfigPinoCompatiblePPage() = default;

BOOL CProjectConfigPinoCompatiblePPage::OnInitDialog()
{
    const BOOL result = CProjectSettingsPage::OnInitDialog();
    if (m_record == nullptr)
        return result;
    m_switches = m_record->m_CompatibilityFlags;
    const bool pino = WorkspaceValue(WSV_PINO_COMPATIBLE) == 1;
    const bool previous = WorkspaceValue(WSV_PREVIOUS_VERSION_COMPATIBLE) == 1;
    Steps::Show(*this,
                {IDC_PINO_SWITCH_1, IDC_PINO_SWITCH_2, IDC_PINO_SWITCH_3, IDC_PINO_SWITCH_4,
                 IDC_PINO_SWITCH_5, IDC_PINO_SWITCH_8, IDC_PINO_LABEL_5141, IDC_PINO_LABEL_5142,
                 IDC_PINO_LABEL_5143, IDC_PINO_LABEL_5144, IDC_PINO_LABEL_5149},
                pino);
    Steps::Show(*this, {IDC_PINO_SWITCH_7, IDC_PINO_LABEL_5146, IDC_PINO_LABEL_5147}, previous);
    Steps::Show(*this, {IDC_PINO_SWITCH_6, IDC_PINO_LABEL_5145}, false);
    for (size_t i = 0; i < m_switches.size(); ++i)
        Steps::Check(*this, kBoxes[i], m_switches[i] == 1);
    return result;
}

// A hidden switch keeps its stored value whatever it is: only the boxes the page shows are read (by
// their style, as the page itself may be hidden when the sheet commits).
void CProjectConfigPinoCompatiblePPage::OnOK()
{
    if (m_record != nullptr && GetSafeHwnd() != nullptr)
        for (size_t i = 0; i < m_switches.size(); ++i)
            if ((::GetWindowLongA(::GetDlgItem(m_hWnd, kBoxes[i]), GWL_STYLE) & WS_VISIBLE) != 0)
                m_record->m_CompatibilityFlags[i] = Steps::IsChecked(*this, kBoxes[i]) ? 1 : 0;
    CProjectSettingsPage::OnOK();
}

CPropertyPage* __cdecl CreatePinoCompatiblePPage(void* record)
{
    return new CProjectConfigPinoCompatiblePPage(static_cast<ProjectSettings*>(record));
}
