#include "ObjectPages/Button/CWordButtonGeneralPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "Frame/AddressCheck.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "SlotTable.h"
#include "ObjectPages/Button/OperationButtonMode.h"
#include "ObjectPages/Button/WordConstantText.h"
#include "ObjectPages/Button/WordOperationTable.h"

IMPLEMENT_DYNCREATE(CWordButtonGeneralPPage, CPartGeneralPage)

namespace
{
constexpr DWORD kHelpContext = 196827;
constexpr int kNameLength = 20;
constexpr int kOperandLength = 256;
constexpr int kSecondLength = 12;
constexpr int kCountLength = 2;
constexpr int32_t kAddressCopy = 5;
// The device manager's address kinds of the page's edits.
constexpr int kOperandKind = 6;
constexpr int kDestinationKind = 2;
// The detail-only pages (Trigger condition, Option) and the Comment page by their places in the list.
const std::vector<int> kDetailOnlyPlaces = {4, 5};
constexpr int kCommentPlace = 3;

constexpr AddressField kOperandField = {IDC_WORD_OPERAND, IDC_WORD_OPERAND_BROWSE, kOperandKind, 0};
constexpr AddressField kDestinationField = {IDC_WORD_DESTINATION, IDC_WORD_DESTINATION_BROWSE, kDestinationKind, 0};
constexpr AddressField kSourceField = {IDC_WORD_SOURCE, IDC_WORD_SOURCE_BROWSE, kOperandKind, 0};
constexpr AddressField kExtraAField = {IDC_WORD_EXTRA_A_EDIT, IDC_WORD_EXTRA_A_BROWSE, kOperandKind, 0};
constexpr AddressField kExtraBField = {IDC_WORD_EXTRA_B_EDIT, IDC_WORD_EXTRA_B_BROWSE, kOperandKind, 0};

constexpr ButtonLampControls kLampControls = {IDC_WORD_NAME,         IDC_WORD_CONDITION_FRAME, IDC_WORD_LAMP_OWN,
                                              IDC_WORD_LAMP_ADDRESS, IDC_WORD_LAMP_NONE,       IDC_WORD_LAMP_EDIT,
                                              IDC_WORD_LAMP_BROWSE,  IDC_WORD_COPY_FIRST,      IDC_WORD_COPY_SECOND};

bool TwoConstants(int32_t code)
{
    return code == 2 || code == 3;
}

const int kCountA[] = {IDC_WORD_COUNT_A_LABEL, IDC_WORD_COUNT_A, IDC_WORD_COUNT_A_SPIN};
const int kCountB[] = {IDC_WORD_COUNT_B_LABEL, IDC_WORD_COUNT_B, IDC_WORD_COUNT_B_SPIN};
const int kSecond[] = {IDC_WORD_SECOND, IDC_WORD_SECOND_SPIN, IDC_WORD_SECOND_LABEL, IDC_WORD_SECOND_LABEL2};
const int kExtraControls[] = {IDC_WORD_EXTRA_A_BROWSE, IDC_WORD_EXTRA_A, IDC_WORD_EXTRA_A_EDIT,
                              IDC_WORD_EXTRA_B, IDC_WORD_EXTRA_B_BROWSE, IDC_WORD_EXTRA_B_EDIT};
} // namespace

CWordButtonGeneralPPage::CWordButtonGeneralPPage() : CWordButtonGeneralPPage(nullptr) {}

CWordButtonGeneralPPage::CWordButtonGeneralPPage(WordButtonRecord* record)
    : CPartGeneralPage(IDD_SEVA_WORD_BUTTON_GENERAL, record, kDetailOnlyPlaces, kCommentPlace),
      m_lamp(kLampControls, ButtonLampGroup::NameRule::NameOnly)
{
}

CWordButtonGeneralPPage::~CWordButtonGeneralPPage() = default;

void CWordButtonGeneralPPage::Show(int id, bool shown) const
{
    ::ShowWindow(::GetDlgItem(m_hWnd, id), shown ? SW_SHOW : SW_HIDE);
}

void CWordButtonGeneralPPage::Enable(int id, bool enabled) const
{
    ::EnableWindow(::GetDlgItem(m_hWnd, id), enabled ? TRUE : FALSE);
}

void CWordButtonGeneralPPage::SetText(int id, LPCSTR text) const
{
    ::SetDlgItemTextA(m_hWnd, id, text);
}

CString CWordButtonGeneralPPage::Text(int id) const
{
    CString text;
    HWND control = ::GetDlgItem(m_hWnd, id);
    const int length = control != nullptr ? ::GetWindowTextLengthA(control) : 0;
    if (length > 0)
    {
        ::GetWindowTextA(control, text.GetBufferSetLength(length + 1), length + 1);
        text.ReleaseBuffer();
    }
    return text;
}

bool CWordButtonGeneralPPage::IsChecked(int id) const
{
    return ::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED;
}

void CWordButtonGeneralPPage::Check(int id, bool checked) const
{
    ::CheckDlgButton(m_hWnd, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

void CWordButtonGeneralPPage::ShowAddressText(int id, uint32_t handle) const
{
    GeneralPageSteps::ShowAddress(*const_cast<CWordButtonGeneralPPage*>(this), id, handle);
}

int32_t CWordButtonGeneralPPage::SelectedCode() const
{
    const int position = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_WORD_OPERATION, CB_GETCURSEL, 0, 0));
    return WordOperationTable::Row(position).code;
}

int CWordButtonGeneralPPage::SelectedType() const
{
    const int position = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_WORD_DATA_TYPE, CB_GETCURSEL, 0, 0));
    return WordOperationTable::TypeAt(SelectedCode(), position);
}

BOOL CWordButtonGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    WordButtonRecord* button = Button();
    if (button == nullptr)
        return TRUE;
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_WORD_BUTTON);
    m_lamp.Attach(*this);
    const struct
    {
        CImeControlEdit& edit;
        int id;
    } edits[] = {{m_operandEdit, IDC_WORD_OPERAND},         {m_secondEdit, IDC_WORD_SECOND},
                 {m_destinationEdit, IDC_WORD_DESTINATION}, {m_sourceEdit, IDC_WORD_SOURCE},
                 {m_extraAEdit, IDC_WORD_EXTRA_A_EDIT},     {m_extraBEdit, IDC_WORD_EXTRA_B_EDIT}};
    for (const auto& entry : edits)
        entry.edit.SubclassWindow(::GetDlgItem(m_hWnd, entry.id));
    GeneralPageSteps::ApplyImeSetting(
        {&m_operandEdit, &m_destinationEdit, &m_sourceEdit, &m_lamp.LampEdit(), &m_extraAEdit, &m_extraBEdit});
    ShowInitialView(button->m_CommentFlag);
    ::SendDlgItemMessageA(m_hWnd, IDC_WORD_NAME, EM_LIMITTEXT, kNameLength, 0);
    SetText(IDC_WORD_NAME, button->m_KindName);
    m_lamp.ApplyLabelRule(*this, *button);
    FillOperations();
    const int position = WordOperationTable::PositionOfCode(button->OperationCode());
    ::SendDlgItemMessageA(m_hWnd, IDC_WORD_OPERATION, CB_SETCURSEL, position, 0);
    OperationChanged();
    const int typePosition = WordOperationTable::TypePosition(button->OperationCode(), static_cast<int>(button->m_DataType));
    ::SendDlgItemMessageA(m_hWnd, IDC_WORD_DATA_TYPE, CB_SETCURSEL, typePosition < 0 ? 0 : typePosition, 0);
    DataTypeChanged();
    if (SelectedCode() == kAddressCopy)
        button->m_WriteMode = 1;
    const bool address = button->m_WriteMode == 1;
    Check(IDC_WORD_OPERAND_CONSTANT, !address);
    Check(IDC_WORD_OPERAND_ADDRESS, address);
    Show(IDC_WORD_OPERAND_SPIN, !address);
    Show(IDC_WORD_OPERAND_BROWSE, address);
    for (int id : {IDC_WORD_COUNT_A, IDC_WORD_COUNT_B})
        ::SendDlgItemMessageA(m_hWnd, id, EM_LIMITTEXT, kCountLength, 0);
    ShowAddressText(IDC_WORD_SOURCE, button->m_OperandAddress);
    ShowAddressText(IDC_WORD_DESTINATION, button->m_TargetAddress);
    ShowAddressText(IDC_WORD_LAMP_EDIT, button->m_ReferenceHandle);
    ApplyLampMode();
    ApplyRange();
    m_extraA = button->m_SecondExtraAddressFlag == 1;
    m_extraB = button->m_FirstExtraAddressFlag == 1;
    Check(IDC_WORD_EXTRA_A, m_extraA);
    Check(IDC_WORD_EXTRA_B, m_extraB);
    ShowAddressText(IDC_WORD_EXTRA_A_EDIT, m_extraA ? button->m_SecondExtraAddress : 0);
    ShowAddressText(IDC_WORD_EXTRA_B_EDIT, m_extraB ? button->m_FirstExtraAddress : 0);
    m_hexadecimal = button->m_SpareWord == 1 && WordOperationTable::AllowsHexadecimal(SelectedCode(), SelectedType()) &&
                    !address;
    UpdateHexadecimalBox();
    CString count;
    count.Format("%d", static_cast<int32_t>(button->m_Kind5RepeatCount));
    SetText(IDC_WORD_COUNT_A, count);
    count.Format("%d", static_cast<int32_t>(button->m_Kind0RepeatCount));
    SetText(IDC_WORD_COUNT_B, count);
    if (address)
        ShowAddressText(IDC_WORD_OPERAND, button->m_ValueAddress);
    else
    {
        SetText(IDC_WORD_OPERAND, WordConstantText::TextOf(button->FirstValue(), SelectedType(), m_hexadecimal));
        SetText(IDC_WORD_SECOND, WordConstantText::TextOf(button->SecondValue(), SelectedType(), m_hexadecimal));
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_WORD_OPERAND, EM_LIMITTEXT, kOperandLength, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_WORD_SECOND, EM_LIMITTEXT, kSecondLength, 0);
    ShowView();
    return TRUE;
}

void CWordButtonGeneralPPage::FillOperations()
{
    ::SendDlgItemMessageA(m_hWnd, IDC_WORD_OPERATION, CB_RESETCONTENT, 0, 0);
    for (int position = 0; position < WordOperationTable::kOperationCount; ++position)
        ::SendDlgItemMessageA(m_hWnd, IDC_WORD_OPERATION, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(WordOperationTable::Row(position).textNumber))));
}

void CWordButtonGeneralPPage::FillDataTypes()
{
    ::SendDlgItemMessageA(m_hWnd, IDC_WORD_DATA_TYPE, CB_RESETCONTENT, 0, 0);
    for (int type : WordOperationTable::OfferedTypes(SelectedCode()))
        ::SendDlgItemMessageA(m_hWnd, IDC_WORD_DATA_TYPE, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(WordOperationTable::DataType(type).textNumber))));
    ::SendDlgItemMessageA(m_hWnd, IDC_WORD_DATA_TYPE, CB_SETCURSEL, 0, 0);
    ApplyRange();
}

// What the operation allows: its data types, the operand kinds, the second constant, the source
// address; in the detail view its counts and extra addresses.
void CWordButtonGeneralPPage::OperationChanged()
{
    const WordOperationRow& row = WordOperationTable::RowOfCode(SelectedCode());
    FillDataTypes();
    SetText(IDC_WORD_OPERAND_LABEL, UiText(row.sourceAddress ? TXT_UI_WORD_OPERAND_SECOND : TXT_UI_WORD_OPERAND_VALUE));
    ShowSecondConstant(row.secondConstant);
    Enable(IDC_WORD_OPERAND_CONSTANT, row.constantOperand);
    Enable(IDC_WORD_OPERAND_ADDRESS, row.addressOperand);
    Check(IDC_WORD_OPERAND_CONSTANT, row.constantOperand);
    Check(IDC_WORD_OPERAND_ADDRESS, !row.constantOperand);
    for (int id : {IDC_WORD_SOURCE, IDC_WORD_SOURCE_BROWSE, IDC_WORD_SOURCE_LABEL})
        Enable(id, row.sourceAddress);
    if (!row.sourceAddress && !row.secondConstant)
        SetText(IDC_WORD_SOURCE, "");
    m_hexadecimal = false;
    if (row.constantOperand)
        ConstantOperand();
    else
        AddressOperand();
    const bool copy = row.code == kAddressCopy;
    Enable(IDC_WORD_DATA_TYPE_LABEL, !copy || !IsDetail());
    Enable(IDC_WORD_DATA_TYPE, !copy || !IsDetail());
    if (IsDetail())
    {
        SetCountGroup(IDC_WORD_COUNT_A_LABEL, IDC_WORD_COUNT_A, IDC_WORD_COUNT_A_SPIN, row.countA, true);
        SetCountGroup(IDC_WORD_COUNT_B_LABEL, IDC_WORD_COUNT_B, IDC_WORD_COUNT_B_SPIN, row.countB, true);
        SetExtraGroup(IDC_WORD_EXTRA_A, IDC_WORD_EXTRA_A_EDIT, IDC_WORD_EXTRA_A_BROWSE, false, m_extraA);
        if (!row.secondConstant)
            SetExtraGroup(IDC_WORD_EXTRA_B, IDC_WORD_EXTRA_B_EDIT, IDC_WORD_EXTRA_B_BROWSE, false, m_extraB);
        if (copy)
        {
            Enable(IDC_WORD_EXTRA_A, true);
            Enable(IDC_WORD_EXTRA_B, true);
        }
    }
}

void CWordButtonGeneralPPage::SetCountGroup(int labelId, int editId, int spinId, bool enabled, bool resetToOne)
{
    for (int id : {labelId, editId, spinId})
        Enable(id, enabled);
    if (resetToOne)
        SetText(editId, "1");
}

void CWordButtonGeneralPPage::SetExtraGroup(int checkId, int editId, int browseId, bool enabled, bool& flag)
{
    Check(checkId, false);
    flag = false;
    SetText(editId, "");
    Enable(editId, enabled);
    Enable(browseId, enabled);
}

void CWordButtonGeneralPPage::ShowSecondConstant(bool shown)
{
    for (int id : kSecond)
        Show(id, shown);
    const bool others = !shown && IsDetail();
    for (int id : {IDC_WORD_EXTRA_B, IDC_WORD_EXTRA_B_BROWSE, IDC_WORD_EXTRA_B_EDIT})
        Show(id, others);
    for (int id : kCountA)
        Show(id, others);
}

void CWordButtonGeneralPPage::ApplyRange()
{
    WordOperationTable::Range(SelectedType(), m_minimum, m_maximum);
}

// The data type goes into the record at once; a float keeps the texts that are floats, every other
// type starts the constants at 0.
void CWordButtonGeneralPPage::DataTypeChanged()
{
    if (Button() != nullptr)
        Button()->m_DataType = static_cast<uint32_t>(SelectedType());
    ApplyRange();
    if (!WordOperationTable::AllowsHexadecimal(SelectedCode(), SelectedType()))
        m_hexadecimal = false;
    UpdateHexadecimalBox();
    if (!IsChecked(IDC_WORD_OPERAND_CONSTANT))
        return;
    const bool floating = SelectedType() == WordOperationTable::kFloatType;
    Enable(IDC_WORD_OPERAND_SPIN, !floating);
    Enable(IDC_WORD_SECOND_SPIN, !floating);
    for (int id : {IDC_WORD_OPERAND, IDC_WORD_SECOND})
        if (floating)
            ToFloatForm(id);
        else
            SetText(id, "0");
}

void CWordButtonGeneralPPage::ToFloatForm(int id) const
{
    const CString text = Text(id);
    if (!text.IsEmpty() && WordConstantText::IsFloatSyntax(text))
        SetText(id, WordConstantText::FloatForm(std::strtod(text, nullptr)));
}

void CWordButtonGeneralPPage::ConstantOperand()
{
    Show(IDC_WORD_OPERAND_SPIN, true);
    Show(IDC_WORD_OPERAND_BROWSE, false);
    SetText(IDC_WORD_OPERAND, "0");
    SetText(IDC_WORD_SECOND, "0");
    const bool floating = SelectedType() == WordOperationTable::kFloatType;
    Enable(IDC_WORD_OPERAND_SPIN, !floating);
    Enable(IDC_WORD_SECOND_SPIN, !(floating && TwoConstants(SelectedCode())));
    if (floating)
    {
        ToFloatForm(IDC_WORD_OPERAND);
        if (TwoConstants(SelectedCode()))
            ToFloatForm(IDC_WORD_SECOND);
    }
    m_hexadecimal = false;
    UpdateHexadecimalBox();
}

void CWordButtonGeneralPPage::AddressOperand()
{
    Show(IDC_WORD_OPERAND_SPIN, false);
    Show(IDC_WORD_OPERAND_BROWSE, true);
    SetText(IDC_WORD_OPERAND, "");
    m_hexadecimal = false;
    UpdateHexadecimalBox();
}

void CWordButtonGeneralPPage::UpdateHexadecimalBox()
{
    const bool allowed = WordOperationTable::AllowsHexadecimal(SelectedCode(), SelectedType()) &&
                         !IsChecked(IDC_WORD_OPERAND_ADDRESS);
    if (!allowed)
        m_hexadecimal = false;
    Enable(IDC_WORD_HEXADECIMAL, allowed);
    Check(IDC_WORD_HEXADECIMAL, m_hexadecimal);
    for (int spin : {IDC_WORD_OPERAND_SPIN, IDC_WORD_SECOND_SPIN})
        ::SendDlgItemMessageA(m_hWnd, spin, UDM_SETBASE, m_hexadecimal ? 16 : 10, 0);
}

// The texts change base with the flag.
void CWordButtonGeneralPPage::HexadecimalClicked()
{
    const bool wasHexadecimal = m_hexadecimal;
    m_hexadecimal = IsChecked(IDC_WORD_HEXADECIMAL);
    for (int id : {IDC_WORD_OPERAND, IDC_WORD_SECOND})
    {
        const double value = WordConstantText::ValueOf(Text(id), wasHexadecimal);
        SetText(id, WordConstantText::IntegerForm(static_cast<int64_t>(value), m_hexadecimal));
    }
    UpdateHexadecimalBox();
}

void CWordButtonGeneralPPage::OnViewSwitch()
{
    ToggleView();
    ShowView();
}

// The controls of the view: the detail view shows the lamp, the counts and the extra addresses.
void CWordButtonGeneralPPage::ShowView()
{
    const bool detail = IsDetail();
    m_lamp.ShowLamp(*this, detail);
    for (int id : kCountB)
        Show(id, detail);
    for (int id : kExtraControls)
        Show(id, detail);
    const bool second = TwoConstants(SelectedCode());
    for (int id : kCountA)
        Show(id, detail && !second);
    for (int id : {IDC_WORD_EXTRA_B, IDC_WORD_EXTRA_B_BROWSE, IDC_WORD_EXTRA_B_EDIT})
        Show(id, detail && !second);
    m_lamp.EnableRadios(*this, detail);
    ApplyLampMode();
    ApplyDetailGroups();
}

void CWordButtonGeneralPPage::ApplyDetailGroups()
{
    const int32_t code = SelectedCode();
    const WordOperationRow& row = WordOperationTable::RowOfCode(code);
    const bool detail = IsDetail();
    SetCountGroup(IDC_WORD_COUNT_B_LABEL, IDC_WORD_COUNT_B, IDC_WORD_COUNT_B_SPIN, detail && row.countB,
                  detail && !row.countB);
    SetCountGroup(IDC_WORD_COUNT_A_LABEL, IDC_WORD_COUNT_A, IDC_WORD_COUNT_A_SPIN, detail && row.countA,
                  detail && !row.countA);
    const bool extras = detail && row.extraAddresses;
    Enable(IDC_WORD_EXTRA_A, extras);
    Enable(IDC_WORD_EXTRA_B, extras);
    if (!extras)
    {
        SetExtraGroup(IDC_WORD_EXTRA_A, IDC_WORD_EXTRA_A_EDIT, IDC_WORD_EXTRA_A_BROWSE, false, m_extraA);
        SetExtraGroup(IDC_WORD_EXTRA_B, IDC_WORD_EXTRA_B_EDIT, IDC_WORD_EXTRA_B_BROWSE, false, m_extraB);
    }
    else
    {
        Check(IDC_WORD_EXTRA_A, m_extraA);
        Check(IDC_WORD_EXTRA_B, m_extraB);
        Enable(IDC_WORD_EXTRA_A_EDIT, m_extraA);
        Enable(IDC_WORD_EXTRA_A_BROWSE, m_extraA);
        Enable(IDC_WORD_EXTRA_B_EDIT, m_extraB);
        Enable(IDC_WORD_EXTRA_B_BROWSE, m_extraB);
    }
    const bool copy = code == kAddressCopy;
    Enable(IDC_WORD_DATA_TYPE_LABEL, !(detail && copy));
    Enable(IDC_WORD_DATA_TYPE, !(detail && copy));
}

// The lamp controls follow the view, then the record's lamp mode: mode 2 keeps its address usable
// (hidden in the simple view, where a failing address is offered for clearing).
void CWordButtonGeneralPPage::ApplyLampMode()
{
    m_lamp.EnableLamp(*this, IsDetail());
    m_lamp.ApplyLampMode(*this, *Button(), Button()->m_CommonAddressMode);
}

void CWordButtonGeneralPPage::ExtraClicked(bool first)
{
    bool& flag = first ? m_extraA : m_extraB;
    flag = !flag;
    const int edit = first ? IDC_WORD_EXTRA_A_EDIT : IDC_WORD_EXTRA_B_EDIT;
    Enable(edit, flag);
    Enable(first ? IDC_WORD_EXTRA_A_BROWSE : IDC_WORD_EXTRA_B_BROWSE, flag);
    SetText(edit, "");
}

bool CWordButtonGeneralPPage::OnControl(int id, int code)
{
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
        OnViewSwitch();
    else if (id == ID_APPLY_NOW)
        ApplyToPart();
    else if (code == CBN_SELCHANGE && id == IDC_WORD_OPERATION)
        OperationChanged();
    else if (code == CBN_SELCHANGE && id == IDC_WORD_DATA_TYPE)
        DataTypeChanged();
    else if (code == EN_KILLFOCUS && (id == IDC_WORD_OPERAND || id == IDC_WORD_SECOND))
    {
        if (SelectedType() == WordOperationTable::kFloatType && (id == IDC_WORD_SECOND || Button()->m_WriteMode == 0))
            ToFloatForm(id);
    }
    else if (code != BN_CLICKED)
    {
        int32_t protocolKind = TagProtocolKind();
        return m_lamp.HandleCommand(*this, m_sheet, *Button(), id, code, protocolKind);
    }
    else if (id == IDC_WORD_OPERAND_CONSTANT)
        ConstantOperand();
    else if (id == IDC_WORD_OPERAND_ADDRESS)
        AddressOperand();
    else if (id == IDC_WORD_HEXADECIMAL)
        HexadecimalClicked();
    else if (id == IDC_WORD_EXTRA_A)
        ExtraClicked(true);
    else if (id == IDC_WORD_EXTRA_B)
        ExtraClicked(false);
    else if (id == IDC_WORD_OPERAND_BROWSE)
    {
        Button()->OperationCode() = SelectedCode();
        Browse(kOperandField);
    }
    else if (id == IDC_WORD_DESTINATION_BROWSE)
        Browse(kDestinationField);
    else if (id == IDC_WORD_SOURCE_BROWSE)
        Browse(kSourceField);
    else if (id == IDC_WORD_EXTRA_A_BROWSE)
        Browse(kExtraAField);
    else if (id == IDC_WORD_EXTRA_B_BROWSE)
        Browse(kExtraBField);
    else
    {
        int32_t protocolKind = TagProtocolKind();
        return m_lamp.HandleCommand(*this, m_sheet, *Button(), id, code, protocolKind);
    }
    return true;
}

// The spins step the texts themselves and keep their own position.
BOOL CWordButtonGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->code == UDN_DELTAPOS && Button() != nullptr)
    {
        const int delta = reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta;
        const int edit = header->idFrom == IDC_WORD_OPERAND_SPIN  ? IDC_WORD_OPERAND
                         : header->idFrom == IDC_WORD_SECOND_SPIN ? IDC_WORD_SECOND
                         : header->idFrom == IDC_WORD_COUNT_A_SPIN ? IDC_WORD_COUNT_A
                         : header->idFrom == IDC_WORD_COUNT_B_SPIN ? IDC_WORD_COUNT_B
                                                                   : 0;
        if (edit != 0)
        {
            *pResult = edit == IDC_WORD_OPERAND || edit == IDC_WORD_SECOND ? StepValue(edit, delta) : StepCount(edit, delta);
            return TRUE;
        }
    }
    return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
}

LRESULT CWordButtonGeneralPPage::StepValue(int editId, int delta)
{
    SetText(editId, WordConstantText::Stepped(Text(editId), delta, m_minimum, m_maximum, m_hexadecimal));
    return 1;
}

LRESULT CWordButtonGeneralPPage::StepCount(int editId, int delta)
{
    CString text = Text(editId);
    CString digits = text.Find('-') >= 0 ? text.Mid(1) : text;
    int value = 1;
    if (!text.IsEmpty() && WordConstantText::HubAccepts(WM_HUB_VALIDATE_INTEGER, digits))
        value = std::atoi(text) - delta;
    value = value < kMinCount ? kMinCount : (value > kMaxCount ? kMaxCount : value);
    CString stepped;
    stepped.Format("%d", value);
    SetText(editId, stepped);
    return 1;
}

BOOL CWordButtonGeneralPPage::OnSetActive()
{
    RefreshExtraButton();
    if (Button() == nullptr)
        return TRUE;
    m_lamp.ApplyLabelRule(*this, *Button());
    if (Button()->m_WriteMode == 0 && SelectedType() == WordOperationTable::kFloatType)
        for (int id : {IDC_WORD_OPERAND, IDC_WORD_SECOND})
            if (::IsWindowVisible(::GetDlgItem(m_hWnd, id)))
                ToFloatForm(id);
    const bool detail = IsDetail();
    const WordOperationRow& row = WordOperationTable::RowOfCode(SelectedCode());
    if (!detail || row.countB)
        for (int id : kCountB)
            Enable(id, detail);
    m_lamp.EnableRadios(*this, detail);
    return TRUE;
}

BOOL CWordButtonGeneralPPage::OnKillActive()
{
    if (Button() != nullptr)
        Button()->m_CommentFlag = IsDetail() ? 1 : 0;
    RefreshExtraButton();
    return TRUE;
}

// What only the detail view's pages and controls set goes back to its defaults.
void CWordButtonGeneralPPage::ResetDetailSettings()
{
    WordButtonRecord* button = Button();
    m_lamp.ApplyLampMode(*this, *button, 0);
    GeneralPageSteps::ResetDetailTrigger(button->m_Trigger);
    button->OptionsCheckFlag() = 0;
    button->m_FirstUserGroup = 0;
    button->m_SecondUserGroup = 0;
    SetText(IDC_WORD_COUNT_A, "1");
    SetText(IDC_WORD_COUNT_B, "1");
    SetExtraGroup(IDC_WORD_EXTRA_A, IDC_WORD_EXTRA_A_EDIT, IDC_WORD_EXTRA_A_BROWSE, false, m_extraA);
    SetExtraGroup(IDC_WORD_EXTRA_B, IDC_WORD_EXTRA_B_EDIT, IDC_WORD_EXTRA_B_BROWSE, false, m_extraB);
}

void CWordButtonGeneralPPage::Refuse(int editId, int messageNumber)
{
    if (m_sheet != nullptr && m_sheet->GetActivePage() != this)
        m_sheet->SetActivePage(this);
    AfxShowMessageBox(m_hWnd, AddressCheck::MessageTextOf(messageNumber), nullptr, MB_OK | MB_ICONSTOP, 0);
    HWND edit = ::GetDlgItem(m_hWnd, editId);
    ::SetFocus(edit);
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
}

bool CWordButtonGeneralPPage::CheckConstant(int editId, int messageNumber)
{
    const bool enabled = ::IsWindowEnabled(::GetDlgItem(m_hWnd, editId)) != FALSE;
    if (WordConstantText::IsValid(Text(editId), SelectedType(), m_hexadecimal, enabled))
        return true;
    Refuse(editId, messageNumber);
    return false;
}

// The lamp address in the simple view asks instead of refusing: OK empties it.
bool CWordButtonGeneralPPage::CheckLampAddress()
{
    if (IsDetail())
        return CheckAddress(m_lamp.LampField()) != FALSE;
    AddressTextRequest request;
    request.m_Usage = ButtonLampGroup::kLampAddressKind;
    request.m_AddressText = Text(IDC_WORD_LAMP_EDIT);
    const int message = request.m_AddressText.IsEmpty() ? static_cast<int>(TXT_MSG_ADDRESS_EMPTY)
                                                        : AddressCheck::MessageOfAnswer(AddressCheck::Validate(request));
    if (message == 0)
        return true;
    if (AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_LAMP_ADDRESS_CLEAR), nullptr, MB_OKCANCEL | MB_ICONEXCLAMATION, 0) !=
        IDOK)
        return false;
    SetText(IDC_WORD_LAMP_EDIT, "");
    return true;
}

bool CWordButtonGeneralPPage::CheckCounts()
{
    if (!IsDetail())
        return true;
    const int32_t code = SelectedCode();
    const int countA = std::atoi(Text(IDC_WORD_COUNT_A));
    const int countB = std::atoi(Text(IDC_WORD_COUNT_B));
    const auto outside = [](int count) { return count < kMinCount || count > kMaxCount; };
    if (code == kAddressCopy && outside(countA))
    {
        Refuse(IDC_WORD_COUNT_A, TXT_MSG_COUNT_RANGE_1_64);
        return false;
    }
    if ((code == 0 || code == kAddressCopy) && outside(countB))
    {
        Refuse(IDC_WORD_COUNT_B, TXT_MSG_COUNT_RANGE_1_64);
        return false;
    }
    if (code == kAddressCopy && countA * countB > kMaxCount)
    {
        Refuse(IDC_WORD_COUNT_B, TXT_MSG_WORD_COUNT_PRODUCT);
        return false;
    }
    return true;
}

BOOL CWordButtonGeneralPPage::OnApply()
{
    if (Button() == nullptr)
        return TRUE;
    if (!ConfirmSimpleView([this] { ResetDetailSettings(); }))
        return FALSE;
    const int32_t code = SelectedCode();
    const auto editEnabled = [this](int id) { return ::IsWindowEnabled(::GetDlgItem(m_hWnd, id)) != FALSE; };
    if (IsChecked(IDC_WORD_OPERAND_CONSTANT))
    {
        if (!CheckConstant(IDC_WORD_OPERAND, TwoConstants(code) ? TXT_MSG_WORD_FIRST_CONSTANT_INVALID : TXT_MSG_WORD_CONSTANT_INVALID))
            return FALSE;
        if (TwoConstants(code) && !CheckConstant(IDC_WORD_SECOND, TXT_MSG_WORD_SECOND_CONSTANT_INVALID))
            return FALSE;
    }
    if (IsChecked(IDC_WORD_OPERAND_ADDRESS) && editEnabled(IDC_WORD_OPERAND) && !CheckAddress(kOperandField))
        return FALSE;
    if (!CheckAddress(kDestinationField))
        return FALSE;
    if (editEnabled(IDC_WORD_LAMP_EDIT) && !CheckLampAddress())
        return FALSE;
    if (editEnabled(IDC_WORD_SOURCE) && !CheckAddress(kSourceField))
        return FALSE;
    if (m_extraA && !CheckAddress(kExtraAField))
        return FALSE;
    if (m_extraB && !CheckAddress(kExtraBField))
        return FALSE;
    return CheckCounts() ? TRUE : FALSE;
}

void CWordButtonGeneralPPage::Save()
{
    WordButtonRecord* button = Button();
    if (button == nullptr || m_hWnd == nullptr)
        return;
    const int32_t code = SelectedCode();
    button->m_KindName = Text(IDC_WORD_NAME);
    button->OperationCode() = code;
    OperationButtonMode::Follow(code, button->m_ButtonMode);
    button->m_DataType = static_cast<uint32_t>(SelectedType());
    const int mode = m_lamp.CheckedMode(*this);
    if (mode >= 0)
        button->m_CommonAddressMode = mode;
    button->m_CommentFlag = IsDetail() ? 1 : 0;
    button->m_OperandAddress = StoreAddress(kSourceField);
    if (IsChecked(IDC_WORD_OPERAND_CONSTANT))
    {
        button->m_WriteMode = 0;
        button->SetFirstValue(WordConstantText::ValueOf(Text(IDC_WORD_OPERAND), m_hexadecimal));
        if (TwoConstants(code))
            button->SetSecondValue(WordConstantText::ValueOf(Text(IDC_WORD_SECOND), m_hexadecimal));
        button->m_ValueAddress = 0;
    }
    else
    {
        button->m_WriteMode = 1;
        button->m_ValueAddress = StoreAddress(kOperandField);
    }
    if (!TwoConstants(code))
        button->SetSecondValue(0);
    button->m_TargetAddress = StoreAddress(kDestinationField);
    button->m_ReferenceHandle = StoreAddress(m_lamp.LampField());
    button->m_SecondExtraAddressFlag = m_extraA ? 1 : 0;
    button->m_SecondExtraAddress = m_extraA ? StoreAddress(kExtraAField) : 0;
    button->m_FirstExtraAddressFlag = m_extraB ? 1 : 0;
    button->m_FirstExtraAddress = m_extraB ? StoreAddress(kExtraBField) : 0;
    button->m_SpareWord = m_hexadecimal ? 1 : 0;
    button->m_Kind5RepeatCount = static_cast<uint32_t>(std::atoi(Text(IDC_WORD_COUNT_A)));
    button->m_Kind0RepeatCount = static_cast<uint32_t>(std::atoi(Text(IDC_WORD_COUNT_B)));
}

void CWordButtonGeneralPPage::CommitToRecord()
{
    Save();
}

void CWordButtonGeneralPPage::OnOK()
{
    Save();
    CPartGeneralPage::OnOK();
}

CPropertyPage* __cdecl CreateWordButtonGeneralPage(void* record)
{
    return new CWordButtonGeneralPPage(static_cast<WordButtonRecord*>(record));
}
