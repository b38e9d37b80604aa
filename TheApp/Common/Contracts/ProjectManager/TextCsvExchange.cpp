#include "Contracts/ProjectManager/TextCsvExchange.h"

#include "Contracts/ProjectManager/FileFormatQuery.h"

FileFormatQuery::~FileFormatQuery() = default;

TextCsvExchange::~TextCsvExchange() = default;

// The bundle and the security list go through their own CopyFrom, which keep members of theirs.
TextCsvExchange& TextCsvExchange::CopyFrom(const TextCsvExchange& source)
{
    if (&source == this)
        return *this;
    CsvOptions::CopyFrom(source);
    m_Bundle.CopyFrom(source.m_Bundle);
    m_Recipes = source.m_Recipes;
    m_Messages = source.m_Messages;
    m_Security.CopyFrom(source.m_Security);
    return *this;
}
