// A question about a file's format version: the kind of file, its path and the version text found.
#pragma once

#include <cstdint>

#include "CString.h"

class FileFormatQuery
{
public:
    FileFormatQuery() = default;
    FileFormatQuery(const FileFormatQuery& source) = default;
    FileFormatQuery& operator=(const FileFormatQuery& source) = default;
    virtual ~FileFormatQuery();

    int32_t m_Kind = 0;
    CString m_Path;
    CString m_VersionText;
};
