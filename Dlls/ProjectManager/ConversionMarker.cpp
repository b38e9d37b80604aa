#include "ConversionMarker.h"

#include "Contracts/Hub/WorkingFolderMarks.h"

ConversionMarker::~ConversionMarker()
{
    if (m_file != INVALID_HANDLE_VALUE)
        ::CloseHandle(m_file);
}

// Held for reading, shared for reading only: no one may open it for writing (the clean-up's test),
// while the rebuild and the copies of the folder still read it.
BOOL ConversionMarker::Place(const CString& folder)
{
    Remove();
    m_path = folder + CONVERSION_MARK_FILE;
    HANDLE made = ::CreateFileA(m_path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (made == INVALID_HANDLE_VALUE)
        return FALSE;
    ::CloseHandle(made);
    m_file = ::CreateFileA(m_path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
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
