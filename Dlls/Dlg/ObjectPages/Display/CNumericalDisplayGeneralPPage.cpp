#include "ObjectPages/Display/CNumericalDisplayGeneralPPage.h"

#include <commctrl.h>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "ObjectPages/Input/NumInputDigitTable.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNCREATE(CNumericalDisplayGeneralPPage, CPartGeneralPage)

namespace
{
constexpr DWORD kHelpContext = 196731;
constexpr int kNameLength = 20;
constexpr int kDecimalModeCount = 5;
// page list 3081 (places from 0): Data over, Trigger condition and Option only in the detail view,
// before the Comment page
const std::vector<int> kDetailOnlyPlaces = {4, 5, 6};
constexpr int kCommentPlace = 3;
constexpr AddressField kAddressField = {IDC_NUMDISP_ADDRESS, IDC_NUMDISP_ADDRESS_BROWSE, 6, 0};
constexpr AddressField kSecondField = {IDC_NUMDISP_SECOND_ADDRESS, IDC_NUMDISP_SECOND_BROWSE, 6, 0};
constexpr int kFloat = 6;

bool IsBin32(int type)
{
    return type == 2 || type == 3;
}
} // namespace

CNumericalDisplayGeneralPPage::CNumericalDisplayGeneralPPage() : CNumericalDisplayGeneralPPage(nullptr) {}

CNumericalDisplayGeneralPPage::CNumericalDisplayGeneralPPage(NumDisplayRecord* record)
    : CPartGeneralPage(IDD_SEVA_NUM_DISPLAY_GENERAL, record, kDetailOnlyPlaces, kCommentPlace)
{
    AskAtEveryApply();
}

CNumericalDisplayGeneralPPage::~CNumericalDisplayGeneralPPage() = default;

bool CNumericalDisplayGeneralPPage::Hexadecimal() const
{
    return GeneralPageSteps::IsChecked(*const_cast<CNumericalDisplayGeneralPPage*>(this), IDC_NUMDISP_HEXADECIMAL);
}

BOOL CNumericalDisplayGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    NumDisplayRecord* display = Display();
    if (display == nullptr)
        return TRUE;
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_NUM_DISPLAY);
    m_addressEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_NUMDISP_ADDRESS));
    m_secondEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_NUMDISP_SECOND_ADDRESS));
    ::SendDlgItemMessageA(m_hWnd, IDC_NUMDISP_NAME, EM_LIMITTEXT, kNameLength, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_NUMDISP_NAME, display->m_KindName);
    // a damaged record's codes outside their tables open as the first entry
    m_dataType = display->DataKind() < NumInputDigitTable::kTypeCount ? static_cast<int>(display->DataKind()) : 0;
    m_decimalMode = display->m_DecimalSeparatorKind < kDecimalModeCount ? static_cast<int>(display->m_DecimalSeparatorKind) : 0;
    for (int text = TXT_UI_NUM_INPUT_DECIMAL_OPTION_1; text <= TXT_UI_NUM_INPUT_DECIMAL_OPTION_5; ++text)
        ::SendDlgItemMessageA(m_hWnd, IDC_NUMDISP_DECIMAL_MODE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
    ::SendDlgItemMessageA(m_hWnd, IDC_NUMDISP_DECIMAL_MODE, CB_SETCURSEL, m_decimalMode, 0);
    GeneralPageSteps::ApplyImeSetting({&m_secondEdit, &m_addressEdit});
    const bool hexadecimal = display->NumberBase() != 0;
    GeneralPageSteps::Check(*this, IDC_NUMDISP_DECIMAL, !hexadecimal);
    GeneralPageSteps::Check(*this, IDC_NUMDISP_HEXADECIMAL, hexadecimal);
    if (hexadecimal)
        HexadecimalSetup();
    else
        DecimalSetup();
    SendToProjectManager(WM_PM_IS_PROJECT_OPTION_A, 0, reinterpret_cast<LPARAM>(&m_projectOption));
    GeneralPageSteps::Check(*this, IDC_NUMDISP_DECIMAL_POINT, display->m_DecimalFlag != 0 && !hexadecimal);
    if (display->m_DecimalFlag == 0)
        GeneralPageSteps::SetNumber(*this, IDC_NUMDISP_PLACES, 1);
    if (!hexadecimal)
        DecimalPointRule();
    for (int id : {IDC_NUMDISP_PLACES, IDC_NUMDISP_DIGITS})
        ::SendDlgItemMessageA(m_hWnd, id, EM_LIMITTEXT, 2, 0);
    GeneralPageSteps::Check(*this, IDC_NUMDISP_OPTION_1, display->m_CarriedWord == 1);
    GeneralPageSteps::Check(*this, IDC_NUMDISP_OPTION_2, display->m_UnsignedFlag == 1);
    GeneralPageSteps::Check(*this, IDC_NUMDISP_SECOND_ON, display->m_SecondAddressFlag != 0);
    SecondAddressRule();
    if (display->m_SecondAddressFlag != 0)
        GeneralPageSteps::ShowAddressWithCase(*this, IDC_NUMDISP_SECOND_ADDRESS, display->m_SecondAddress);
    GeneralPageSteps::ShowAddressWithCase(*this, IDC_NUMDISP_ADDRESS, display->m_DisplayAddress);
    // out first, so that the detail view puts the pages back before the Comment page
    ShowInitialView(0);
    if (display->m_CommentFlag == 1)
        ShowInitialView(1);
    ShowDecimalMode();
    // The type shown is the stored one: opening the page is no choice of another type, which would tick
    // the first option over the stored word (the hexadecimal list has remembered none).
    m_shownTypeIndex =
        static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_NUMDISP_DATA_TYPE, CB_GETCURSEL, 0, 0));
    // the stored counts win over the type's defaults
    DataTypeChanged();
    GeneralPageSteps::SetNumber(*this, IDC_NUMDISP_DIGITS, display->m_DigitCount);
    GeneralPageSteps::SetNumber(*this, IDC_NUMDISP_PLACES, display->m_DecimalCount);
    // a stored count beyond its type's bound (another base's record) opens at the bound, which the
    // checks then accept, rather than refusing an OK the user never caused
    ApplyLimits();
    return TRUE;
}

void CNumericalDisplayGeneralPPage::DecimalSetup()
{
    ::SendDlgItemMessageA(m_hWnd, IDC_NUMDISP_DATA_TYPE, CB_RESETCONTENT, 0, 0);
    for (int type = 0; type < NumInputDigitTable::kTypeCount; ++type)
        ::SendDlgItemMessageA(m_hWnd, IDC_NUMDISP_DATA_TYPE, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(NumInputDigitTable::TypeText(type)))));
    m_shownTypeIndex = m_dataType >= 1 && m_dataType < NumInputDigitTable::kTypeCount ? m_dataType : 0;
    ::SendDlgItemMessageA(m_hWnd, IDC_NUMDISP_DATA_TYPE, CB_SETCURSEL, m_shownTypeIndex, 0);
    GeneralPageSteps::Enable(*this, {IDC_NUMDISP_DECIMAL_POINT}, true);
    DecimalPointRule();
    ApplyLimits();
}

void CNumericalDisplayGeneralPPage::HexadecimalSetup()
{
    ::SendDlgItemMessageA(m_hWnd, IDC_NUMDISP_DATA_TYPE, CB_RESETCONTENT, 0, 0);
    for (int text : {TXT_UI_MONITOR_TYPE_UINT16, TXT_UI_MONITOR_TYPE_UINT32})
        ::SendDlgItemMessageA(m_hWnd, IDC_NUMDISP_DATA_TYPE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
    m_dataType = m_dataType == 2 ? 2 : 0;
    ::SendDlgItemMessageA(m_hWnd, IDC_NUMDISP_DATA_TYPE, CB_SETCURSEL, m_dataType == 2 ? 1 : 0, 0);
    GeneralPageSteps::Enable(*this,
                             {IDC_NUMDISP_PLACES, IDC_NUMDISP_PLACES_SPIN, IDC_NUMDISP_PLACES_LABEL, IDC_NUMDISP_DECIMAL_POINT,
                              IDC_NUMDISP_DECIMAL_MODE, IDC_NUMDISP_DECIMAL_MODE_LABEL},
                             false);
    GeneralPageSteps::Check(*this, IDC_NUMDISP_DECIMAL_POINT, false);
    GeneralPageSteps::SetNumber(*this, IDC_NUMDISP_PLACES, 1);
    ApplyLimits();
}

void CNumericalDisplayGeneralPPage::DataTypeChanged()
{
    const int index = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_NUMDISP_DATA_TYPE, CB_GETCURSEL, 0, 0));
    if (Hexadecimal())
        m_dataType = index == 1 ? 2 : 0;
    else
        m_dataType = index >= 0 && index < NumInputDigitTable::kTypeCount ? index : 0;
    ApplyLimits();
    int lowest = 0;
    int highest = 0;
    GeneralPageSteps::SpinRange(*this, IDC_NUMDISP_DIGITS_SPIN, lowest, highest);
    GeneralPageSteps::SetNumber(*this, IDC_NUMDISP_DIGITS, highest);
    GeneralPageSteps::SetNumber(*this, IDC_NUMDISP_PLACES, 1);
    if (index != m_shownTypeIndex)
    {
        m_shownTypeIndex = index;
        GeneralPageSteps::Check(*this, IDC_NUMDISP_OPTION_1, true);
    }
    GeneralPageSteps::Enable(*this, {IDC_NUMDISP_OPTION_2}, m_dataType >= 4);
}

// The spins' and edits' limits of base and type; counts above a bound are lowered to it but for the
// 32-bit binary types, whose two-character edits hold what the user typed until the check.
void CNumericalDisplayGeneralPPage::ApplyLimits()
{
    const bool hexadecimal = Hexadecimal();
    const NumInputDigitLimits limits = NumInputDigitTable::Limits(hexadecimal, m_dataType, m_projectOption == 1);
    GeneralPageSteps::SetSpinRange(*this, IDC_NUMDISP_DIGITS_SPIN, 1, limits.digits);
    ::SendDlgItemMessageA(m_hWnd, IDC_NUMDISP_DIGITS, EM_LIMITTEXT, !hexadecimal && (IsBin32(m_dataType) || m_dataType == kFloat) ? 2 : 1, 0);
    const bool lowers = hexadecimal || !IsBin32(m_dataType);
    if (lowers && GeneralPageSteps::NumberOf(*this, IDC_NUMDISP_DIGITS) > limits.digits)
        GeneralPageSteps::SetNumber(*this, IDC_NUMDISP_DIGITS, limits.digits);
    if (hexadecimal)
        return;
    GeneralPageSteps::SetSpinRange(*this, IDC_NUMDISP_PLACES_SPIN, 1, limits.places);
    ::SendDlgItemMessageA(m_hWnd, IDC_NUMDISP_PLACES, EM_LIMITTEXT, IsBin32(m_dataType) ? 2 : 1, 0);
    // the float type's places left above 8 by a 32-bit type take the highest the spin allows
    if (lowers && GeneralPageSteps::NumberOf(*this, IDC_NUMDISP_PLACES) > limits.places)
        GeneralPageSteps::SetNumber(*this, IDC_NUMDISP_PLACES, limits.places);
}

void CNumericalDisplayGeneralPPage::DecimalPointRule()
{
    const bool on = GeneralPageSteps::IsChecked(*this, IDC_NUMDISP_DECIMAL_POINT);
    GeneralPageSteps::Enable(*this,
                             {IDC_NUMDISP_PLACES, IDC_NUMDISP_PLACES_SPIN, IDC_NUMDISP_PLACES_LABEL, IDC_NUMDISP_DECIMAL_MODE,
                              IDC_NUMDISP_DECIMAL_MODE_LABEL},
                             on);
    if (!on)
        ::SetDlgItemTextA(m_hWnd, IDC_NUMDISP_PLACES, "1");
}

void CNumericalDisplayGeneralPPage::SecondAddressRule()
{
    const bool on = GeneralPageSteps::IsChecked(*this, IDC_NUMDISP_SECOND_ON);
    GeneralPageSteps::Enable(*this, {IDC_NUMDISP_SECOND_ADDRESS, IDC_NUMDISP_SECOND_BROWSE}, on);
    if (!on)
        ::SetDlgItemTextA(m_hWnd, IDC_NUMDISP_SECOND_ADDRESS, "");
}

void CNumericalDisplayGeneralPPage::ShowDecimalMode()
{
    GeneralPageSteps::Show(*this, {IDC_NUMDISP_DECIMAL_MODE, IDC_NUMDISP_DECIMAL_MODE_LABEL}, IsDetail());
}

void CNumericalDisplayGeneralPPage::ToggleDetail()
{
    const int detail = ToggleView();
    Display()->m_CommentFlag = static_cast<uint32_t>(detail);
    ShowDecimalMode();
}

bool CNumericalDisplayGeneralPPage::OnControl(int id, int code)
{
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
        ToggleDetail();
    else if (id == ID_APPLY_NOW)
        ApplyToPart();
    else if (code == BN_CLICKED && id == IDC_NUMDISP_DECIMAL)
        DecimalSetup();
    else if (code == BN_CLICKED && id == IDC_NUMDISP_HEXADECIMAL)
        HexadecimalSetup();
    else if (code == CBN_SELCHANGE && id == IDC_NUMDISP_DATA_TYPE)
        DataTypeChanged();
    else if (code == CBN_SELCHANGE && id == IDC_NUMDISP_DECIMAL_MODE)
    {
        const int choice = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_NUMDISP_DECIMAL_MODE, CB_GETCURSEL, 0, 0));
        if (choice >= 0 && choice < kDecimalModeCount)
            m_decimalMode = choice;
    }
    else if (code == BN_CLICKED && id == IDC_NUMDISP_DECIMAL_POINT)
        DecimalPointRule();
    else if (code == BN_CLICKED && id == IDC_NUMDISP_SECOND_ON)
        SecondAddressRule();
    else if (code == BN_CLICKED && (id == IDC_NUMDISP_ADDRESS_BROWSE || id == IDC_NUMDISP_SECOND_BROWSE))
    {
        const AddressField& field = id == IDC_NUMDISP_ADDRESS_BROWSE ? kAddressField : kSecondField;
        Browse(field);
        GeneralPageSteps::ApplyCaseStyle(*this, field.edit);
    }
    else
        return false;
    return true;
}

BOOL CNumericalDisplayGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->code == UDN_DELTAPOS && Display() != nullptr)
    {
        if (header->idFrom == IDC_NUMDISP_DIGITS_SPIN)
        {
            *pResult = StepSpin(IDC_NUMDISP_DIGITS, IDC_NUMDISP_DIGITS_SPIN, Display()->m_DigitCount);
            return TRUE;
        }
        if (header->idFrom == IDC_NUMDISP_PLACES_SPIN)
        {
            *pResult = StepSpin(IDC_NUMDISP_PLACES, IDC_NUMDISP_PLACES_SPIN, Display()->m_DecimalCount);
            return TRUE;
        }
    }
    return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
}

// A number outside the spin's range is put back to the nearer bound, in the record at once, and the
// spin's own step refused.
LRESULT CNumericalDisplayGeneralPPage::StepSpin(int editId, int spinId, uint8_t& field)
{
    int bound = 0;
    if (!GeneralPageSteps::PutIntoSpinRange(*this, editId, spinId, bound))
        return 0;
    field = static_cast<uint8_t>(bound);
    return 1;
}

BOOL CNumericalDisplayGeneralPPage::OnSetActive()
{
    if (m_sheet != nullptr)
        m_sheet->SetExtraButtonText(UiText(IsDetail() ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
    return TRUE;
}

BOOL CNumericalDisplayGeneralPPage::OnKillActive()
{
    if (NumDisplayRecord* display = Display())
    {
        display->DataKind() = static_cast<uint32_t>(m_dataType);
        display->NumberBase() = Hexadecimal() ? 1 : 0;
        display->m_CommentFlag = IsDetail() ? 1 : 0;
    }
    RefreshExtraButton();
    return TRUE;
}

void CNumericalDisplayGeneralPPage::Refuse(int editId, int messageNumber)
{
    AfxShowMessageBox(m_hWnd, MessageText(messageNumber), nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, editId);
}

bool CNumericalDisplayGeneralPPage::CheckDigits()
{
    int digits = 0;
    if (GeneralPageSteps::IsEnabled(*this, IDC_NUMDISP_DIGITS) &&
        !GeneralPageSteps::InSpinRange(*this, IDC_NUMDISP_DIGITS, IDC_NUMDISP_DIGITS_SPIN, digits))
    {
        Refuse(IDC_NUMDISP_DIGITS, TXT_MSG_DIGIT_COUNT_INVALID);
        return false;
    }
    if (!GeneralPageSteps::IsEnabled(*this, IDC_NUMDISP_PLACES))
        return true;
    int places = 0;
    const bool mayExceed = NumInputDigitTable::PlacesMayExceedDigits(m_dataType, m_projectOption == 1);
    if (GeneralPageSteps::InSpinRange(*this, IDC_NUMDISP_PLACES, IDC_NUMDISP_PLACES_SPIN, places) &&
        (mayExceed || places <= GeneralPageSteps::NumberOf(*this, IDC_NUMDISP_DIGITS)))
        return true;
    Refuse(IDC_NUMDISP_PLACES, TXT_MSG_DECIMAL_PLACES_INVALID);
    return false;
}

// What only the detail pages set goes back to its defaults: the trigger condition, the Data over
// page's switches, address and limits, the Option page's check and groups, the Format page's message.
void CNumericalDisplayGeneralPPage::ResetDetailSettings()
{
    NumDisplayRecord& display = *Display();
    display.m_Trigger.m_ConditionKind = 0;
    display.m_Trigger.m_ModeWord = -1;
    display.m_Trigger.m_Note.Empty();
    display.m_Trigger.m_ConditionNumbers = {0, 0};
    display.LowerLimitOn() = 0;
    display.UpperLimitOn() = 0;
    display.DataOverOption() = 0;
    display.DataOverAddressOn() = 0;
    display.DataOverAddress() = 0;
    display.LimitSource() = 0;
    display.SetLimitValues(0.0, 100.0);
    display.OptionsCheckFlag() = 0;
    display.m_FirstUserGroup = 0;
    display.m_SecondUserGroup = 0;
    display.m_LabelFlag = 0;
    display.m_LabelByte = 1;
    display.m_LabelMessageNumber = 1;
}

BOOL CNumericalDisplayGeneralPPage::OnApply()
{
    if (Display() == nullptr)
        return TRUE;
    if (!CheckDigits() || !CheckAddress(kAddressField))
        return FALSE;
    if (GeneralPageSteps::IsChecked(*this, IDC_NUMDISP_SECOND_ON) && !CheckAddress(kSecondField))
        return FALSE;
    return ConfirmSimpleView([this] { ResetDetailSettings(); }) ? TRUE : FALSE;
}

void CNumericalDisplayGeneralPPage::CommitToRecord()
{
    NumDisplayRecord* display = Display();
    if (display == nullptr || m_hWnd == nullptr)
        return;
    display->m_KindName = GeneralPageSteps::TextOf(*this, IDC_NUMDISP_NAME);
    display->DataKind() = static_cast<uint32_t>(m_dataType);
    display->m_DigitCount = static_cast<uint8_t>(GeneralPageSteps::NumberOf(*this, IDC_NUMDISP_DIGITS));
    display->m_DecimalCount = 1;
    display->m_DecimalFlag = 0;
    if (!Hexadecimal() && GeneralPageSteps::IsChecked(*this, IDC_NUMDISP_DECIMAL_POINT))
    {
        display->m_DecimalCount = static_cast<uint8_t>(GeneralPageSteps::NumberOf(*this, IDC_NUMDISP_PLACES));
        display->m_DecimalFlag = 1;
    }
    display->m_CarriedWord = GeneralPageSteps::IsChecked(*this, IDC_NUMDISP_OPTION_1) ? 1 : 0;
    display->m_UnsignedFlag = GeneralPageSteps::IsChecked(*this, IDC_NUMDISP_OPTION_2) ? 1 : 0;
    const bool second = GeneralPageSteps::IsChecked(*this, IDC_NUMDISP_SECOND_ON);
    display->m_SecondAddressFlag = second ? 1 : 0;
    display->m_SecondAddress = second ? StoreAddress(kSecondField) : 0;
    display->m_DisplayAddress = StoreAddress(kAddressField);
    display->m_CommentFlag = IsDetail() ? 1 : 0;
    display->m_DecimalSeparatorKind = IsDetail() ? static_cast<uint32_t>(m_decimalMode) : 0;
}

void CNumericalDisplayGeneralPPage::OnOK()
{
    CommitToRecord();
    CPartGeneralPage::OnOK();
}

CPropertyPage* __cdecl CreateNumericalDisplayGeneralPage(void* record)
{
    return new CNumericalDisplayGeneralPPage(static_cast<NumDisplayRecord*>(record));
}
