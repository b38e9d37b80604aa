// The communication port assignments: merging the port list with a model's port template, re-checking
// the ports' functions against the host protocol's list mode, applying a launching program's port
// configuration, and the host protocol's default station values. The settings mirror every serial
// value a port takes.
#include <array>
#include <cstdio>
#include <vector>

#include "CProjectManagerWnd.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "PortEntryKinds.h"
#include "PortFunctionRules.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "Records/Project/ProjectDescriptorRecord.h"
#include "SlotTable.h"

namespace
{
// Operation code at which MergePortTemplate keeps the template's serial ports and copies only
// values into them, instead of putting copies of the old ports in their place.
constexpr uint32_t kModelChangeOperation = 47;
// An old project of this model has a USB and an extra port of its own kind.
constexpr int32_t kModelWithUsbForExtraPort = 13;
// Items are numbered from 1 in the database requests and from 0 in the value arrays, so item 4 is
// stored at index 3.
constexpr int kHostItems = 4;
// The switches stand at indices 1 to 15 of a configuration's station flags; the settings' own
// switches start at index 0.
constexpr int kStationSwitches = 15;
// The configuration's station flags are followed by the Ethernet value, the printer option and the
// connected component type (1 a printer: the user protocol stays as it is).
constexpr int32_t kConnectedBarcodeReader = 0;
constexpr int32_t kConnectedPrinter = 1;
constexpr int32_t kConnectedOther = 2;

// Hands out the list's own entry, not a copy, so a change through it changes the list. An entry
// may be null, and the index isn't checked here.
LinkSetting* PortAt(OwnedRecordArray& list, int index)
{
    return static_cast<LinkSetting*>(list.m_Links[index]);
}

// Null entries are passed over, and of several ports of one kind the first in the list wins. The
// result belongs to the list and mustn't be used after the list is gone.
const LinkSetting* FirstPortOfKind(const OwnedRecordArray& list, int32_t kind)
{
    for (int i = 0; i < list.m_Links.GetSize(); ++i)
    {
        const auto* port = static_cast<const LinkSetting*>(list.m_Links[i]);
        if (port != nullptr && port->m_Kind == kind)
            return port;
    }
    return nullptr;
}

// The port's class decides here, not its m_Kind; a port of another class gives null, which the
// callers use to choose between the port types.
template <class Kind> Kind* As(LinkSetting& port)
{
    return dynamic_cast<Kind*>(&port);
}

template <class Kind> const Kind* As(const LinkSetting& port)
{
    return dynamic_cast<const Kind*>(&port);
}

WPARAM ProtocolName(ProjectSettings& settings)
{
    return reinterpret_cast<WPARAM>(&settings.m_ProtocolName);
}

// Only the baud rate is mirrored into the settings; the data bits and the parameters 3 to 5 are
// set in the port alone.
void ApplyOiLinkDefaults(ProjectSettings& settings, LinkSetting0& port)
{
    port.PortBaudRate() = 115200;
    port.PortDataBits() = 8;
    for (int number = 3; number <= 5; ++number)
        port.SerialParameter(number) = 0;
    settings.OiLinkBaudRate() = 115200;
}

// The offered block holds the serial parameters in the order 3, 5, 4, 6.
void ApplySerial1Defaults(ProjectSettings& settings, LinkSetting1& port)
{
    // The port itself is handed over to be filled, so this request must come before the offered
    // block is read. The offered values are used for a host port only; other uses get the fixed
    // 115200, 7 and zeros.
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_OFFERED_PORT_VALUES, ProtocolName(settings), reinterpret_cast<LPARAM>(&port));
    const SerialParams& offered = port.OfferedBlock();
    const bool host = port.Function() == kFunctionHost;
    port.PortBaudRate() = host ? offered.m_BaudRate : 115200;
    port.PortDataBits() = host ? offered.m_DataBits : 7;
    // The index is the place in the offered block and the value is the parameter number: the
    // block's entry 1 goes to parameter 5 and its entry 2 to parameter 4. A plain loop from 3 to 6
    // would swap those two.
    const int offeredOrder[] = {3, 5, 4, 6};
    for (int i = 0; i < 4; ++i)
        port.SerialParameter(offeredOrder[i]) = host ? offered.m_SerialParameters[static_cast<size_t>(i)] : 0;
    // Copied back from the port and not from the offered block, so the mirror agrees with the port
    // for host and other uses alike.
    settings.Serial1BaudRate() = port.PortBaudRate();
    settings.Serial1DataBits() = port.PortDataBits();
    for (int number = 3; number <= 6; ++number)
        settings.Serial1Parameter(number) = port.SerialParameter(number);
}

// The baud rate and data bits are reset for every use, but the parameters 3 to 5 only for a
// printer or user communication. With another use the port keeps its parameters, and the settings
// take over those kept values.
void ApplySerial2Defaults(ProjectSettings& settings, LinkSetting2& port)
{
    port.PortBaudRate() = 9600;
    port.PortDataBits() = 8;
    const int32_t code = port.Function();
    if (code == kFunctionPrinter || PortFunctionRules::IsUserCommunication(code))
    {
        // A printer port starts with parameter 5 at 1, a user communication port with 0.
        port.SerialParameter(5) = code == kFunctionPrinter ? 1 : 0;
        port.SerialParameter(3) = 0;
        port.SerialParameter(4) = 0;
    }
    settings.Serial2BaudRate() = port.PortBaudRate();
    settings.Serial2DataBits() = port.PortDataBits();
    for (int number = 3; number <= 5; ++number)
        settings.Serial2Parameter(number) = port.SerialParameter(number);
}

void ApplyEthernetDefaults(ProjectSettings& settings, LinkSetting4& port)
{
    for (int number = 1; number <= 3; ++number)
    {
        port.EthernetValue(number) = 0;
        settings.EthernetValue(number) = 0;
    }
}

// The port's function must be set before this call, because the defaults of both serial ports
// depend on it. A port of a class not listed here keeps its values.
void ApplyPortDefaults(ProjectSettings& settings, LinkSetting& port)
{
    if (auto* link = As<LinkSetting0>(port))
        ApplyOiLinkDefaults(settings, *link);
    else if (auto* serial1 = As<LinkSetting1>(port))
        ApplySerial1Defaults(settings, *serial1);
    else if (auto* serial2 = As<LinkSetting2>(port))
        ApplySerial2Defaults(settings, *serial2);
    else if (auto* ethernet = As<LinkSetting4>(port))
        ApplyEthernetDefaults(settings, *ethernet);
}

// A model change keeps only the port's function and serial values; the template's allowed functions stay.
void CarryOverForModelChange(const LinkSetting& old, LinkSetting& port)
{
    // The function is carried over whatever the classes are; the serial values follow only where
    // the old and the new port are of the same class.
    port.Function() = old.Function();
    const auto* oldLink = As<LinkSetting0>(old);
    auto* link = As<LinkSetting0>(port);
    if (oldLink != nullptr && link != nullptr)
    {
        // The data bits aren't carried for this port class, so the template's stay.
        link->m_BaudRate = oldLink->m_BaudRate;
        link->m_SerialParameters = oldLink->m_SerialParameters;
        return;
    }
    // False tells the caller that the two ports aren't both of the tried class, so that the next
    // class can be tried.
    auto carrySerial = [](const auto* from, auto* to)
    {
        if (from == nullptr || to == nullptr)
            return false;
        to->m_BaudRate = from->m_BaudRate;
        to->m_DataBits = from->m_DataBits;
        to->m_SerialParameters = from->m_SerialParameters;
        to->m_Params = from->m_Params;
        to->m_OfferedChoices.Copy(from->m_OfferedChoices);
        return true;
    };
    if (!carrySerial(As<LinkSetting1>(old), As<LinkSetting1>(port)))
        carrySerial(As<LinkSetting2>(old), As<LinkSetting2>(port));
}

// The array holds unsigned words, while the function codes are compared as signed numbers, with -1
// standing for no code.
int32_t CodeAt(const CDWordArray& codes, int index)
{
    return static_cast<int32_t>(codes[index]);
}

// The -1 for a missing code also serves as a start position: NextAvailableCode looks from index +
// 1, which is then the first entry.
int IndexOfCode(const CDWordArray& codes, int32_t code)
{
    for (int i = 0; i < codes.GetSize(); ++i)
        if (CodeAt(codes, i) == code)
            return i;
    return -1;
}

// The first allowed code after the given position that the rules let the port take; -1 for none.
int NextAvailableCode(const PortFunctionRules& rules, const LinkSetting& port, int& index, bool anyLinkSlave)
{
    const CDWordArray& allowed = port.AllowedFunctions();
    for (int i = index + 1; i < allowed.GetSize(); ++i)
        if (rules.IsAvailable(port.m_Kind, CodeAt(allowed, i), anyLinkSlave))
        {
            // The position moves only when a code is found, so the next call goes on behind it and
            // a search can't meet the same entry twice.
            index = i;
            return CodeAt(allowed, i);
        }
    return -1;
}

// The function of a template port that nothing carried over: the first allowed code that is available
// and that no other port serves (but for the codes that may repeat); false when none is left.
bool ChooseFunction(const PortFunctionRules& rules, const OwnedRecordArray& ports, LinkSetting& port,
                    int32_t startCode)
{
    // Asked once before the search, so every candidate code is judged against the same answer.
    const bool anyLinkSlave = PortFunctionRules::AnyPortServes(ports, kFunctionLinkSlave);
    int32_t code = startCode;
    int index = IndexOfCode(port.AllowedFunctions(), code);
    // Each pass moves forward in the allowed list, so the loop ends. With three allowed codes and
    // the first two served by other ports, the index goes from 0 to 1 to 2 and the third is taken;
    // were that one served too, the next answer would be -1. The test for -1 comes first so that
    // the rules aren't asked about a missing code.
    while (code == -1 || !rules.IsAvailable(port.m_Kind, code, anyLinkSlave) ||
           (!PortFunctionRules::MayRepeat(code) && PortFunctionRules::AnyPortServes(ports, code, &port)))
    {
        code = NextAvailableCode(rules, port, index, anyLinkSlave);
        if (code == -1)
            return false;
    }
    // Written only on success; when no code is left the port still has the function it came with.
    port.Function() = code;
    return true;
}

// Station numbers count from 1, as the flags do: with flags 3 and 7 set the answer is 3, and with
// none set it is 0.
int32_t FirstSwitchedOnStation(const CommConfigRecord& assignment)
{
    for (int i = 0; i < kStationSwitches; ++i)
        if (assignment.m_StationFlags[static_cast<size_t>(i) + 1] != 0)
            return i + 1;
    return 0;
}

// Types other than these two give an empty name, which ReplaceUserProtocol then passes to the
// lookup as it is.
CString UserProtocolNameFor(int32_t connectedType)
{
    if (connectedType == kConnectedBarcodeReader)
        return "Barcode-Reader1";
    if (connectedType == kConnectedOther)
        return "Sample";
    return CString();
}

// The port's user protocol entry of the protocol table takes the one the connected component needs,
// under its own name; the table goes back to the protocol manager, which moves the addresses.
void ReplaceUserProtocol(int32_t function, int32_t connectedType)
{
    // A local copy of the table is fetched, changed and sent back whole; changing it here has no
    // effect until the replace request below.
    ProjectArraySetting table;
    SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_GET_TABLE, 0, reinterpret_cast<LPARAM>(&table));
    // The first two user functions have the entries 0 and 1, and whatever else is passed falls to
    // entry 2, so callers must pass user communication codes only.
    const int entry = function == kFunctionUser1 ? 0 : function == kFunctionUser2 ? 1 : 2;
    // A table too short for the entry gives null, and then nothing is looked up or replaced.
    auto* own = entry < table.m_Interfaces.GetSize() ? static_cast<CommInterfaceSetting*>(table.m_Interfaces[entry])
                                                     : nullptr;
    CString name = UserProtocolNameFor(connectedType);
    CommInterfaceSetting found;
    if (own != nullptr && SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_LOOKUP, reinterpret_cast<WPARAM>(&name),
                                     reinterpret_cast<LPARAM>(&found)) != 0)
    {
        // The name must be saved first, since the assignment overwrites the whole entry, its name
        // included.
        const CString ownName = own->m_ProtocolName;
        *own = found;
        own->m_ProtocolName = ownName;
    }
    // Sent even when no entry was replaced; the table then goes back as it was fetched.
    SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_REPLACE_TABLE, reinterpret_cast<WPARAM>(&table), 0);
}

void AssignOiLink(ProjectSettings& settings, LinkSetting0& port, const CommConfigRecord& assignment)
{
    const int32_t function = assignment.m_PortUse;
    // A reference into the port list: the sub mode becomes 1 for a link master, 2 for a link slave
    // and 0 for other uses, and stays as it is when the configuration names no use.
    uint8_t& subMode = settings.PortList().m_SubMode;
    if (function == kFunctionLinkMaster)
    {
        subMode = 1;
        // A master has no station number of its own here; instead its switches take the flags one
        // place down, so flag 1 goes to switch 0 and flag 15 to switch 14.
        settings.m_FirstStationNumber = 0;
        for (int i = 0; i < kStationSwitches; ++i)
            settings.OiLinkStationSwitches()[static_cast<size_t>(i)] =
                assignment.m_StationFlags[static_cast<size_t>(i) + 1];
    }
    else if (function == kFunctionLinkSlave)
    {
        subMode = 2;
        settings.m_FirstStationNumber = FirstSwitchedOnStation(assignment);
    }
    else if (PortFunctionRules::IsUserCommunication(function))
    {
        // The data bits and the parameters 3 and 4 of this port are mirrored in the settings'
        // serial 1 fields, while its baud rate below goes to the link's own field.
        port.PortDataBits() = settings.Serial1DataBits() = static_cast<uint32_t>(assignment.m_DataBits);
        port.SerialParameter(3) = settings.Serial1Parameter(3) = static_cast<uint32_t>(assignment.m_StopBits);
        port.SerialParameter(4) = settings.Serial1Parameter(4) = static_cast<uint32_t>(assignment.m_Parity);
    }
    // An assignment without a use leaves the port's function, baud rate and sub mode alone. That
    // differs from a port with no assignment at all, which OnApplyPortAssignments sets to none.
    if (function == kFunctionNone)
        return;
    port.Function() = function;
    port.PortBaudRate() = settings.OiLinkBaudRate() = static_cast<uint32_t>(assignment.m_BaudRate);
    if (function != kFunctionLinkMaster && function != kFunctionLinkSlave)
        subMode = 0;
}

// The configuration's stop bits, parity and flow control are the serial parameters 3 to 5; it names no
// sixth, which the port keeps.
void AssignSerial1(ProjectSettings& settings, LinkSetting1& port, const CommConfigRecord& assignment)
{
    const int32_t function = assignment.m_PortUse;
    if (function == kFunctionNone)
        return;
    port.Function() = function;
    port.PortBaudRate() = settings.Serial1BaudRate() = static_cast<uint32_t>(assignment.m_BaudRate);
    // A link slave takes only the function, the baud rate and its station number; the data bits
    // and serial parameters of both the port and the settings stay as they were.
    if (function == kFunctionLinkSlave)
    {
        settings.m_FirstStationNumber = FirstSwitchedOnStation(assignment);
        return;
    }
    port.PortDataBits() = settings.Serial1DataBits() = static_cast<uint32_t>(assignment.m_DataBits);
    port.SerialParameter(3) = settings.Serial1Parameter(3) = static_cast<uint32_t>(assignment.m_StopBits);
    port.SerialParameter(4) = settings.Serial1Parameter(4) = static_cast<uint32_t>(assignment.m_Parity);
    port.SerialParameter(5) = settings.Serial1Parameter(5) = static_cast<uint32_t>(assignment.m_FlowControl);
    // The direction is reversed for this parameter: the port's kept value is copied into the
    // settings, so that the mirror is complete.
    settings.Serial1Parameter(6) = port.SerialParameter(6);
}

// Parameter 5 isn't taken from the configuration: the port and the settings both keep theirs.
void AssignSerial2(ProjectSettings& settings, LinkSetting2& port, const CommConfigRecord& assignment)
{
    if (assignment.m_PortUse == kFunctionNone)
        return;
    port.Function() = assignment.m_PortUse;
    port.PortBaudRate() = settings.Serial2BaudRate() = static_cast<uint32_t>(assignment.m_BaudRate);
    port.PortDataBits() = settings.Serial2DataBits() = static_cast<uint32_t>(assignment.m_DataBits);
    port.SerialParameter(3) = settings.Serial2Parameter(3) = static_cast<uint32_t>(assignment.m_StopBits);
    port.SerialParameter(4) = settings.Serial2Parameter(4) = static_cast<uint32_t>(assignment.m_Parity);
}

// The slave addresses of a one-to-many connection (number -1) replace the project's stations' texts.
void AssignEthernet(ProjectSettings& settings, LinkSetting4& port, const CommConfigRecord& assignment)
{
    // Unlike the other port types, this one takes the function even when it is none.
    port.Function() = assignment.m_PortUse;
    port.EthernetValue(1) = settings.EthernetValue(1) = assignment.m_IpAddress;
    const CPtrArray& addresses = assignment.m_Addresses.m_Entries.Pointers();
    const CPtrArray& stations = settings.StationList().m_Entries.Pointers();
    // Addresses and stations are paired by position up to the shorter list: three addresses and
    // five stations touch the first three stations at most. An address with another port number
    // than -1 is skipped but still uses up its position.
    for (int i = 0; i < addresses.GetSize() && i < stations.GetSize(); ++i)
    {
        const auto* address = static_cast<const NetworkAddressSetting*>(addresses[i]);
        auto* station = static_cast<NetworkAddressSetting*>(stations[i]);
        if (address != nullptr && station != nullptr && address->m_PortNumber == -1)
            station->m_IpAddress = address->m_IpAddress;
    }
}

void AssignPort(ProjectSettings& settings, LinkSetting& port, const CommConfigRecord& assignment)
{
    if (auto* link = As<LinkSetting0>(port))
        AssignOiLink(settings, *link, assignment);
    else if (auto* serial1 = As<LinkSetting1>(port))
        AssignSerial1(settings, *serial1, assignment);
    else if (auto* serial2 = As<LinkSetting2>(port))
        AssignSerial2(settings, *serial2, assignment);
    else if (auto* ethernet = As<LinkSetting4>(port))
        AssignEthernet(settings, *ethernet, assignment);
    else
        port.Function() = assignment.m_PortUse;
    // Read back from the port, not from the assignment: an assignment without a use may have left
    // the port its former function, and the steps below go by what the port really serves.
    const int32_t function = port.Function();
    if (PortFunctionRules::IsUserCommunication(function) && assignment.m_ConnectedType != kConnectedPrinter)
        ReplaceUserProtocol(function, assignment.m_ConnectedType);
    if (function == kFunctionPrinter)
        settings.PrinterOptionValue() = assignment.m_PrinterCode;
}

// Radix 10 reads a signed decimal, 8 an octal and everything else a hexadecimal number, so "17"
// gives 17, 15 or 23. Text that doesn't start with a number gives 0, and the cast keeps the low 16
// bits, so a decimal -1 becomes 65535.
uint16_t ReadHostItem(const CString& text, uint32_t radix)
{
    if (radix == 10)
    {
        int value = 0;
        return sscanf(text, "%d", &value) == 1 ? static_cast<uint16_t>(value) : 0;
    }
    unsigned int value = 0;
    return sscanf(text, radix == 8 ? "%o" : "%X", &value) == 1 ? static_cast<uint16_t>(value) : 0;
}
} // namespace

// Works on the settings' list in place. A port whose function is resolved without a mark keeps its
// serial values; only marked ones get defaults.
void CProjectManagerWnd::ResolvePortFunctions(ProjectSettings& settings)
{
    OwnedRecordArray& ports = settings.PortList();
    const PortFunctionRules rules(ports.m_PortListVariant, ports.m_SubMode, m_series.oiLinkPortServesHost,
                                  m_series.portsFollowSubMode);
    for (int i = 0; i < ports.m_Links.GetSize(); ++i)
    {
        LinkSetting* port = PortAt(ports, i);
        if (port == nullptr)
            continue;
        // Asked again for each port, because an earlier pass may have changed another port's
        // function; the port itself is left out, so its own slave role doesn't count against it.
        const bool anyLinkSlave = PortFunctionRules::AnyPortServes(ports, kFunctionLinkSlave, port);
        const ResolvedFunction resolved = rules.Resolve(port->m_Kind, port->Function(), anyLinkSlave);
        // Set before the defaults are applied, as these are chosen by the new function.
        port->Function() = resolved.code;
        if (resolved.marked)
            ApplyPortDefaults(settings, *port);
    }
}

// Three passes over the template: old ports are carried over, the rest get a function and
// defaults, and user communication on the link port gets its fixed format. The answer is 1 when
// the list was replaced, and 0 when there is no template or a port finds no function.
int CProjectManagerWnd::MergePortTemplate(ProjectSettings& settings)
{
    // The new list is built apart from the settings' own, which is replaced only at the end, so a
    // return of 0 leaves the project's port list as it was.
    const OwnedRecordArray old = settings.PortList();
    OwnedRecordArray ports;
    // The first byte is the list variant and the second the sub mode; both go into the new list
    // before the rules are made from them.
    uint8_t modes[2] = {0, 0};
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_LIST_MODE, ProtocolName(settings), reinterpret_cast<LPARAM>(modes));
    ports.m_PortListVariant = modes[0];
    ports.m_SubMode = modes[1];
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_TYPES, 0, reinterpret_cast<LPARAM>(&ports)) == 0 ||
        ports.m_Links.GetSize() == 0)
        return 0;
    const bool modelChange = settings.m_OperationCode == kModelChangeOperation;
    const bool usbForExtraPort = settings.m_ConversionModelCode == kModelWithUsbForExtraPort;
    // Marks the template ports that received an old port's use; those left unmarked are given a
    // function in the second pass.
    std::vector<bool> taken(static_cast<size_t>(ports.m_Links.GetSize()), false);
    for (int i = 0; i < ports.m_Links.GetSize(); ++i)
    {
        LinkSetting* port = PortAt(ports, i);
        // The template decides which ports exist: an old port of a kind the template lacks is
        // dropped, and a template port without an old counterpart is left for the second pass.
        const LinkSetting* oldPort = port != nullptr ? FirstPortOfKind(old, port->m_Kind) : nullptr;
        if (oldPort == nullptr)
            continue;
        // Such a project's USB port is held aside and its extra port left out: the template's are
        // chosen afresh (the extra port always serves the printer).
        if (usbForExtraPort && (oldPort->m_Kind == kPortUsb || oldPort->m_Kind == kPortExtra))
            continue;
        if (modelChange && (oldPort->m_Kind == kPortOiLink || oldPort->m_Kind == kPortSerial1 ||
                            oldPort->m_Kind == kPortSerial2))
            CarryOverForModelChange(*oldPort, *port);
        else if (LinkSetting* copy = LinkSetting::CreateCopy(*oldPort))
        {
            // The list takes over the copy, and the pointer must follow it, since the code below
            // has to change the entry now in the list.
            ports.m_Links.SetAt(i, TakeOwnership(copy));
            port = copy;
        }
        // On a model change a printer use isn't carried over. The function is cleared at once, so
        // that a port handled earlier in the second pass doesn't find the printer already served
        // here, and the port stays unmarked to be chosen afresh.
        if (modelChange && oldPort->Function() == kFunctionPrinter)
            port->Function() = kFunctionNone;
        else
            taken[static_cast<size_t>(i)] = true;
    }
    const PortFunctionRules rules(ports.m_PortListVariant, ports.m_SubMode, m_series.oiLinkPortServesHost,
                                  m_series.portsFollowSubMode);
    // Runs only after the first pass is complete, because ChooseFunction must see every carried
    // function to avoid serving one twice.
    for (int i = 0; i < ports.m_Links.GetSize(); ++i)
    {
        LinkSetting* port = PortAt(ports, i);
        if (port == nullptr || taken[static_cast<size_t>(i)])
            continue;
        if (port->m_Kind == kPortExtra)
            port->Function() = kFunctionPrinter;
        else
        {
            // The link port is about to get a new use, so station switches belonging to its former
            // one are cleared.
            if (port->m_Kind == kPortOiLink)
                settings.OiLinkStationSwitches().fill(0);
            const CDWordArray& allowed = port->AllowedFunctions();
            // An empty allowed list starts the search with -1, which finds nothing and makes the
            // merge return 0.
            const int32_t start = allowed.GetSize() > 0 ? CodeAt(allowed, 0) : -1;
            if (!ChooseFunction(rules, ports, *port, start))
                return 0;
        }
        // Only newly chosen ports come here; carried ones keep their own serial values.
        ApplyPortDefaults(settings, *port);
    }
    // Applies to carried and newly chosen link ports alike: user communication there always ends
    // up with 8 data bits and the parameters 3 and 4 at 0.
    for (int i = 0; i < ports.m_Links.GetSize(); ++i)
    {
        auto* link = PortAt(ports, i) != nullptr ? As<LinkSetting0>(*PortAt(ports, i)) : nullptr;
        if (link != nullptr && PortFunctionRules::IsUserCommunication(link->Function()))
        {
            link->PortDataBits() = 8;
            link->SerialParameter(3) = 0;
            link->SerialParameter(4) = 0;
        }
    }
    settings.PortList() = ports;
    return 1;
}

// A new project is a project like an opened one: it has the model's ports from the start, each with
// its first allowed use that is free and its serial defaults, and the link fields those uses give, as
// the communication interface page gives them in step mode; so its settings are whole before any save.
// The O/I Link role is that of the link port's use whichever port comes last in the list, as the
// communication settings file gives it back when the project is opened again.
void CProjectManagerWnd::GiveNewProjectPorts()
{
    // A project that already has ports is left untouched, and when the merge fails none of the
    // link fields below are set.
    if (m_settings.PortList().m_Links.GetSize() > 0 || MergePortTemplate(m_settings) != 1)
        return;
    PortEntryKinds::Give(m_settings);
    OwnedRecordArray& ports = m_settings.PortList();
    for (int i = 0; i < ports.m_Links.GetSize(); ++i)
    {
        const LinkSetting* port = PortAt(ports, i);
        if (port == nullptr)
            continue;
        if (port->m_Kind == kPortOiLink)
            m_settings.OiLinkStationSwitches().fill(0);
        if (port->m_Kind == kPortOiLink || port->m_Kind == kPortSerial1)
            m_settings.m_LinkFunction = port->Function();
        if (port->Function() == kFunctionPrinter)
            m_settings.m_PrinterMarker = kFunctionPrinter;
        // Must follow the clearing above, which would otherwise wipe it out for a link port that
        // is the master: such a project starts with its first station switched on.
        if (port->Function() == kFunctionLinkMaster)
            m_settings.OiLinkStationSwitches()[0] = 1;
    }
    const int32_t link = m_settings.m_LinkFunction;
    // The role is 0 for a master, 1 for a slave and -1 when the link function is neither.
    m_settings.m_OiLinkStationRole = link == kFunctionLinkMaster ? 0 : link == kFunctionLinkSlave ? 1 : -1;
}

void CProjectManagerWnd::ApplyHostItemDefaults(ProjectSettings& settings)
{
    // Starts at zero, so an item for which the database has no text gets the value 0.
    std::array<uint16_t, kHostItems> values = {};
    for (int item = 1; item <= kHostItems; ++item)
    {
        // The variable carries the item number into the request and the radix back out. Only the
        // low byte of the answer is used as the radix below, so 0x010A would count as 10.
        uint32_t radix = static_cast<uint32_t>(item);
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_VALUE_RADIX, ProtocolName(settings), reinterpret_cast<LPARAM>(&radix));
        CString text;
        // The text works the same way: it goes in as the item number, such as "3", and comes back
        // as that item's default value.
        text.Format("%d", item);
        if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_VALUE_TEXT, ProtocolName(settings),
                       reinterpret_cast<LPARAM>(&text)) == 1 &&
            !text.IsEmpty())
            values[static_cast<size_t>(item) - 1] = ReadHostItem(text, radix & 0xFF);
    }
    // Every station gets the same four values, whatever it held before.
    for (auto& station : settings.m_HostValues)
        station = values;
}

LRESULT CProjectManagerWnd::OnApplyPortAssignments(WPARAM wParam, LPARAM lParam)
{
    auto* configuration = reinterpret_cast<const ProjectDescriptorRecord*>(lParam);
    if (configuration == nullptr)
        return 0;
    // The caller may pass settings of its own to be changed; without them the project manager's
    // are used.
    ProjectSettings& settings = wParam != 0 ? *reinterpret_cast<ProjectSettings*>(wParam) : m_settings;
    OwnedRecordArray& ports = settings.PortList();
    for (int i = 0; i < ports.m_Links.GetSize(); ++i)
    {
        LinkSetting* port = PortAt(ports, i);
        if (port == nullptr)
            continue;
        bool assigned = false;
        // The search doesn't stop at the first match: with two assignments for one kind both are
        // applied in order, and the later one overrides what it sets.
        for (int j = 0; j < configuration->m_Ports.GetSize(); ++j)
        {
            const auto* assignment = static_cast<const CommConfigRecord*>(configuration->m_Ports[j]);
            if (assignment == nullptr || assignment->m_PortKind != port->m_Kind)
                continue;
            assigned = true;
            AssignPort(settings, *port, *assignment);
        }
        // The configuration is taken as complete, so a port it doesn't mention loses its use,
        // though its serial values stay.
        if (!assigned)
            port->Function() = kFunctionNone;
    }
    // Set whichever settings were changed, and also when no assignment matched a port.
    m_modified = 1;
    return 1;
}
