/*
 * Turns failures of file operations into exceptions that hold a cause, the system's code and the
 * file's name. ThrowOsError derives the cause from a Win32 code through OsErrorToException, while
 * AfxThrowFileException takes a cause its caller has already picked. GetErrorMessage later builds
 * a sentence from the stored cause by using it as an index into a table of texts. The enum in the
 * header and that table therefore have to change together.
 */
#include "CFileException.h"
#include <cstdio>

IMPLEMENT_DYNAMIC(CFileException, CException)

CFileException::CFileException(int cause, LONG lOsError, LPCSTR lpszFileName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName)
{
}

// Several system codes share one cause, so the mapping cannot be reversed: ERROR_WRITE_PROTECT and
// ERROR_FILE_EXISTS both give accessDenied. ThrowOsError stores the original code beside the cause
// for callers that need the difference.
int CFileException::OsErrorToException(LONG lOsError)
{
    switch (lOsError)
    {
    case NO_ERROR:
        return none;
    case ERROR_FILE_NOT_FOUND:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
        return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_INVALID_ACCESS:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
    case ERROR_DIR_NOT_EMPTY:
        return accessDenied;
    case ERROR_INVALID_HANDLE:
        return invalidFile;
    case ERROR_CURRENT_DIRECTORY:
        return removeCurrentDir;
    case ERROR_CANNOT_MAKE:
        return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
    case ERROR_SEEK_ON_DEVICE:
        return badSeek;
    case ERROR_NOT_READY:
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
        return hardIO;
    case ERROR_SHARING_VIOLATION:
        return sharingViolation;
    case ERROR_LOCK_VIOLATION:
    case ERROR_DRIVE_LOCKED:
        return lockViolation;
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL:
        return diskFull;
    case ERROR_HANDLE_EOF:
        return endOfFile;
    // Codes without a case of their own, including the constructor's default of -1, end up here.
    default:
        return genericException;
    }
}

void CFileException::ThrowOsError(LONG lOsError, LPCSTR lpszFileName)
{
    // The exception is thrown as a pointer to a heap object, so a handler has to catch a pointer
    // type; a catch by reference does not match.
    throw new CFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

// One text per cause, in the order of the causes; %s is the file's name.
static const char* const s_causeTexts[] = {
    "No error occurred while accessing %s.",
    "An unexpected error occurred while accessing %s.",
    "The file %s could not be found.",
    "The path of %s is not valid.",
    "%s could not be opened because too many files are open.",
    "Access to %s was denied.",
    "The file handle of %s is not valid.",
    "The current folder cannot be removed.",
    "The folder of %s has no room for another file.",
    "Moving to a position in %s failed.",
    "A hardware error occurred while accessing %s.",
    "%s is in use by another program.",
    "A locked part of %s could not be accessed.",
    "The disk is full; %s could not be written.",
    "The end of %s was reached while reading.",
};

BOOL CFileException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext != nullptr)
        *pnHelpContext = 0;
    // The help context is already cleared at this point, even when FALSE is returned; the text
    // buffer stays untouched.
    if (lpszError == nullptr || nMaxError == 0)
        return FALSE;
    const int causeCount = int(sizeof s_causeTexts / sizeof s_causeTexts[0]);
    // There are 15 texts, so causes 0 to 14 index the table directly: 13 gives the text for a full
    // disk. A cause of 15 or -1 takes the text of genericException instead of reading outside the
    // table.
    const char* text = s_causeTexts[m_cause >= 0 && m_cause < causeCount ? m_cause : genericException];
    const char* name = m_strFileName.IsEmpty() ? "an unnamed file" : static_cast<LPCSTR>(m_strFileName);
    _snprintf(lpszError, nMaxError, text, name);
    // _snprintf writes no terminator when the text fills the buffer, so the last byte is set here.
    // The check for a zero size above keeps this index from wrapping.
    lpszError[nMaxError - 1] = '\0';
    return TRUE;
}

void AfxThrowFileException(int cause, LONG lOsError, LPCSTR lpszFileName)
{
    throw new CFileException(cause, lOsError, lpszFileName);
}
