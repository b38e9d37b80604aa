// The communication interface page's serial lists: the choices per port kind and use, the values in
// the port entries and in the record's mirror fields, and the defaults of a use.
#include "ProjectSettings/CCommInterfacePPage.h"

#include "ProjectSettings/CommInterfaceTables.h"
#include "Contracts/ResourceLibrary/SevaCommInterfacePageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "Records/Project/ProjectSettings.h"

using namespace CommInterface;

namespace
{
// Fills the six serial lists for a port, stores what is chosen and puts in the defaults of a use.
// The setting number indexes kListOf, kParameterOf and the default tables alike, so they must keep
// one order: baud rate, data bits, stop bits, parity, flow control, extension. SerialChoices
// decides what a port may offer, SerialField finds the value in the port's entry, and SerialMirror
// finds its copy in the record. StoreSerial and PutSerialDefault write the entry first and then
// the copy, where there is one.
const int kListOf[6] = {IDC_CIF_BAUD_RATE, IDC_CIF_DATA_BITS,    IDC_CIF_STOP_BITS,
                        IDC_CIF_PARITY,    IDC_CIF_FLOW_CONTROL, IDC_CIF_EXTENSION};

// The serial parameter number (3 to 6) that keeps each setting after the baud rate and data bits.
const int kParameterOf[6] = {0, 0, 3, 4, 5, 6};

// Pairs a stored value with the number of its text, so the lists can show words while the entries
// keep numbers.
struct ValueText
{
    uint32_t value;
    int text;
};
const ValueText kValueTexts[] = {
    {1200, TXT_UI_COMM_BAUD_1200},   {2400, TXT_UI_COMM_BAUD_2400},     {4800, TXT_UI_COMM_BAUD_4800},
    {9600, TXT_UI_COMM_BAUD_9600},   {19200, TXT_UI_COMM_BAUD_19200},   {38400, TXT_UI_COMM_BAUD_38400},
    {57600, TXT_UI_COMM_BAUD_57600}, {115200, TXT_UI_COMM_BAUD_115200}, {187500, TXT_UI_COMM_BAUD_187500},
};
// Data bits, stop bits, parity, flow control and extension value texts by value.
const ValueText kDataBitTexts[] = {{7, TXT_UI_COMM_DATA_BITS_7}, {8, TXT_UI_REGTEXT_MAGNIFY_8}};
// Stop bits are stored as 0 and 2, the values of ONESTOPBIT and TWOSTOPBITS in Windows, so the
// stored number is not the number of stop bits.
const ValueText kStopBitTexts[] = {{0, TXT_UI_REGTEXT_MAGNIFY_1}, {2, TXT_UI_REGTEXT_MAGNIFY_2}};
const ValueText kParityTexts[] = {{0, TXT_UI_PATTERN_NONE}, {1, TXT_UI_COMM_PARITY_ODD}, {2, TXT_UI_COMM_PARITY_EVEN}};
const ValueText kFlowTexts[] = {{0, TXT_UI_PATTERN_NONE}, {1, TXT_UI_COMM_FLOW_ER}};
const ValueText kExtensionTexts[] = {
    {0, TXT_UI_COMM_EXTENSION_0}, {1, TXT_UI_COMM_EXTENSION_1}, {2, TXT_UI_COMM_EXTENSION_2}};

// The table's size is deduced, so tables of different lengths share this search. A value that is
// not in the table gives an empty text.
template <size_t N> CString TextIn(const ValueText (&table)[N], uint32_t value)
{
    for (const ValueText& row : table)
        if (row.value == value)
            return UiText(row.text);
    return CString();
}

CString ValueName(int setting, uint32_t value)
{
    switch (setting)
    {
    case 0: return TextIn(kValueTexts, value);
    case 1: return TextIn(kDataBitTexts, value);
    case 2: return TextIn(kStopBitTexts, value);
    case 3: return TextIn(kParityTexts, value);
    case 4: return TextIn(kFlowTexts, value);
    // Setting 5, the extension, and any number beyond it end here.
    default: return TextIn(kExtensionTexts, value);
    }
}

// The rate 187500 has a text but is left out here; SerialChoices adds it for the host use when the
// series allows it.
const std::vector<uint32_t> kAllBauds = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
const std::vector<uint32_t> kLinkBauds = {19200, 38400, 57600, 115200};

// A serial port's entry of either kind: both keep the same layout.
LinkSetting1* SerialEntry(LinkSetting* entry)
{
    // Returns null for a null entry and for other kinds of port, so callers test one pointer
    // before they use the layout.
    return entry != nullptr && IsSerialPort(entry->m_Kind) ? static_cast<LinkSetting1*>(entry) : nullptr;
}
} // namespace

// Returns a pointer into the entry itself, so writing through it changes the port. Null means that
// the port does not have the setting, as with the extension on the O/I Link port, or that it is
// not a serial port.
uint32_t* CCommInterfacePPage::SerialField(LinkSetting* entry, Serial setting)
{
    if (entry != nullptr && entry->m_Kind == PORT_OILINK)
    {
        auto* link = static_cast<LinkSetting0*>(entry);
        switch (setting)
        {
        case SERIAL_BAUD_RATE: return &link->PortBaudRate();
        case SERIAL_DATA_BITS: return &link->PortDataBits();
        case SERIAL_EXTENSION: return nullptr;
        // Stop bits, parity and flow control are parameters 3, 4 and 5. The zeros in kParameterOf
        // are not reached, as baud rate and data bits have their own cases.
        default: return &link->SerialParameter(kParameterOf[setting]);
        }
    }
    LinkSetting1* serial = SerialEntry(entry);
    if (serial == nullptr)
        return nullptr;
    switch (setting)
    {
    case SERIAL_BAUD_RATE: return &serial->PortBaudRate();
    case SERIAL_DATA_BITS: return &serial->PortDataBits();
    default: return &serial->SerialParameter(kParameterOf[setting]);
    }
}

// The record's copy of a port's setting; the extension value has one copy for both serial ports.
uint32_t* CCommInterfacePPage::SerialMirror(int kind, Serial setting) const
{
    // The baud rate is the one O/I Link port setting with a copy in the record; for the others
    // null tells the caller to write the entry alone.
    if (kind == PORT_OILINK)
        return setting == SERIAL_BAUD_RATE ? &m_record->OiLinkBaudRate() : nullptr;
    if (!IsSerialPort(kind))
        return nullptr;
    // Tested before the ports are told apart: storing the extension of SERIAL2 also writes
    // parameter 6 of SERIAL1 in the record, so the port stored last decides the copy.
    if (setting == SERIAL_EXTENSION)
        return &m_record->Serial1Parameter(6);
    const bool first = kind == PORT_SERIAL1;
    switch (setting)
    {
    case SERIAL_BAUD_RATE: return first ? &m_record->Serial1BaudRate() : &m_record->Serial2BaudRate();
    case SERIAL_DATA_BITS: return first ? &m_record->Serial1DataBits() : &m_record->Serial2DataBits();
    default:
        return first ? &m_record->Serial1Parameter(kParameterOf[setting])
                     : &m_record->Serial2Parameter(kParameterOf[setting]);
    }
}

std::vector<uint32_t> CCommInterfacePPage::SerialChoices(const LinkSetting* entry, Serial setting)
{
    const int kind = entry == nullptr ? -1 : entry->m_Kind;
    // Relies on the O/I Link and serial kinds being consecutive numbers. A missing entry gets -1,
    // which falls below the range and gives an empty list.
    if (kind < PORT_OILINK || kind > PORT_SERIAL2)
        return {};
    const int use = entry->Function();
    const bool userComm = IsUserComm(use);
    switch (setting)
    {
    case SERIAL_BAUD_RATE:
        // Comes before the tests of the use, so on such a series SERIAL2 offers the same eight
        // rates even for an O/I Link role or the host.
        if (kind == PORT_SERIAL2 && DialogLibraryState::Series().commSerial2EveryBaud)
            return kAllBauds;
        if (IsOiLinkRole(use))
            return kLinkBauds;
        if (userComm || use == USE_SUBHOST)
            return kAllBauds;
        if (use == USE_HOST && kind != PORT_OILINK)
        {
            // A copy, so adding 187500 does not alter the shared list for other uses.
            std::vector<uint32_t> bauds = kAllBauds;
            if (DialogLibraryState::Series().fastHostBaud)
                bauds.push_back(187500);
            return bauds;
        }
        // Without a use, for example, there is no baud rate to choose and the list stays empty.
        return {};
    case SERIAL_DATA_BITS: return {7, 8};
    case SERIAL_STOP_BITS: return {0, 2};
    case SERIAL_PARITY:
        // The O/I Link port is held to parity 0 unless the series lifts the limit.
        if (kind == PORT_OILINK && !DialogLibraryState::Series().oiLinkPortEveryParity)
            return {0};
        return {0, 1, 2};
    case SERIAL_FLOW_CONTROL:
        // Flow control is fixed at 0 on the O/I Link port and for user communication, and at 1 for
        // a printer on SERIAL2; elsewhere both values are offered, with 1 listed first.
        if (kind == PORT_OILINK || userComm)
            return {0};
        if (kind == PORT_SERIAL2 && use == USE_PRINTER)
            return {1};
        return {1, 0};
    default:
        if (kind == PORT_OILINK)
            return {};
        if (use == USE_HOST)
        {
            // For the host, the entry itself holds the permitted extension values. The cast holds
            // because the O/I Link port has already returned above, which leaves the two serial
            // kinds.
            const CDWordArray& allowed = static_cast<const LinkSetting1*>(entry)->m_OfferedChoices;
            std::vector<uint32_t> values;
            for (INT_PTR i = 0; i < allowed.GetSize(); ++i)
                values.push_back(allowed.GetAt(i));
            return values;
        }
        return {0, 1, 2};
    }
}

void CCommInterfacePPage::FillSerialList(int row, Serial setting)
{
    const int list = kListOf[setting];
    ::SendDlgItemMessageA(m_hWnd, list, CB_RESETCONTENT, 0, 0);
    // SerialField and SerialChoices both accept a null entry, so a row without one simply leaves
    // the list empty.
    LinkSetting* entry = Entry(row);
    const uint32_t* field = SerialField(entry, setting);
    for (uint32_t value : SerialChoices(entry, setting))
    {
        // The temporary text lives until the send has returned, by which time the combo box has
        // taken what it needs. The value goes in as item data, and StoreSerial reads it from
        // there.
        const LRESULT item = ::SendDlgItemMessageA(m_hWnd, list, CB_ADDSTRING, 0,
                                                   reinterpret_cast<LPARAM>(static_cast<LPCSTR>(ValueName(setting, value))));
        ::SendDlgItemMessageA(m_hWnd, list, CB_SETITEMDATA, static_cast<WPARAM>(item), value);
        // Choices are matched by their text. A stored value whose text is not among the choices
        // leaves the list without a selection, and the entry is not changed.
        if (field != nullptr && ValueName(setting, *field) == ValueName(setting, value))
            ::SendDlgItemMessageA(m_hWnd, list, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
    }
}

void CCommInterfacePPage::FillSerialLists(int row)
{
    for (int setting = 0; setting < SERIAL_SETTINGS; ++setting)
        FillSerialList(row, static_cast<Serial>(setting));
}

void CCommInterfacePPage::StoreSerial(Serial setting)
{
    const LRESULT item = ::SendDlgItemMessageA(m_hWnd, kListOf[setting], CB_GETCURSEL, 0, 0);
    LinkSetting* entry = Entry(SelectedRow());
    uint32_t* field = SerialField(entry, setting);
    // A field that is not null also proves that entry is not null, which the mirror line below
    // relies on. CB_ERR means nothing is selected.
    if (item == CB_ERR || field == nullptr)
        return;
    const auto value = static_cast<uint32_t>(::SendDlgItemMessageA(m_hWnd, kListOf[setting], CB_GETITEMDATA, item, 0));
    *field = value;
    if (uint32_t* mirror = SerialMirror(entry->m_Kind, setting))
        *mirror = value;
}

namespace
{
constexpr int32_t kUnchanged = -1;
// Both markers are negative, which sets them apart from the settings in the tables: -1 leaves the
// field alone, and -2 makes PutSerialDefault take the value from the entry's own parameters.
constexpr int32_t kProtocolDefault = -2;
constexpr int kFlowControl = 4; // the fifth of the list order

// The older builds' defaults, in list order (baud rate, data bits, stop bits, parity, flow, interface
// type): SERIAL1 alone takes host communication with its protocol's defaults; SERIAL2 keeps 9600 baud
// with its own flow control for the printer and user communication.
int32_t OlderSerialDefault(int kind, int use, int setting)
{
    static const int32_t kSerial1Host[6] = {kProtocolDefault, kProtocolDefault, kProtocolDefault,
                                            kProtocolDefault, kProtocolDefault, kProtocolDefault};
    static const int32_t kSerial1User[6] = {115200, 7, 0, 0, 0, 0};
    static const int32_t kSerial1SubHost[6] = {115200, kUnchanged, kUnchanged, 0, 0, 0};
    static const int32_t kSerial1Other[6] = {115200, kUnchanged, kUnchanged, kUnchanged, kUnchanged, kUnchanged};
    static const int32_t kSerial2[6] = {9600, 8, 0, 0, kUnchanged, kUnchanged};
    if (kind == PORT_SERIAL2)
    {
        // The flow control column of kSerial2 is not read, since that setting depends on the use:
        // 1 for a printer, 0 for user communication, unchanged otherwise. A printer on SERIAL2
        // thus gets 9600, 8, 0, 0, 1 and keeps its interface type.
        if (setting != kFlowControl)
            return kSerial2[setting];
        return use == USE_PRINTER ? 1 : IsUserComm(use) ? 0 : kUnchanged;
    }
    // Uses without a row of their own take kSerial1Other, which sets the baud rate to 115200 and
    // leaves the rest unchanged.
    const int32_t* row = use == USE_HOST        ? kSerial1Host
                         : IsUserComm(use)      ? kSerial1User
                         : use == USE_SUBHOST   ? kSerial1SubHost
                                                : kSerial1Other;
    return row[setting];
}
} // namespace

void CCommInterfacePPage::PutSerialDefault(int row, Serial setting)
{
    LinkSetting* entry = Entry(row);
    uint32_t* field = SerialField(entry, setting);
    // Ends here for the extension of the O/I Link port, so the -1 in the last place of kOiLink is
    // not reached.
    if (field == nullptr)
        return;
    const int kind = entry->m_Kind;
    const int use = entry->Function();
    int32_t value = -1; // -1: unchanged
    if (kind == PORT_OILINK)
    {
        static const int32_t kOiLink[6] = {115200, 8, 0, 0, 0, -1};
        value = kOiLink[setting];
    }
    else
    {
        const SerialParams& device = static_cast<LinkSetting1*>(entry)->m_Params;
        // the device defaults in list order: baud rate, data bits, stop bits, parity, flow, extension
        const uint32_t deviceValues[6] = {device.m_BaudRate,
                                          device.m_DataBits,
                                          device.m_SerialParameters[0],
                                          device.m_SerialParameters[1],
                                          device.m_SerialParameters[2],
                                          device.m_SerialParameters[3]};
        static const int32_t kLink[6] = {-1, 8, 0, 0, 0, 1};
        static const int32_t kUser[6] = {-1, 7, 0, 0, 0, 0};
        static const int32_t kSubHost[6] = {-1, -1, -1, 0, 0, 0};
        // Without host communication on SERIAL2 the older table decides. Its -2 is replaced here,
        // before the test for -1 below.
        if (!Serial2Host())
        {
            value = OlderSerialDefault(kind, use, setting);
            if (value == kProtocolDefault)
                value = static_cast<int32_t>(deviceValues[setting]);
        }
        else if (setting == SERIAL_BAUD_RATE)
            value = static_cast<int32_t>(IsOiLinkRole(m_record->m_LinkFunction) ? 115200 : device.m_BaudRate);
        else if (use == USE_HOST)
            value = static_cast<int32_t>(deviceValues[setting]);
        else if (IsOiLinkRole(use))
            value = kLink[setting];
        else if (IsUserComm(use))
            value = kUser[setting];
        else if (use == USE_SUBHOST)
            value = kSubHost[setting];
    }
    // A use that no branch covers, such as the printer, still has -1 here and keeps its setting,
    // as do the places marked -1 in the tables.
    if (value == -1)
        return;
    *field = static_cast<uint32_t>(value);
    if (uint32_t* mirror = SerialMirror(kind, setting))
        *mirror = static_cast<uint32_t>(value);
}

// Leaving out the baud rate starts the loop at the data bits, so the port's present rate and its
// copy in the record are kept. Both default methods change values only; the lists show them after
// FillSerialLists has run.
void CCommInterfacePPage::PutSerialDefaults(int row, bool withBaudRate)
{
    for (int setting = withBaudRate ? SERIAL_BAUD_RATE : SERIAL_DATA_BITS; setting < SERIAL_SETTINGS; ++setting)
        PutSerialDefault(row, static_cast<Serial>(setting));
}
