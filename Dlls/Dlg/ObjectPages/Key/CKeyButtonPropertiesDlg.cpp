#include "ObjectPages/Key/CKeyButtonPropertiesDlg.h"

#include <iterator>

#include "ObjectPages/Key/CKeyCodeCharacterPage.h"
#include "ObjectPages/Key/CKeyCodeNamedKeysPage.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "SlotTable.h"

namespace
{
// The radios in their group's order, with the page each shows.
struct KeyPageRadio
{
    int radio;
    UINT page;
    int value;
};
constexpr KeyPageRadio kRadios[] = {{5263, CKeyCodeCharacterPage::kTemplate, 0},
                                    {5265, CKeyCodeFilePage::kTemplate, 1},
                                    {5264, CKeyCodeAltCharacterPage::kTemplate, 2},
                                    {5267, CKeyCodeSystemPage::kTemplate, 3}};
constexpr int kSystemRadio = 5267;
constexpr UINT kPageOrder[] = {CKeyCodeCharacterPage::kTemplate, CKeyCodeAltCharacterPage::kTemplate,
                               CKeyCodeFilePage::kTemplate, CKeyCodeSystemPage::kTemplate};
} // namespace

BEGIN_MESSAGE_MAP(CKeyButtonPropertiesDlg, CKeyCodePageHost)
    ON_COMMAND_RANGE(5263, 5267, OnRadio)
END_MESSAGE_MAP()

CKeyButtonPropertiesDlg::CKeyButtonPropertiesDlg(KeyButtonRecord* record, CWnd* pParentWnd)
    : CKeyCodePageHost(kTemplate, kPlaceholder, pParentWnd), m_record(record)
{
}

CKeyButtonPropertiesDlg::~CKeyButtonPropertiesDlg() = default;

CKeyCodePage* CKeyButtonPropertiesDlg::CreatePage(UINT templateId)
{
    switch (templateId)
    {
    case CKeyCodeCharacterPage::kTemplate:
        return new CKeyCodeCharacterPage(m_record, this);
    case CKeyCodeAltCharacterPage::kTemplate:
        return new CKeyCodeAltCharacterPage(m_record, this);
    case CKeyCodeFilePage::kTemplate:
        return new CKeyCodeFilePage(m_record, this);
    case CKeyCodeSystemPage::kTemplate:
        return new CKeyCodeSystemPage(m_record, this);
    default:
        return nullptr;
    }
}

int CKeyButtonPropertiesDlg::RadioValueOf(UINT templateId) const
{
    for (const KeyPageRadio& radio : kRadios)
        if (radio.page == templateId)
            return radio.value;
    return 0;
}

void CKeyButtonPropertiesDlg::DoDataExchange(CDataExchange* pDX)
{
    CKeyCodePageHost::DoDataExchange(pDX);
    for (const KeyPageRadio& radio : kRadios)
    {
        HWND button = ::GetDlgItem(m_hWnd, radio.radio);
        if (button == nullptr)
            continue;
        if (pDX->m_bSaveAndValidate)
        {
            if (::SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED)
                m_radio = radio.value;
        }
        else
            ::SendMessageA(button, BM_SETCHECK, radio.value == m_radio ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

BOOL CKeyButtonPropertiesDlg::OnInitDialog()
{
    CKeyCodePageHost::OnInitDialog();
    for (UINT page : kPageOrder)
        AddPage(page);
    m_radio = ShowPage(CKeyCodeCharacterPage::kTemplate);
    int32_t model = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model));
    if (model != kSystemKeyModel)
        if (HWND system = ::GetDlgItem(m_hWnd, kSystemRadio))
            ::ShowWindow(system, SW_HIDE);
    UpdateData(FALSE);
    return 1;
}

void CKeyButtonPropertiesDlg::OnRadio(UINT control)
{
    for (const KeyPageRadio& radio : kRadios)
        if (radio.radio == static_cast<int>(control))
        {
            m_radio = ShowPage(radio.page);
            UpdateData(FALSE);
            return;
        }
}
