#include "Records/Project/ProjectSettingsBundle.h"

ProjectSettingsBundle::ProjectSettingsBundle() : m_CellTable(0, 0), m_LoggingSettings(0) {}

// Each member copy-constructed: the same copies as CopyFrom's, without fetching default labels first.
ProjectSettingsBundle::ProjectSettingsBundle(const ProjectSettingsBundle& source)
    : m_CellTable(source.m_CellTable), m_LoggingSettings(source.m_LoggingSettings),
      m_Settings(source.m_Settings), m_UserAccountSettings(source.m_UserAccountSettings),
      m_OperationLogSettings(source.m_OperationLogSettings), m_EntryTableSetting(source.m_EntryTableSetting),
      m_SizeLimits(source.m_SizeLimits)
{
}

ProjectSettingsBundle::~ProjectSettingsBundle() = default;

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
