#include "Records/Project/ProjectSettingsBundle.h"

ProjectSettingsBundle::ProjectSettingsBundle() : m_CellTable(0, 0), m_LoggingSettings(0) {}

ProjectSettingsBundle::~ProjectSettingsBundle() = default;

// Each settings record goes through its own CopyFrom, several of which keep members of theirs.
ProjectSettingsBundle& ProjectSettingsBundle::CopyFrom(const ProjectSettingsBundle& source)
{
    if (&source == this)
        return *this;
    m_CellTable = source.m_CellTable;
    m_LoggingSettings.CopyFrom(source.m_LoggingSettings);
    m_Settings.CopyFrom(source.m_Settings);
    m_UserAccountSettings = source.m_UserAccountSettings;
    m_OperationLogSettings.CopyFrom(source.m_OperationLogSettings);
    m_EntryTableSetting.CopyFrom(source.m_EntryTableSetting);
    m_SizeLimits.CopyFrom(source.m_SizeLimits);
    return *this;
}
