// The table file every CSV and text import and export goes through. Writing appends fields and line
// ends; reading loads the whole file at once into rows of fields and then walks them line by line
// with typed accessors that check the text and collect errors with their line and column.
// A tab separator makes the table UTF-16 (a byte-order mark first, each piece converted through the
// chosen code page); reading such a table goes through the outside text converter, which turns it into
// an 8-bit comma-separated file in the project folder.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "CCsvFileError.h"
#include "CFile.h"
#include "CString.h"

class CCsvFile
{
public:
    // construction
    CCsvFile(); // the user's list separator, or "," when it cannot be read
    virtual ~CCsvFile();
    CCsvFile(const CCsvFile&) = delete;
    CCsvFile& operator=(const CCsvFile&) = delete;

    // opening and modes
    BOOL OpenForWrite(LPCSTR path);
    BOOL OpenForRead(LPCSTR path);
    // Writes what is still buffered and closes a written file; the destructor does the same.
    void Close();
    BOOL IsWriteMode() const { return m_writeMode; }
    BOOL SetSeparator(LPCSTR separator); // only a text of one character is taken
    const char* GetSeparator() const { return m_separator; }
    void SetCodePage(int16_t codePage) { m_codePage = codePage; }
    int16_t UseSystemCodePage();
    // Where the converter's "PLUGINS" folder lies; the running program's folder unless set.
    void SetConverterFolder(LPCSTR folder) { m_converterFolder = folder; }

    // writing
    BOOL WriteField(LPCSTR text);
    BOOL WriteLineEnd();
    BOOL WriteTextIdField(UINT textId);
    BOOL WriteTwoFields(LPCSTR text1, LPCSTR text2);
    BOOL WriteLabeledText(UINT textId, LPCSTR text);
    BOOL WriteTwoTextIdFields(UINT textId1, UINT textId2);
    BOOL WriteInt(const int32_t& value);
    BOOL WriteInt(LPCSTR label, const int32_t& value);
    BOOL WriteLabeledInt(UINT labelId, const int32_t& value);
    BOOL WriteLong(const int32_t& value);
    BOOL WriteLong(LPCSTR label, const int32_t& value);
    BOOL WriteLabeledLong(UINT labelId, const int32_t& value);
    BOOL WriteUInt16(const uint16_t& value);
    BOOL WriteUInt16(LPCSTR label, const uint16_t& value);
    BOOL WriteLabeledUInt16(UINT labelId, const uint16_t& value);
    BOOL WriteULong(const uint32_t& value);
    BOOL WriteULong(LPCSTR label, const uint32_t& value);
    BOOL WriteLabeledULong(UINT labelId, const uint32_t& value);
    BOOL WriteFloat(const float& value);
    BOOL WriteFloat(LPCSTR label, const float& value);
    BOOL WriteLabeledFloat(UINT labelId, const float& value);
    BOOL WriteDouble(const double& value);
    BOOL WriteDouble(LPCSTR label, const double& value);
    BOOL WriteLabeledDouble(UINT labelId, const double& value);
    BOOL WriteExponent(const double& value);
    BOOL WriteExponent(LPCSTR label, const double& value);
    BOOL WriteLabeledExponent(UINT labelId, const double& value);
    BOOL WriteHex64(const uint64_t& value);
    BOOL WriteHex64(LPCSTR label, const uint64_t& value);
    BOOL WriteLabeledHex64(UINT labelId, const uint64_t& value);
    BOOL WriteChar(const char& value);
    BOOL WriteChar(LPCSTR label, const char& value);
    BOOL WriteLabeledChar(UINT labelId, const char& value);

    // reading
    BOOL LoadRows();
    int GetLineCount() const;
    int GetLineIndex() const { return m_lineIndex; }
    int SetLineIndex(int index);
    int NextLine();
    int GetFieldCount() const; // of the current line, 0 without one
    BOOL ReadField(int column, CString& text, int errorId, BOOL checkInteger);
    BOOL GetFieldText(int column, CString& value, int errorId);
    BOOL GetFieldInt(int column, int32_t& value, int errorId);
    BOOL GetFieldShort(int column, int16_t& value, int errorId);
    BOOL GetFieldLong(int column, int32_t& value, int errorId);
    BOOL GetFieldUInt16(int column, uint16_t& value, int errorId);
    BOOL GetFieldULong(int column, uint32_t& value, int errorId);
    BOOL GetFieldFloat(int column, float& value, int errorId);
    BOOL GetFieldDouble(int column, double& value, int errorId);
    BOOL GetFieldInt8(int column, int8_t& value, int errorId);
    BOOL GetFieldChar(int column, char& value, int errorId);
    BOOL GetFieldCheckedDouble(int column, double& value, int errorId);
    BOOL GetFieldHex64(int column, uint64_t& value, int errorId);
    BOOL FindKeyedField(LPCSTR key, CString& value) const;
    BOOL HasDataFromColumn(int column) const;
    // The first column from the given one on whose field holds more than blanks; -1 for none.
    int FirstDataColumn(int column) const;
    BOOL CheckFieldTextId(int column, UINT textId, int readErrorId, int mismatchErrorId);
    BOOL CheckFieldText(int column, LPCSTR text, int readErrorId, int mismatchErrorId);
    BOOL CheckFieldInt(int column, int32_t value, int readErrorId, int mismatchErrorId);
    BOOL CheckHeaderTextId(int column, UINT textId);
    BOOL CheckHeaderText(int column, LPCSTR text);

    // errors
    void AddError(int line, int column, int messageId);
    void AddErrorText(int line, int column, LPCSTR text);
    void AddGeneralError(int messageId);
    void AddGeneralErrorText(LPCSTR text);
    void ShowLastError() const;
    void SetErrorContext(UINT rowFormatId, UINT generalFormatId);
    void SetImmediateReport(BOOL report) { m_immediateReport = report; }
    BOOL HasErrors() const { return !m_errors.empty(); }
    void ClearErrors() { m_errors.clear(); }
    const std::vector<CCsvFileError>& GetErrors() const { return m_errors; }

    // The number check of GetFieldCheckedDouble: digits, one leading minus, at most one point and
    // one "e+" or "e-" part.
    static bool IsNumberText(const CString& text);
    // Splits a loaded text into rows of fields: quoted fields unquoted as WriteField quotes them,
    // every row ended by one empty field; a quote left open marks its field unreadable.
    void SplitRows(const CString& text);

private:
    // A row's fields are a run of m_fields, each a piece of m_fieldText.
    struct Row
    {
        uint32_t first = 0;
        uint32_t count = 0;
        int brokenColumn = -1;
    };
    struct FieldSpan
    {
        uint32_t at = 0;
        uint32_t length = 0;
    };

    void SplitText(const char* text, size_t length);
    std::string_view FieldOf(const Row& row, size_t column) const;
    // The stored text of a readable field of the current row; false, and no error, for none.
    bool StoredField(int column, std::string_view& stored) const;

    BOOL WriteBytes(const char* piece, int length);
    void Buffer(const void* bytes, size_t count);
    void FlushPending();
    BOOL WriteFormatted(LPCSTR format, ...);
    BOOL WriteDecimal(int64_t value);
    BOOL WriteTrimmedReal(double value);
    BOOL NeedsQuotes(const CString& copy) const;
    bool IsPlainField(LPCSTR text, size_t length) const;
    void ReportFileError(CFileException& error) const;
    BOOL OpenConverted(LPCSTR path);
    const Row* CurrentRow() const;
    void AppendError(const CCsvFileError& error);
    // The hub's integer check of a field's text: each text is asked for once a file, as the hub's
    // answer depends on the text alone, and a table repeats the same few numbers row by row.
    bool HubAcceptsInteger(std::string_view text);
    // A field read for an integer accessor without a text of its own: 1 when it is shorter than
    // kShortField, of one line and passes the check (copied into text), 0 when it fails the check (the
    // error recorded), -1 when the field must be read whole.
    static constexpr size_t kShortField = 32;
    int ReadShortInteger(int column, char (&text)[kShortField], int errorId);

    CString m_convertedPath; // the UTF-16 file read through the converter
    CString m_projectFolder; // the converter's exchange folder
    CString m_converterFolder;
    int32_t m_converterDone = 0;
    CFile m_file;
    int32_t m_lineIndex = -1;
    char m_separator[5] = {};
    int32_t m_separatorLength = 0;
    BOOL m_writeMode = FALSE;
    std::vector<Row> m_rows;
    std::vector<FieldSpan> m_fields;
    std::string m_fieldText;
    std::string m_pending; // written bytes not yet in the file
    BOOL m_atLineStart = TRUE;
    std::vector<CCsvFileError> m_errors;
    UINT m_rowFormatId = 0;
    UINT m_generalFormatId = 0;
    BOOL m_immediateReport = FALSE;
    BOOL m_utf16 = FALSE;
    int16_t m_codePage;
    std::unordered_map<std::string, bool> m_integerChecks;
};
