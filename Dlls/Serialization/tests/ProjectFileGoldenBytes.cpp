#include "ProjectFileGoldenBytes.h"

#include "ExpectedBytes.h"

namespace ProjectFileGolden
{
ExpectedBytes& Address(ExpectedBytes& b, uint8_t device, uint8_t station, uint8_t bit, uint32_t number)
{
    return b.U8(device).U8(station).U8(bit).U8(0).U32(number);
}
ExpectedBytes& NoAddress(ExpectedBytes& b)
{
    return Address(b, 0, 0, 255, 0);
}
ExpectedBytes& Zeros(ExpectedBytes& b, size_t count)
{
    return b.Raw(std::string(count, '\0'));
}
ExpectedBytes& Text(ExpectedBytes& b, const std::string& text, size_t field)
{
    return b.Raw(text).Raw(std::string(field - text.size(), '\0'));
}

} // namespace ProjectFileGolden

using namespace ProjectFileGolden;

// The file of the bundle of MakeBundle, field by field from the layout tables.
std::string ExpectedProjectFile(const GoldenProjectForm& form)
{
    ExpectedBytes b;
    // header: length 884 (640 in format 4.50) + 2 accounts, the version (4.7 by default), the model,
    // mode 3, options 1 to 4, option 22 = 2
    b.U16(form.oneTrigger ? 696 : 940).U16(0).U8(form.versionMinor).U8(0x00).U8(0x04).U8(3).U32(0x01020304).U32(0);
    b.U8(form.model).U8(3).U8(1).U8(2).U8(3).U8(4).U8(2).U8(0);
    // system block 1: 30 holds 7 (stored 255), 34 and its bit 6 (stored 64), the address at 36
    b.I16(-5).I16(0).I16(0).U8(255).U8(1).I16(1).U8(64).U8(0);
    Address(b, 1, 0, 255, 100);
    b.U8(0).U8(0).U8(1).U8(0).U8(0).U8(0).I16(0).U32(9);
    Address(b, 2, 1, 255, form.tagInUpperWord ? 5u << 16 : 5u);        // address A1, a controller tag
    b.I16(0).U8(0).U8(0).U8(1).U8(0).I16(300).U8(1).U8(0).U8(0).U8(0); // system block 2
    b.U8(1).U8(0).I16(0);                                              // option pair
    NoAddress(b);                                                      // address A2
    b.U8(0).U8(0).U8(0).U8(0).U8(0x0C).U8(1).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0); // system block 3
    NoAddress(b).I16(0).I16(0);
    b.U8(0).U8(0xFD).U8(0xFF).U8(0x3F); // system block 4: every bit of option 113, and its bit 0
    NoAddress(b);
    b.Raw("ABCDEFGH").U8(1).U8(0).I16(1).I16(0).I16(0);
    Text(b, "Line", 52);
    Text(b, std::string(43, 'x'), 44);
    Zeros(b, 44).U32(0);
    b.U8(1).U8(3).U8(2).U8(0); // message format: used, 3 items, current 1
    Address(b, 1, 0, 255, 7);
    if (form.oneTrigger)
        b.U16(1).I16(form.triggerScript).I32(20).U32(0).U8(7).U8(0).I16(0); // the switch on, kind 7 of 2.9
    else
    {
        b.U16(16).U16(0);
        // kind 7 of 2.9: its integer part in tenths
        b.I16(form.triggerScript).I16(1).I32(20).U32(0).U8(7).U8(0).I16(0);
        b.I16(6).I16(0);
        Address(b, 1, 0, 255, 100).U8(1).U8(0).I16(0); // kind 5 with its operand's address
        for (int i = 2; i < 16; ++i)
            Zeros(b.I16(0).I16(0), 8).U8(6).U8(0).I16(0); // kind 6, without an operand
    }
    b.I32(280 + 56).U8(0x14).U8(2).U8(0xFF).U8(5);
    NoAddress(NoAddress(b));
    // the first member of group 1, then the first of group 2
    Text(b, "Boss", 8).U8(0).U8(1).I16(0x02);
    Zeros(b, 16);
    Text(b, "Op", 8).U8(0).U8(2).I16(0x04);
    Text(b, "1234", 16);
    Text(b, "ui 7", 16);
    Text(b, "Ops", 16);
    Text(b, "Eng", 16);
    Zeros(b, 13 * 16);
    b.I32(48).U8(form.closingOptionBytes ? 0x81 : 0).U8(0).U16(0);
    Zeros(b.U8(form.closingOptionBytes ? 2 : 0), 3).I16(-2).I16(10);
    Zeros(b, 32);
    return b.Bytes();
}

SectionKeys ExpectedProjectDat(uint8_t model)
{
    SectionKeys sections = {
        {"PRJ",
         {{"OI", std::to_string(model)},
          {"MOD", "3"},
          {"AOB", "100"},
          {"AOSS", "200"},
          {"PN", "Line"},
          {"PATH", "C:\\Packed\\"},
          {"PC", "2"},
          {"PCL-0", "A"},
          {"PCL-1", "B"},
          {"CT", "11"},
          {"AT", "12"}}},
        {"DEVICE", {{"SSD", "7"}}},
        {"IPADDRESS", {{"COUNT", "1"}}},
        {"1",
         {{"DOWNLOAD TO", "PLC"},
          {"SET IP ADDRESS", "192.168.0.5"},
          {"SUBNETMASK", "255.255.255.0"},
          {"DEFAULT GATEWAY", "192.168.0.1"}}},
        {"MASTER_IP_ADDRESS_SECTION", {{"MASTER_IP_ADDRESS", "10.0.0.1"}}},
    };
    for (int n = 1; n <= 15; ++n)
        sections["SLAVE_" + std::to_string(n)] = {{"SLAVE NO", n == 3 ? "-4" : "0"}};
    return sections;
}

