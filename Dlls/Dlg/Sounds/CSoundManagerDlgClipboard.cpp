// The sound manager's clipboard text (one sound's settings, its file by name) and its import log.
#include "Sounds/CSoundManagerDlg.h"

#include "Frame/CEncodedTextWriter.h"
#include "Contracts/ResourceLibrary/SevaSoundManagerIds.h"
#include "CFileDialog.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/Sounds/SoundLibraryRecord.h"
#include "Sounds/SoundClipboardText.h"
#include "Sounds/SoundFileRules.h"

namespace
{
constexpr const char* kLogFileName = "SoundManagerLOG.txt";
} // namespace

void CSoundManagerDlg::OnCopy()
{
    // A selection is required, but the sound copied is the one under the current number, even if
    // several rows are marked.
    if (SelectedRows().empty())
        return;
    // Stands in for an unused number, so copying such a row yields the text of default settings.
    const SoundEntry empty;
    const SoundEntry* sound = SoundAt(m_currentNumber);
    const CString text = SoundClipboardText::Format(sound != nullptr ? *sound : empty);
    if (!::OpenClipboard(m_hWnd))
    {
        AfxShowMessageBox(m_hWnd, "The clipboard is temporarily unavailable", nullptr, MB_OK, 0);
        return;
    }
    // Emptying also makes this window the clipboard's owner, which has to happen before data is
    // set.
    if (!::EmptyClipboard())
    {
        ::CloseClipboard();
        AfxShowMessageBox(m_hWnd, "The clipboard cannot be emptied", nullptr, MB_OK, 0);
        return;
    }
    // The clipboard requires a movable block; the extra byte holds the terminator that lstrcpyA
    // writes.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(text.GetLength()) + 1);
    if (block == nullptr)
    {
        ::CloseClipboard();
        AfxShowMessageBox(m_hWnd, "Memory allocation error: ", nullptr, MB_OK, 0);
        return;
    }
    lstrcpyA(static_cast<char*>(::GlobalLock(block)), text);
    ::GlobalUnlock(block);
    // On success the system owns the block and it must not be freed here; just a failed call
    // leaves it to this method.
    if (::SetClipboardData(CF_TEXT, block) == nullptr)
    {
        ::GlobalFree(block);
        AfxShowMessageBox(m_hWnd, "Error setting clipboard: ", nullptr, MB_OK, 0);
    }
    ::CloseClipboard();
    m_clipboardFilled = true;
    SelectOnly(m_currentNumber - 1);
}

// The pasted name must be a plain name of the library folder; whether its file is there decides the
// present flag, which OK then checks.
void CSoundManagerDlg::OnPaste()
{
    if (!::OpenClipboard(m_hWnd))
    {
        AfxShowMessageBox(m_hWnd, "The clipboard is temporarily unavailable", nullptr, MB_OK, 0);
        return;
    }
    CString text;
    // The handle belongs to the clipboard, so the text is copied out before CloseClipboard.
    if (HANDLE data = ::GetClipboardData(CF_TEXT))
    {
        // The length is capped by the block's size: a block of 10 bytes without a terminator
        // yields 10 characters instead of reading on.
        if (const char* bytes = static_cast<const char*>(::GlobalLock(data)))
            text = CString(bytes, static_cast<int>(strnlen(bytes, ::GlobalSize(data))));
        ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    std::unique_ptr<SoundEntry> sound(new SoundEntry);
    // Text that is not a sound's settings is ignored without a message, and the new entry is freed
    // on return.
    if (!SoundClipboardText::Parse(text, *sound))
        return;
    if (!SoundFileRules::IsValidNumber(m_currentNumber) || !SoundFileRules::IsPlainName(sound->m_FileName) ||
        SoundFileRules::IsNameTooLong(sound->m_FileName))
    {
        ShowMessage(TXT_MSG_SOUND_PASTE_REFUSED, MB_OK | MB_ICONSTOP);
        return;
    }
    sound->m_LastFlag = m_files->Exists(sound->m_FileName) ? 1 : 0;
    // release hands the entry to StoreSound, which owns it from here on; sound is null afterwards.
    StoreSound(m_currentNumber, sound.release());
    SelectOnly(m_currentNumber - 1);
    m_modified = true;
    m_clickedRow = m_currentNumber - 1;
    RefreshSoundRow();
}

void CSoundManagerDlg::AddLogError(const CString& fileName, const CString& message)
{
    m_log.AddError(fileName, message);
    RefreshLog();
}

void CSoundManagerDlg::AddLogWarning(const CString& fileName, const CString& message)
{
    m_log.AddWarning(fileName, message);
    RefreshLog();
}

void CSoundManagerDlg::RefreshLog()
{
    // Each added line comes through here, so the box shows the log's present text as a whole.
    m_log.Refresh();
    ::SetDlgItemTextA(m_hWnd, IDC_SOUND_LOG, m_log.DisplayText());
}

void CSoundManagerDlg::OnClearLog()
{
    m_log.Clear();
    ::SetDlgItemTextA(m_hWnd, IDC_SOUND_LOG, "");
}

void CSoundManagerDlg::OnSaveLog()
{
    CFileDialog dialog(FALSE, "txt", kLogFileName, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                       UiText(TXT_UI_SOUND_LOG_FILTER), this);
    if (dialog.DoModal() != IDOK)
        return;
    // Written as UTF-16 little endian. If the file cannot be opened, the method ends and the log
    // stays as it is.
    CEncodedTextWriter writer(dialog.GetPathName(), EncodingUtf16Le);
    if (!writer.IsOpen())
        return;
    writer.WriteText(m_log.DisplayText());
    writer.WriteEndLine();
    writer.Close();
}
