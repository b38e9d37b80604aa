#include "Contracts/ProjectManager/CsvOptions.h"

CsvOptions::~CsvOptions() = default;

CsvOptions& CsvOptions::CopyFrom(const CsvOptions& source)
{
    m_Path = source.m_Path;
    m_Category = source.m_Category;
    m_Separator = source.m_Separator;
    return *this;
}
