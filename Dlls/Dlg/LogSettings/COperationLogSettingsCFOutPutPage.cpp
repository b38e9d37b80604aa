#include "LogSettings/COperationLogSettingsCFOutPutPage.h"

#include "LogSettings/COperationLogSettingPSheet.h"
#include "LogSettings/CardOutputRules.h"
#include "Contracts/ResourceLibrary/SevaOperationLogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/LargeOptionsSetting.h"

IMPLEMENT_DYNCREATE(COperationLogSettingsCFOutPutPage, CPropertyPage)

using Steps = GeneralPageSteps;

namespace
{
const AddressField kOutputAField = {IDC_OPCARD_A_ADDRESS, IDC_OPCARD_A_BROWSE, 4, 1};
const AddressField kA1Field = {IDC_OPCARD_A1_ADDRESS, IDC_OPCARD_A1_BROWSE, 6, 1};
const AddressField kB1Field = {IDC_OPCARD_B1_ADDRESS, IDC_OPCARD_B1_BROWSE, 6, 1};
const AddressField kA2Field = {IDC_OPCARD_A2_ADDRESS, IDC_OPCARD_A2_BROWSE, 9, 1};
const AddressField kB2Field = {IDC_OPCARD_B2_ADDRESS, IDC_OPCARD_B2_BROWSE, 9, 1};
const AddressField kB3Field = {IDC_OPCARD_B3_ADDRESS, IDC_OPCARD_B3_BROWSE, 10, 1};
const AddressField* const kFields[6] = {&kOutputAField, &kA1Field, &kB1Field,
                                        &kA2Field,      &kB2Field, &kB3Field};

constexpr int kDetailControls[] = {
    IDC_OPCARD_A1,
    IDC_OPCARD_A1_ADDRESS,
    IDC_OPCARD_A1_BROWSE,
    IDC_OPCARD_B1,
    IDC_OPCARD_B1_ADDRESS,
    IDC_OPCARD_B1_BROWSE,
    IDC_OPCARD_A2,
    IDC_OPCARD_A2_ADDRESS,
    IDC_OPCARD_A2_BROWSE,
    IDC_OPCARD_A_SELECT_LABEL,
    IDC_OPCARD_A_SELECT,
    IDC_OPCARD_B2,
    IDC_OPCARD_B2_ADDRESS,
    IDC_OPCARD_B2_BROWSE,
    IDC_OPCARD_B_SELECT_LABEL,
    IDC_OPCARD_B_SELECT,
    IDC_OPCARD_B3,
    IDC_OPCARD_B3_ADDRESS,
    IDC_OPCARD_B3_BROWSE,
};

constexpr UINT kChoiceTexts[COperationLogSettingsCFOutPutPage::kChoicesA] = {
    TXT_UI_OPLOG_CARD_SELECT_0, TXT_UI_OPLOG_CARD_SELECT_1, TXT_UI_OPLOG_CARD_SELECT_2,
    TXT_UI_OPLOG_CARD_SELECT_3, TXT_UI_OPLOG_CARD_SELECT_4, TXT_UI_OPLOG_CARD_SELECT_5,
    TXT_UI_OPLOG_CARD_SELECT_6};

// An option word turned off becomes 0 only from 1: any other stored value is kept as it was.
void SetOption(uint32_t& word, bool on)
{
    CardOutputRules::KeepFlag(word, on);
}
} // namespace

COperationLogSettingsCFOutPutPage::COperationLogSettingsCFOutPutPage()
    : CPropertyPage(IDD_SEVA_OPLOG_CARD_OUTPUT)
{
}

COperationLogSettingsCFOutPutPage::COperationLogSettingsCFOutPutPage(LargeOptionsSetting* record)
    : CPropertyPage(IDD_SEVA_OPLOG_CARD_OUTPUT), m_record(record),
      m_details(record != nullptr && record->m_OpLogMarker != 0)
{
}

COperationLogSettingsCFOutPutPage::~COperationLogSettingsCFOutPutPage() = default;

COperationLogSettingPSheet* COperationLogSettingsCFOutPutPage::Sheet() const
{
    CWnd* parent = GetParent();
    return parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(COperationLogSettingPSheet))
               ? static_cast<COperationLogSettingPSheet*>(parent)
               : nullptr;
}

void COperationLogSettingsCFOutPutPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (int i = 0; i < 6; ++i)
        if (m_addressEdits[i].GetSafeHwnd() == nullptr)
            if (HWND edit = pDX->PrepareCtrl(kFields[i]->edit))
                m_addressEdits[i].SubclassWindow(edit);
}

BOOL COperationLogSettingsCFOutPutPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    UpdateData(FALSE);
    if (m_record == nullptr)
        return TRUE;
    const LargeOptionsSetting& r = *m_record;
    // -1 is a second "none" of options A1 and B1.
    Steps::ShowAddress(*this, IDC_OPCARD_A_ADDRESS, r.m_OutputTag1);
    Steps::ShowAddress(*this, IDC_OPCARD_A1_ADDRESS, r.m_OutputTag2 != 0xFFFFFFFFu ? r.m_OutputTag2 : 0);
    Steps::ShowAddress(*this, IDC_OPCARD_B1_ADDRESS, r.m_OutputTag3 != 0xFFFFFFFFu ? r.m_OutputTag3 : 0);
    Steps::ShowAddress(*this, IDC_OPCARD_A2_ADDRESS, r.m_Signal1Tag);
    Steps::ShowAddress(*this, IDC_OPCARD_B2_ADDRESS, r.m_Signal2Tag);
    Steps::ShowAddress(*this, IDC_OPCARD_B3_ADDRESS, r.m_OutputTag4);
    Steps::ApplyImeSetting({&m_addressEdits[0], &m_addressEdits[1], &m_addressEdits[2], &m_addressEdits[3],
                            &m_addressEdits[4], &m_addressEdits[5]});
    m_details = false;
    if (r.m_OpLogMarker == 1)
        ToggleDetails();
    Steps::Check(*this, IDC_OPCARD_OUTPUT_A, r.m_FileName1Enabled == 1);
    OnOutputA();
    Steps::Check(*this, IDC_OPCARD_OUTPUT_B, r.m_FileName2Enabled == 1);
    OnOutputB();
    Steps::Check(*this, IDC_OPCARD_A1, r.m_OutputOption2 == 1 && r.m_FileName1Enabled == 1);
    OnOption(IDC_OPCARD_A1, kA1Field, IDC_OPCARD_A1_CAPTION);
    Steps::Check(*this, IDC_OPCARD_B1, r.m_OutputOption3 == 1 && r.m_FileName2Enabled == 1);
    OnOption(IDC_OPCARD_B1, kB1Field, IDC_OPCARD_B1_CAPTION);
    Steps::Check(*this, IDC_OPCARD_A2, r.m_Signal1Enabled == 1 && r.m_FileName1Enabled == 1);
    OnOption(IDC_OPCARD_A2, kA2Field, 0);
    Steps::Check(*this, IDC_OPCARD_B2, r.m_Signal2Enabled == 1 && r.m_FileName2Enabled == 1);
    OnOption(IDC_OPCARD_B2, kB2Field, 0);
    Steps::Check(*this, IDC_OPCARD_B3, r.m_OutputOption4 == 1 && r.m_FileName2Enabled == 1);
    OnOption(IDC_OPCARD_B3, kB3Field, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_OPCARD_A_FILE, EM_LIMITTEXT, kFileNameLimit, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_OPCARD_B_FILE, EM_LIMITTEXT, kFileNameLimit, 0);
    SetDlgItemText(IDC_OPCARD_A_FILE,
                   r.m_FileName1.IsEmpty() ? UiText(TXT_UI_OPLOG_CARD_FILE_A) : r.m_FileName1);
    SetDlgItemText(IDC_OPCARD_B_FILE,
                   r.m_FileName2.IsEmpty() ? UiText(TXT_UI_OPLOG_CARD_FILE_B) : r.m_FileName2);
    ShowDetailControls();
    FillChoices(IDC_OPCARD_A_SELECT, kChoicesA, m_selectA, r.m_FileName1Enabled == 1 ? r.m_Signal1Width : 0);
    FillChoices(IDC_OPCARD_B_SELECT, kChoicesB, m_selectB, r.m_FileName2Enabled == 1 ? r.m_Signal2Width : 0);
    return TRUE;
}

// A stored choice outside the list (a damaged record) opens on the first entry.
void COperationLogSettingsCFOutPutPage::FillChoices(int combo, int count, int32_t& selection, uint32_t stored)
{
    ::SendDlgItemMessageA(m_hWnd, combo, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < count; ++i)
        ::SendDlgItemMessageA(m_hWnd, combo, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(kChoiceTexts[i]))));
    selection = stored < static_cast<uint32_t>(count) ? static_cast<int32_t>(stored) : 0;
    ::SendDlgItemMessageA(m_hWnd, combo, CB_SETCURSEL, static_cast<WPARAM>(selection), 0);
}

void COperationLogSettingsCFOutPutPage::OnOutputA()
{
    if (Steps::IsChecked(*this, IDC_OPCARD_OUTPUT_A))
    {
        Steps::Enable(*this,
                      {IDC_OPCARD_A_ADDRESS, IDC_OPCARD_A_BROWSE, IDC_OPCARD_A_LABEL_5001,
                       IDC_OPCARD_A_LABEL_1108, IDC_OPCARD_A1, IDC_OPCARD_A_FILE, IDC_OPCARD_A1_CAPTION,
                       IDC_OPCARD_A2, IDC_OPCARD_A_SELECT_LABEL, IDC_OPCARD_A_SELECT},
                      true);
        return;
    }
    Steps::Enable(*this,
                  {IDC_OPCARD_A_ADDRESS, IDC_OPCARD_A_BROWSE, IDC_OPCARD_A_LABEL_5001,
                   IDC_OPCARD_A_LABEL_1108, IDC_OPCARD_A1, IDC_OPCARD_A_FILE, IDC_OPCARD_A1_CAPTION},
                  false);
    Steps::Check(*this, IDC_OPCARD_A1, false);
    SetDlgItemText(IDC_OPCARD_A_ADDRESS, "");
    OnOption(IDC_OPCARD_A1, kA1Field, IDC_OPCARD_A1_CAPTION);
    Steps::Check(*this, IDC_OPCARD_A2, false);
    Steps::Enable(*this, {IDC_OPCARD_A2, IDC_OPCARD_A_SELECT_LABEL, IDC_OPCARD_A_SELECT}, false);
    ::SendDlgItemMessageA(m_hWnd, IDC_OPCARD_A_SELECT, CB_SETCURSEL, 0, 0);
    m_selectA = 0;
    OnOption(IDC_OPCARD_A2, kA2Field, 0);
}

void COperationLogSettingsCFOutPutPage::OnOutputB()
{
    if (Steps::IsChecked(*this, IDC_OPCARD_OUTPUT_B))
    {
        Steps::Enable(*this,
                      {IDC_OPCARD_B_LABEL_5003, IDC_OPCARD_B1, IDC_OPCARD_B_FILE, IDC_OPCARD_B1_CAPTION,
                       IDC_OPCARD_B2, IDC_OPCARD_B_SELECT_LABEL, IDC_OPCARD_B_SELECT, IDC_OPCARD_B3},
                      true);
        return;
    }
    Steps::Enable(*this, {IDC_OPCARD_B_LABEL_5003, IDC_OPCARD_B1, IDC_OPCARD_B_FILE, IDC_OPCARD_B1_CAPTION},
                  false);
    Steps::Check(*this, IDC_OPCARD_B1, false);
    OnOption(IDC_OPCARD_B1, kB1Field, IDC_OPCARD_B1_CAPTION);
    Steps::Check(*this, IDC_OPCARD_B2, false);
    Steps::Check(*this, IDC_OPCARD_B3, false);
    Steps::Enable(*this, {IDC_OPCARD_B2, IDC_OPCARD_B_SELECT_LABEL, IDC_OPCARD_B_SELECT, IDC_OPCARD_B3},
                  false);
    ::SendDlgItemMessageA(m_hWnd, IDC_OPCARD_B_SELECT, CB_SETCURSEL, 0, 0);
    m_selectB = 0;
    OnOption(IDC_OPCARD_B2, kB2Field, 0);
    OnOption(IDC_OPCARD_B3, kB3Field, 0);
}

void COperationLogSettingsCFOutPutPage::OnOption(int box, const AddressField& field, int caption)
{
    const bool on = Steps::IsChecked(*this, box);
    Steps::Enable(*this, {field.edit, field.browse}, on);
    if (!on)
        SetDlgItemText(field.edit, "");
    if (caption != 0)
        SetDlgItemText(caption, UiText(on ? TXT_UI_OPLOG_CARD_OPTION_ON : TXT_UI_OPLOG_CARD_OPTION_OFF));
}

void COperationLogSettingsCFOutPutPage::ShowDetailControls()
{
    for (int id : kDetailControls)
        Steps::Show(*this, {id}, m_details);
}

void COperationLogSettingsCFOutPutPage::ToggleDetails()
{
    m_details = !m_details;
    if (COperationLogSettingPSheet* sheet = Sheet())
    {
        sheet->SetDetailsHidden(m_details ? 0 : 1);
        sheet->SetDetailButton(TRUE, UiText(m_details ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
    }
    ShowDetailControls();
}

// With the log off nothing of the page can be used: every box off, every field empty and disabled.
void COperationLogSettingsCFOutPutPage::Disable()
{
    for (int box : {IDC_OPCARD_OUTPUT_A, IDC_OPCARD_OUTPUT_B, IDC_OPCARD_A1, IDC_OPCARD_B1, IDC_OPCARD_A2,
                    IDC_OPCARD_B2, IDC_OPCARD_B3})
        Steps::Check(*this, box, false);
    Steps::Enable(*this,
                  {IDC_OPCARD_OUTPUT_A,
                   IDC_OPCARD_OUTPUT_B,
                   IDC_OPCARD_A_BROWSE,
                   IDC_OPCARD_A_LABEL_1108,
                   IDC_OPCARD_A_LABEL_5001,
                   IDC_OPCARD_A1_CAPTION,
                   IDC_OPCARD_B_LABEL_5003,
                   IDC_OPCARD_B1_CAPTION,
                   IDC_OPCARD_A1,
                   IDC_OPCARD_A1_BROWSE,
                   IDC_OPCARD_B1,
                   IDC_OPCARD_B1_BROWSE,
                   IDC_OPCARD_A2,
                   IDC_OPCARD_A2_BROWSE,
                   IDC_OPCARD_B2,
                   IDC_OPCARD_B2_BROWSE,
                   IDC_OPCARD_B3,
                   IDC_OPCARD_B3_BROWSE,
                   IDC_OPCARD_A_SELECT_LABEL,
                   IDC_OPCARD_B_SELECT_LABEL,
                   IDC_OPCARD_A_FILE,
                   IDC_OPCARD_B_FILE,
                   IDC_OPCARD_A_SELECT,
                   IDC_OPCARD_B_SELECT},
                  false);
    SetDlgItemText(IDC_OPCARD_A1_CAPTION, UiText(TXT_UI_OPLOG_CARD_OPTION_OFF));
    SetDlgItemText(IDC_OPCARD_B1_CAPTION, UiText(TXT_UI_OPLOG_CARD_OPTION_OFF));
    for (const AddressField* field : kFields)
    {
        SetDlgItemText(field->edit, "");
        Steps::Enable(*this, {field->edit}, false);
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_OPCARD_A_SELECT, CB_SETCURSEL, 0, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_OPCARD_B_SELECT, CB_SETCURSEL, 0, 0);
    m_selectA = 0;
    m_selectB = 0;
}

BOOL COperationLogSettingsCFOutPutPage::OnSetActive()
{
    if (m_record != nullptr)
    {
        if (m_record->m_OpLogEnabled == 1)
        {
            Steps::Enable(*this, {IDC_OPCARD_OUTPUT_A, IDC_OPCARD_OUTPUT_B, IDC_OPCARD_A_BROWSE}, true);
            OnOutputA();
            OnOutputB();
        }
        else
            Disable();
        m_details = m_record->m_OpLogMarker == 1;
        if (COperationLogSettingPSheet* sheet = Sheet())
            sheet->SetDetailButton(TRUE,
                                   UiText(m_details ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
        ShowDetailControls();
    }
    return CPropertyPage::OnSetActive();
}

BOOL COperationLogSettingsCFOutPutPage::OnKillActive()
{
    if (m_record != nullptr)
        m_record->m_OpLogMarker = m_details ? 1u : 0u;
    return CPropertyPage::OnKillActive();
}

BOOL COperationLogSettingsCFOutPutPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == CBN_SELCHANGE && (id == IDC_OPCARD_A_SELECT || id == IDC_OPCARD_B_SELECT))
    {
        const int index = static_cast<int>(::SendDlgItemMessageA(m_hWnd, id, CB_GETCURSEL, 0, 0));
        const int count = id == IDC_OPCARD_A_SELECT ? kChoicesA : kChoicesB;
        if (index >= 0 && index < count)
            (id == IDC_OPCARD_A_SELECT ? m_selectA : m_selectB) = index;
        return TRUE;
    }
    if (HIWORD(wParam) != BN_CLICKED || m_record == nullptr)
        return CPropertyPage::OnCommand(wParam, lParam);
    switch (id)
    {
    case COperationLogSettingPSheet::ID_DETAILS_BUTTON:
        ToggleDetails();
        return TRUE;
    case IDC_OPCARD_OUTPUT_A:
        OnOutputA();
        return TRUE;
    case IDC_OPCARD_OUTPUT_B:
        OnOutputB();
        return TRUE;
    case IDC_OPCARD_A1:
        OnOption(IDC_OPCARD_A1, kA1Field, IDC_OPCARD_A1_CAPTION);
        return TRUE;
    case IDC_OPCARD_B1:
        OnOption(IDC_OPCARD_B1, kB1Field, IDC_OPCARD_B1_CAPTION);
        return TRUE;
    case IDC_OPCARD_A2:
        OnOption(IDC_OPCARD_A2, kA2Field, 0);
        return TRUE;
    case IDC_OPCARD_B2:
        OnOption(IDC_OPCARD_B2, kB2Field, 0);
        return TRUE;
    case IDC_OPCARD_B3:
        OnOption(IDC_OPCARD_B3, kB3Field, 0);
        return TRUE;
    default:
        break;
    }
    for (const AddressField* field : kFields)
        if (id == field->browse)
        {
            m_protocolKind = Steps::Browse(*this, Sheet(), *field);
            return TRUE;
        }
    return CPropertyPage::OnCommand(wParam, lParam);
}

// An empty name becomes the default name, which is then judged like a typed one.
BOOL COperationLogSettingsCFOutPutPage::CheckFileName(int edit, UINT defaultName)
{
    return CardOutputRules::CheckFolderName(*this, edit, UiText(defaultName));
}

// Every address field is judged by the device manager's answers alike (options A2, B2 and B3 too).
BOOL COperationLogSettingsCFOutPutPage::OnApply()
{
    if (m_record == nullptr)
        return TRUE;
    const struct
    {
        const AddressField* field;
        int box; // 0: the edit's own enabling decides
        bool alsoEnabled;
    } checks[] = {
        {&kOutputAField, 0, true},        {&kA2Field, IDC_OPCARD_A2, false},
        {&kA1Field, IDC_OPCARD_A1, true}, {&kB2Field, IDC_OPCARD_B2, false},
        {&kB1Field, IDC_OPCARD_B1, true}, {&kB3Field, IDC_OPCARD_B3, false},
    };
    for (const auto& c : checks)
    {
        if (c.box != 0 && !Steps::IsChecked(*this, c.box))
            continue;
        if (c.alsoEnabled && !Steps::IsEnabled(*this, c.field->edit))
            continue;
        if (!Steps::CheckAddress(*this, *c.field, false, m_protocolKind))
            return FALSE;
    }
    if (Steps::IsEnabled(*this, IDC_OPCARD_A_FILE) &&
        !CheckFileName(IDC_OPCARD_A_FILE, TXT_UI_OPLOG_CARD_FILE_A))
        return FALSE;
    if (Steps::IsEnabled(*this, IDC_OPCARD_B_FILE) &&
        !CheckFileName(IDC_OPCARD_B_FILE, TXT_UI_OPLOG_CARD_FILE_B))
        return FALSE;
    return TRUE;
}

void COperationLogSettingsCFOutPutPage::OnOK()
{
    if (m_record == nullptr)
        return;
    LargeOptionsSetting& r = *m_record;
    const bool outputA = Steps::IsChecked(*this, IDC_OPCARD_OUTPUT_A);
    const CString addressA = outputA ? Steps::TextOf(*this, IDC_OPCARD_A_ADDRESS) : CString();
    SetOption(r.m_FileName1Enabled, outputA);
    SetOption(r.m_FileName2Enabled, Steps::IsChecked(*this, IDC_OPCARD_OUTPUT_B));
    SetOption(r.m_OutputOption2, Steps::IsChecked(*this, IDC_OPCARD_A1));
    SetOption(r.m_OutputOption3, Steps::IsChecked(*this, IDC_OPCARD_B1));
    SetOption(r.m_Signal1Enabled, Steps::IsChecked(*this, IDC_OPCARD_A2));
    SetOption(r.m_Signal2Enabled, Steps::IsChecked(*this, IDC_OPCARD_B2));
    SetOption(r.m_OutputOption4, Steps::IsChecked(*this, IDC_OPCARD_B3));
    r.m_CardOutputAAddressText = addressA;
    r.m_OutputTag1 = outputA ? Steps::StoreAddress(*this, Sheet(), kOutputAField) : 0;
    if (r.m_FileName1Enabled == 1)
        r.m_FileName1 = Steps::TextOf(*this, IDC_OPCARD_A_FILE);
    if (r.m_FileName2Enabled == 1)
        r.m_FileName2 = Steps::TextOf(*this, IDC_OPCARD_B_FILE);
    r.m_OutputTag2 = Steps::StoreAddress(*this, Sheet(), kA1Field);
    r.m_OutputTag3 = Steps::StoreAddress(*this, Sheet(), kB1Field);
    r.m_Signal1Tag = Steps::StoreAddress(*this, Sheet(), kA2Field);
    r.m_Signal2Tag = Steps::StoreAddress(*this, Sheet(), kB2Field);
    r.m_OutputTag4 = Steps::StoreAddress(*this, Sheet(), kB3Field);
    r.m_Signal1Width = static_cast<uint32_t>(m_selectA);
    r.m_Signal2Width = static_cast<uint32_t>(m_selectB);
    COperationLogSettingPSheet* sheet = Sheet();
    if (sheet != nullptr && sheet->IsDetailsHidden() == 1 && !m_details)
    {
        for (uint32_t* word : {&r.m_OutputTag2, &r.m_OutputTag3, &r.m_Signal1Tag, &r.m_Signal2Tag,
                               &r.m_OutputTag4, &r.m_Signal1Enabled, &r.m_Signal2Enabled, &r.m_OutputOption4,
                               &r.m_Signal1Width, &r.m_Signal2Width, &r.m_OutputOption2, &r.m_OutputOption3})
            *word = 0;
    }
    CPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreatOperationLogSettingsCFOutPutPage(void* record)
{
    return new COperationLogSettingsCFOutPutPage(static_cast<LargeOptionsSetting*>(record));
}
