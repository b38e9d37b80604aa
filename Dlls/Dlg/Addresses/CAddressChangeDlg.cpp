/*
 * Collects one address change, either replacing a run of addresses or shifting a range, into the
 * request passed in and then applies it. A choice of mode, address kind or device rewrites the
 * fields that depend on it, and the text of a device box is looked up in the request's device
 * list. Addresses show as plain hexadecimal or in an alternate notation, which PlainAddressText
 * turns back before a check. OnOK runs CollectReplace or CollectShift, and only a true answer
 * leads to ApplyChange. The device manager judges and steps addresses, working on the
 * DeviceAddress it gets by pointer.
 */
#include "Addresses/CAddressChangeDlg.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>

#include "Contracts/DeviceManager/AddressChangeRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAddressChangeIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/RecordListCopy.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

using Steps = GeneralPageSteps;

namespace
{
LPARAM Ptr(const void* record)
{
    // The const is lost in the cast, and callers count on that: StepAddress and StepBit read back
    // what the receiver wrote into their object.
    return reinterpret_cast<LPARAM>(record);
}

// A hexadecimal address text; false for an empty text or one with other characters.
bool ParseHex(const CString& text, uint32_t& value)
{
    if (text.IsEmpty())
        return false;
    char* end = nullptr;
    const unsigned long parsed = std::strtoul(text, &end, 16);
    // The whole text has to be consumed: 1A gives 26, while 12G stops at the G and fails. On
    // failure value keeps what it held before.
    if (end == nullptr || *end != '\0')
        return false;
    value = static_cast<uint32_t>(parsed);
    return true;
}

CString Hex(uint32_t value)
{
    CString text;
    // Capital digits without prefix or padding, so 255 becomes FF, which ParseHex reads back.
    text.Format("%lX", static_cast<unsigned long>(value));
    return text;
}

// The leading decimal number of a text; false when it starts with none.
bool LeadingNumber(const CString& text, long& value)
{
    const char* start = text;
    char* end = nullptr;
    // 12abc gives 12. Without a leading number value becomes 0, and StepNumber relies on that when
    // it ignores the result.
    value = std::strtol(start, &end, 10);
    return end != start;
}

// The controls shown and enabled together in the replace mode. The two entry buttons are not in
// the list, because ShowEntryOrSpin decides for the chosen device whether its button or its spin
// shows.
const int kReplaceGroup[] = {1059, IDC_ACH_BIT_ADDRESSES, IDC_ACH_WORD_ADDRESSES, 1057, 1051, IDC_ACH_SOURCE_DEVICE,
                             1052, IDC_ACH_SOURCE_ADDRESS, IDC_ACH_SOURCE_ADDRESS_SPIN, IDC_ACH_SOURCE_BIT_LABEL,
                             IDC_ACH_SOURCE_BIT, IDC_ACH_SOURCE_BIT_SPIN, 1060, IDC_ACH_COUNT, IDC_ACH_COUNT_SPIN,
                             1058, 1054, IDC_ACH_DESTINATION_DEVICE, 1055, IDC_ACH_DESTINATION_ADDRESS,
                             IDC_ACH_DESTINATION_ADDRESS_SPIN, IDC_ACH_DESTINATION_BIT_LABEL,
                             IDC_ACH_DESTINATION_BIT, IDC_ACH_DESTINATION_BIT_SPIN};
const int kShiftGroup[] = {IDC_ACH_SHIFT_DEVICE_LABEL, IDC_ACH_SHIFT_FIRST_LABEL, IDC_ACH_SHIFT_LAST_LABEL,
                           IDC_ACH_SHIFT_OFFSET_LABEL, IDC_ACH_SHIFT_DEVICE, IDC_ACH_SHIFT_FIRST,
                           IDC_ACH_SHIFT_FIRST_SPIN, IDC_ACH_SHIFT_LAST, IDC_ACH_SHIFT_LAST_SPIN,
                           IDC_ACH_SHIFT_OFFSET, IDC_ACH_SHIFT_OFFSET_SPIN};
} // namespace

CAddressChangeDlg::CAddressChangeDlg(AddressChangeRequest* request, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_ADDRESS_CHANGE, pParentWnd), m_request(request)
{
    SendToDeviceManager(WM_DM_FILL_BROWSER_REQUEST, 0, Ptr(&m_full));
}

CAddressChangeDlg::~CAddressChangeDlg() = default;

// Finds a device by the exact text shown in a box. Text is the link because a box may leave
// devices out, and its positions then differ from those of the list. The first match wins; the
// answer is null when there is none, as with an empty box.
const DeviceListEntry* CAddressChangeDlg::DeviceNamed(const CString& name) const
{
    for (int i = 0; i < m_request->m_Devices.GetSize(); ++i)
    {
        const auto* device = static_cast<const DeviceListEntry*>(m_request->m_Devices[i]);
        if (device->m_DisplayText == name)
            return device;
    }
    return nullptr;
}

const DeviceListEntry* CAddressChangeDlg::DeviceNumbered(uint8_t number) const
{
    for (int i = 0; i < m_request->m_Devices.GetSize(); ++i)
    {
        const auto* device = static_cast<const DeviceListEntry*>(m_request->m_Devices[i]);
        if (device->m_DeviceNumber == number)
            return device;
    }
    return nullptr;
}

BOOL CAddressChangeDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    Steps::Check(*this, IDC_ACH_REPLACE, true);
    // The flag, the notation and its rules have to be in place before SetAddressKind, which
    // already writes addresses through ShownAddress.
    SendToProjectManager(WM_PM_GET_LINK_FLAG_AND_BASE, Ptr(&m_stationFlag), Ptr(&m_stationRadix));
    m_notation = m_request->m_Notation;
    m_addressNotation.LoadRules();
    Steps::Show(*this, {IDC_ACH_SOURCE_ENTRY, IDC_ACH_DESTINATION_ENTRY, IDC_ACH_FIRST_ENTRY, IDC_ACH_LAST_ENTRY},
                false);
    // Sets m_addressKind, which ShowReplaceGroup reads below when it fills the device boxes again.
    SetAddressKind(AddressChangeRequest::kWordAddresses);
    BuildScopePart();
    ShowReplaceGroup();
    return TRUE;
}

// Refills the three device boxes and selects the first entry of each. With wordDevicesOnly the two
// replace boxes leave out devices whose m_Unit is 0; the shift box lists every device in either
// case. CB_SETCURSEL sends no CBN_SELCHANGE, so the caller has to run ChooseReplaceDevice or
// ChooseShiftDevice afterwards, or the address fields would still belong to the earlier device.
void CAddressChangeDlg::FillDeviceLists(bool wordDevicesOnly)
{
    for (int id : {IDC_ACH_SOURCE_DEVICE, IDC_ACH_DESTINATION_DEVICE, IDC_ACH_SHIFT_DEVICE})
    {
        HWND box = ::GetDlgItem(m_hWnd, id);
        ::SendMessageA(box, CB_RESETCONTENT, 0, 0);
        for (int i = 0; i < m_request->m_Devices.GetSize(); ++i)
        {
            const auto* device = static_cast<const DeviceListEntry*>(m_request->m_Devices[i]);
            // The bit-addressable flag travels in the entry's unit word.
            if (!wordDevicesOnly || id == IDC_ACH_SHIFT_DEVICE || device->m_Unit != 0)
                ::SendMessageA(box, CB_ADDSTRING, 0, Ptr(static_cast<LPCSTR>(device->m_DisplayText)));
        }
        ::SendMessageA(box, CB_SETCURSEL, 0, 0);
    }
}

void CAddressChangeDlg::SetAddressKind(int32_t kind)
{
    m_addressKind = kind;
    Steps::Check(*this, IDC_ACH_BIT_ADDRESSES, kind == AddressChangeRequest::kBitAddresses);
    Steps::Check(*this, IDC_ACH_WORD_ADDRESSES, kind == AddressChangeRequest::kWordAddresses);
    // The filter applies only in the replace mode with word addresses. The refill drops the
    // earlier choices, so both sides begin again at the start address of the first device.
    FillDeviceLists(m_mode == AddressChangeRequest::kReplace && kind == AddressChangeRequest::kWordAddresses);
    ChooseReplaceDevice(true);
    ChooseReplaceDevice(false);
}

void CAddressChangeDlg::ShowReplaceGroup()
{
    m_mode = AddressChangeRequest::kReplace;
    for (int id : kShiftGroup)
        Steps::Show(*this, {id}, false);
    Steps::Show(*this, {IDC_ACH_FIRST_ENTRY, IDC_ACH_LAST_ENTRY}, false);
    for (int id : kReplaceGroup)
        Steps::Show(*this, {id}, true);
    for (int id : kReplaceGroup)
        Steps::Enable(*this, {id}, true);
    FillDeviceLists(m_addressKind == AddressChangeRequest::kWordAddresses);
    // Has to follow the loops above, which show and enable the whole group: this call takes back
    // the bit fields and the spin where the chosen device has no use for them.
    ChooseReplaceDevice(true);
    ChooseReplaceDevice(false);
    ::SendDlgItemMessageA(m_hWnd, IDC_ACH_SHIFT_OFFSET, EM_LIMITTEXT, 5, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_ACH_COUNT, "1");
    Steps::SetSpinRange(*this, IDC_ACH_COUNT_SPIN, kLowestCount, kHighestCount);
    ::SendDlgItemMessageA(m_hWnd, IDC_ACH_COUNT, EM_LIMITTEXT, 4, 0);
}

void CAddressChangeDlg::ShowShiftGroup()
{
    m_mode = AddressChangeRequest::kShift;
    for (int id : kReplaceGroup)
        Steps::Show(*this, {id}, false);
    // Only the replace buttons are hidden here; ChooseShiftDevice sets those of the shift fields
    // for the chosen device.
    Steps::Show(*this, {IDC_ACH_SOURCE_ENTRY, IDC_ACH_DESTINATION_ENTRY}, false);
    for (int id : kShiftGroup)
    {
        Steps::Show(*this, {id}, true);
        Steps::Enable(*this, {id}, true);
    }
    ::SetDlgItemTextA(m_hWnd, IDC_ACH_SOURCE_BIT, "");
    ::SetDlgItemTextA(m_hWnd, IDC_ACH_DESTINATION_BIT, "");
    Steps::SetSpinRange(*this, IDC_ACH_SHIFT_OFFSET_SPIN, -kHighestOffset, kHighestOffset);
    FillDeviceLists(false);
    ChooseShiftDevice();
    BuildScopeList();
}

// Sets one side, source or destination, to the start of the device selected in its box: address,
// bit field, text limit, and entry button or spin. An empty box changes nothing.
void CAddressChangeDlg::ChooseReplaceDevice(bool destination)
{
    const int box = destination ? IDC_ACH_DESTINATION_DEVICE : IDC_ACH_SOURCE_DEVICE;
    const int edit = destination ? IDC_ACH_DESTINATION_ADDRESS : IDC_ACH_SOURCE_ADDRESS;
    const int bit = destination ? IDC_ACH_DESTINATION_BIT : IDC_ACH_SOURCE_BIT;
    const int bitLabel = destination ? IDC_ACH_DESTINATION_BIT_LABEL : IDC_ACH_SOURCE_BIT_LABEL;
    const int bitSpin = destination ? IDC_ACH_DESTINATION_BIT_SPIN : IDC_ACH_SOURCE_BIT_SPIN;
    const int spin = destination ? IDC_ACH_DESTINATION_ADDRESS_SPIN : IDC_ACH_SOURCE_ADDRESS_SPIN;
    const int entry = destination ? IDC_ACH_DESTINATION_ENTRY : IDC_ACH_SOURCE_ENTRY;
    const DeviceListEntry* device = DeviceNamed(Steps::TextOf(*this, box));
    if (device == nullptr)
        return;
    // A bit number needs both a device with the bit flag and a choice of bit addresses.
    // CollectReplace later tells from the enabled state of the field whether there is a bit to
    // read.
    const bool bits = device->m_Unit != 0 && m_addressKind != AddressChangeRequest::kWordAddresses;
    Steps::Enable(*this, {bit, bitLabel, bitSpin}, bits);
    ::SetDlgItemTextA(m_hWnd, bit, bits ? "0" : "");
    ::SetDlgItemTextA(m_hWnd, edit, ShownAddress(*device, static_cast<uint32_t>(device->m_FirstRangeStart)));
    // EM_LIMITTEXT with 0 would lift the limit to the control's maximum, so a width of 0 or less
    // keeps the earlier limit.
    const int width = m_addressNotation.FieldWidth(*device, m_notation == 1);
    if (width > 0)
        ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, static_cast<WPARAM>(width), 0);
    ShowEntryOrSpin(*device, entry, spin);
}

void CAddressChangeDlg::ChooseShiftDevice()
{
    const DeviceListEntry* device = DeviceNamed(Steps::TextOf(*this, IDC_ACH_SHIFT_DEVICE));
    if (device == nullptr)
        return;
    // m_shift starts as address 0 of the device; CollectShift replaces it with the checked first
    // address.
    m_shift = DeviceAddress();
    m_shift.m_DeviceNumber = device->m_DeviceNumber;
    m_shift.m_AddressNumber = 0;
    m_shift.m_BitNumber = 0;
    const CString first = ShownAddress(*device, static_cast<uint32_t>(device->m_FirstRangeStart));
    ::SetDlgItemTextA(m_hWnd, IDC_ACH_SHIFT_FIRST, first);
    ::SetDlgItemTextA(m_hWnd, IDC_ACH_SHIFT_LAST, first);
    const int width = m_addressNotation.FieldWidth(*device, m_notation == 1);
    for (int edit : {IDC_ACH_SHIFT_FIRST, IDC_ACH_SHIFT_LAST})
        if (width > 0)
            ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, static_cast<WPARAM>(width), 0);
    ShowEntryOrSpin(*device, IDC_ACH_FIRST_ENTRY, IDC_ACH_SHIFT_FIRST_SPIN);
    ShowEntryOrSpin(*device, IDC_ACH_LAST_ENTRY, IDC_ACH_SHIFT_LAST_SPIN);
    ::SetDlgItemTextA(m_hWnd, IDC_ACH_SHIFT_OFFSET, "0");
    // Offsets have to be multiples of this step. The fallback to 1 keeps the remainder in
    // CollectShift from dividing by zero.
    m_shiftStep = device->m_Step > 0 ? device->m_Step : 1;
    UDACCEL acceleration{1, static_cast<UINT>(m_shiftStep)};
    ::SendDlgItemMessageA(m_hWnd, IDC_ACH_SHIFT_OFFSET_SPIN, UDM_SETACCEL, 1, Ptr(&acceleration));
}

BOOL CAddressChangeDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Both the id and the notification code have to match, because the same control sends other
    // codes as well, such as the focus changes of a combo box. What the chain does not take, OK
    // and Cancel among it, goes to the base class.
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == BN_CLICKED && id == IDC_ACH_REPLACE)
        ShowReplaceGroup();
    else if (code == BN_CLICKED && id == IDC_ACH_SHIFT)
        ShowShiftGroup();
    else if (code == BN_CLICKED && id == IDC_ACH_BIT_ADDRESSES)
        SetAddressKind(AddressChangeRequest::kBitAddresses);
    else if (code == BN_CLICKED && id == IDC_ACH_WORD_ADDRESSES)
        SetAddressKind(AddressChangeRequest::kWordAddresses);
    else if (code == CBN_SELCHANGE && id == IDC_ACH_SOURCE_DEVICE)
        ChooseReplaceDevice(false);
    else if (code == CBN_SELCHANGE && id == IDC_ACH_DESTINATION_DEVICE)
        ChooseReplaceDevice(true);
    else if (code == CBN_SELCHANGE && id == IDC_ACH_SHIFT_DEVICE)
        ChooseShiftDevice();
    else if (code == CBN_SELCHANGE && id == IDC_ACH_SCOPE)
        ChangeScope();
    else if (code == BN_CLICKED && (id == IDC_ACH_SOURCE_ENTRY || id == IDC_ACH_DESTINATION_ENTRY ||
                                    id == IDC_ACH_FIRST_ENTRY || id == IDC_ACH_LAST_ENTRY))
        EnterAddress(id);
    else if (code == BN_CLICKED && id == IDC_ACH_ADD_SCREENS)
        AddScopeScreens();
    else if (code == BN_CLICKED && id == IDC_ACH_REMOVE_SCREEN)
        RemoveScopeScreen();
    else
        return CBaseDlg::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CAddressChangeDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == IDC_ACH_SCREENS && header->code == NM_CLICK)
    {
        GeneralPageSteps::Enable(*this, {IDC_ACH_REMOVE_SCREEN}, true);
        return TRUE;
    }
    if (header == nullptr || header->code != UDN_DELTAPOS)
        return CBaseDlg::OnNotify(wParam, lParam, pResult);
    // Only UDN_DELTAPOS carries an NMUPDOWN, so the cast has to stay behind the test of the code.
    const int delta = reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta;
    switch (header->idFrom)
    {
    case IDC_ACH_SOURCE_ADDRESS_SPIN: StepAddress(IDC_ACH_SOURCE_ADDRESS, delta); break;
    case IDC_ACH_DESTINATION_ADDRESS_SPIN: StepAddress(IDC_ACH_DESTINATION_ADDRESS, delta); break;
    case IDC_ACH_SHIFT_FIRST_SPIN: StepAddress(IDC_ACH_SHIFT_FIRST, delta); break;
    case IDC_ACH_SHIFT_LAST_SPIN: StepAddress(IDC_ACH_SHIFT_LAST, delta); break;
    case IDC_ACH_SOURCE_BIT_SPIN: StepBit(IDC_ACH_SOURCE_BIT, IDC_ACH_SOURCE_ADDRESS, delta); break;
    case IDC_ACH_DESTINATION_BIT_SPIN: StepBit(IDC_ACH_DESTINATION_BIT, IDC_ACH_DESTINATION_ADDRESS, delta); break;
    case IDC_ACH_COUNT_SPIN: StepNumber(IDC_ACH_COUNT, delta, kLowestCount, kHighestCount); break;
    case IDC_ACH_SHIFT_OFFSET_SPIN: StepNumber(IDC_ACH_SHIFT_OFFSET, delta, -kHighestOffset, kHighestOffset); break;
    default: return CBaseDlg::OnNotify(wParam, lParam, pResult);
    }
    // The controls never move on their own: the steps above wrote the new text.
    *pResult = 1;
    return TRUE;
}

void CAddressChangeDlg::StepAddress(int editId, int delta)
{
    const int box = editId == IDC_ACH_DESTINATION_ADDRESS ? IDC_ACH_DESTINATION_DEVICE
                    : editId == IDC_ACH_SOURCE_ADDRESS    ? IDC_ACH_SOURCE_DEVICE
                                                          : IDC_ACH_SHIFT_DEVICE;
    const DeviceListEntry* device = DeviceNamed(Steps::TextOf(*this, box));
    DeviceAddress address;
    // The text is read as plain hexadecimal, which holds because a device in the alternate
    // notation has its spin hidden and its entry button shown. An empty or unreadable text makes
    // the step do nothing.
    if (device == nullptr || !ParseHex(Steps::TextOf(*this, editId), address.m_AddressNumber))
        return;
    address.m_DeviceNumber = device->m_DeviceNumber;
    address.m_BitNumber = 0;
    // The list runs downwards: a step down shows the next address.
    const UINT message = delta < 0 ? WM_DM_NEXT_ADDRESS : WM_DM_PREVIOUS_ADDRESS;
    // On 0 the edit keeps its text; otherwise the number in address, updated through the pointer,
    // is written back.
    if (SendToDeviceManager(message, 0, Ptr(&address)) != 0)
        ::SetDlgItemTextA(m_hWnd, editId, Hex(address.m_AddressNumber));
}

// Steps the bit within the address typed beside it, which the device manager is given along with
// the bit. Only the bit is written back; the address edit keeps its text.
void CAddressChangeDlg::StepBit(int editId, int addressEditId, int delta)
{
    const int box = addressEditId == IDC_ACH_DESTINATION_ADDRESS ? IDC_ACH_DESTINATION_DEVICE : IDC_ACH_SOURCE_DEVICE;
    const DeviceListEntry* device = DeviceNamed(Steps::TextOf(*this, box));
    if (device == nullptr)
        return;
    DeviceAddress address;
    address.m_DeviceNumber = device->m_DeviceNumber;
    ParseHex(Steps::TextOf(*this, addressEditId), address.m_AddressNumber);
    address.m_BitNumber = static_cast<int16_t>(std::atoi(Steps::TextOf(*this, editId)));
    const UINT message = delta < 0 ? WM_DM_NEXT_BIT : WM_DM_PREVIOUS_BIT;
    if (SendToDeviceManager(message, 0, Ptr(&address)) != 0)
    {
        CString text;
        text.Format("%hd", address.m_BitNumber);
        ::SetDlgItemTextA(m_hWnd, editId, text);
    }
}

void CAddressChangeDlg::StepNumber(int editId, int delta, int lowest, int highest)
{
    long value = 0;
    LeadingNumber(Steps::TextOf(*this, editId), value);
    // From -3 a positive delta gives -2; a text without a number counts as 0 and is stepped from
    // there. The result is then kept between lowest and highest, so a value typed out of range
    // comes back to the nearest end.
    value += delta < 0 ? -1 : 1;
    if (value < lowest)
        value = lowest;
    if (value > highest)
        value = highest;
    Steps::SetNumber(*this, editId, static_cast<int>(value));
}

// The message text takes the two limits in the order lowest, highest. The answer is always false,
// so a collector can return the call directly.
bool CAddressChangeDlg::RefuseNumber(int message, int editId, int lowest, int highest)
{
    CString text;
    text.Format(MessageText(message), lowest, highest);
    AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONSTOP, 0);
    Steps::FocusAndSelect(*this, editId);
    return false;
}

// A valid address of a project device, or message 191 with the focus on the failing part.
bool CAddressChangeDlg::CheckAddress(DeviceAddress& address, const CString& text, int editId, int bitEditId)
{
    const bool empty = text.IsEmpty();
    // An empty text is not sent, since address would then hold only its starting number and could
    // pass.
    const LRESULT answer = empty ? 0 : SendToDeviceManager(WM_DM_CHECK_ADDRESS_DEVICE, 0, Ptr(&address));
    if (!empty && answer == 1)
        return true;
    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ACH_INVALID_ADDRESS), nullptr, MB_OK | MB_ICONSTOP, 0);
    // -102 puts the focus on the address and -103 on the bit; any other answer, or -103 where
    // there is no bit edit (bitEditId 0), sets no focus here.
    if (empty || answer == -102)
        Steps::FocusAndSelect(*this, editId);
    else if (answer == -103 && bitEditId != 0)
        Steps::FocusAndSelect(*this, bitEditId);
    return false;
}

// The checks run in the order count, source, destination, and the first failure stops the
// collection with its message. The request gets the kind and the count along the way, but the two
// addresses only at the end, after both have passed.
bool CAddressChangeDlg::CollectReplace()
{
    m_request->m_AddressKind = Steps::IsChecked(*this, IDC_ACH_WORD_ADDRESSES) ? 1 : 0;
    const DeviceListEntry* source = DeviceNamed(Steps::TextOf(*this, IDC_ACH_SOURCE_DEVICE));
    const DeviceListEntry* destination = DeviceNamed(Steps::TextOf(*this, IDC_ACH_DESTINATION_DEVICE));
    m_source = DeviceAddress();
    m_destination = DeviceAddress();
    m_source.m_DeviceNumber = source ? source->m_DeviceNumber : 0;
    m_destination.m_DeviceNumber = destination ? destination->m_DeviceNumber : 0;
    m_source.m_BitNumber = Steps::IsEnabled(*this, IDC_ACH_SOURCE_BIT)
                               ? static_cast<int16_t>(std::atoi(Steps::TextOf(*this, IDC_ACH_SOURCE_BIT)))
                               : DeviceAddress::kWholeWord;
    const CString sourceText = PlainAddressText(source, IDC_ACH_SOURCE_ADDRESS, IDC_ACH_SOURCE_BIT);
    // Parsed here but judged only after the count, so a wrong count is reported before a wrong
    // address.
    const bool sourceParsed = ParseHex(sourceText, m_source.m_AddressNumber);
    long count = 0;
    const CString countText = Steps::TextOf(*this, IDC_ACH_COUNT);
    if (!LeadingNumber(countText, count) || count < kLowestCount || count > kHighestCount)
        return RefuseNumber(TXT_MSG_ACH_COUNT_RANGE, IDC_ACH_COUNT, kLowestCount, kHighestCount);
    m_request->m_Count = static_cast<uint32_t>(count);
    if (!sourceParsed && !sourceText.IsEmpty())
    {
        // A text that is no hexadecimal number names no address.
        m_source.m_DeviceNumber = 0;
    }
    if (!CheckAddress(m_source, sourceText, IDC_ACH_SOURCE_ADDRESS, IDC_ACH_SOURCE_BIT))
        return false;
    // Without an enabled bit field the destination is the whole word for word addresses, but bit 0
    // for bit addresses.
    if (Steps::IsEnabled(*this, IDC_ACH_DESTINATION_BIT))
        m_destination.m_BitNumber = static_cast<int16_t>(std::atoi(Steps::TextOf(*this, IDC_ACH_DESTINATION_BIT)));
    else
        m_destination.m_BitNumber = m_request->m_AddressKind == 1 ? DeviceAddress::kWholeWord : 0;
    const CString destinationText =
        PlainAddressText(destination, IDC_ACH_DESTINATION_ADDRESS, IDC_ACH_DESTINATION_BIT);
    if (!ParseHex(destinationText, m_destination.m_AddressNumber) && !destinationText.IsEmpty())
        m_destination.m_DeviceNumber = 0;
    if (!CheckAddress(m_destination, destinationText, IDC_ACH_DESTINATION_ADDRESS, IDC_ACH_DESTINATION_BIT))
        return false;
    m_request->m_Source.CopyFrom(m_source);
    m_request->m_Destination.CopyFrom(m_destination);
    return true;
}

// The two addresses, their order and the offset are checked in turn, and the request is written
// only after all have passed, so a refusal leaves its shift fields untouched.
bool CAddressChangeDlg::CollectShift()
{
    const DeviceListEntry* device = DeviceNamed(Steps::TextOf(*this, IDC_ACH_SHIFT_DEVICE));
    DeviceAddress first;
    DeviceAddress last;
    first.m_DeviceNumber = last.m_DeviceNumber = device ? device->m_DeviceNumber : 0;
    first.m_BitNumber = last.m_BitNumber = 0;
    const CString firstText = PlainAddressText(device, IDC_ACH_SHIFT_FIRST, 0);
    const CString lastText = PlainAddressText(device, IDC_ACH_SHIFT_LAST, 0);
    if (!ParseHex(firstText, first.m_AddressNumber))
        first.m_DeviceNumber = 0;
    if (!CheckAddress(first, firstText, IDC_ACH_SHIFT_FIRST, 0))
        return false;
    if (!ParseHex(lastText, last.m_AddressNumber))
        last.m_DeviceNumber = 0;
    if (!CheckAddress(last, lastText, IDC_ACH_SHIFT_LAST, 0))
        return false;
    // Equal addresses pass and make a range of one.
    if (last.m_AddressNumber < first.m_AddressNumber)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ACH_LAST_BELOW_FIRST), nullptr, MB_OK | MB_ICONSTOP, 0);
        Steps::FocusAndSelect(*this, IDC_ACH_SHIFT_LAST);
        return false;
    }
    const CString offsetText = Steps::TextOf(*this, IDC_ACH_SHIFT_OFFSET);
    bool integer = !offsetText.IsEmpty();
    // Only digits and a minus at the very start pass, so +5 and 5a are refused. A lone minus gets
    // through here, but strtol makes it 0, which the test below refuses.
    for (int i = 0; i < offsetText.GetLength(); ++i)
        integer = integer && ((offsetText[i] >= '0' && offsetText[i] <= '9') || (i == 0 && offsetText[i] == '-'));
    const long offset = integer ? std::strtol(offsetText, nullptr, 10) : 0;
    // With a step of 2, an offset of 3 is refused for its remainder of 1, while 4 and -4 leave
    // none.
    if (!integer || offset == 0 || offset % m_shiftStep != 0 || offset < -kHighestOffset || offset > kHighestOffset)
        return RefuseNumber(TXT_MSG_ACH_OFFSET_RANGE, IDC_ACH_SHIFT_OFFSET, -kHighestOffset, kHighestOffset);
    m_shift.CopyFrom(first);
    m_request->m_ShiftDevice = first.m_DeviceNumber;
    m_request->m_ShiftFirst = first.m_AddressNumber;
    m_request->m_ShiftLast = last.m_AddressNumber;
    m_request->m_ShiftOffset = static_cast<int32_t>(offset);
    return true;
}

// The one test that ShownAddress, PlainAddressText and ShowEntryOrSpin share, so that text,
// conversion and button agree for a device.
bool CAddressChangeDlg::IsAlternate(const DeviceListEntry& device) const
{
    return m_notation == 1 && AddressNotation::IsControllerDevice(device.m_DeviceNumber);
}

CString CAddressChangeDlg::ShownAddress(const DeviceListEntry& device, uint32_t number) const
{
    return IsAlternate(device) ? m_addressNotation.Shown(m_stationFlag == 1, device, Hex(number), CString())
                               : Hex(number);
}

// The edit's address in the plain form the checks read: empty (refused as no address) when the device
// manager does not take its notation. The edit keeps what was typed, so that a refusal elsewhere leaves
// an address that the next OK converts again.
CString CAddressChangeDlg::PlainAddressText(const DeviceListEntry* device, int editId, int bitEditId)
{
    const CString typed = Steps::TextOf(*this, editId);
    if (device == nullptr || !IsAlternate(*device))
        return typed;
    // The call fills plainBit as well, but it is not used: the collectors read the bit from its
    // own edit.
    CString number;
    CString plainBit;
    if (!m_addressNotation.ToPlain(m_stationFlag == 1, *device, typed,
                                   bitEditId != 0 ? Steps::TextOf(*this, bitEditId) : CString(), number,
                                   plainBit))
        number.Empty();
    return number;
}

// Button and spin exclude each other: StepAddress reads plain hexadecimal, so a device in the
// alternate notation gets the button instead.
void CAddressChangeDlg::ShowEntryOrSpin(const DeviceListEntry& device, int entryId, int spinId)
{
    const bool entry = IsAlternate(device);
    Steps::Show(*this, {entryId}, entry);
    Steps::Enable(*this, {entryId}, entry);
    Steps::Show(*this, {spinId}, !entry);
    Steps::Enable(*this, {spinId}, !entry);
}

void CAddressChangeDlg::EnterAddress(int entryId)
{
    // Both shift buttons belong to one device box, while each has an edit of its own.
    const int box = entryId == IDC_ACH_SOURCE_ENTRY        ? IDC_ACH_SOURCE_DEVICE
                    : entryId == IDC_ACH_DESTINATION_ENTRY ? IDC_ACH_DESTINATION_DEVICE
                                                           : IDC_ACH_SHIFT_DEVICE;
    const int edit = entryId == IDC_ACH_SOURCE_ENTRY        ? IDC_ACH_SOURCE_ADDRESS
                     : entryId == IDC_ACH_DESTINATION_ENTRY ? IDC_ACH_DESTINATION_ADDRESS
                     : entryId == IDC_ACH_FIRST_ENTRY       ? IDC_ACH_SHIFT_FIRST
                                                            : IDC_ACH_SHIFT_LAST;
    const DeviceListEntry* device = DeviceNamed(Steps::TextOf(*this, box));
    if (device == nullptr)
        return;
    CString number = Steps::TextOf(*this, edit);
    // The dialog composes the number without a station: the change keeps every address's own.
    if (m_addressNotation.RunEntryDialog(*device, m_stationFlag == 1, "0", number))
        ::SetDlgItemTextA(m_hWnd, edit, number);
}

void CAddressChangeDlg::OnOK()
{
    m_request->m_Mode = m_mode;
    // A refusal returns here with the dialog open and its message already shown. Any mode other
    // than kReplace is collected as a shift.
    if (!(m_mode == AddressChangeRequest::kReplace ? CollectReplace() : CollectShift()))
        return;
    ApplyChange();
    // Without m_close the dialog stays open after the change, so another one can follow with the
    // same request.
    if (m_close)
        EndDialog(IDOK);
}

void CAddressChangeDlg::OnCancel()
{
    // Moves the device manager took over are in the project: the caller refreshes for them.
    EndDialog(m_applied ? IDOK : IDCANCEL);
}
