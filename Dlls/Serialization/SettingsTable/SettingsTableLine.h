// One block line of the project settings table: a caption, then label and value pairs. Writing puts a
// pair only when its label has a text; reading walks the line's columns, checking each label as the
// writer would have written it, converting each value and recording the first error at its line and
// column. Labels are user-interface texts or resource strings (formatted with the entry number where
// the block says so).
#pragma once
#include <cstdint>

#include "CString.h"

class AddressRegistrar;
class CCsvFile;

class SettingsTableLine
{
public:
    // construction: reading starts at column 0 of the file's current line
    SettingsTableLine(CCsvFile& csv, AddressRegistrar& addresses) : m_csv(csv), m_addresses(addresses) {}

    // The resource string passed once through the formatter: without arguments (a doubled percent sign
    // becomes one), with one number or with two.
    static CString ResourceText(UINT id);
    static CString ResourceText(UINT id, int number);
    static CString ResourceText(UINT id, int number, int second);
    // The label of a value with a note: the resource string, "(%", the note's string and ")".
    static CString NotedResourceText(UINT id, UINT noteId);

    // writing: a pair is left out, value and all, when its label has no text
    static BOOL WriteUiPair(CCsvFile& csv, UINT labelId, const CString& value);
    static BOOL WriteTextPair(CCsvFile& csv, const CString& label, const CString& value);
    static BOOL WriteUiAddress(CCsvFile& csv, UINT labelId, uint32_t handle);
    static BOOL WriteTextAddress(CCsvFile& csv, const CString& label, uint32_t handle);

    // reading; each answers false once an error is recorded
    bool CheckCaption(UINT captionId);
    bool CheckUiLabel(UINT labelId);
    bool CheckTextLabel(const CString& label);
    bool ReadText(CString& text);
    bool ReadInt(int32_t& value);
    bool ReadUnsigned(uint32_t& value);
    // A decimal integer cell read whole, so that a value beyond 32 bits is seen as such.
    bool ReadWideNumber(int64_t& value);
    // An address cell through the device manager (error 25015 for a refused text).
    bool ReadAddress(int useCode, uint32_t& handle);
    bool ReadAddress(int useCode, uint32_t& handle, CString& text);
    // A label then an address: a user-interface label or a resource-string one.
    bool ReadUiAddress(UINT labelId, int useCode, uint32_t& handle);
    bool ReadTextAddress(const CString& label, int useCode, uint32_t& handle);
    // Records the error at the column of the last cell read.
    bool Refuse(int messageId);
    bool RefuseAt(int column, int messageId);
    // Nothing may follow the last expected cell (error 25018 at the next column); then the next line.
    bool Finish();

    // The column of the last cell read (the caption's is 0).
    int Column() const { return m_column; }
    CCsvFile& File() { return m_csv; }
    AddressRegistrar& Addresses() { return m_addresses; }

private:
    int NextColumn() { return ++m_column; }

    CCsvFile& m_csv;
    AddressRegistrar& m_addresses;
    int m_column = 0;
};
