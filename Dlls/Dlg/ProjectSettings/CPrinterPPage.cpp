#include "ProjectSettings/CPrinterPPage.h"

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaProjectSettingsPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

IMPLEMENT_DYNCREATE(CPrinterPPage, CProjectSettingsPage)

namespace
{
using Steps = GeneralPageSteps;

constexpr int kPrinterUse = 8;
// The printer texts by kind code 0 to 6 and the print size choices; a series offers the first ones.
constexpr int kKindTexts[] = {TXT_UI_PRINTER_NAME_0, TXT_UI_PRINTER_NAME_1, TXT_UI_PRINTER_NAME_2,
                              TXT_UI_PRINTER_NAME_3, TXT_UI_PRINTER_NAME_4, TXT_UI_PRINTER_NAME_5,
                              TXT_UI_PRINTER_NAME_6};
constexpr int kChoiceTexts[] = {TXT_UI_PRINTER_CHOICE_0, TXT_UI_PRINTER_CHOICE_1, TXT_UI_PRINTER_CHOICE_2,
                                TXT_UI_PRINTER_CHOICE_3};

template <size_t N> int SeriesCount(int count, const int (&)[N])
{
    return count < 0 ? 0 : count > static_cast<int>(N) ? static_cast<int>(N) : count;
}

int AddItem(CWnd* combo, const CString& text, LPARAM data)
{
    const int item = static_cast<int>(
        combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text))));
    combo->SendMessage(CB_SETITEMDATA, item, data);
    return item;
}

void SelectData(CWnd* combo, LPARAM data)
{
    const int count = static_cast<int>(combo->SendMessage(CB_GETCOUNT));
    for (int i = 0; i < count; ++i)
        if (combo->SendMessage(CB_GETITEMDATA, i) == data)
        {
            combo->SendMessage(CB_SETCURSEL, i);
            return;
        }
    combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(-1));
}
} // namespace

CPrinterPPage::CPrinterPPage() : CProjectSettingsPage(IDD_SEVA_PRINTER_PAGE, nullptr, kHelpContext) {}

// A project that has chosen its printer keeps it; a new choice (-1) starts at kind 6 or, where the
// series says so, at the kind of the first printer listed; the print size follows the system page's
// list 1290 until it is chosen here.
CPrinterPPage::CPrinterPPage(ProjectSettings* record)
    : CProjectSettingsPage(IDD_SEVA_PRINTER_PAGE, record, kHelpContext)
{
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PRINTERS, 0, reinterpret_cast<LPARAM>(&m_printers));
    if (record == nullptr)
        return;
    if (record->m_PrinterChoice == -1)
        record->m_PrinterChoice = record->m_List1290Copy != 0 ? 1 : 0;
    if (record->m_PrinterKind != -1)
        return;
    if (!DialogLibraryState::Series().printerKindFromFirstModel)
        record->m_PrinterKind = kDefaultKind;
    else if (m_printers.GetCount() > 0 && m_printers.GetAt(0) != nullptr)
        record->m_PrinterKind = KindOfName(m_printers.GetAt(0)->m_Name);
}

CPrinterPPage::~CPrinterPPage() = default;

int32_t CPrinterPPage::KindOfName(const CString& name)
{
    const int kinds = SeriesCount(DialogLibraryState::Series().printerKinds, kKindTexts);
    for (int32_t kind = 0; kind < kinds; ++kind)
        if (name == UiText(kKindTexts[kind]))
            return kind;
    return -1;
}

BOOL CPrinterPPage::OnInitDialog()
{
    const BOOL result = CProjectSettingsPage::OnInitDialog();
    if (m_record == nullptr)
        return result;
    CWnd* kinds = GetDlgItem(IDC_PRN_KIND);
    m_offers.clear();
    for (INT_PTR i = 0; i < m_printers.GetCount(); ++i)
    {
        const PrinterEntry* entry = m_printers.GetAt(i);
        const int32_t kind = entry != nullptr ? KindOfName(entry->m_Name) : -1;
        if (kind < 0)
            continue;
        // a sorted list would move the item away from its offer: the offer goes with the item's data
        AddItem(kinds, entry->m_Name, static_cast<LPARAM>(m_offers.size()));
        m_offers.push_back({kind, entry});
    }
    for (size_t i = 0; i < m_offers.size(); ++i)
        if (m_offers[i].kind == m_record->m_PrinterKind)
            SelectData(kinds, static_cast<LPARAM>(i));
    ShowDescription();
    CWnd* choices = GetDlgItem(IDC_PRN_CHOICE);
    const int choiceCount = SeriesCount(DialogLibraryState::Series().printerChoices, kChoiceTexts);
    for (int i = 0; i < choiceCount; ++i)
        AddItem(choices, UiText(kChoiceTexts[i]), i);
    SelectData(choices, m_record->m_PrinterChoice);
    Steps::Check(*this, IDC_PRN_OPTION_ON, m_record->m_PrinterOption == 1);
    Steps::Check(*this, IDC_PRN_OPTION_OFF, m_record->m_PrinterOption != 1);
    Steps::Check(*this, IDC_PRN_SWITCH, m_record->m_PrinterSwitch == 1);
    return result;
}

// The description of the selected item's own printer; none when no offered printer is selected.
void CPrinterPPage::ShowDescription()
{
    CWnd* kinds = GetDlgItem(IDC_PRN_KIND);
    const int item = static_cast<int>(kinds->SendMessage(CB_GETCURSEL));
    CString text;
    if (item >= 0)
    {
        const auto offer = static_cast<size_t>(kinds->SendMessage(CB_GETITEMDATA, item));
        if (offer < m_offers.size())
            text = m_offers[offer].entry->m_DetailText;
    }
    ::SetDlgItemTextA(m_hWnd, IDC_PRN_DESCRIPTION, text);
}

BOOL CPrinterPPage::OnSetActive()
{
    if (m_record != nullptr && GetSafeHwnd() != nullptr)
        Steps::Enable(*this,
                      {IDC_PRN_LABEL_5003, IDC_PRN_KIND, IDC_PRN_LABEL_5002, IDC_PRN_DESCRIPTION,
                       IDC_PRN_LABEL_5004, IDC_PRN_CHOICE, IDC_PRN_OPTION_ON, IDC_PRN_OPTION_OFF,
                       IDC_PRN_SWITCH},
                      m_record->m_PrinterMarker == kPrinterUse);
    return CProjectSettingsPage::OnSetActive();
}

void CPrinterPPage::WriteBack()
{
    if (m_record == nullptr || GetSafeHwnd() == nullptr)
        return;
    StoreDetailsFlag();
    CWnd* kinds = GetDlgItem(IDC_PRN_KIND);
    const int item = static_cast<int>(kinds->SendMessage(CB_GETCURSEL));
    const auto offer =
        item >= 0 ? static_cast<size_t>(kinds->SendMessage(CB_GETITEMDATA, item)) : m_offers.size();
    m_record->m_PrinterKind = offer < m_offers.size() ? m_offers[offer].kind : -1;
    CWnd* choices = GetDlgItem(IDC_PRN_CHOICE);
    const int choice = static_cast<int>(choices->SendMessage(CB_GETCURSEL));
    if (choice >= 0)
        m_record->m_PrinterChoice = static_cast<int32_t>(choices->SendMessage(CB_GETITEMDATA, choice));
    m_record->m_PrinterOption = Steps::IsChecked(*this, IDC_PRN_OPTION_ON) ? 1 : 0;
    m_record->m_PrinterSwitch = Steps::IsChecked(*this, IDC_PRN_SWITCH) ? 1 : 0;
}

BOOL CPrinterPPage::OnKillActive()
{
    WriteBack();
    return CProjectSettingsPage::OnKillActive();
}

BOOL CPrinterPPage::OnApply()
{
    WriteBack();
    return TRUE;
}

void CPrinterPPage::OnOK()
{
    WriteBack();
    CProjectSettingsPage::OnOK();
}

BOOL CPrinterPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == IDC_PRN_KIND)
    {
        ShowDescription();
        return TRUE;
    }
    if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == IDC_PRN_CHOICE && m_record != nullptr)
    {
        CWnd* choices = GetDlgItem(IDC_PRN_CHOICE);
        const int choice = static_cast<int>(choices->SendMessage(CB_GETCURSEL));
        if (choice >= 0)
            m_record->m_PrinterChoice = static_cast<int32_t>(choices->SendMessage(CB_GETITEMDATA, choice));
        return TRUE;
    }
    return CProjectSettingsPage::OnCommand(wParam, lParam);
}

CPropertyPage* __cdecl CreatePrinterPage(void* record)
{
    return new CPrinterPPage(static_cast<ProjectSettings*>(record));
}
