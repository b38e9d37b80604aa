// The system settings of the project report: the project file data, the controller connection, the
// stations of a multi-station connection, the communication ports, the panel options, the logs, the
// recipes, the project trigger, the message defaults, the limits and the user accounts, each as a
// framed block of rows. A component that does not answer leaves its value empty and a block that
// depends on it out. The later blocks are printed by their own sections; the operations here name them.
#pragma once

#include <cstdint>

#include "CSettingsBlockWriter.h"

class AddressListSetting;
class CRecipeSettings;
class LinkSetting;
class ProjectSettings;
class ProjectSettingsBundle;
class ProjectTriggerSetting;
class SixteenEntryTable;
class HostStationTexts;
struct PrintManagerSeries;
class TriggerConditionSetting;

class CSystemSettingsSection : public CSettingsBlockWriter
{
public:
    // The series whose log pages the log blocks follow; null: the pages of the older list.
    explicit CSystemSettingsSection(const PrintManagerSeries* series = nullptr) : m_series(series) {}

    virtual void Print(ProjectSettingsBundle& bundle);

    void PrintProjectBlock(ProjectSettings& settings);
    void PrintProjectTextBlock(ProjectSettings& settings);
    void PrintControllerBlock(ProjectSettings& settings);
    void PrintStationBlock(ProjectSettings& settings);
    void PrintPortBlock(ProjectSettings& settings);

    void PrintHostParameterBlock(ProjectSettings& settings);
    void PrintOiLinkBlock(ProjectSettings& settings);
    void PrintSystemBlock(ProjectSettings& settings);
    void PrintPrinterBlock(ProjectSettings& settings);
    void PrintMemoryCardBlock(ProjectSettings& settings);
    void PrintUserProtocolBlock(ProjectSettings& settings);
    void PrintCompatibilityBlock(ProjectSettings& settings);
    void PrintLinkRegisterBlock(ProjectSettings& settings);

    void PrintAlarmLogBlock(ProjectSettingsBundle& bundle);
    void PrintLoggingBlock(ProjectSettingsBundle& bundle);
    void PrintOperationLogBlock(ProjectSettingsBundle& bundle);
    void PrintEntryTableBlock(ProjectSettingsBundle& bundle);

    void PrintRecipeBlock(CRecipeSettings& recipes);
    void PrintProjectTriggerBlock(ProjectTriggerSetting& trigger);
    void PrintProjectTriggerBlock(SixteenEntryTable& scripts);
    void PrintTriggerCondition(TriggerConditionSetting& condition);
    void PrintMessageDefaultsBlock();
    void PrintLimitsBlock(ProjectSettingsBundle& bundle);

    void PrintUserAccountBlock(AddressListSetting& accounts);
    void PrintGroupBlock(AddressListSetting& accounts);

    // True when a port of the list has exactly this use code.
    static bool HasPortUse(ProjectSettings& settings, int32_t use);

private:
    void PrintFontRows(uint8_t fontNumber);
    void PrintProtocolParameterRows(ProjectSettings& settings);
    void PrintStation(ProjectSettings& settings, const HostStationTexts& values, int station,
                      const CString& heading);
    void PrintPort(const LinkSetting& port);
    void PrintOiLinkPortRows(const LinkSetting& port);
    void PrintSerial1PortRows(const LinkSetting& port);
    void PrintSerial2PortRows(const LinkSetting& port);
    void PrintEthernetPortRows(const LinkSetting& port);
    void PrintUseRow(const LinkSetting& port);
    void PrintSerialRows(uint32_t dataBits, uint32_t stopBits, uint32_t parity);
    bool OffersBaudRate(const LinkSetting& port) const;

    const PrintManagerSeries* m_series;
};
