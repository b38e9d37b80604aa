#include "Records/Project/UserSettingsRecord.h"

UserSettingsRecord::UserSettingsRecord(const UserSettingsRecord& source)
{
    CopyFrom(source);
}

UserSettingsRecord::~UserSettingsRecord() = default;

UserSettingsRecord& UserSettingsRecord::CopyFrom(const UserSettingsRecord& source)
{
    if (&source == this)
        return *this;
    m_PurposeCode = source.m_PurposeCode;
    m_InitialFolder = source.m_InitialFolder;
    m_WorkingFolder = source.m_WorkingFolder;
    m_ProjectName = source.m_ProjectName;
    m_ResultKind = source.m_ResultKind;
    m_SourceFolder = source.m_SourceFolder;
    m_field7 = source.m_field7;
    m_FormatWord = source.m_FormatWord;
    m_field9 = source.m_field9;
    return *this;
}
