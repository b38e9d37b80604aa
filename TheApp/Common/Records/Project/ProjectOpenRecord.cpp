#include "Records/Project/ProjectOpenRecord.h"

ProjectOpenRecord::ProjectOpenRecord(const ProjectOpenRecord& source) : ProjectSettings(source)
{
    CopyFrom(source);
}

ProjectOpenRecord::~ProjectOpenRecord() = default;

ProjectOpenRecord& ProjectOpenRecord::CopyFrom(const ProjectOpenRecord& source)
{
    if (&source == this)
        return *this;
    ProjectSettings::CopyFrom(source);
    m_SettingsFetched = source.m_SettingsFetched;
    m_DatabaseText = source.m_DatabaseText;
    m_ModelTypeText = source.m_ModelTypeText;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_ConversionFileName = source.m_ConversionFileName;
    m_field7 = source.m_field7;
    m_ConversionFlag = source.m_ConversionFlag;
    m_ConvertedCopyFlag = source.m_ConvertedCopyFlag;
    m_field10 = source.m_field10;
    return *this;
}
