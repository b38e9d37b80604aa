#include "ObjectPages/Button/WordCommandSteps.h"

#include <commctrl.h>

#include <cstdlib>

#include "Frame/AddressCheck.h"
#include "CustomControls/CImeControlEdit.h"
#include "CWnd.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaWordCommandIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Commands/OperationAddress.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "ObjectPages/Button/WordConstantText.h"
#include "ObjectPages/Button/WordOperationTable.h"

namespace
{
using Steps = GeneralPageSteps;

constexpr int kNameLength = 20;
constexpr int kCountLength = 2;
constexpr int kValueLength = 256;
constexpr int kSecondValueLength = 12;
constexpr int32_t kAddressCopy = 5;
constexpr int32_t kAlternateWrite = 2;
constexpr int kDestinationUsage = 2;
constexpr int kWordUsage = 6;
constexpr int kFloatType = WordOperationTable::kFloatType;
constexpr double kFloatLargest = 3.4e38;

// The record's five tag names in their order.
constexpr size_t kSourceTag = 0;
constexpr size_t kDestinationTag = 1;
constexpr size_t kSecondTag = 2;
constexpr size_t kExtra1Tag = 3;
constexpr size_t kExtra2Tag = 4;

const std::initializer_list<int> kSecondValueGroup = {IDC_WORDCMD_VALUE2, IDC_WORDCMD_VALUE2_SPIN,
                                                      IDC_WORDCMD_VALUE2_CAPTION, IDC_WORDCMD_VALUE2_NOTE};
const std::initializer_list<int> kSecondAddressGroup = {IDC_WORDCMD_SECOND_BROWSE, IDC_WORDCMD_SECOND,
                                                        IDC_WORDCMD_SECOND_CAPTION};
const std::initializer_list<int> kTypeGroup = {IDC_WORDCMD_TYPE_CAPTION, IDC_WORDCMD_TYPE};
const std::initializer_list<int> kCount1Group = {IDC_WORDCMD_COUNT1_CAPTION, IDC_WORDCMD_COUNT1,
                                                 IDC_WORDCMD_COUNT1_SPIN};
const std::initializer_list<int> kCount2Group = {IDC_WORDCMD_COUNT2_CAPTION, IDC_WORDCMD_COUNT2,
                                                 IDC_WORDCMD_COUNT2_SPIN};
const std::initializer_list<int> kExtra1Group = {IDC_WORDCMD_EXTRA1_ON, IDC_WORDCMD_EXTRA1,
                                                 IDC_WORDCMD_EXTRA1_BROWSE};
const std::initializer_list<int> kExtra2Group = {IDC_WORDCMD_EXTRA2_ON, IDC_WORDCMD_EXTRA2,
                                                 IDC_WORDCMD_EXTRA2_BROWSE};
// The alternate write has no first count and no first extension address.
const std::initializer_list<int> kFirstExtendedRow = {IDC_WORDCMD_EXTRA1_ON,     IDC_WORDCMD_EXTRA1,
                                                      IDC_WORDCMD_EXTRA1_BROWSE, IDC_WORDCMD_COUNT1_CAPTION,
                                                      IDC_WORDCMD_COUNT1,        IDC_WORDCMD_COUNT1_SPIN};
const std::initializer_list<int> kExtendedControls = {
    IDC_WORDCMD_COUNT1_CAPTION, IDC_WORDCMD_COUNT1,      IDC_WORDCMD_COUNT1_SPIN, IDC_WORDCMD_COUNT2_CAPTION,
    IDC_WORDCMD_COUNT2,         IDC_WORDCMD_COUNT2_SPIN, IDC_WORDCMD_EXTRA1_ON,   IDC_WORDCMD_EXTRA1,
    IDC_WORDCMD_EXTRA1_BROWSE,  IDC_WORDCMD_EXTRA2_ON,   IDC_WORDCMD_EXTRA2,      IDC_WORDCMD_EXTRA2_BROWSE};

void SetText(CWnd& host, int id, LPCSTR text)
{
    ::SetDlgItemTextA(host.GetSafeHwnd(), id, text);
}

// A text that does not read as a number gives 0.
int64_t ReadInteger(const CString& text, bool hexadecimal)
{
    return hexadecimal ? static_cast<int64_t>(std::strtoull(text, nullptr, 16))
                       : std::strtoll(text, nullptr, 10);
}
} // namespace

WordCommandSteps::WordCommandSteps(CWnd& host, WordCommandRecord& record, std::function<bool()> extended)
    : m_host(host), m_record(record), m_extended(std::move(extended))
{
}

int32_t WordCommandSteps::SelectedCode() const
{
    const auto item = static_cast<int>(
        ::SendDlgItemMessageA(m_host.GetSafeHwnd(), IDC_WORDCMD_OPERATION, CB_GETCURSEL, 0, 0));
    return WordOperationTable::CommandRow(item).code;
}

int WordCommandSteps::SelectedType() const
{
    const auto item =
        static_cast<int>(::SendDlgItemMessageA(m_host.GetSafeHwnd(), IDC_WORDCMD_TYPE, CB_GETCURSEL, 0, 0));
    return WordOperationTable::TypeAt(SelectedCode(), item);
}

void WordCommandSteps::Open(std::initializer_list<CImeControlEdit*> imeEdits)
{
    HWND host = m_host.GetSafeHwnd();
    Steps::ApplyImeSetting(imeEdits);
    // The spins keep their default range, whose up arrow steps by -1: the steps subtract their delta.
    const int32_t code = m_record.OperationCode();
    if (code == 0 || code == kAddressCopy)
        Steps::Enable(m_host, kSecondAddressGroup, false);
    // The operations and the types of the stored operation; a code the list lacks opens on item 0.
    HWND operations = ::GetDlgItem(host, IDC_WORDCMD_OPERATION);
    ::SendMessageA(operations, CB_RESETCONTENT, 0, 0);
    for (int item = 0; item < WordOperationTable::kCommandOperationCount; ++item)
        ::SendMessageA(operations, CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(
                           static_cast<LPCSTR>(UiText(WordOperationTable::CommandRow(item).textNumber))));
    ::SendMessageA(operations, CB_SETCURSEL,
                   static_cast<WPARAM>(WordOperationTable::CommandPositionOfCode(code)), 0);
    const int storedType = m_record.m_DataType;
    OnOperationChange();
    const int typeItem = WordOperationTable::TypePosition(SelectedCode(), storedType);
    ::SendDlgItemMessageA(host, IDC_WORDCMD_TYPE, CB_SETCURSEL,
                          static_cast<WPARAM>(typeItem < 0 ? 0 : typeItem), 0);
    OnTypeChange();

    for (int spin : {IDC_WORDCMD_VALUE_SPIN, IDC_WORDCMD_VALUE2_SPIN})
    {
        UDACCEL step = {1, 1};
        ::SendDlgItemMessageA(host, spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    }
    if (SelectedCode() == kAddressCopy)
        m_record.m_WriteMode = 1;
    const bool fromAddress = m_record.m_WriteMode == 1;
    Steps::Check(m_host, IDC_WORDCMD_FROM_CONSTANT, !fromAddress);
    Steps::Check(m_host, IDC_WORDCMD_FROM_ADDRESS, fromAddress);
    Steps::Show(m_host, {IDC_WORDCMD_VALUE_SPIN}, !fromAddress);
    Steps::Show(m_host, {IDC_WORDCMD_SOURCE_BROWSE}, fromAddress);
    for (int count : {IDC_WORDCMD_COUNT1, IDC_WORDCMD_COUNT2})
        ::SendDlgItemMessageA(host, count, EM_LIMITTEXT, kCountLength, 0);
    ::SendDlgItemMessageA(host, IDC_WORDCMD_NAME, EM_LIMITTEXT, kNameLength, 0);
    SetText(m_host, IDC_WORDCMD_NAME, m_record.m_KindName);

    m_tagProject = AddressCheck::IsTagNameProject();
    OperationAddress::Show(m_host, IDC_WORDCMD_SECOND, m_record.m_OperandAddress,
                           m_record.m_Texts[kSecondTag], m_tagProject);
    OperationAddress::Show(m_host, IDC_WORDCMD_DESTINATION, m_record.m_TargetAddress,
                           m_record.m_Texts[kDestinationTag], m_tagProject);
    if (!Extended())
        Steps::Show(m_host, kExtendedControls, false);
    SetRange();

    m_extra2 = m_record.m_SecondExtraAddressFlag == 1;
    m_extra1 = m_record.m_FirstExtraAddressFlag == 1;
    const struct
    {
        bool on;
        int box, edit, browse;
        uint32_t handle;
        size_t tag;
    } extras[] = {{m_extra2, IDC_WORDCMD_EXTRA2_ON, IDC_WORDCMD_EXTRA2, IDC_WORDCMD_EXTRA2_BROWSE,
                   m_record.m_SecondExtraAddress, kExtra2Tag},
                  {m_extra1, IDC_WORDCMD_EXTRA1_ON, IDC_WORDCMD_EXTRA1, IDC_WORDCMD_EXTRA1_BROWSE,
                   m_record.m_FirstExtraAddress, kExtra1Tag}};
    for (const auto& extra : extras)
    {
        if (extra.on)
            OperationAddress::Show(m_host, extra.edit, extra.handle, m_record.m_Texts[extra.tag],
                                   m_tagProject);
        Steps::Enable(m_host, {extra.edit, extra.browse}, extra.on);
        Steps::Check(m_host, extra.box, extra.on);
    }

    const int type = m_record.m_DataType;
    Steps::Enable(m_host, {IDC_WORDCMD_HEXADECIMAL},
                  WordOperationTable::AllowsHexadecimal(SelectedCode(), type) && !fromAddress);
    m_hexadecimal = m_record.m_SecondSpareWord == 1;
    Steps::Check(m_host, IDC_WORDCMD_HEXADECIMAL, m_hexadecimal);
    SetSpinBase(m_hexadecimal ? 16 : 10);
    Steps::SetNumber(m_host, IDC_WORDCMD_COUNT1, static_cast<int32_t>(m_record.m_Kind5RepeatCount));
    Steps::SetNumber(m_host, IDC_WORDCMD_COUNT2, static_cast<int32_t>(m_record.m_Kind0RepeatCount));
    if (fromAddress)
        OperationAddress::Show(m_host, IDC_WORDCMD_VALUE, m_record.m_ValueAddress,
                               m_record.m_Texts[kSourceTag], m_tagProject);
    else
        SetValueTexts(m_record.FirstValue(), m_record.SecondValue());
    ::SendDlgItemMessageA(host, IDC_WORDCMD_VALUE, EM_LIMITTEXT, kValueLength, 0);
    ::SendDlgItemMessageA(host, IDC_WORDCMD_VALUE2, EM_LIMITTEXT, kSecondValueLength, 0);
}

void WordCommandSteps::SetValueTexts(double value1, double value2)
{
    const int type = m_record.m_DataType;
    SetText(m_host, IDC_WORDCMD_VALUE, WordConstantText::TextOf(value1, type, m_hexadecimal));
    SetText(m_host, IDC_WORDCMD_VALUE2, WordConstantText::TextOf(value2, type, m_hexadecimal));
}

void WordCommandSteps::SetSpinBase(int base)
{
    for (int spin : {IDC_WORDCMD_VALUE_SPIN, IDC_WORDCMD_VALUE2_SPIN})
        ::SendDlgItemMessageA(m_host.GetSafeHwnd(), spin, UDM_SETBASE, static_cast<WPARAM>(base), 0);
}

void WordCommandSteps::FillTypes()
{
    HWND types = ::GetDlgItem(m_host.GetSafeHwnd(), IDC_WORDCMD_TYPE);
    ::SendMessageA(types, CB_RESETCONTENT, 0, 0);
    for (int type : WordOperationTable::OfferedTypes(SelectedCode()))
        ::SendMessageA(types, CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(
                           static_cast<LPCSTR>(UiText(WordOperationTable::DataType(type).textNumber))));
    ::SendMessageA(types, CB_SETCURSEL, 0, 0);
}

void WordCommandSteps::SetRange()
{
    WordOperationTable::Range(m_record.m_DataType, m_minimum, m_maximum);
}

// Every operation change starts over from 16-bit unsigned and the constant "0" (the address copy
// takes its source address), without the hexadecimal display.
void WordCommandSteps::OnOperationChange()
{
    FillTypes();
    m_record.m_DataType = SelectedType();
    SetRange();
    const int position = WordOperationTable::CommandPositionOfCode(SelectedCode());
    const WordOperationRow row = WordOperationTable::CommandRow(position);
    Steps::Show(m_host, kSecondValueGroup, row.secondConstant);
    if (row.secondConstant)
        Steps::Show(m_host, kFirstExtendedRow, false);
    else if (Extended())
        Steps::Show(m_host, kFirstExtendedRow, true);
    SetText(m_host, IDC_WORDCMD_VALUE_CAPTION,
            UiText(row.sourceAddress ? TXT_UI_WORD_OPERAND_SECOND : TXT_UI_WORD_OPERAND_VALUE));
    Steps::Enable(m_host, {IDC_WORDCMD_FROM_CONSTANT}, row.constantOperand);
    Steps::Enable(m_host, {IDC_WORDCMD_FROM_ADDRESS}, row.addressOperand);
    Steps::Check(m_host, IDC_WORDCMD_FROM_CONSTANT, row.constantOperand);
    Steps::Check(m_host, IDC_WORDCMD_FROM_ADDRESS, !row.constantOperand);
    Steps::Enable(m_host, kSecondAddressGroup, row.sourceAddress);
    if (!row.sourceAddress)
        SetText(m_host, IDC_WORDCMD_SECOND, "");
    Steps::Enable(m_host, {IDC_WORDCMD_HEXADECIMAL}, row.code != kAddressCopy);
    Steps::Check(m_host, IDC_WORDCMD_HEXADECIMAL, false);
    m_hexadecimal = false;
    Steps::Enable(m_host, kTypeGroup, !(row.extraAddresses && Extended()));
    if (row.constantOperand)
        ConstantSource();
    else
        AddressSource();
    if (!Extended())
        return;
    Steps::Enable(m_host, kCount1Group, row.countA);
    Steps::Enable(m_host, kCount2Group, row.countB);
    Steps::SetNumber(m_host, IDC_WORDCMD_COUNT1, 1);
    Steps::SetNumber(m_host, IDC_WORDCMD_COUNT2, 1);
    ClearExtraAddresses();
    m_extra1 = m_extra2 = false;
    Steps::Enable(m_host, {IDC_WORDCMD_EXTRA1_ON, IDC_WORDCMD_EXTRA2_ON}, row.extraAddresses);
}

// Both extension addresses off: boxes cleared, edits and browse buttons disabled and emptied.
void WordCommandSteps::ClearExtraAddresses()
{
    Steps::Check(m_host, IDC_WORDCMD_EXTRA1_ON, false);
    Steps::Check(m_host, IDC_WORDCMD_EXTRA2_ON, false);
    Steps::Enable(m_host,
                  {IDC_WORDCMD_EXTRA1_ON, IDC_WORDCMD_EXTRA2_ON, IDC_WORDCMD_EXTRA1,
                   IDC_WORDCMD_EXTRA1_BROWSE, IDC_WORDCMD_EXTRA2, IDC_WORDCMD_EXTRA2_BROWSE},
                  false);
    SetText(m_host, IDC_WORDCMD_EXTRA1, "");
    SetText(m_host, IDC_WORDCMD_EXTRA2, "");
}

// The data type reaches the record at once.
void WordCommandSteps::OnActivated()
{
    if (m_record.m_WriteMode == 0 && m_record.m_DataType == kFloatType && SelectedType() == kFloatType &&
        ::IsWindowVisible(::GetDlgItem(m_host.GetSafeHwnd(), IDC_WORDCMD_VALUE2)))
        ShowFloatForm(IDC_WORDCMD_VALUE2);
}

void WordCommandSteps::ResetExtended()
{
    Steps::SetNumber(m_host, IDC_WORDCMD_COUNT1, 1);
    Steps::SetNumber(m_host, IDC_WORDCMD_COUNT2, 1);
    Steps::Check(m_host, IDC_WORDCMD_EXTRA1_ON, false);
    Steps::Check(m_host, IDC_WORDCMD_EXTRA2_ON, false);
    Steps::Enable(m_host,
                  {IDC_WORDCMD_EXTRA1_BROWSE, IDC_WORDCMD_EXTRA1, IDC_WORDCMD_EXTRA2_BROWSE, IDC_WORDCMD_EXTRA2},
                  false);
    m_extra1 = false;
    m_extra2 = false;
}

void WordCommandSteps::OnTypeChange()
{
    m_record.m_DataType = SelectedType();
    SetRange();
    const int type = m_record.m_DataType;
    const bool hexadecimal = WordOperationTable::AllowsHexadecimal(SelectedCode(), type);
    Steps::Enable(m_host, {IDC_WORDCMD_HEXADECIMAL}, hexadecimal);
    if (!hexadecimal)
        m_hexadecimal = false;
    Steps::Check(m_host, IDC_WORDCMD_HEXADECIMAL, m_hexadecimal);
    if (!Steps::IsChecked(m_host, IDC_WORDCMD_FROM_CONSTANT))
        return;
    const bool floating = type == kFloatType;
    Steps::Enable(m_host, {IDC_WORDCMD_VALUE_SPIN, IDC_WORDCMD_VALUE2_SPIN}, !floating);
    if (floating)
    {
        ShowFloatForm(IDC_WORDCMD_VALUE);
        ShowFloatForm(IDC_WORDCMD_VALUE2);
        return;
    }
    SetText(m_host, IDC_WORDCMD_VALUE, "0");
    SetText(m_host, IDC_WORDCMD_VALUE2, "0");
}

void WordCommandSteps::ShowFloatForm(int edit)
{
    const CString text = Steps::TextOf(m_host, edit);
    if (!text.IsEmpty() && WordConstantText::IsFloatSyntax(text))
        SetText(m_host, edit, WordConstantText::FloatForm(std::strtod(text, nullptr)));
}

void WordCommandSteps::ConstantSource()
{
    Steps::Show(m_host, {IDC_WORDCMD_VALUE_SPIN}, true);
    Steps::Show(m_host, {IDC_WORDCMD_SOURCE_BROWSE}, false);
    SetText(m_host, IDC_WORDCMD_VALUE, "0");
    SetText(m_host, IDC_WORDCMD_VALUE2, "0");
    const int type = m_record.m_DataType;
    Steps::Enable(m_host, {IDC_WORDCMD_HEXADECIMAL},
                  WordOperationTable::AllowsHexadecimal(SelectedCode(), type));
    const bool floating = type == kFloatType;
    Steps::Enable(m_host, {IDC_WORDCMD_VALUE_SPIN, IDC_WORDCMD_VALUE2_SPIN}, !floating);
    if (floating)
    {
        ShowFloatForm(IDC_WORDCMD_VALUE);
        ShowFloatForm(IDC_WORDCMD_VALUE2);
    }
    Steps::Check(m_host, IDC_WORDCMD_HEXADECIMAL, false);
    m_hexadecimal = false;
    SetSpinBase(10);
    SetRange();
}

void WordCommandSteps::AddressSource()
{
    Steps::Show(m_host, {IDC_WORDCMD_VALUE_SPIN}, false);
    Steps::Show(m_host, {IDC_WORDCMD_SOURCE_BROWSE}, true);
    SetText(m_host, IDC_WORDCMD_VALUE, "");
    Steps::Enable(m_host, {IDC_WORDCMD_HEXADECIMAL}, false);
    Steps::Check(m_host, IDC_WORDCMD_HEXADECIMAL, false);
    m_hexadecimal = false;
}

void WordCommandSteps::OnHexadecimal()
{
    m_hexadecimal = !m_hexadecimal;
    SetSpinBase(m_hexadecimal ? 16 : 10);
    for (int edit : {IDC_WORDCMD_VALUE, IDC_WORDCMD_VALUE2})
    {
        const int64_t value = ReadInteger(Steps::TextOf(m_host, edit), !m_hexadecimal);
        SetText(m_host, edit, WordConstantText::IntegerForm(value, m_hexadecimal));
    }
}

void WordCommandSteps::OnExtraAddress(int box)
{
    const bool first = box == IDC_WORDCMD_EXTRA1_ON;
    bool& flag = first ? m_extra1 : m_extra2;
    flag = !flag;
    const int edit = first ? IDC_WORDCMD_EXTRA1 : IDC_WORDCMD_EXTRA2;
    Steps::Enable(m_host, {edit, first ? IDC_WORDCMD_EXTRA1_BROWSE : IDC_WORDCMD_EXTRA2_BROWSE}, flag);
    SetText(m_host, edit, "");
}

// Showing: the counts of the operation and the extension addresses of the address copy; hiding keeps
// the dialog's extension flags, which OK still checks and stores.
void WordCommandSteps::OnExtendedToggled()
{
    const int32_t code = SelectedCode();
    const WordOperationRow row =
        WordOperationTable::CommandRow(WordOperationTable::CommandPositionOfCode(code));
    Steps::Show(m_host, kExtendedControls, Extended());
    if (Extended())
    {
        Steps::Enable(m_host, kCount2Group, row.countB);
        if (!row.countB)
            Steps::SetNumber(m_host, IDC_WORDCMD_COUNT2, 1);
        Steps::Enable(m_host, kCount1Group, row.countA);
        if (!row.countA)
            Steps::SetNumber(m_host, IDC_WORDCMD_COUNT1, 1);
    }
    if (row.extraAddresses)
    {
        Steps::Enable(m_host, {IDC_WORDCMD_EXTRA1_ON, IDC_WORDCMD_EXTRA2_ON}, true);
        Steps::Enable(m_host, {IDC_WORDCMD_EXTRA1, IDC_WORDCMD_EXTRA1_BROWSE},
                      Steps::IsChecked(m_host, IDC_WORDCMD_EXTRA1_ON));
        Steps::Enable(m_host, {IDC_WORDCMD_EXTRA2, IDC_WORDCMD_EXTRA2_BROWSE},
                      Steps::IsChecked(m_host, IDC_WORDCMD_EXTRA2_ON));
    }
    else
        ClearExtraAddresses();
    Steps::Enable(m_host, kTypeGroup, !(Extended() && row.extraAddresses));
    if (Extended() && row.secondConstant)
        Steps::Show(m_host, kFirstExtendedRow, false);
}

bool WordCommandSteps::OnControl(int id, int code)
{
    if (code == CBN_SELCHANGE && id == IDC_WORDCMD_OPERATION)
        OnOperationChange();
    else if (code == CBN_SELCHANGE && id == IDC_WORDCMD_TYPE)
        OnTypeChange();
    else if (code == EN_KILLFOCUS && (id == IDC_WORDCMD_VALUE || id == IDC_WORDCMD_VALUE2))
    {
        if (m_record.m_DataType == kFloatType && (id == IDC_WORDCMD_VALUE2 || m_record.m_WriteMode == 0))
            ShowFloatForm(id);
    }
    else if (code != BN_CLICKED)
        return false;
    else if (id == IDC_WORDCMD_FROM_CONSTANT)
        ConstantSource();
    else if (id == IDC_WORDCMD_FROM_ADDRESS)
        AddressSource();
    else if (id == IDC_WORDCMD_HEXADECIMAL)
        OnHexadecimal();
    else if (id == IDC_WORDCMD_EXTRA1_ON || id == IDC_WORDCMD_EXTRA2_ON)
        OnExtraAddress(id);
    else
    {
        const struct
        {
            int browse, edit, usage;
        } helps[] = {{IDC_WORDCMD_SOURCE_BROWSE, IDC_WORDCMD_VALUE, kWordUsage},
                     {IDC_WORDCMD_DESTINATION_BROWSE, IDC_WORDCMD_DESTINATION, kDestinationUsage},
                     {IDC_WORDCMD_SECOND_BROWSE, IDC_WORDCMD_SECOND, kWordUsage},
                     {IDC_WORDCMD_EXTRA1_BROWSE, IDC_WORDCMD_EXTRA1, kWordUsage},
                     {IDC_WORDCMD_EXTRA2_BROWSE, IDC_WORDCMD_EXTRA2, kWordUsage}};
        for (const auto& help : helps)
            if (help.browse == id)
            {
                if (id == IDC_WORDCMD_SOURCE_BROWSE)
                    m_record.OperationCode() = SelectedCode();
                m_protocolKind = Steps::Browse(m_host, nullptr, {help.edit, help.browse, help.usage, 0});
                return true;
            }
        return false;
    }
    return true;
}

bool WordCommandSteps::OnSpin(int spinId, int delta)
{
    if (spinId == IDC_WORDCMD_VALUE_SPIN || spinId == IDC_WORDCMD_VALUE2_SPIN)
    {
        const int edit = spinId == IDC_WORDCMD_VALUE_SPIN ? IDC_WORDCMD_VALUE : IDC_WORDCMD_VALUE2;
        SetText(m_host, edit,
                WordConstantText::Stepped(Steps::TextOf(m_host, edit), delta, m_minimum, m_maximum,
                                          m_hexadecimal));
        return true;
    }
    if (spinId != IDC_WORDCMD_COUNT1_SPIN && spinId != IDC_WORDCMD_COUNT2_SPIN)
        return false;
    const int edit = spinId == IDC_WORDCMD_COUNT1_SPIN ? IDC_WORDCMD_COUNT1 : IDC_WORDCMD_COUNT2;
    CString text = Steps::TextOf(m_host, edit);
    if (text.Find('-') >= 0)
        text = text.Mid(1);
    int value = 1;
    if (!text.IsEmpty() && WordConstantText::HubAccepts(WM_HUB_VALIDATE_INTEGER, text))
        value = std::atoi(text) - delta;
    value = value < Steps::kCountMinimum ? Steps::kCountMinimum : value;
    Steps::SetNumber(m_host, edit, value > Steps::kCountMaximum ? Steps::kCountMaximum : value);
    return true;
}

bool WordCommandSteps::CheckAddressOf(int edit, int browse, int usage)
{
    return OperationAddress::Check(m_host, {edit, browse, usage, 0}, m_protocolKind) != FALSE;
}

bool WordCommandSteps::CheckValue(int edit, int message)
{
    CString text = Steps::TextOf(m_host, edit);
    const int type = m_record.m_DataType;
    bool valid = WordConstantText::IsValid(text, type, m_hexadecimal, Steps::IsEnabled(m_host, edit));
    if (valid && type == kFloatType)
    {
        const double value = std::strtod(text, nullptr);
        valid = value >= -kFloatLargest && value <= kFloatLargest;
    }
    if (valid)
        return true;
    AfxShowMessageBox(m_host.GetSafeHwnd(), MessageText(message), nullptr, MB_OK | MB_ICONSTOP, 0);
    Steps::FocusAndSelect(m_host, edit);
    return false;
}

bool WordCommandSteps::CheckCounts()
{
    if (!Extended())
        return true;
    const int32_t code = SelectedCode();
    if (code == kAddressCopy && !Steps::CheckCount(m_host, IDC_WORDCMD_COUNT1, MB_ICONSTOP))
        return false;
    if ((code == 0 || code == kAddressCopy) && !Steps::CheckCount(m_host, IDC_WORDCMD_COUNT2, MB_ICONSTOP))
        return false;
    if (code != kAddressCopy ||
        Steps::NumberOf(m_host, IDC_WORDCMD_COUNT1) * Steps::NumberOf(m_host, IDC_WORDCMD_COUNT2) <=
            Steps::kCountMaximum)
        return true;
    AfxShowMessageBox(m_host.GetSafeHwnd(), MessageText(TXT_MSG_WORD_COUNT_PRODUCT), nullptr,
                      MB_OK | MB_ICONSTOP, 0);
    Steps::FocusAndSelect(m_host, IDC_WORDCMD_COUNT2);
    return false;
}

bool WordCommandSteps::Check()
{
    if (Steps::IsEnabled(m_host, IDC_WORDCMD_SECOND) &&
        !CheckAddressOf(IDC_WORDCMD_SECOND, IDC_WORDCMD_SECOND_BROWSE, kWordUsage))
        return false;
    const bool alternate = SelectedCode() == kAlternateWrite;
    if (Steps::IsChecked(m_host, IDC_WORDCMD_FROM_CONSTANT))
    {
        if (!CheckValue(IDC_WORDCMD_VALUE,
                        alternate ? TXT_MSG_WORD_FIRST_CONSTANT_INVALID : TXT_MSG_WORD_CONSTANT_INVALID))
            return false;
        if (alternate && !CheckValue(IDC_WORDCMD_VALUE2, TXT_MSG_WORD_SECOND_CONSTANT_INVALID))
            return false;
    }
    else if (Steps::IsChecked(m_host, IDC_WORDCMD_FROM_ADDRESS) &&
             Steps::IsEnabled(m_host, IDC_WORDCMD_VALUE) &&
             !CheckAddressOf(IDC_WORDCMD_VALUE, IDC_WORDCMD_SOURCE_BROWSE, kWordUsage))
        return false;
    if (!CheckAddressOf(IDC_WORDCMD_DESTINATION, IDC_WORDCMD_DESTINATION_BROWSE, kDestinationUsage))
        return false;
    if (m_extra2 && !CheckAddressOf(IDC_WORDCMD_EXTRA2, IDC_WORDCMD_EXTRA2_BROWSE, kWordUsage))
        return false;
    if (m_extra1 && !CheckAddressOf(IDC_WORDCMD_EXTRA1, IDC_WORDCMD_EXTRA1_BROWSE, kWordUsage))
        return false;
    return CheckCounts();
}

uint32_t WordCommandSteps::StoreOf(int edit, int usage, CString& tagName)
{
    return OperationAddress::Store(m_host, {edit, 0, usage, 0}, tagName, m_tagProject);
}

void WordCommandSteps::Commit()
{
    m_tagProject = AddressCheck::IsTagNameProject();
    m_record.m_KindName = Steps::TextOf(m_host, IDC_WORDCMD_NAME);
    const int32_t code = SelectedCode();
    m_record.OperationCode() = code;
    m_record.m_DataType = SelectedType();
    m_record.m_CommentFlag = Extended() ? 1 : 0;
    // Only the two-operand operations keep a second address: a handle the operation does not read
    // would stay registered as a use.
    if (WordOperationTable::CommandRow(WordOperationTable::CommandPositionOfCode(code)).sourceAddress)
        m_record.m_OperandAddress = StoreOf(IDC_WORDCMD_SECOND, kWordUsage, m_record.m_Texts[kSecondTag]);
    else
    {
        m_record.m_OperandAddress = 0;
        m_record.m_Texts[kSecondTag].Empty();
    }
    if (Steps::IsChecked(m_host, IDC_WORDCMD_FROM_ADDRESS))
    {
        // The constants stay as the record had them.
        m_record.m_WriteMode = 1;
        m_record.m_ValueAddress = StoreOf(IDC_WORDCMD_VALUE, kWordUsage, m_record.m_Texts[kSourceTag]);
    }
    else
    {
        m_record.m_WriteMode = 0;
        m_record.SetFirstValue(
            WordConstantText::ValueOf(Steps::TextOf(m_host, IDC_WORDCMD_VALUE), m_hexadecimal));
        if (code == kAlternateWrite)
            m_record.SetSecondValue(
                WordConstantText::ValueOf(Steps::TextOf(m_host, IDC_WORDCMD_VALUE2), m_hexadecimal));
        m_record.m_ValueAddress = 0;
        m_record.m_Texts[kSourceTag].Empty();
    }
    if (code != kAlternateWrite)
        m_record.SetSecondValue(0);
    m_record.m_TargetAddress =
        StoreOf(IDC_WORDCMD_DESTINATION, kDestinationUsage, m_record.m_Texts[kDestinationTag]);
    const struct
    {
        bool on;
        int edit;
        int32_t& flag;
        uint32_t& handle;
        size_t tag;
    } extras[] = {{m_extra2, IDC_WORDCMD_EXTRA2, m_record.m_SecondExtraAddressFlag,
                   m_record.m_SecondExtraAddress, kExtra2Tag},
                  {m_extra1, IDC_WORDCMD_EXTRA1, m_record.m_FirstExtraAddressFlag,
                   m_record.m_FirstExtraAddress, kExtra1Tag}};
    for (const auto& extra : extras)
    {
        extra.flag = extra.on ? 1 : 0;
        extra.handle = extra.on ? StoreOf(extra.edit, kWordUsage, m_record.m_Texts[extra.tag]) : 0;
        if (!extra.on)
            m_record.m_Texts[extra.tag].Empty();
    }
    m_record.m_SecondSpareWord = m_hexadecimal ? 1 : 0;
    m_record.m_Kind5RepeatCount = static_cast<uint32_t>(std::atoi(Steps::TextOf(m_host, IDC_WORDCMD_COUNT1)));
    m_record.m_Kind0RepeatCount = static_cast<uint32_t>(std::atoi(Steps::TextOf(m_host, IDC_WORDCMD_COUNT2)));
}
