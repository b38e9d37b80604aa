/*
 * Keeps errors and warnings in separate strings and rebuilds the displayed text from them with
 * each new line, so an error added after a warning still stands above it.
 */
#include "Sounds/SoundImportLog.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"

CString SoundImportLog::Line(int kindText, const CString& fileName, const CString& message)
{
    return UiText(kindText) + "( " + fileName + " )" + " : " + message + "\r\n";
}

void SoundImportLog::AddError(const CString& fileName, const CString& message)
{
    m_errors += Line(TXT_UI_SOUND_LOG_ERROR, fileName, message);
    Refresh();
}

void SoundImportLog::AddWarning(const CString& fileName, const CString& message)
{
    m_warnings += Line(TXT_UI_SOUND_LOG_WARNING, fileName, message);
    Refresh();
}

void SoundImportLog::Clear()
{
    // There is no refresh here, so the display is empty, without even the heading, until the next
    // one.
    m_display.Empty();
    m_errors.Empty();
    m_warnings.Empty();
}

void SoundImportLog::Refresh()
{
    m_display = UiText(TXT_UI_SOUND_LOG_HEADING) + "\r\n" + m_errors + m_warnings;
    if (!m_addressMessage.IsEmpty())
        m_display += UiText(TXT_UI_SOUND_LOG_ADDRESS) + "\r\n" + m_addressMessage;
}
