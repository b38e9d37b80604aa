#include "UserComm/CDeviceDataSubCommandPage.h"

#include "Frame/AddressCheck.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaUserCommDialogIds.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "UserComm/SubCommandKinds.h"
#include "UserComm/SubCommandSteps.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
// The address request purpose of every address of the data pages.
constexpr int kDataAddressKind = 7;
constexpr int kBrowseFlag = 1;
const int kFormatRadios[] = {IDC_SUBDEV_FORMAT_0, IDC_SUBDEV_FORMAT_1, IDC_SUBDEV_FORMAT_2};
// The format names of the codes 0..4.
const int kFormatNames[] = {TXT_MSG_SER_UC_CODE_0, TXT_MSG_SER_UC_CODE_1, TXT_MSG_SER_UC_CODE_2, TXT_MSG_SER_UC_CODE_3,
                            TXT_MSG_FORMAT_NAME_4};

DeviceDataSubCommand* DeviceDataOf(SubCommand* record)
{
    return record != nullptr && record->m_Kind == SUBCMD_DEVICE ? static_cast<DeviceDataSubCommand*>(record) : nullptr;
}

AddressField FieldOf(int editId)
{
    int browse = IDC_SUBDEV_ADDRESS_BROWSE;
    if (editId == IDC_SUBDEV_SECOND)
        browse = IDC_SUBDEV_SECOND_BROWSE;
    else if (editId == IDC_SUBDEV_LENGTH_ADDRESS)
        browse = IDC_SUBDEV_LENGTH_BROWSE;
    return AddressField{editId, browse, kDataAddressKind, kBrowseFlag};
}

CString AddressTextOf(uint32_t handle)
{
    CString text;
    SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
    return text;
}
} // namespace

CDeviceDataSubCommandPage::CDeviceDataSubCommandPage(CSubPageHostDlg* host)
    : CSubCommandPage(IDD_SEVA_SUBCMD_DEVICE_DATA, host)
{
}

uint32_t CDeviceDataSubCommandPage::CodeOfIndex(int index, uint32_t mode)
{
    if (index == 2)
        return 0;
    const uint32_t first = mode == 0 ? 1 : 3;
    return index == 1 ? first + 1 : first;
}

int CDeviceDataSubCommandPage::IndexOfCode(uint32_t code, uint32_t mode)
{
    if (code == 0)
        return 2;
    const uint32_t first = mode == 0 ? 1 : 3;
    if (code == first)
        return 0;
    return code == first + 1 ? 1 : -1;
}

int CDeviceDataSubCommandPage::HighestWidth(int index)
{
    static const int kHighest[] = {4, 5, 2};
    return index >= 0 && index <= 2 ? kHighest[index] : kHighest[0];
}

uint32_t CDeviceDataSubCommandPage::Mode() const
{
    return m_record != nullptr ? m_record->m_CommandMode : 0;
}

int CDeviceDataSubCommandPage::FormatIndex() const
{
    for (int i = 0; i < 3; ++i)
        if (::IsDlgButtonChecked(m_hWnd, kFormatRadios[i]) == BST_CHECKED)
            return i;
    return 0;
}

int CDeviceDataSubCommandPage::FirstControl() const
{
    return kFormatRadios[FormatIndex()];
}

int CDeviceDataSubCommandPage::LastControl() const
{
    if (FormatIndex() == 2)
        return IDC_SUBDEV_OPTION;
    return ::IsDlgButtonChecked(m_hWnd, IDC_SUBDEV_USE_SECOND) == BST_CHECKED ? IDC_SUBDEV_SECOND_BROWSE
                                                                              : IDC_SUBDEV_USE_SECOND;
}

BOOL CDeviceDataSubCommandPage::OnInitDialog()
{
    CSubCommandPage::OnInitDialog();
    m_address.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SUBDEV_ADDRESS));
    m_second.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SUBDEV_SECOND));
    m_lengthAddress.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SUBDEV_LENGTH_ADDRESS));
    GeneralPageSteps::SetSpinRange(*this, IDC_SUBDEV_COUNT_SPIN, 1, 99);
    GeneralPageSteps::SetSpinRange(*this, IDC_SUBDEV_WIDTH_SPIN, 1, 5);
    ::SendDlgItemMessageA(m_hWnd, IDC_SUBDEV_COUNT, EM_LIMITTEXT, 2, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_SUBDEV_WIDTH, EM_LIMITTEXT, 1, 0);
    GeneralPageSteps::ApplyImeSetting({&m_address, &m_second, &m_lengthAddress});
    const int options[] = {TXT_UI_SUBDEV_OPTION_0, TXT_UI_SUBDEV_OPTION_1};
    for (int i = 0; i < 2; ++i)
    {
        const int item = static_cast<int>(::SendDlgItemMessageA(
            m_hWnd, IDC_SUBDEV_OPTION, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(options[i])))));
        ::SendDlgItemMessageA(m_hWnd, IDC_SUBDEV_OPTION, CB_SETITEMDATA, item, i);
    }
    SetDlgItemText(IDC_SUBDEV_WIDTH, "1");
    SetDlgItemText(IDC_SUBDEV_COUNT, "1");
    return FALSE;
}

void CDeviceDataSubCommandPage::SetLengthGroup(bool on)
{
    if (Mode() == 1)
    {
        GeneralPageSteps::Enable(*this, {IDC_SUBDEV_LENGTH_FIXED, IDC_SUBDEV_LENGTH_FROM_ADDRESS}, false);
        GeneralPageSteps::Check(*this, IDC_SUBDEV_LENGTH_FIXED, false);
        GeneralPageSteps::Check(*this, IDC_SUBDEV_LENGTH_FROM_ADDRESS, false);
        SetDlgItemText(IDC_SUBDEV_LENGTH_ADDRESS, "");
        GeneralPageSteps::Enable(*this, {IDC_SUBDEV_LENGTH_ADDRESS, IDC_SUBDEV_LENGTH_BROWSE}, false);
        return;
    }
    GeneralPageSteps::Enable(*this,
                             {IDC_SUBDEV_VARIABLE, IDC_SUBDEV_LENGTH_FIXED, IDC_SUBDEV_LENGTH_FROM_ADDRESS,
                              IDC_SUBDEV_LENGTH_ADDRESS, IDC_SUBDEV_LENGTH_BROWSE},
                             on);
    if (!on)
    {
        GeneralPageSteps::Check(*this, IDC_SUBDEV_VARIABLE, false);
        GeneralPageSteps::Check(*this, IDC_SUBDEV_LENGTH_FIXED, false);
        GeneralPageSteps::Check(*this, IDC_SUBDEV_LENGTH_FROM_ADDRESS, false);
        SetDlgItemText(IDC_SUBDEV_LENGTH_ADDRESS, "");
    }
}

void CDeviceDataSubCommandPage::ApplyVariableRule()
{
    const bool variable = GeneralPageSteps::IsChecked(*this, IDC_SUBDEV_VARIABLE);
    if (Mode() == 1 || !variable)
    {
        GeneralPageSteps::Enable(*this,
                                 {IDC_SUBDEV_LENGTH_FIXED, IDC_SUBDEV_LENGTH_FROM_ADDRESS, IDC_SUBDEV_LENGTH_ADDRESS,
                                  IDC_SUBDEV_LENGTH_BROWSE},
                                 false);
        GeneralPageSteps::Check(*this, IDC_SUBDEV_LENGTH_FIXED, false);
        GeneralPageSteps::Check(*this, IDC_SUBDEV_LENGTH_FROM_ADDRESS, false);
        SetDlgItemText(IDC_SUBDEV_LENGTH_ADDRESS, "");
        return;
    }
    GeneralPageSteps::Enable(*this,
                             {IDC_SUBDEV_LENGTH_FIXED, IDC_SUBDEV_LENGTH_FROM_ADDRESS, IDC_SUBDEV_LENGTH_ADDRESS,
                              IDC_SUBDEV_LENGTH_BROWSE},
                             true);
    ApplyLengthSource(false);
}

void CDeviceDataSubCommandPage::ApplyLengthSource(bool fromAddress)
{
    GeneralPageSteps::Check(*this, IDC_SUBDEV_LENGTH_FIXED, !fromAddress);
    GeneralPageSteps::Check(*this, IDC_SUBDEV_LENGTH_FROM_ADDRESS, fromAddress);
    GeneralPageSteps::Enable(*this, {IDC_SUBDEV_LENGTH_ADDRESS, IDC_SUBDEV_LENGTH_BROWSE}, fromAddress);
    if (!fromAddress)
        SetDlgItemText(IDC_SUBDEV_LENGTH_ADDRESS, "");
}

void CDeviceDataSubCommandPage::ApplySecondAddress()
{
    GeneralPageSteps::Enable(*this, {IDC_SUBDEV_SECOND, IDC_SUBDEV_SECOND_BROWSE},
                             GeneralPageSteps::IsChecked(*this, IDC_SUBDEV_USE_SECOND));
}

void CDeviceDataSubCommandPage::ChooseFormat(int index)
{
    GeneralPageSteps::SetSpinRange(*this, IDC_SUBDEV_WIDTH_SPIN, 1, HighestWidth(index));
    GeneralPageSteps::Enable(*this, {IDC_SUBDEV_OPTION}, index == 2);
    if (Mode() == 0)
        SetLengthGroup(index == 2);
    ApplyVariableRule();
}

void CDeviceDataSubCommandPage::ShowAddressText(int editId, uint32_t handle)
{
    const CString text = AddressTextOf(handle);
    HWND edit = ::GetDlgItem(m_hWnd, editId);
    if (!text.IsEmpty() && !AddressCheck::NamesTag(text) && edit != nullptr)
        ::SetWindowLongA(edit, GWL_STYLE, ::GetWindowLongA(edit, GWL_STYLE) | ES_UPPERCASE);
    SetDlgItemText(editId, text);
}

void CDeviceDataSubCommandPage::Browse(int editId)
{
    m_tagFileKind = GeneralPageSteps::Browse(*this, nullptr, FieldOf(editId));
    CString text = GeneralPageSteps::TextOf(*this, editId);
    AddressCheck::ApplyUpperCaseRule(text);
    SetDlgItemText(editId, text);
}

BOOL CDeviceDataSubCommandPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) != BN_CLICKED)
        return CSubCommandPage::OnCommand(wParam, lParam);
    switch (LOWORD(wParam))
    {
    case IDC_SUBDEV_FORMAT_0:
    case IDC_SUBDEV_FORMAT_1:
    case IDC_SUBDEV_FORMAT_2:
        ChooseFormat(LOWORD(wParam) - IDC_SUBDEV_FORMAT_0);
        return TRUE;
    case IDC_SUBDEV_VARIABLE:
        ApplyVariableRule();
        return TRUE;
    case IDC_SUBDEV_LENGTH_FIXED:
    case IDC_SUBDEV_LENGTH_FROM_ADDRESS:
        if (Mode() == 0 && GeneralPageSteps::IsChecked(*this, IDC_SUBDEV_VARIABLE))
            ApplyLengthSource(LOWORD(wParam) == IDC_SUBDEV_LENGTH_FROM_ADDRESS);
        return TRUE;
    case IDC_SUBDEV_USE_SECOND:
        ApplySecondAddress();
        return TRUE;
    case IDC_SUBDEV_ADDRESS_BROWSE:
        Browse(IDC_SUBDEV_ADDRESS);
        return TRUE;
    case IDC_SUBDEV_SECOND_BROWSE:
        Browse(IDC_SUBDEV_SECOND);
        return TRUE;
    case IDC_SUBDEV_LENGTH_BROWSE:
        Browse(IDC_SUBDEV_LENGTH_ADDRESS);
        return TRUE;
    default:
        return CSubCommandPage::OnCommand(wParam, lParam);
    }
}

void CDeviceDataSubCommandPage::LoadRecord(SubCommand* record)
{
    CSubCommandPage::LoadRecord(record);
    const DeviceDataSubCommand* data = DeviceDataOf(record);
    if (data == nullptr)
        return;
    const uint32_t mode = data->m_CommandMode;
    ::SendDlgItemMessageA(m_hWnd, IDC_SUBDEV_COUNT, EM_LIMITTEXT, mode == 0 ? 2 : 3, 0);
    GeneralPageSteps::SetSpinRange(*this, IDC_SUBDEV_COUNT_SPIN, 1, mode == 0 ? 99 : 250);
    if (mode == 0)
    {
        SetDlgItemText(IDC_SUBDEV_FORMAT_0, UiText(TXT_UI_SUBDEV_FORMAT_0_MODE_0));
        SetDlgItemText(IDC_SUBDEV_FORMAT_1, UiText(TXT_UI_SUBDEV_FORMAT_1_MODE_0));
    }
    SetLengthGroup(mode == 0);
    const int found = IndexOfCode(data->m_DataFormat, mode);
    const int index = found >= 0 ? found : 0;
    ::CheckRadioButton(m_hWnd, IDC_SUBDEV_FORMAT_0, IDC_SUBDEV_FORMAT_2, kFormatRadios[index]);
    GeneralPageSteps::SetSpinRange(*this, IDC_SUBDEV_WIDTH_SPIN, 1, HighestWidth(index));
    GeneralPageSteps::Enable(*this, {IDC_SUBDEV_OPTION}, index == 2);
    if (mode == 0)
        SetLengthGroup(index == 2);
    if (found < 0)
        GeneralPageSteps::Enable(*this, {IDC_SUBDEV_VARIABLE}, mode != 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_SUBDEV_OPTION, CB_SETCURSEL,
                          data->m_DataFormat == 0 && data->m_FormatOption <= 1 ? data->m_FormatOption : 0, 0);
    GeneralPageSteps::Check(*this, IDC_SUBDEV_VARIABLE, (mode == 1 || index == 2) && data->m_VariableLength == 1);
    ApplyVariableRule();
    if (mode == 0 && GeneralPageSteps::IsChecked(*this, IDC_SUBDEV_VARIABLE))
    {
        ApplyLengthSource(data->m_LengthSource == 1);
        if (data->m_LengthSource == 1)
            ShowAddressText(IDC_SUBDEV_LENGTH_ADDRESS, data->m_LengthAddress);
    }
    GeneralPageSteps::SetNumber(*this, IDC_SUBDEV_WIDTH, data->m_ItemWidth);
    GeneralPageSteps::SetNumber(*this, IDC_SUBDEV_COUNT, data->m_ItemCount);
    ShowAddressText(IDC_SUBDEV_ADDRESS, data->m_DataAddress);
    const bool second = data->m_UseSecondAddress == 1;
    GeneralPageSteps::Check(*this, IDC_SUBDEV_USE_SECOND, second);
    SetDlgItemText(IDC_SUBDEV_SECOND, "");
    if (second)
        ShowAddressText(IDC_SUBDEV_SECOND, data->m_SecondAddress);
    ApplySecondAddress();
    EnableHostOk(true);
}

int CDeviceDataSubCommandPage::Validate()
{
    const int index = FormatIndex();
    const int width = SubCommandSteps::DecimalOf(*this, IDC_SUBDEV_WIDTH);
    if (width < 1 || width > HighestWidth(index))
        return SubCommandSteps::RefuseRange(*this, IDC_SUBDEV_WIDTH, 1, HighestWidth(index));
    const int highestCount = Mode() == 0 ? 99 : 250;
    const int count = SubCommandSteps::DecimalOf(*this, IDC_SUBDEV_COUNT);
    if (count < 1 || count > highestCount)
        return SubCommandSteps::RefuseRange(*this, IDC_SUBDEV_COUNT, 1, highestCount);
    for (int editId : {IDC_SUBDEV_LENGTH_ADDRESS, IDC_SUBDEV_ADDRESS, IDC_SUBDEV_SECOND})
    {
        if (!GeneralPageSteps::IsEnabled(*this, editId))
            continue;
        if (editId == IDC_SUBDEV_SECOND && !GeneralPageSteps::IsChecked(*this, IDC_SUBDEV_USE_SECOND))
            continue;
        int32_t protocolKind = 1;
        if (!GeneralPageSteps::CheckAddress(*this, FieldOf(editId), false, protocolKind))
            return 0;
        m_tagFileKind = protocolKind;
    }
    return 1;
}

void CDeviceDataSubCommandPage::StoreRecord()
{
    DeviceDataSubCommand* data = DeviceDataOf(m_record);
    if (data == nullptr)
        return;
    const int index = FormatIndex();
    data->m_DataFormat = CodeOfIndex(index, data->m_CommandMode);
    if (data->m_CommandMode == 1 || index == 2)
    {
        data->m_VariableLength = GeneralPageSteps::IsChecked(*this, IDC_SUBDEV_VARIABLE) ? 1 : 0;
        if (data->m_CommandMode == 1)
        {
            data->m_LengthSource = static_cast<uint32_t>(-1);
            data->m_LengthAddress = 0;
        }
        else if (GeneralPageSteps::IsChecked(*this, IDC_SUBDEV_LENGTH_FROM_ADDRESS))
        {
            data->m_LengthAddress = GeneralPageSteps::StoreAddress(*this, nullptr, FieldOf(IDC_SUBDEV_LENGTH_ADDRESS));
            data->m_LengthSource = 1;
        }
        else
        {
            data->m_LengthSource = 0;
            data->m_LengthAddress = 0;
        }
    }
    else
        data->m_VariableLength = 0;
    data->m_ItemWidth = static_cast<uint16_t>(SubCommandSteps::DecimalOf(*this, IDC_SUBDEV_WIDTH));
    data->m_ItemCount = static_cast<uint16_t>(SubCommandSteps::DecimalOf(*this, IDC_SUBDEV_COUNT));
    data->m_DataAddress = GeneralPageSteps::StoreAddress(*this, nullptr, FieldOf(IDC_SUBDEV_ADDRESS));
    data->m_UseSecondAddress = GeneralPageSteps::IsChecked(*this, IDC_SUBDEV_USE_SECOND) ? 1 : 0;
    const int item = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_SUBDEV_OPTION, CB_GETCURSEL, 0, 0));
    data->m_FormatOption =
        data->m_DataFormat == 0 && item >= 0
            ? static_cast<uint32_t>(::SendDlgItemMessageA(m_hWnd, IDC_SUBDEV_OPTION, CB_GETITEMDATA, item, 0))
            : 0;
    data->m_SecondAddress = data->m_UseSecondAddress == 1
                                ? GeneralPageSteps::StoreAddress(*this, nullptr, FieldOf(IDC_SUBDEV_SECOND))
                                : 0;
}

void CDeviceDataSubCommandPage::BuildDescription()
{
    DeviceDataSubCommand* data = DeviceDataOf(m_record);
    if (data == nullptr)
        return;
    const bool second = GeneralPageSteps::IsChecked(*this, IDC_SUBDEV_USE_SECOND);
    const bool variable = GeneralPageSteps::IsChecked(*this, IDC_SUBDEV_VARIABLE);
    const CString address = AddressTextOf(data->m_DataAddress);
    const CString secondAddress = AddressTextOf(data->m_SecondAddress);
    const CString format = data->m_DataFormat <= 4 ? MessageText(kFormatNames[data->m_DataFormat]) : CString();
    const int width = data->m_ItemWidth;
    const int count = data->m_ItemCount;
    const CString separator = MessageText(TXT_MSG_SER_UC_VARIABLE);
    const CString length = data->m_LengthSource == 1 ? "[" + AddressTextOf(data->m_LengthAddress) + "]"
                                                     : MessageText(TXT_MSG_SER_UC_NO_LENGTH_ADDRESS);
    CString option;
    if (data->m_FormatOption == 0)
        option = MessageText(TXT_MSG_SER_UC_LOW_FIRST);
    else if (data->m_FormatOption == 1)
        option = MessageText(TXT_MSG_SER_UC_HIGH_FIRST);
    const bool mode1 = data->m_CommandMode == 1;
    CString& text = data->m_DescriptionText;
    LPCSTR a = address, s = secondAddress, f = format, sep = separator, len = length, o = option;
    if (!second && !variable)
        text.Format(MessageText(TXT_MSG_SER_UC_DATA), a, f, width, count, o);
    else if (!second && mode1)
        text.Format(MessageText(TXT_MSG_SER_UC_DATA_VARIABLE), a, f, width, sep, count, o);
    else if (!second)
        text.Format(MessageText(TXT_MSG_SER_UC_DATA_LENGTH_ADDRESS), a, f, width, sep, len, count, o);
    else if (!variable)
        text.Format(MessageText(TXT_MSG_SER_UC_DATA_TWO), a, s, f, width, count, o);
    else if (mode1)
        text.Format(MessageText(TXT_MSG_SER_UC_DATA_TWO_VARIABLE), a, s, f, width, sep, count, o);
    else
        text.Format(MessageText(TXT_MSG_SER_UC_DATA_TWO_LENGTH_ADDRESS), a, s, f, width, sep, len, count, o);
}
