/*
 * Copies archive requests; the copy constructor and the assignment both go through CopyFrom.
 */
#include "Contracts/Archive/FileListRecord.h"

FileListRecord::FileListRecord(const FileListRecord& source)
{
    // m_Target is not copied, so the new record starts with an empty one.
    CopyFrom(source);
}

FileListRecord::~FileListRecord() = default;

// Copies every member but m_Target, which stays the destination's.
FileListRecord& FileListRecord::CopyFrom(const FileListRecord& source)
{
    if (&source == this)
        return *this;
    m_Files.Copy(source.m_Files);
    m_Mode = source.m_Mode;
    m_Option = source.m_Option;
    m_BaseFolder = source.m_BaseFolder;
    m_ModelCode = source.m_ModelCode;
    m_Reserved = source.m_Reserved;
    return *this;
}
