#include "Contracts/Archive/FileListRecord.h"

FileListRecord::FileListRecord(const FileListRecord& source)
{
    CopyFrom(source);
}

FileListRecord::~FileListRecord() = default;

FileListRecord& FileListRecord::CopyFrom(const FileListRecord& source)
{
    if (&source == this)
        return *this;
    m_Files.Copy(source.m_Files);
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    return *this;
}
