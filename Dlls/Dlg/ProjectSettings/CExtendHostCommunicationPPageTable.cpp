// The extended host communication page's table of 64 sub-host devices: the table the device manager
// fills, the grid that shows it, the editing controls that compose one row and the row operations.
#include "ProjectSettings/CExtendHostCommunicationPPage.h"

#include <cstdio>
#include <cstdlib>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaProjectSettingsPageIds.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DeviceBrowser/DeviceNumberRules.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "ProjectSettings/RadixNumber.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "ObjectPages/Button/WordConstantText.h"
#include "Frame/SeriesRequests.h"

namespace
{
using Steps = GeneralPageSteps;

// Rows are numbered from 0, so with 64 rows this is 63.
constexpr int kLastRow = CExtendHostCommunicationPPage::kRows - 1;
// ReadControls returns this value itself when no type is selected, the address text is unreadable
// or the address cannot be formatted.
constexpr LRESULT kAddressError = -102;
// This value can only come from the device manager's check. It makes OnSet and OnFill point the
// refusal at the bit field instead of the address field.
constexpr LRESULT kBitError = -103;
constexpr int kOctalFormat = 17;

// The answer decides which hub check the typed address has to pass in ReadControls. It does not
// change how the digits are converted, which is base 16 for every format.
bool IsHexFormat(int32_t format)
{
    return format == 4 || format == 10 || format == 11 || format == 12 || format == 15;
}

CString Hex(uint32_t value)
{
    CString text;
    text.Format("%lX", static_cast<unsigned long>(value));
    return text;
}

// An empty text is refused as well, because the loop finds nothing wrong in it. With the limit
// '8', "17" passes and "18" does not.
bool OnlyDigitsBelow(const CString& text, char limit)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] >= limit)
            return false;
    return !text.IsEmpty();
}
} // namespace

CString CExtendHostCommunicationPPage::DataKindText(int32_t kind)
{
    // The index is the unit number that types and entries carry, so the order of these texts must
    // follow it. A number outside 0 to 3 gives an empty cell text.
    static const char* const kTexts[] = {"B", "W", "BWORD", "DWORD"};
    return kind >= 0 && kind < 4 ? CString(kTexts[kind]) : CString();
}

// The device manager answers one entry per handle it knows and skips the others: the table is
// completed to 64 rows with empty entries, so that every row has one.
void CExtendHostCommunicationPPage::BuildTable()
{
    // The new table is filled completely before it replaces the old one. The replacement must
    // still come before the combo box is filled, since TypeAt and SelectedType read m_table.
    auto table = std::make_unique<SubHostDeviceTable>();
    table->m_Usage = 0;
    CDWordArray handles;
    // The device manager is handed a copy, so the handle array in the record stays as it is
    // whatever happens to the list during the request.
    handles.Copy(m_subHost->m_SubHostHandles);
    SendToDeviceManager(WM_DM_SUBHOST_FILL_BROWSER_REQUEST, reinterpret_cast<WPARAM>(&handles),
               reinterpret_cast<LPARAM>(table.get()));
    while (table->m_Addresses.GetSize() < kRows)
        table->m_Addresses.Add(TakeOwnership(new FourTextRecord));
    m_table = std::move(table);
    CWnd* types = GetDlgItem(IDC_EHC_DEVICE_TYPE);
    types->SendMessage(CB_RESETCONTENT);
    for (int i = 0; i < m_table->m_Devices.GetSize(); ++i)
        types->SendMessage(CB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(static_cast<LPCSTR>(TypeAt(i)->m_DisplayText)));
    // A selection set by message sends no change notification to the page, so OnDeviceTypeChange
    // is called by hand below to bring the bit, station and address fields into line with the
    // first type.
    types->SendMessage(CB_SETCURSEL, 0);
    if (const SubHostDeviceType* type = SelectedType())
        ::SetDlgItemTextA(m_hWnd, IDC_EHC_ADDRESS, Hex(static_cast<uint32_t>(type->m_FirstRangeStart)));
    OnDeviceTypeChange();
}

// Gives null before the table is built and for a row outside it, so callers test the result
// instead of the row. The pointer belongs to the table and ends with it when BuildTable puts a new
// one in place.
FourTextRecord* CExtendHostCommunicationPPage::Entry(int row) const
{
    if (m_table == nullptr || row < 0 || row >= m_table->m_Addresses.GetSize())
        return nullptr;
    return static_cast<FourTextRecord*>(m_table->m_Addresses.GetAt(row));
}

// The index is also the position in the device type combo box. The two agree as long as the box
// keeps the order in which BuildTable added the texts. An index of -1, the combo box's answer for
// no selection, gives null.
const SubHostDeviceType* CExtendHostCommunicationPPage::TypeAt(int index) const
{
    if (m_table == nullptr || index < 0 || index >= m_table->m_Devices.GetSize())
        return nullptr;
    return static_cast<const SubHostDeviceType*>(m_table->m_Devices.GetAt(index));
}

const SubHostDeviceType* CExtendHostCommunicationPPage::SelectedType() const
{
    return TypeAt(static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_EHC_DEVICE_TYPE, CB_GETCURSEL, 0, 0)));
}

// With several rows selected this is the topmost one, and with none it is -1.
int CExtendHostCommunicationPPage::SelectedRow() const
{
    return m_grid.GetNextItem(-1, LVNI_SELECTED);
}

// Sets the selected and focused state row by row, then the selection mark and m_currentRow. The
// mark needs its own message because changing item states does not move it, and UpdateButtons and
// OnTableClick read the mark, not the selected state.
void CExtendHostCommunicationPPage::SelectOnly(int row)
{
    for (int i = 0; i < m_grid.GetItemCount(); ++i)
        m_grid.SetItemState(i, i == row ? LVIS_SELECTED | LVIS_FOCUSED : 0, LVIS_SELECTED | LVIS_FOCUSED);
    ::SendMessageA(m_grid.GetSafeHwnd(), LVM_SETSELECTIONMARK, 0, row);
    m_currentRow = row;
}

// Column 0 gets the row number here and keeps it: the other methods write columns 1 and 2 only,
// even when two rows change places.
void CExtendHostCommunicationPPage::InsertRows()
{
    m_grid.DeleteAllItems();
    for (int row = 0; row < kRows; ++row)
    {
        CString number;
        number.Format("%ld", static_cast<long>(row));
        m_grid.InsertItem(row, number);
    }
    SelectOnly(0);
}

// Redraws columns 1 and 2 from the table and ends with row 0 selected. An entry counts as empty
// when its address text is empty, whatever its address fields hold.
void CExtendHostCommunicationPPage::FillRows()
{
    for (int row = 0; row < kRows; ++row)
    {
        FourTextRecord* entry = Entry(row);
        if (entry == nullptr || entry->m_AddressText.IsEmpty())
        {
            m_grid.SetItemText(row, 1, "");
            m_grid.SetItemText(row, 2, "");
            continue;
        }
        // The address is formatted from a copy, which leaves the entry's own address out of the
        // device manager's reach. The cell shows this fresh text, not the one stored in the entry.
        DeviceAddress address;
        address.CopyFrom(entry->m_Address);
        CString text;
        SendToDeviceManager(WM_DM_SUBHOST_FORMAT_ADDRESS, reinterpret_cast<WPARAM>(&address),
                   reinterpret_cast<LPARAM>(&text));
        m_grid.SetItemText(row, 1, text);
        m_grid.SetItemText(row, 2, DataKindText(entry->m_Unit));
    }
    // If row 0 is empty, the editing controls keep what they show, normally the start values of
    // the selected type.
    if (const FourTextRecord* first = Entry(0))
        if (!first->m_AddressText.IsEmpty())
            ShowRow(0);
    SelectOnly(0);
}

// Controller kinds 0, 3, 4, 5 and 10 number bits of word devices, 1, 2 and 6 to 9 none, the later
// kinds every device's.
bool CExtendHostCommunicationPPage::BitAllowed(const SubHostDeviceType& type) const
{
    // The kind is the controller combo box's current selection, so a choice just made counts
    // before it is written back. Without a sub-host record the kind is taken as 0.
    const int kind =
        m_subHost != nullptr
            ? static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_EHC_CONTROLLER, CB_GETCURSEL, 0, 0))
            : 0;
    if (kind > 10)
        return true;
    // A negative kind means that nothing is selected and is treated like kind 0. In this group
    // units 0 ("B") and 2 ("BWORD") get no bit number: kind 3 with unit 1 ("W") allows one, with
    // unit 0 it does not, while kind 7 refuses both.
    if (kind == 0 || kind == 3 || kind == 4 || kind == 5 || kind == 10 || kind < 0)
        return type.m_Unit != 0 && type.m_Unit != 2;
    return false;
}

// Copies an entry into the editing controls without touching m_working, which ReadControls fills
// when a row is set.
void CExtendHostCommunicationPPage::ShowRow(int row)
{
    const FourTextRecord* entry = Entry(row);
    if (entry == nullptr)
        return;
    // The start value is one past the last type. If the entry's device number is not in the list
    // it stays so: the combo box ends up without a selection, TypeAt gives null and the bit
    // controls are disabled.
    int typeIndex = static_cast<int>(m_table->m_Devices.GetSize());
    for (int i = 0; i < m_table->m_Devices.GetSize(); ++i)
        if (TypeAt(i)->m_DeviceNumber == entry->m_Address.m_DeviceNumber)
        {
            typeIndex = i;
            break;
        }
    ::SendDlgItemMessageA(m_hWnd, IDC_EHC_DEVICE_TYPE, CB_SETCURSEL, static_cast<WPARAM>(typeIndex), 0);
    const SubHostDeviceType* type = TypeAt(typeIndex);
    const bool bits = type != nullptr && BitAllowed(*type);
    Steps::Enable(*this, {IDC_EHC_BIT, IDC_EHC_BIT_SPIN}, bits);
    // A whole-word address is shown as an empty bit field, and ReadControls turns an empty field
    // back into kWholeWord, so showing a row and setting it again keeps that state.
    CString bit;
    if (bits && entry->m_Address.m_BitNumber != DeviceAddress::kWholeWord)
        bit.Format("%d", entry->m_Address.m_BitNumber);
    ::SetDlgItemTextA(m_hWnd, IDC_EHC_BIT, bit);
    ::SetDlgItemTextA(m_hWnd, IDC_EHC_STATION,
                      RadixNumber::Format(entry->m_Address.m_StationNumber, m_radix));
    ::SetDlgItemTextA(m_hWnd, IDC_EHC_ADDRESS, Hex(entry->m_Address.m_AddressNumber));
}

// Puts the editing controls at the start of the selected type: station 0, no bit text and the
// first address of the type's first range. It also runs without a user's choice, from BuildTable
// and after OnSet has moved on to an empty row.
void CExtendHostCommunicationPPage::OnDeviceTypeChange()
{
    ::SetDlgItemTextA(m_hWnd, IDC_EHC_STATION, RadixNumber::Format(0, m_radix));
    const SubHostDeviceType* type = SelectedType();
    const bool bits = type != nullptr && BitAllowed(*type);
    // ReadControls leaves this number alone when the bit field is disabled and the type's unit is
    // not 0, so in that case the value chosen here goes into the address.
    m_working.m_BitNumber =
        bits && m_table != nullptr && m_table->m_SpareValue == 1 ? 0 : DeviceAddress::kWholeWord;
    Steps::Enable(*this, {IDC_EHC_BIT, IDC_EHC_BIT_SPIN}, bits);
    if (bits)
        ::SetDlgItemTextA(m_hWnd, IDC_EHC_BIT, "");
    if (type != nullptr)
        ::SetDlgItemTextA(m_hWnd, IDC_EHC_ADDRESS, Hex(static_cast<uint32_t>(type->m_FirstRangeStart)));
    // The limit depends on the device type, so it is set again with each change of type.
    LimitAddressField();
}

// Limits typing to as many characters as the highest address of the type has hexadecimal digits: a
// highest address of 0x1FFF gives four. Without a selected type the former limit stays.
void CExtendHostCommunicationPPage::LimitAddressField()
{
    const SubHostDeviceType* type = SelectedType();
    if (type == nullptr)
        return;
    uint32_t highest = 0;
    SendToDeviceManager(WM_DM_SUBHOST_GET_ADDRESS_LIMIT, reinterpret_cast<WPARAM>(&highest),
               type->m_DeviceNumber);
    ::SendDlgItemMessageA(m_hWnd, IDC_EHC_ADDRESS, EM_LIMITTEXT,
                          static_cast<WPARAM>(Hex(highest).GetLength()), 0);
}

// Works in a fixed order: type, station, address text, bit, then the device manager's verdict.
// m_working is not touched until the texts have been read, so a refused station or unreadable
// address leaves the former working address whole.
LRESULT CExtendHostCommunicationPPage::ReadControls(bool& reported)
{
    reported = false;
    const SubHostDeviceType* type = SelectedType();
    if (type == nullptr)
        return kAddressError;
    int station = 0;
    // Stationless device types skip the field entirely, so a leftover text in it cannot cause a
    // refusal, and station 0 is stored.
    if (!DeviceNumberRules::IsStationless(type->m_DeviceNumber))
    {
        const CString text = Steps::TextOf(*this, IDC_EHC_STATION);
        if (!RadixNumber::Read(text, m_radix, station) || station < m_stationLowest ||
            station > m_stationHighest)
        {
            // Tells OnSet and OnFill that the message has already been shown. Without it the user
            // would get a second one about the address.
            reported = true;
            Refuse(IDC_EHC_STATION, TXT_MSG_ADDRESS_STATION_INVALID);
            return 0;
        }
    }
    // Upper case comes first, so that the hub check sees lower-case hexadecimal digits in the same
    // form as the page writes them.
    CString addressText = Steps::TextOf(*this, IDC_EHC_ADDRESS);
    addressText.MakeUpper();
    // The conversion below would silently stop at the first foreign character, so the text has to
    // be checked before it. Format 17 must pass the integer check and also hold no 8 or 9.
    const bool readable =
        IsHexFormat(type->m_FormatNumber)
            ? WordConstantText::HubAccepts(WM_HUB_VALIDATE_HEX, addressText)
            : WordConstantText::HubAccepts(WM_HUB_VALIDATE_INTEGER, addressText) &&
                  (type->m_FormatNumber != kOctalFormat || OnlyDigitsBelow(addressText, '8'));
    if (!readable)
        return kAddressError;
    m_working.m_DeviceNumber = type->m_DeviceNumber;
    m_working.m_StationNumber = static_cast<uint8_t>(station);
    // The typed digits are kept digit for digit in base 16, also for types whose addresses are not
    // hexadecimal: "100" becomes 0x100, and Hex shows it as "100" again. Code that calculates with
    // m_AddressNumber must allow for this.
    m_working.m_AddressNumber = static_cast<uint32_t>(std::strtoul(addressText, nullptr, 16));
    if (Steps::IsEnabled(*this, IDC_EHC_BIT))
    {
        const CString bit = Steps::TextOf(*this, IDC_EHC_BIT);
        m_working.m_BitNumber =
            bit.IsEmpty() ? DeviceAddress::kWholeWord : static_cast<int16_t>(std::atoi(bit));
    }
    else if (type->m_Unit == 0)
        m_working.m_BitNumber = 0;
    // The formatted text is not used here. Formatting serves as a first test, and an answer of 0
    // ends the reading before the real check.
    CString text;
    if (SendToDeviceManager(WM_DM_SUBHOST_FORMAT_ADDRESS, reinterpret_cast<WPARAM>(&m_working),
                   reinterpret_cast<LPARAM>(&text)) == 0)
        return kAddressError;
    return SendToDeviceManager(WM_DM_SUBHOST_CHECK_ADDRESS, 0,
                      reinterpret_cast<LPARAM>(&m_working));
}

// Stores m_working under the selected type in the entry and in the grid. It does no checking of
// its own, so callers must have had the answer 1 from ReadControls first.
void CExtendHostCommunicationPPage::WriteRow(int row)
{
    FourTextRecord* entry = Entry(row);
    const SubHostDeviceType* type = SelectedType();
    if (entry == nullptr || type == nullptr)
        return;
    CString text;
    SendToDeviceManager(WM_DM_SUBHOST_FORMAT_ADDRESS, reinterpret_cast<WPARAM>(&m_working),
               reinterpret_cast<LPARAM>(&text));
    entry->m_Unit = type->m_Unit;
    entry->m_Address.CopyFrom(m_working);
    entry->m_DeviceText = type->m_Symbol;
    entry->m_Comment.Format("%ld", static_cast<long>(row));
    entry->m_AddressText = text;
    // The handle of the address that stood here before must not stay with the new one. OnClear
    // resets it in the same way.
    entry->m_Handle = 0;
    // The set and cleared marks exclude each other here, so a row that was cleared and is then set
    // again loses the cleared mark. The other state bits are kept.
    entry->m_StateBits = (entry->m_StateBits & ~SUBHOST_ENTRY_CLEARED) | SUBHOST_ENTRY_SET;
    m_grid.SetItemText(row, 1, text);
    m_grid.SetItemText(row, 2, DataKindText(type->m_Unit));
}

// Writes the composed address to the topmost selected row and moves the selection one row down, so
// that rows can be entered one after another. Nothing is written unless the answer is 1.
void CExtendHostCommunicationPPage::OnSet()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    bool reported = false;
    const LRESULT answer = ReadControls(reported);
    if (answer != 1)
    {
        if (!reported)
            Refuse(answer == kBitError ? IDC_EHC_BIT : IDC_EHC_ADDRESS, TXT_MSG_SER_SUBHOST_ADDRESS_INVALID);
        return;
    }
    WriteRow(row);
    // Row 62 leads to 63, and row 63 stays selected.
    const int next = row < kLastRow ? row + 1 : row;
    SelectOnly(next);
    // A filled next row is loaded for editing. For an empty one the controls return to the first
    // address of the current type, not to the address after the one just set.
    if (!m_grid.GetItemText(next, 1).IsEmpty())
        ShowRow(next);
    else
        OnDeviceTypeChange();
    UpdateButtons();
}

// From the selected row to the last, each row the next address the device manager steps to.
void CExtendHostCommunicationPPage::OnFill()
{
    const int start = SelectedRow();
    if (start < 0)
        return;
    bool reported = false;
    const LRESULT answer = ReadControls(reported);
    if (answer != 1)
    {
        if (!reported)
            Refuse(answer == kBitError ? IDC_EHC_BIT : IDC_EHC_ADDRESS, TXT_MSG_SER_SUBHOST_ADDRESS_INVALID);
        return;
    }
    // Rows that already hold an address are overwritten without a question. Started on row 60, the
    // loop writes rows 60 to 63, the first of them with the address exactly as typed.
    for (int row = start; row <= kLastRow; ++row)
    {
        WriteRow(row);
        DeviceAddress next;
        next.CopyFrom(m_working);
        // The step is made on a copy and taken over only if the device manager answers other than
        // 0. Where it finds no further address, m_working stays and the following rows repeat it.
        if (SendToDeviceManager(WM_DM_SUBHOST_NEXT_ADDRESS, 0, reinterpret_cast<LPARAM>(&next)) !=
            0)
            m_working.CopyFrom(next);
    }
    // By now m_working has moved on with the steps, so the first row is shown again to bring the
    // controls back to the address the fill began with.
    SelectOnly(start);
    ShowRow(start);
    UpdateButtons();
}

// Clears every selected row, not just the topmost. The entries stay in the table, marked as
// cleared, because removing one would shift those below it and break the match between row number
// and entry.
void CExtendHostCommunicationPPage::OnClear()
{
    // The search goes on from the row just handled. This works because emptying cells does not
    // change which rows are selected.
    for (int row = m_grid.GetNextItem(-1, LVNI_SELECTED); row >= 0;
         row = m_grid.GetNextItem(row, LVNI_SELECTED))
    {
        if (FourTextRecord* entry = Entry(row))
        {
            entry->m_StateBits |= SUBHOST_ENTRY_CLEARED;
            entry->m_Handle = 0;
            entry->m_SectionStarts.RemoveAll();
            entry->m_ReferenceTexts.RemoveAll();
            // a cleared row holds no address for the export either
            entry->m_AddressText.Empty();
        }
        m_grid.SetItemText(row, 1, "");
        m_grid.SetItemText(row, 2, "");
    }
    UpdateButtons();
}

// A move the buttons' state forbids (between two empty rows, past the ends) does nothing, however
// the command came.
void CExtendHostCommunicationPPage::OnMove(int step)
{
    if (!Steps::IsEnabled(*this, step < 0 ? IDC_EHC_UP : IDC_EHC_DOWN))
        return;
    const int row = SelectedRow();
    const int other = row + step;
    if (m_currentRow < 0 || row < 0 || other < 0 || other > kLastRow)
        return;
    // The entries change places as a whole, and the two text columns follow by hand, so grid and
    // table stay in step without asking the device manager to format again.
    m_table->m_Addresses.Swap(row, other);
    for (int column = 1; column <= 2; ++column)
    {
        const CString text = m_grid.GetItemText(row, column);
        m_grid.SetItemText(row, column, m_grid.GetItemText(other, column));
        m_grid.SetItemText(other, column, text);
    }
    // The selection goes with the moved entry, so pressing the same button again carries it
    // further.
    SelectOnly(other);
    m_grid.EnsureVisible(other, FALSE);
    UpdateButtons();
}

// Judges by the row at the selection mark and by the text in column 1, so it has to run after both
// are up to date. OnMove relies on the resulting button states to refuse a move.
void CExtendHostCommunicationPPage::UpdateButtons()
{
    const int row = static_cast<int>(::SendMessageA(m_grid.GetSafeHwnd(), LVM_GETSELECTIONMARK, 0, 0));
    const auto empty = [this](int r) { return m_grid.GetItemText(r, 1).IsEmpty(); };
    const bool valid = row >= 0 && row <= kLastRow;
    Steps::Enable(*this, {IDC_EHC_CLEAR}, valid && !empty(row));
    Steps::Enable(*this, {IDC_EHC_FILL}, valid && row != kLastRow);
    // The range test must come before the look at the neighbouring row. One filled row of the two
    // is enough, so an entry can be moved into a gap.
    Steps::Enable(*this, {IDC_EHC_UP}, valid && row > 0 && !(empty(row) && empty(row - 1)));
    Steps::Enable(*this, {IDC_EHC_DOWN}, valid && row < kLastRow && !(empty(row) && empty(row + 1)));
}

// A state change comes also from the page's own selecting, row by row: selecting again there would
// undo the selection being made.
void CExtendHostCommunicationPPage::OnTableClick(bool clicked)
{
    int row = static_cast<int>(::SendMessageA(m_grid.GetSafeHwnd(), LVM_GETSELECTIONMARK, 0, 0));
    // A click beside the items can take the selection away while the mark stays. The marked row is
    // then selected again, so that the row operations still have a row to work on.
    if (clicked && row >= 0 && SelectedRow() < 0)
        SelectOnly(row);
    m_currentRow = row >= 0 ? row : m_currentRow;
    // An empty row leaves the editing controls alone, so an address already composed can be set
    // into it.
    if (row >= 0 && !m_grid.GetItemText(row, 1).IsEmpty())
        ShowRow(row);
    UpdateButtons();
}

// Steps the address in the field through the device manager, which gets only the device number and
// the address, not the station or bit. If it answers 0 the field keeps its text.
void CExtendHostCommunicationPPage::OnAddressSpin(int delta)
{
    const SubHostDeviceType* type = SelectedType();
    if (type == nullptr)
        return;
    DeviceAddress address;
    address.m_DeviceNumber = type->m_DeviceNumber;
    address.m_AddressNumber =
        static_cast<uint32_t>(std::strtoul(Steps::TextOf(*this, IDC_EHC_ADDRESS), nullptr, 16));
    // A delta of -1 asks for the next address and any other for the previous one. OnBitSpin uses
    // the same direction.
    const UINT message = delta == -1 ? WM_DM_SUBHOST_NEXT_ADDRESS : WM_DM_SUBHOST_PREVIOUS_ADDRESS;
    if (SendToDeviceManager(message, 0, reinterpret_cast<LPARAM>(&address)) == 0)
        return;
    CString text = Hex(address.m_AddressNumber);
    if (type->m_FormatNumber == kOctalFormat && !OnlyDigitsBelow(text, '8'))
        text.Format("%o", address.m_AddressNumber);
    ::SetDlgItemTextA(m_hWnd, IDC_EHC_ADDRESS, text);
}

void CExtendHostCommunicationPPage::OnBitSpin(int delta)
{
    const SubHostDeviceType* type = SelectedType();
    if (type == nullptr || !Steps::IsEnabled(*this, IDC_EHC_BIT))
        return;
    DeviceAddress address;
    address.m_DeviceNumber = type->m_DeviceNumber;
    // An empty bit field reads as 0, so the first step from a whole-word address starts at bit 0.
    address.m_BitNumber = static_cast<int16_t>(std::atoi(Steps::TextOf(*this, IDC_EHC_BIT)));
    const UINT message = delta == -1 ? WM_DM_SUBHOST_NEXT_BIT : WM_DM_SUBHOST_PREVIOUS_BIT;
    if (SendToDeviceManager(message, 0, reinterpret_cast<LPARAM>(&address)) != 0)
        Steps::SetNumber(*this, IDC_EHC_BIT, address.m_BitNumber);
}

// Base 8: the spin's position holds the octal digits read as a decimal number; the page steps the
// value itself (at most 255) and moves the position so that the spin's own step lands on the text.
LRESULT CExtendHostCommunicationPPage::OnStationSpin(NMUPDOWN& notice)
{
    // A result other than 0 makes the spin control drop the change, which keeps the station from
    // going below 0.
    if (notice.iPos + notice.iDelta < 0)
        return 1;
    // In the other bases the spin control does the step itself.
    if (m_radix != 8)
        return 0;
    // Position 17 with delta 1 is octal 17, value 15, and becomes 16, shown as octal 20. The
    // position is then set to 20 - 1 = 19, and the spin's own step brings it to 20.
    int value = RadixNumber::OctalDigitsValue(notice.iPos) + notice.iDelta;
    // 255 is octal 377, so a further step up from there leaves the text at 377.
    if (value > 255)
        value = 255;
    if (value < 0)
        value = 0;
    const CString text = RadixNumber::Format(value, 8);
    ::SetDlgItemTextA(m_hWnd, IDC_EHC_STATION, text);
    notice.iPos = std::atoi(text) - notice.iDelta;
    return 0;
}

void CExtendHostCommunicationPPage::OnImportExport(UINT message)
{
    if (m_table == nullptr)
        return;
    // The serializer gets the page's own table, so an import changes it in place. For other
    // messages the method ends after this call, without redrawing the grid.
    SendToCurrentSerializer(message, 0, reinterpret_cast<LPARAM>(m_table.get()));
    if (message != WM_SER_IMPORT_CSV_WITH_DIALOG)
        return;
    // The import may leave fewer than 64 entries. They are topped up before the grid is filled, so
    // that each row has an entry to be set or moved.
    while (m_table->m_Addresses.GetSize() < kRows)
        m_table->m_Addresses.Add(TakeOwnership(new FourTextRecord));
    FillRows();
    UpdateButtons();
}
