#include "ProtocolReportTable.h"

#include <windows.h>

// clang-format off
static const ProtocolReportRow kRows[] = {
//   name                             controller text                parameter labels                                            radixes      option station labels
    {"MODBUS RTU",                    "Serial Modbus controller",    {"Slave address", "Timeout (ms)", "Retries", "Broadcast"},  {10, 10, 10}, 0, {"Slave", "Timeout", "Retries", "Gap"}},
    {"MODBUS TCP",                    "Modbus TCP controller",       {"Unit identifier", "Timeout (ms)", "", "Keep alive"},       {10, 10, 10}, 1, {"Unit", "Timeout", "Retries", "Gap"}},
    {"Ethernet/IP(Logix Native Tag)", "Logix controller",            {"Slot", "Timeout (ms)", "Path", "Connected messaging"},     {10, 10, 16}, 1, {"Slot", "Timeout", "Path", "Route"}},
    {"ROC Protocol",                  "ROC controller",              {"Group", "Unit", "Address", "Login"},                       {10, 10, 8},  0, {"Group", "Unit", "Address", "Login"}},
    {"Simple Serial",                 "Serial device",               {"Station", "Timeout (ms)", "Code", "Checksum"},             {10, 10, 16}, 0, {"Station", "Timeout", "Code", "Checksum"}},
};
// clang-format on

const ProtocolReportRow* FindProtocolReport(const char* name)
{
    if (name == nullptr)
        return nullptr;
    for (const ProtocolReportRow& row : kRows)
        if (lstrcmpiA(row.name, name) == 0)
            return &row;
    return nullptr;
}
