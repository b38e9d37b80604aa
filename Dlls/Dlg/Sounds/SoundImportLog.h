// The log of the sound manager: the errors and warnings found while files are imported, then the
// message of the last refused project address, under a heading; shown in the dialog and saved as
// UTF-16 text. Clearing keeps the address message, which comes back with the next line.
#pragma once
#include "CString.h"

class SoundImportLog
{
public:
    void AddError(const CString& fileName, const CString& message);
    void AddWarning(const CString& fileName, const CString& message);
    void SetAddressMessage(const CString& message) { m_addressMessage = message; }
    void Clear();
    // Empty until the first line or refresh.
    CString DisplayText() const { return m_display; }
    // The heading, the errors, the warnings and the address message, as shown.
    void Refresh();

private:
    static CString Line(int kindText, const CString& fileName, const CString& message);

    CString m_display;
    CString m_errors;
    CString m_warnings;
    CString m_addressMessage;
};
