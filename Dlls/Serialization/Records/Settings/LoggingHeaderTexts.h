// The texts that go with the logging-settings file: the header lines the panel writes at the top of
// its log files, with labels from the installation's label file, the project name and the version
// text, and the string resources' file-name suffix. Gathered once per conversion.
#pragma once
#include <cstdint>

#include "CString.h"

class LogSettings;

// What the header lines of one format differ in.
struct LogHeaderLayout
{
    const char* fixedVersion;      // the version field's text; null: the project database's version
    bool blankLineAfterFileType;   // a logging group's header has an empty third line
    bool slotNumberForZero = true; // a logging number of 0 is printed as the entry's slot number (from 1)
};

class LoggingHeaderTexts
{
public:
    // the database's version, seven lines
    static constexpr LogHeaderLayout kLayout470 = {nullptr, true};
    // "V1.00", six lines
    static constexpr LogHeaderLayout kLayout410 = {"V1.00", false};
    // "V1.00", six lines, a logging number printed as it stands
    static constexpr LogHeaderLayout kLayout450 = []
    {
        LogHeaderLayout layout = {"V1.00", false};
        layout.slotNumberForZero = false;
        return layout;
    }();

    // construction: asks the project database, the project manager and the string resources
    explicit LoggingHeaderTexts(const LogHeaderLayout& layout = kLayout470);

    // A header is stored as a text item whose size is one byte: its padded text (the text and 1 to 4
    // zero bytes, to a multiple of 4) holds at most 252 bytes, a text at most 251.
    static constexpr int kMaxHeaderLength = 251;

    // The number a logging entry's header prints for the entry of the slot (1 to 20).
    uint32_t HeaderNumber(uint32_t loggingNumber, int slot) const
    {
        return loggingNumber == 0 && m_layout.slotNumberForZero ? static_cast<uint32_t>(slot) : loggingNumber;
    }
    // The lines of a logging group's header, seven or six; empty for an unknown sampling method.
    CString GroupHeader(const LogSettings& entry, uint32_t loggingNumber) const;
    // Two lines: the project line, then the file-type label and the data label of the section.
    CString TwoLineHeader(const char* section, const char* dataKey) const;
    // The header as long as its item can hold it: a longer one loses its end (the last lines, which
    // the panel alone reads), never half of a double-byte character, and ends on no line break.
    static CString FitToItem(const CString& header);

    // The file name with the suffix every stored file name carries.
    CString WithSuffix(const CString& name) const { return name + m_suffix; }
    // The stored name up to the suffix; empty when the suffix does not occur.
    CString BeforeSuffix(const CString& stored) const;
    const CString& Suffix() const { return m_suffix; }

    // Every field quoted (inner quotes kept as they are), fields joined by commas.
    static CString QuotedLine(const CString* fields, int count);

private:
    CString TwoLines(const char* section, const char* dataKey) const;
    CString Label(const char* section, const char* key) const;
    CString AddressText(uint32_t tag) const;

    LogHeaderLayout m_layout;
    CString m_labelFile;
    CString m_projectName;
    CString m_versionText;
    CString m_suffix;
};
