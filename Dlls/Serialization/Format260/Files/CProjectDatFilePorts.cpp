// The ports of a read format-2.60 project file: the port block as the parameter items of the
// settings' typed-value list, the two serial blocks under the names this format gives them, and the
// port list brought in line with what the file gave each port kind.
#include "Format260/Files/CProjectDatFile.h"

#include <vector>

#include "CArchive.h"
#include "CException.h"
#include "Documents/CScreenFileImage.h"
#include "Format270/Files/CProjectDatFile.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Project/ProjectSettings.h"

namespace ser260
{
namespace
{
// The functions a port of the port list serves.
constexpr int32_t kLinkMaster = 2;
constexpr int32_t kLinkSlave = 4;
constexpr int32_t kPrinter = 8;
// The serial code 0 to 15 a file without one leaves at -1.
constexpr uint32_t kNoCode = static_cast<uint32_t>(-1);

template <class Port> Port* PortOf(LinkSetting* link, int32_t kind)
{
    return link != nullptr && link->m_Kind == kind ? static_cast<Port*>(link) : nullptr;
}

// The line values of one serial port as the settings keep them: baud rate, data bits, serial
// parameters 3 (stop bits), 4 (parity) and 5 (flag).
struct SerialLine
{
    uint32_t baudRate;
    uint32_t dataBits;
    uint32_t parameters[3];
};

SerialLine Serial1Line(ProjectSettings& s)
{
    return {s.Serial1BaudRate(), s.Serial1DataBits(),
            {s.Serial1Parameter(3), s.Serial1Parameter(4), s.Serial1Parameter(5)}};
}

SerialLine Serial2Line(ProjectSettings& s)
{
    return {s.Serial2BaudRate(), s.Serial2DataBits(),
            {s.Serial2Parameter(3), s.Serial2Parameter(4), s.Serial2Parameter(5)}};
}

void SetSerial1Line(ProjectSettings& s, const SerialLine& line)
{
    s.Serial1BaudRate() = line.baudRate;
    s.Serial1DataBits() = line.dataBits;
    for (int number = 3; number <= 5; ++number)
        s.Serial1Parameter(number) = line.parameters[number - 3];
}

void SetSerial2Line(ProjectSettings& s, const SerialLine& line)
{
    s.Serial2BaudRate() = line.baudRate;
    s.Serial2DataBits() = line.dataBits;
    for (int number = 3; number <= 5; ++number)
        s.Serial2Parameter(number) = line.parameters[number - 3];
}

template <class Port> void SetPortLine(Port& port, const SerialLine& line)
{
    port.PortBaudRate() = line.baudRate;
    port.PortDataBits() = line.dataBits;
    for (int number = 3; number <= 5; ++number)
        port.SerialParameter(number) = line.parameters[number - 3];
}
} // namespace

int CProjectDatFile::ReadPortBlock(const FixedPart& fixed, const RecordPointerList& entries,
                                   ser270::CProjectDatFile& image)
{
    image.m_usesUnits = entries.m_Settings.GetSize() > 0;
    if (!image.m_usesUnits)
        return 1;
    // The entries give the items their kinds and a text item its field width.
    image.m_units.Build(entries);
    image.m_units.TakeFrom(entries);
    CScreenFileImage block;
    block.SetBytes(std::vector<uint8_t>(fixed.portBlock, fixed.portBlock + sizeof fixed.portBlock));
    try
    {
        CArchive ar(&block, CArchive::load);
        return image.m_units.Serialize(ar);
    }
    catch (CException* error)
    {
        error->Delete();
        return 0;
    }
}

void CProjectDatFile::NameSerialPorts(ProjectSettings& settings)
{
    OlderBinaryFileSettings& older = settings.m_OlderBinaryFile;
    const SerialLine shortBlock = Serial1Line(settings);
    const uint32_t shortBlockByte = settings.Serial1Parameter(6);
    SetSerial1Line(settings, Serial2Line(settings));
    // SERIAL1's sixth value is serial port 1's second parity code.
    settings.Serial1Parameter(6) = settings.m_SerialLinkMode;
    SetSerial2Line(settings, shortBlock);
    // Serial port 2's own byte; the long block's byte this member holds in format 2.70 is unused here.
    older.m_Serial2Byte = shortBlockByte;
}

void CProjectDatFile::UpdatePortList(ProjectSettings& settings)
{
    const OlderBinaryFileSettings& older = settings.m_OlderBinaryFile;
    OwnedRecordArray& ports = settings.PortList();
    for (int i = 0; i < ports.m_Links.GetSize(); ++i)
    {
        auto* link = static_cast<LinkSetting*>(ports.m_Links[i]);
        if (auto* serial1 = PortOf<LinkSetting1>(link, 1))
        {
            SetPortLine(*serial1, Serial1Line(settings));
            serial1->SerialParameter(6) = settings.Serial1Parameter(6);
        }
        else if (auto* serial2 = PortOf<LinkSetting2>(link, 2))
            SetPortLine(*serial2, Serial2Line(settings));
        else if (auto* ethernet = PortOf<LinkSetting4>(link, 4))
        {
            for (int number = 1; number <= 3; ++number)
                ethernet->EthernetValue(number) = settings.EthernetValue(number);
        }
        else if (auto* oiLink = PortOf<LinkSetting0>(link, 0))
        {
            if (older.m_OptionFlag16 != 1 || older.m_Serial2Code == kNoCode)
                continue;
            oiLink->Function() = older.m_Serial2Code != 0 ? kLinkSlave : kLinkMaster;
            oiLink->PortBaudRate() = settings.OiLinkBaudRate() = older.m_OptionBaudRate;
        }
        else if (link != nullptr && link->m_Kind == 5)
            link->Function() = kPrinter;
    }
}

void CProjectDatFile::AssignPortsByLinkCode(ProjectSettings& settings)
{
    const uint32_t code = settings.m_OlderBinaryFile.m_Serial2Code;
    OwnedRecordArray& ports = settings.PortList();
    for (int i = 0; i < ports.m_Links.GetSize(); ++i)
    {
        auto* link = static_cast<LinkSetting*>(ports.m_Links[i]);
        if (auto* serial1 = PortOf<LinkSetting1>(link, 1))
        {
            if (code == 0 || code == kNoCode)
                continue;
            serial1->Function() = kLinkSlave;
            serial1->PortBaudRate() = settings.m_OlderBinaryFile.m_OptionBaudRate;
        }
        else if (auto* serial2 = PortOf<LinkSetting2>(link, 2))
            serial2->Function() = kPrinter;
        else if (auto* ethernet = PortOf<LinkSetting4>(link, 4))
            ethernet->EthernetValue(4) = settings.EthernetValue(4);
    }
}
} // namespace ser260
