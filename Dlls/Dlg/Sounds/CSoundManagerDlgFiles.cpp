// The sound manager's files: WAVE files checked and copied into the library folder, given to numbers,
// exported, played, and the sounds removed from the table. The folder's files change through
// SoundLibraryFiles, so that Cancel can put them back.
#include "Sounds/CSoundManagerDlg.h"

#include <mmsystem.h>

#include <vector>

#include "CFileDialog.h"
#include "Sounds/CSoundFileDialog.h"
#include "Contracts/ResourceLibrary/SevaSoundManagerIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/Sounds/SoundLibraryRecord.h"
#include "Sounds/SoundFileRules.h"

namespace
{
// The size of the open dialog's name buffer when several files may be chosen.
constexpr size_t kChosenNamesLength = 267265;
constexpr size_t kMostFilesAdded = 1024;

CString NameOfPath(const CString& path)
{
    const int separator = path.ReverseFind('\\');
    return separator >= 0 ? path.Mid(separator + 1) : path;
}

CString FolderOfPath(const CString& path)
{
    const int separator = path.ReverseFind('\\');
    return separator >= 0 ? path.Left(separator) : CString();
}

} // namespace

std::vector<CString> CSoundManagerDlg::NamesInUse() const
{
    std::vector<CString> names;
    for (int number = 1; number <= SoundFileRules::kHighestNumber; ++number)
        if (const SoundEntry* sound = SoundAt(number))
            names.push_back(sound->m_FileName);
    return names;
}

void CSoundManagerDlg::UpdateNameList(const CString& name, bool adding)
{
    if (adding)
    {
        if (m_nameEditor.FindString(-1, name) == CB_ERR)
            m_nameEditor.AddString(name);
        return;
    }
    int users = 0;
    for (const CString& used : NamesInUse())
        users += used.CompareNoCase(name) == 0 ? 1 : 0;
    if (users != 1)
        return;
    // The file itself stays until OK, when no sound names it any more.
    const int dot = name.ReverseFind('.');
    const int entry = m_nameEditor.FindString(-1, dot > 0 ? name.Left(dot) : name);
    if (entry != CB_ERR)
        ::SendMessageA(m_nameEditor.GetSafeHwnd(), CB_DELETESTRING, static_cast<WPARAM>(entry), 0);
}

// Fills the sound with what the file and the table give it; false, with its message and a log line,
// when the file is refused. A long name is shortened in the path too.
bool CSoundManagerDlg::CheckWaveFile(CString& path, SoundEntry& sound)
{
    CString name = NameOfPath(path);
    m_lastChecked.reset(new CWaveFileInfo(path));
    const SoundFileRules::WaveProblem problem = SoundFileRules::CheckHeader(*m_lastChecked);
    if (problem == SoundFileRules::WaveNotWave)
    {
        ShowMessage(TXT_MSG_SOUND_NOT_WAVE, MB_OK | MB_ICONSTOP);
        AddLogError(name, MessageText(TXT_MSG_SOUND_NOT_WAVE));
        return false;
    }
    if (SoundFileRules::IsNameTooLong(name))
    {
        ShowMessage(TXT_MSG_NAME_TOO_LONG, MB_OK | MB_ICONEXCLAMATION);
        AddLogWarning(name, MessageText(TXT_MSG_NAME_TOO_LONG));
        name = SoundFileRules::ShortenedName(name);
        path = FolderOfPath(path) + "\\" + name;
    }
    if (problem != SoundFileRules::WaveAccepted)
    {
        const int message =
            problem == SoundFileRules::WaveTooLarge ? TXT_MSG_SOUND_TOO_LARGE : TXT_MSG_SOUND_NOT_WAVE;
        ShowMessage(message, problem == SoundFileRules::WaveTooLarge ? MB_OKCANCEL | MB_ICONSTOP
                                                                     : MB_OK | MB_ICONSTOP);
        AddLogError(name, MessageText(message));
        return false;
    }
    sound.m_FileName = name;
    sound.m_FileSize = static_cast<int32_t>(m_lastChecked->GetFileSize());
    for (int number = 1; number <= SoundFileRules::kHighestNumber; ++number)
    {
        const SoundEntry* other = SoundAt(number);
        if (other == nullptr || other->m_FileName.CompareNoCase(name) != 0)
            continue;
        if (other->m_LastFlag == 1)
        {
            CString question;
            question.Format(MessageText(TXT_MSG_SOUND_NAME_IN_USE), static_cast<LPCSTR>(name));
            if (AfxShowMessageBox(m_hWnd, question, nullptr, MB_YESNO | MB_ICONEXCLAMATION, 0) != IDYES)
                return false;
            sound.m_NoData = other->m_NoData;
            continue;
        }
        // A sound whose file was missing gets its file back with its settings.
        sound.m_NoData = other->m_NoData;
        sound.m_WithoutAddress = other->m_WithoutAddress;
        sound.m_Address = other->m_Address;
        sound.m_AddressMode = other->m_AddressMode;
        sound.m_Text = other->m_Text;
    }
    return true;
}

// The sound is stored only once its file is in the library: a failed copy leaves the table as it was.
bool CSoundManagerDlg::ImportSoundFile(CString path)
{
    const CString chosenPath = path;
    std::unique_ptr<SoundEntry> sound(new SoundEntry);
    if (!CheckWaveFile(path, *sound))
        return false;
    if (!SoundFileRules::IsValidNumber(m_currentNumber))
    {
        CString text;
        text.Format(MessageText(TXT_MSG_SOUND_FILES_BEYOND_TABLE), 1);
        AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONSTOP, 0);
        return false;
    }
    if (!m_files->Import(chosenPath, sound->m_FileName))
    {
        AddLogError(sound->m_FileName, MessageText(TXT_MSG_SOUND_COPY_FAILED));
        return false;
    }
    // The shared file has new content: every number that names it has it, present again.
    for (int number = 1; number <= SoundFileRules::kHighestNumber; ++number)
        if (SoundEntry* other = SoundAt(number))
            if (other->m_FileName.CompareNoCase(sound->m_FileName) == 0)
            {
                other->m_LastFlag = 1;
                other->m_FileName = sound->m_FileName;
                other->m_FileSize = sound->m_FileSize;
            }
    const int number = m_currentNumber;
    if (m_importCount > 1)
    {
        ++m_currentNumber;
        --m_importCount;
    }
    sound->m_LastFlag = 1;
    StoreSound(number, sound.release());
    return true;
}

void CSoundManagerDlg::OnAdd()
{
    m_clickedRow = m_table.GetEditRow();
    m_clickedColumn = m_table.GetEditColumn();
    OnClearLog();
    CFileDialog dialog(TRUE, nullptr, nullptr,
                       OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                       UiText(TXT_UI_SOUND_WAVE_FILTER), this);
    dialog.SetFileBufferSize(kChosenNamesLength);
    if (dialog.DoModal() != IDOK)
        return;
    std::vector<CString> paths = dialog.GetPathNames();
    if (paths.size() > kMostFilesAdded)
        paths.resize(kMostFilesAdded);
    // Imported from the last to the first, so the first paths are those that would pass 1024.
    const int room = SoundFileRules::kHighestNumber - m_currentNumber + 1;
    if (static_cast<int>(paths.size()) > room)
    {
        const int surplus = static_cast<int>(paths.size()) - (room > 0 ? room : 0);
        CString text;
        text.Format(MessageText(TXT_MSG_SOUND_FILES_BEYOND_TABLE), surplus);
        AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONEXCLAMATION, 0);
        paths.erase(paths.begin(), paths.begin() + surplus);
    }
    if (paths.empty())
        return;
    m_importCount = static_cast<int>(paths.size());
    bool overwrites = false;
    for (int number = m_currentNumber; number < m_currentNumber + m_importCount; ++number)
        overwrites = overwrites || SoundAt(number) != nullptr;
    if (overwrites && ShowMessage(TXT_MSG_SOUND_OVERWRITE, MB_YESNO | MB_ICONINFORMATION) != IDYES)
        return;
    for (auto path = paths.rbegin(); path != paths.rend(); ++path)
        ImportSoundFile(*path);
    m_modified = true;
    RebuildKeepingTop();
}

void CSoundManagerDlg::OnChooseFile()
{
    OnClearLog();
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                       UiText(TXT_UI_SOUND_WAVE_FILTER), this);
    if (dialog.DoModal() != IDOK)
        return;
    if (SoundAt(m_currentNumber) != nullptr &&
        ShowMessage(TXT_MSG_SOUND_OVERWRITE, MB_YESNO | MB_ICONINFORMATION) != IDYES)
        return;
    if (!ImportSoundFile(dialog.GetPathName()))
        return;
    m_modified = true;
    m_clickedRow = m_currentNumber - 1;
    RefreshSoundRow();
}

void CSoundManagerDlg::OnExport()
{
    std::vector<CString> names;
    CString proposed;
    for (int row : SelectedRows())
        if (const SoundEntry* sound = SoundAt(row + 1))
        {
            names.push_back(sound->m_FileName);
            proposed += (proposed.IsEmpty() ? "" : ",") + sound->m_FileName;
        }
    if (names.empty())
        return;
    // Only the folder is chosen: the locked name lists the files.
    CSoundFileDialog dialog(FALSE, 0, nullptr, nullptr, proposed,
                            OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_PATHMUSTEXIST,
                            UiText(TXT_UI_SOUND_WAVE_FILTER), this);
    if (dialog.DoModal() != IDOK)
        return;
    const CString folder = dialog.GetFolder();
    for (const CString& name : names)
        m_files->Export(name, folder);
}

void CSoundManagerDlg::OnDelete()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty() || ShowMessage(TXT_MSG_SOUND_DELETE, MB_YESNO | MB_ICONINFORMATION) != IDYES)
        return;
    for (int row : rows)
        if (const SoundEntry* sound = SoundAt(row + 1))
        {
            UpdateNameList(sound->m_FileName, false);
            MarkMissing(row + 1, false);
            RemoveSound(row + 1);
        }
    m_modified = true;
    RebuildKeepingTop();
}

void CSoundManagerDlg::OnPlay()
{
    const int row = m_table.GetEditRow() >= 0 ? m_table.GetEditRow() : m_currentNumber - 1;
    SelectOnly(row);
    const SoundEntry* sound = SoundAt(m_currentNumber);
    if (sound == nullptr)
        return;
    if (!::sndPlaySoundA(m_files->PathOf(sound->m_FileName), SND_ASYNC | SND_NODEFAULT))
    {
        ShowMessage(TXT_MSG_SOUND_PLAY_FAILED, MB_OK | MB_ICONSTOP);
        return;
    }
    SelectOnly(m_currentNumber - 1);
    ++m_currentNumber;
    ++m_clickedRow;
    ::SendMessageA(m_toolBar.GetSafeHwnd(), TB_ENABLEBUTTON, ID_SOUND_STOP, MAKELONG(TRUE, 0));
}

void CSoundManagerDlg::ToggleOptionA()
{
    SoundEntry* current = SoundAt(m_currentNumber);
    if (current == nullptr)
        return;
    current->m_NoData = current->m_NoData == 1 ? 0 : 1;
    bool shared = false;
    for (int number = 1; number <= SoundFileRules::kHighestNumber && !shared; ++number)
    {
        const SoundEntry* other = SoundAt(number);
        shared = number != m_currentNumber && other != nullptr &&
                 other->m_FileName.CompareNoCase(current->m_FileName) == 0;
    }
    if (shared)
    {
        if (ShowMessage(TXT_MSG_SOUND_SHARED_OPTION, MB_YESNO) != IDYES)
        {
            FillRow(m_currentNumber - 1, true);
            return;
        }
        for (int number = 1; number <= SoundFileRules::kHighestNumber; ++number)
            if (SoundEntry* other = SoundAt(number))
                if (other->m_FileName.CompareNoCase(current->m_FileName) == 0)
                    other->m_NoData = current->m_NoData;
    }
    RebuildKeepingTop();
}
