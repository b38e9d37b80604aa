#include "Records/Project/ProjectSettingsBundle.h"

ProjectSettingsBundle::ProjectSettingsBundle() : m_CellTable(0, 0), m_LogTable(0) {}

// Each member copy-constructed: the same copies as CopyFrom's, without fetching default labels first.
ProjectSettingsBundle::ProjectSettingsBundle(const ProjectSettingsBundle& source)
    : m_CellTable(source.m_CellTable), m_LogTable(source.m_LogTable), m_Settings(source.m_Settings),
      m_AddressList(source.m_AddressList), m_LargeOptions(source.m_LargeOptions), m_Options(source.m_Options),
      m_SizeLimits(source.m_SizeLimits)
{
}

ProjectSettingsBundle::~ProjectSettingsBundle() = default;

ProjectSettingsBundle& ProjectSettingsBundle::CopyFrom(const ProjectSettingsBundle& source)
{
    if (&source == this)
        return *this;
    m_CellTable = source.m_CellTable;
    m_LogTable.CopyFrom(source.m_LogTable);
    m_Settings.CopyFrom(source.m_Settings);
    m_AddressList = source.m_AddressList;
    m_LargeOptions.CopyFrom(source.m_LargeOptions);
    m_Options.CopyFrom(source.m_Options);
    m_SizeLimits.CopyFrom(source.m_SizeLimits);
    return *this;
}
