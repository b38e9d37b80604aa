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
    m_BaseFolder = source.m_BaseFolder;
    m_ModelCode = source.m_ModelCode;
    m_field7 = source.m_field7;
    return *this;
}
