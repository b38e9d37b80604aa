// The parts of the logging-settings file outside the logging groups, but for the alarm log: the size
// values of the file header, the general block with its six output names, the operation log with its
// seven names and its log-file header, and the condition list.
#pragma once

class CLoggingSettingsCodec470;
class LoggingHeaderTexts;
class ProjectSettingsBundle;

class LoggingLogsConversion
{
public:
    static void ExportGeneral(const ProjectSettingsBundle& bundle, CLoggingSettingsCodec470& image);
    static void ImportGeneral(const CLoggingSettingsCodec470& image, ProjectSettingsBundle& bundle);
    // An operation log that is off is an empty block, and reading one leaves the settings as they are.
    static void ExportOperationLog(const ProjectSettingsBundle& bundle, const LoggingHeaderTexts& texts,
                                   CLoggingSettingsCodec470& image);
    static void ImportOperationLog(const CLoggingSettingsCodec470& image, const LoggingHeaderTexts& texts,
                                   ProjectSettingsBundle& bundle);
    static void ExportConditions(const ProjectSettingsBundle& bundle, CLoggingSettingsCodec470& image);
    // Replaces the bundle's condition list by the file's.
    static void ImportConditions(const CLoggingSettingsCodec470& image, ProjectSettingsBundle& bundle);
};
