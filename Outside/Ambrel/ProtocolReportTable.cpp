#include "ProtocolReportTable.h"

#include <array>

#include "CStringArray.h"
#include "Records/Project/ProjectSettings.h"

namespace
{
constexpr int kParameterCount = 4;

struct ProtocolReportRow
{
    const char* name; // compared ignoring case
    const char* description;
    int32_t hasOiLink;
    const char* controllerText;
    // Each label: a prefix, a comma, the label with its access key, and optionally a comma and a default.
    std::array<const char*, kParameterCount> parameterLabels;
    std::array<uint8_t, 3> radixes; // 0: the parameter is not used
    int32_t hasOption;
    std::array<const char*, kParameterCount> stationLabels;
    int32_t hostKind; // the system page's kind of the host type: 2 native tags, 6 and 9 one-way links
    uint8_t protocolClass;
    uint8_t protocolNumber;
    int16_t lastStation; // of a host type with a station network (the first is 0); -1 for none
};

// clang-format off
const ProtocolReportRow kRows[] = {
    {"MODBUS RTU", "Modbus RTU;serial", 1, "Modbus RTU controller",
     {"P1,&Station number,1", "P2,&Timeout (ms),300", "P3,&Retries,3", "P4,&Swap words"}, {10, 10, 10}, 1,
     {"Unit", "Base address", "Word order", "Check"}, 1, 1, 10, -1},
    {"MODBUS TCP", "Modbus TCP", 1, "Modbus TCP controller",
     {"P1,&Unit identifier,1", "P2,&Timeout (ms),1000", "", "P4,&Swap words"}, {10, 10, 0}, 1,
     {"Unit", "Base address", "Word order", "Check"}, 6, 2, 11, 31},
    {"Ethernet/IP(Logix Native Tag)", "Logix native tags", 0, "Logix controller",
     {"P1,&Slot,0", "P2,&Timeout (ms),2000", "P3,&Path", "P4,&Connected"}, {10, 10, 16}, 0,
     {"Slot", "Path", "Route", "Connected"}, 2, 3, 20, 31},
    {"ROC Protocol", "ROC", 0, "ROC controller",
     {"P1,&Group,1", "P2,&Unit,1", "P3,&Mode", "P4,&Login"}, {10, 10, 8}, 0,
     {"Group", "Unit", "Mode", "Login"}, 9, 4, 30, -1},
    {"Simple Serial", "Simple serial;one device", 1, "Serial controller",
     {"P1,&Address,0", "P2,&Timeout (ms),500", "P3,&Retries,2", "P4,&Checksum"}, {16, 10, 10}, 0,
     {"Address", "Timeout", "Retries", "Checksum"}, 0, 1, 40, -1},
    // offered by the older series' models only (the database's protocol table says which)
    {"VU DURU", "VU DURU;serial;2 words", 1, "VU DURU controller",
     {"P1,&Station number,0", "P2,&Timeout (ms),500", "P3,&Retries,2", ""}, {16, 10, 10}, 0,
     {"Station", "Timeout", "Retries", ""}, 0, 1, 50, -1},
};
// clang-format on

const char* const kLinkDeviceNames[] = {"Link device 1", "Link device 2"};

const ProtocolReportRow* Find(const CString* protocol)
{
    if (protocol == nullptr)
        return nullptr;
    for (const ProtocolReportRow& row : kRows)
        if (lstrcmpiA(row.name, *protocol) == 0)
            return &row;
    return nullptr;
}

LRESULT FillLabels(const std::array<const char*, kParameterCount>& source, CStringArray* labels)
{
    if (labels == nullptr)
        return 0;
    for (const char* label : source)
        labels->Add(label);
    return 1;
}
} // namespace

LRESULT ProtocolReportTable::GetProtocolText(const CString* protocol, CString* text)
{
    const ProtocolReportRow* row = Find(protocol);
    if (row == nullptr || text == nullptr)
        return 0;
    *text = row->description;
    return 1;
}

LRESULT ProtocolReportTable::QueryOiLink(const CString* protocol, int32_t* hasLink)
{
    const ProtocolReportRow* row = Find(protocol);
    if (row == nullptr || hasLink == nullptr)
        return 0;
    if (row->hasOiLink == 0)
        *hasLink = 0;
    return 1;
}

LRESULT ProtocolReportTable::GetControllerText(const CString* protocol, CString* text)
{
    const ProtocolReportRow* row = Find(protocol);
    if (row == nullptr || text == nullptr)
        return 0;
    *text = row->controllerText;
    return 1;
}

LRESULT ProtocolReportTable::GetParameterLabels(const CString* protocol, CStringArray* labels)
{
    const ProtocolReportRow* row = Find(protocol);
    return row != nullptr ? FillLabels(row->parameterLabels, labels) : 0;
}

LRESULT ProtocolReportTable::GetParameterRadix(const CString* protocol, uint8_t* parameter)
{
    const ProtocolReportRow* row = Find(protocol);
    if (row == nullptr || parameter == nullptr || *parameter < 1 || *parameter > row->radixes.size())
        return 0;
    const uint8_t radix = row->radixes[*parameter - 1u];
    if (radix == 0)
        return 0;
    *parameter = radix;
    return 1;
}

LRESULT ProtocolReportTable::GetItemDefaultText(const CString* protocol, CString* text)
{
    const ProtocolReportRow* row = Find(protocol);
    const int item = text != nullptr ? atoi(*text) : 0;
    if (row == nullptr || item < 1 || item > kParameterCount)
        return 0;
    const CString label = row->parameterLabels[static_cast<size_t>(item - 1)];
    const int first = label.Find(',');
    const int second = first < 0 ? -1 : label.Find(',', first + 1);
    *text = second < 0 ? CString() : label.Mid(second + 1);
    return 1;
}

LRESULT ProtocolReportTable::HasOption(const CString* protocol, int32_t* hasOption)
{
    const ProtocolReportRow* row = Find(protocol);
    if (row == nullptr || hasOption == nullptr)
        return 0;
    *hasOption = row->hasOption;
    return 1;
}

LRESULT ProtocolReportTable::GetHostKind(const CString* protocol, int32_t* kind)
{
    const ProtocolReportRow* row = Find(protocol);
    if (row == nullptr || kind == nullptr)
        return 0;
    *kind = row->hostKind;
    return 1;
}

LRESULT ProtocolReportTable::GetProtocolClass(const CString* protocol, uint8_t* value)
{
    const ProtocolReportRow* row = Find(protocol);
    if (row == nullptr || value == nullptr)
        return 0;
    *value = row->protocolClass;
    return 1;
}

LRESULT ProtocolReportTable::GetProtocolNumber(const CString* protocol, uint8_t* value)
{
    const ProtocolReportRow* row = Find(protocol);
    if (row == nullptr || value == nullptr)
        return 0;
    *value = row->protocolNumber;
    return 1;
}

// A parameter with a label is used; its word of the record becomes 1, an unused one's 0.
LRESULT ProtocolReportTable::FillParameterUse(const CString* protocol, ProjectSettings* record)
{
    const ProtocolReportRow* row = Find(protocol);
    if (row == nullptr || record == nullptr)
        return 0;
    auto used = [row](int parameter)
    { return *row->parameterLabels[static_cast<size_t>(parameter - 1)] != '\0' ? 1 : 0; };
    record->m_HostLinkValue2 = static_cast<uint16_t>(used(1));
    record->HostLinkValue7() = static_cast<int16_t>(used(2));
    record->m_HostLinkValue1 = static_cast<uint16_t>(used(3));
    record->HostLinkValue6() = static_cast<uint32_t>(used(4));
    return 1;
}

// The stations of a host type's network: 0 to its last station.
LRESULT ProtocolReportTable::FillStationRange(const CString* protocol, ProjectSettings* record)
{
    const ProtocolReportRow* row = Find(protocol);
    if (row == nullptr || record == nullptr || row->lastStation < 0)
        return 0;
    record->m_NumberRangeFirst = 0;
    record->m_NumberRangeLast = static_cast<uint16_t>(row->lastStation);
    return 1;
}

LRESULT ProtocolReportTable::GetStationLabels(const CString* protocol, CStringArray* labels)
{
    const ProtocolReportRow* row = Find(protocol);
    return row != nullptr ? FillLabels(row->stationLabels, labels) : 0;
}

LRESULT ProtocolReportTable::GetLinkDeviceNames(CStringArray* names)
{
    if (names == nullptr)
        return 0;
    for (const char* name : kLinkDeviceNames)
        names->Add(name);
    return 1;
}
