// The system settings of the project report: the project file data, the controller connection, the
// stations of a multi-station connection and the communication ports, each as a framed block of rows.
// A component that does not answer leaves its value empty and a block that depends on it out.
#pragma once

#include <cstdint>

#include "CReportWriter.h"

class LinkSetting;
class ProjectSettings;
class ProjectSettingsBundle;

class CSystemSettingsSection : public CReportWriter
{
public:
    virtual void Print(ProjectSettingsBundle& bundle);

    void PrintProjectBlock(ProjectSettings& settings);
    void PrintProjectTextBlock(ProjectSettings& settings);
    void PrintControllerBlock(ProjectSettings& settings);
    void PrintStationBlock(ProjectSettings& settings);
    void PrintPortBlock(ProjectSettings& settings);

    // True when a port of the list has exactly this use code.
    static bool HasPortUse(ProjectSettings& settings, int32_t use);

private:
    void BeginBlock(int titleId);
    void EndBlock();
    void PrintFontRows(uint8_t fontNumber);
    void PrintProtocolParameterRows(ProjectSettings& settings);
    void PrintStation(ProjectSettings& settings, int station, const CString& heading);
    void PrintPort(const LinkSetting& port);
    void PrintOiLinkPortRows(const LinkSetting& port);
    void PrintSerial1PortRows(const LinkSetting& port);
    void PrintSerial2PortRows(const LinkSetting& port);
    void PrintEthernetPortRows(const LinkSetting& port);
    void PrintUseRow(const LinkSetting& port);
    void PrintSerialRows(uint32_t dataBits, uint32_t stopBits, uint32_t parity);
};
