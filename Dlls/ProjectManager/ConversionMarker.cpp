#include "ConversionMarker.h"

#include "Contracts/Hub/WorkingFolderMarks.h"

ConversionMarker::~ConversionMarker()
{
    if (m_file != INVALID_HANDLE_VALUE)
        ::CloseHandle(m_file);
}

BOOL ConversionMarker::Place(const CString& folder)
{
    Remove();
    m_path = folder + CONVERSION_MARK_FILE;
    m_file = ::CreateFileA(m_path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    return IsPlaced();
}

void ConversionMarker::Remove()
{
    if (m_file == INVALID_HANDLE_VALUE)
        return;
    ::CloseHandle(m_file);
    m_file = INVALID_HANDLE_VALUE;
    ::DeleteFileA(m_path);
}
