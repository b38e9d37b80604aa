// The texts that go with the logging-settings file: the header lines the panel writes at the top of
// its log files, with labels from the installation's label file, the project name and the version
// text, and the string resources' file-name suffix. Gathered once per conversion.
#pragma once
#include <cstdint>

#include "CString.h"

class LogSettings;

class LoggingHeaderTexts
{
public:
    // construction: asks the project database, the project manager and the string resources
    LoggingHeaderTexts();

    // The seven lines of a logging group's header; empty for an unknown sampling method.
    CString GroupHeader(const LogSettings& entry, uint32_t loggingNumber) const;
    // Two lines: the project line, then the file-type label and the data label of the section.
    CString TwoLineHeader(const char* section, const char* dataKey) const;

    // The file name with the suffix every stored file name carries.
    CString WithSuffix(const CString& name) const { return name + m_suffix; }
    // The stored name up to the suffix; empty when the suffix does not occur.
    CString BeforeSuffix(const CString& stored) const;
    const CString& Suffix() const { return m_suffix; }

    // Every field quoted (inner quotes kept as they are), fields joined by commas.
    static CString QuotedLine(const CString* fields, int count);

private:
    CString Label(const char* section, const char* key) const;
    CString AddressText(uint32_t tag) const;

    CString m_labelFile;
    CString m_projectName;
    CString m_versionText;
    CString m_suffix;
};
