#include "ProtocolReportTable.h"

#include <windows.h>

// clang-format off
static const ProtocolReportRow kRows[] = {
//   name                             controller text                parameter labels                                            radixes      option station labels
    {"MODBUS RTU",                    "Serial Modbus controller",    {"P1,&Slave address,1-247", "P2,&Timeout (ms)", "P3,&Retries", "F1,&Broadcast"},  {10, 10, 10}, 0, {"Slave", "Timeout", "Retries", "Gap"}},
    {"MODBUS TCP",                    "Modbus TCP controller",       {"P1,&Unit identifier", "P2,&Timeout (ms)", "P3,", "F1,&Keep alive"},       {10, 10, 10}, 1, {"Unit", "Timeout", "Retries", "Gap"}},
    {"Ethernet/IP(Logix Native Tag)", "Logix controller",            {"P1,&Slot,0-16", "P2,&Timeout (ms)", "P3,&Path", "F1,&Connected messaging"},     {10, 10, 16}, 1, {"Slot", "Timeout", "Path", "Route"}},
    {"ROC Protocol",                  "ROC controller",              {"P1,&Group", "P2,&Unit", "P3,&Address", "F1,&Login"},          {10, 10, 8},  0, {"Group", "Unit", "Address", "Login"}},
    {"Simple Serial",                 "Serial device",               {"P1,&Station", "P2,&Timeout (ms)", "P3,&Code", "F1,&Checksum"}, {10, 10, 16}, 0, {"Station", "Timeout", "Code", "Checksum"}},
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
