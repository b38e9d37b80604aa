#include "ProjectFile290Golden.h"

#include "ExpectedBytes.h"

namespace golden290
{
std::string ExpectedProjectImage290(const std::vector<golden410::User>& entries, ProjectTrigger trigger,
                                    uint8_t model)
{
    const uint32_t n = static_cast<uint32_t>(entries.size());
    ExpectedBytes b;
    // 0 header: size, 0, version 2.90 as 0x90, 0x00, 0x02, 0, H1, 0, model, "MOD", H2 to H4, H5, 0
    b.U16(static_cast<uint16_t>(572 + 28 * n)).U16(0).U8(0x90).U8(0x00).U8(0x02).U8(0).U32(0x11223344).U32(0);
    b.U8(model).U8(0x02).U8(1).U8(2).U8(3).U8(0xFF).U16(0);
    // 24 P1, P2, reserved, three-state F1 (2 -> 255), F2, P3, F3, F4, F5, B1, inverted F6, reserved,
    // F7, F8, reserved
    b.I16(7).I16(-2).I16(0).U8(255).U8(1).I16(9).U8(1).U8(0).U8(1).U8(0xAB).U8(1).U8(0).U8(1).U8(0).U16(0);
    // 44 V1 and T3 (in use), 56 twelve reserved bytes
    b.U32(77).TagRef(1, 0, 5, 0x20).Raw(std::string(12, '\0'));
    // 68 F21, F22, reserved, 72 T4, 80 bit 0 F23, 81 to 83 reserved
    b.U8(0).U8(1).U16(0).TagRef(0, 0, 255, 0).U8(0x01).U8(0).U16(0);
    // 84 flag byte G (F9 in bits 0 and 1, bits 2 and 5), F14, reserved, F15, P4, F16, reserved, T1
    b.U8(0x27).U8(1).U16(0).U8(1).U8(0x33).U8(1).U8(0).TagRef(1, 1, 255, 0x55);
    // 100 F17; F19 with F24's bits; F24's bytes; T2; S1 of eight characters
    b.U8(0x01).U8(0xFE).U8(0xFF).U8(0x3F).TagRef(0, 0, 255, 0).Raw("ABCDEFGH");
    // 120 project name, S2, S3, V2
    b.Field("Line", 52).Field("Plant A", 44).Field("", 44).U32(0x01020304);
    // 264 message format: flag, M1, M2 + 1, reserved, no tag
    b.U8(1).U8(3).U8(2).U8(0).TagRef(0, 0, 255, 0);
    // 276 project trigger: use, number, operand, mode (255 unused; value mode 7 stored as 7), 0, data kind
    if (trigger == ProjectTrigger::Off)
        b.U16(0).U16(0).Raw(std::string(8, '\0')).U8(255).U8(0).U16(0);
    else
        b.U16(1).U16(12).U32(120).U32(0).U8(7).U8(0).U16(0);
    // 292 rest size, address-list flags (A4 and A6), N, A1, A2 (A4 on), A-T1 and A-T2 unused
    b.U32(280 + 28 * n).U8(0x14).U8(static_cast<uint8_t>(n)).U8(3).U8(9);
    b.TagRef(0, 0, 255, 0).TagRef(0, 0, 255, 0);
    // 316 address entries: name, 0, kind, flag word, text
    for (const golden410::User& entry : entries)
        b.Field(entry.name, 8).U8(0).U8(entry.level).U16(entry.permissions).Field(entry.secondText, 16);
    // the list title (text 7) and the fifteen numbered names
    b.Field("ui 7", 16).Field("Operators", 16).Field("Maintenance team", 16);
    b.Raw(std::string(13 * 16, '\0'));
    return b.Bytes();
}
} // namespace golden290
