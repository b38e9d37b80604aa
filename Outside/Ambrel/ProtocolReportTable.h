// What the printed project report shows of each host protocol's controller block: the controller
// connection text, the labels and radixes of its three project parameters and its flag, whether it has
// the protocol option, and the labels of the station parameters. Data only.
#pragma once

#include <array>
#include <cstdint>

struct ProtocolReportRow
{
    const char* name; // compared ignoring case, as the protocol table's names
    const char* controllerText;
    // The three numeric parameters and the flag, each "prefix,label[,range]" with the label's access key
    // marked by "&"; an empty label leaves its row out of the report.
    std::array<const char*, 4> parameterLabels;
    std::array<uint8_t, 3> parameterRadixes; // 8, 10 or 16
    int32_t hasOption;
    std::array<const char*, 4> stationLabels;
};

// The row of a protocol; null for a protocol the table does not know.
const ProtocolReportRow* FindProtocolReport(const char* name);
