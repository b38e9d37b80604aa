// The logging-settings image held to what a build's row stores. Writing clears from an image converted
// from the settings every field the row does not store and sizes the output records by the row's base;
// reading takes those fields from the settings before the image is converted back and puts them back
// after, so that a file of a build that does not hold them leaves them as they were.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "CString.h"
#include "Records/Settings/LoggingBuildRow.h"

class CLoggingSettingsCodec470;
class CellTableSetting;
class LogSettings;
class ProjectSettingsBundle;
struct AlarmLogImage;
struct LogSectionImage;

class LoggingRowFilter
{
public:
    // Taken from the settings before a reading (the image's extension bits readied for it).
    LoggingRowFilter(const LoggingBuildRow& row, const ProjectSettingsBundle& bundle, CLoggingSettingsCodec470& image);

    // After the image was converted into the settings: what the row does not store back as it was.
    void PutBack(CLoggingSettingsCodec470& image, ProjectSettingsBundle& bundle) const;

    // After the settings were converted into the image. alarmNames: the alarm log's two output names
    // before the conversion gave an empty one its default.
    static void ClearUnstored(const LoggingBuildRow& row, ProjectSettingsBundle& bundle,
                              CLoggingSettingsCodec470& image, const std::array<CString, 2>& alarmNames);

private:
    // The members of a memory-card output that a row may not store: the extension's (the fourth output
    // and the two signals), the names, and the output's own flags and addresses.
    struct Output
    {
        std::array<uint32_t, 8> extension = {};
        std::array<uint32_t, 7> flagsAndAddresses = {};
        CString name1;
        CString name2;

        template <class Settings> static Output Of(const Settings& s);
        template <class Settings> void PutBack(Settings& s, bool extension, bool names, bool flags) const;
    };

    struct Entry;
    static void ClearEntry(const LoggingBuildRow& row, const LogSettings& entry, LogSectionImage& image);
    static void ClearOperationLog(const LoggingBuildRow& row, LogSectionImage& log);
    static void ClearAlarmLog(const LoggingBuildRow& row, CellTableSetting& alarms,
                              const std::array<CString, 2>& alarmNames, AlarmLogImage& image);

    struct Entry
    {
        Output output;
        uint32_t periodOption = 0;
        uint32_t sourceOption = 0;
        uint32_t groupBitEnabled = 0;
        uint32_t groupBitTag = 0;
        std::vector<uint32_t> sourceOptionCopies;
    };

    const LoggingBuildRow& m_row;
    std::vector<Entry> m_entries;
    std::vector<uint8_t> m_extensionBits;
    Output m_operationLog;
    Output m_alarmLog;
    uint32_t m_orderFlagA = 0;
    uint32_t m_orderFlagB = 0;
};
