// The options of a table file exchange that the project manager hands to the serializer: the file's
// path, the exchange category (-1 while unset) and the field separator ("," while unset).
#pragma once

#include <cstdint>

#include "CString.h"

class CsvOptions
{
public:
    // construction
    CsvOptions() = default;
    CsvOptions(const CsvOptions& source) = default;
    CsvOptions& operator=(const CsvOptions& source) = default;
    virtual ~CsvOptions();

    // operations
    virtual CsvOptions& CopyFrom(const CsvOptions& source);

    // attributes
    CString m_Path;
    int32_t m_Category = -1;
    CString m_Separator = ",";
};
