// A project of an older format is never changed in place: the preparation copies it into a fresh
// working folder under the name the user chose and opens the progress window; once the core has read
// it through the version serializer, WM_PM_CONVERT_PROJECT_FORMAT converts the screens and saves
// everything in the current format. On failure only the working folder this conversion made goes.
#include <cstdlib>
#include <cstring>

#include <windows.h>

#include "CProjectManagerWnd.h"
#include "CRecipeWnd.h"
#include "CScreenListWnd.h"
#include "ConversionProgress.h"
#include "ProjectManagerTexts.h"
#include "FolderFiles.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/CommProgressRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "MessageBox.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Project/UserSettingsRecord.h"
#include "SerializerVersionMap.h"
#include "SlotTable.h"
#include "StampedWorkingFolder.h"
#include "UiText.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
constexpr LRESULT kDeclined = -101;
constexpr uint32_t kConversionSaveAs = 86;
constexpr uint32_t kPackedProjectSaveMode = 137;
constexpr int kFixedProgressSteps = 12;

template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

void DeleteFilesContaining(const CString& folder, const char* part)
{
    for (const CString& name : FolderFiles::Matching(folder, CString("*") + part))
        if (name.Find(part) >= 0)
            ::DeleteFileA(folder + name);
}

bool HoldsTagArchive(const CString& folder, const CString& projectName)
{
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TAG_ARCHIVE_EXTENSION, 0, Ptr(&extension));
    return !extension.IsEmpty() && CProjectManagerWnd::FileExists(folder + projectName + "." + extension) != 0;
}

void ShowError(UINT textNumber)
{
    AfxMessageBox(MessageBoxText(textNumber), MB_OK | MB_ICONERROR);
}
} // namespace

int CProjectManagerWnd::CountProjectFiles(const CString& folder)
{
    CString pattern = "*";
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_EXTENSION, 0, Ptr(&pattern));
    return static_cast<int>(FolderFiles::Matching(folder, "*" + pattern).size());
}

// The question of text 207 with the old and the current version; the project database's answer.
LRESULT CProjectManagerWnd::ConversionQuestion(const ProjectSettingsBundle& bundle, CString& question) const
{
    float current = 0;
    LRESULT answer = SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_VERSION, 0, Ptr(&current));
    CString currentText, format;
    currentText.Format("%.2f", current);
    FetchMessageText(TXT_MSG_CONVERT_TO_VERSION, format);
    question.Format(format, static_cast<LPCSTR>(SerializerVersionMap::ShortText(bundle.m_Settings.m_FormatVersionText)),
                    static_cast<LPCSTR>(currentText));
    return answer;
}

// Where the converted project goes: 1 with the target folder set (chosen through the save-as dialog
// when chosen is set), or -101 when the user declined. A question the user switched off counts as
// answered yes: the project still goes where the user chooses, since the older project's own folder
// under its own name would have the converted project file written over a packed older project.
LRESULT CProjectManagerWnd::ChooseConversionTarget(const CString& question, UserSettingsRecord& saveAs, bool& chosen)
{
    chosen = false;
    int32_t mustConfirm = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_MUST_CONFIRM_CONVERSION, 0, Ptr(&mustConfirm));
    LRESULT confirmed = 1;
    if (mustConfirm != 0)
    {
        CString record = question;
        confirmed = SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_CONVERT_PROJECT_CONFIRM, Ptr(&record));
    }
    int32_t launched = 0;
    SendToSlot(SLOT_HUB, WM_HUB_IS_LAUNCHED, 0, Ptr(&launched));
    if (confirmed != 1)
        return kDeclined;
    if (launched == 1)
    {
        m_settings.m_TargetFolder = m_settings.m_ProjectPath;
        return 1;
    }
    saveAs.m_PurposeCode = kConversionSaveAs;
    saveAs.m_ProjectName = DefaultSaveAsName(m_settings.m_ProjectName);
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PROJECT_CHOOSER, Ptr(&saveAs)) != 1)
    {
        ShowError(TXT_MSG_CONVERSION_CANCELLED);
        return kDeclined;
    }
    chosen = true;
    m_settings.m_TargetFolder = saveAs.m_WorkingFolder;
    if (saveAs.m_ProjectName.CompareNoCase(m_settings.m_ProjectName) != 0)
        m_settings.m_NameDiffers = 1;
    return 1;
}

// The name followed by "." and the current model's save-as text, or the name alone without one.
CString CProjectManagerWnd::DefaultSaveAsName(const CString& name) const
{
    int32_t model = MODEL_NONE;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, Ptr(&model));
    CString text;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SAVE_AS_EXTENSION_TEXT, static_cast<WPARAM>(model), Ptr(&text)) != 1)
        return name;
    return name + "." + text;
}

void CProjectManagerWnd::OpenConversionProgress()
{
    CommProgressRecord progress;
    FetchUiText(TXT_UI_PROGRESS_FIRST, progress.m_TitleText);
    FetchUiText(TXT_UI_PROGRESS_SECOND, progress.m_FirstText);
    FetchUiText(TXT_UI_CONVERSION_PROGRESS_LINE, progress.m_SecondText);
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_COMM_PROGRESS, Ptr(&progress));
    m_progressWindow = reinterpret_cast<HWND>(static_cast<uintptr_t>(progress.m_Window));
    ConversionProgress shown(m_progressWindow);
    shown.SetStepSize(100.0f / static_cast<float>(CountProjectFiles(m_projectFolder) + kFixedProgressSteps));
    CString format, line;
    FetchUiText(TXT_UI_CONVERSION_COPYING, format);
    line.Format(format, static_cast<LPCSTR>(m_settings.m_ProjectPath + m_settings.m_ProjectName));
    shown.Start();
    shown.ShowFirstLine(line);
}

// The working folder in the hub's temporary folder for a target folder, or the target text itself
// when it names no folder; empty when it cannot be made.
CString CProjectManagerWnd::MakeConversionWorkingFolder()
{
    const CString& target = m_settings.m_TargetFolder;
    if (target.IsEmpty() || target.Right(1) != "\\")
        return target;
    ::CreateDirectoryA(target, nullptr);
    CString temp;
    if (SendToSlot(SLOT_HUB, WM_HUB_GET_TEMP_FOLDER, 0, Ptr(&temp)) == 0 || temp.IsEmpty())
        return CString();
    CString working = StampedWorkingFolder::Claim(temp);
    if (working.IsEmpty())
        return CString();
    m_conversionWorkingFolder = working;
    m_conversionMarker.Place(working);
    return working;
}

// Empties only a working folder this conversion made; a target the user named keeps its files.
void CProjectManagerWnd::RemoveConversionWorkingFolder(const CString& folder)
{
    m_conversionMarker.Remove();
    if (m_conversionWorkingFolder.IsEmpty() || folder.CompareNoCase(m_conversionWorkingFolder) != 0)
        return;
    CString working = m_conversionWorkingFolder;
    SendToSlot(SLOT_HUB, WM_HUB_DELETE_FOLDER, 0, Ptr(&working));
    m_conversionWorkingFolder.Empty();
}

// An older project unpacked into the hub's temporary folder for this open (a packed project file) is
// no user's work: it carries the conversion's mark from the moment the open knows the project older,
// before the question, so that a program ended at the question, in the folder chooser, during the copy
// or the conversion leaves it to the next start's clean-up; it goes when the conversion ends, or when
// the conversion is declined or fails before it starts.
void CProjectManagerWnd::MarkUnpackedOlderCopy(const CString& folder)
{
    m_unpackedOlderCopy.Empty();
    if (folder.IsEmpty() || !IsInHubTemporaryFolder(folder) || folder.CompareNoCase(m_conversionWorkingFolder) == 0)
        return;
    m_unpackedOlderCopy = folder;
    m_unpackedCopyMarker.Place(folder);
}

void CProjectManagerWnd::RemoveUnpackedOlderCopy()
{
    m_unpackedCopyMarker.Remove();
    if (m_unpackedOlderCopy.IsEmpty())
        return;
    CString folder = m_unpackedOlderCopy;
    SendToSlot(SLOT_HUB, WM_HUB_DELETE_FOLDER, 0, Ptr(&folder));
    m_unpackedOlderCopy.Empty();
}

int CProjectManagerWnd::PrepareFormatConversion(ProjectSettingsBundle& bundle)
{
    m_conversionWorkingFolder.Empty();
    CString question;
    LRESULT databaseAnswer = ConversionQuestion(bundle, question);
    UserSettingsRecord saveAs;
    bool chosen = false;
    LRESULT target = ChooseConversionTarget(question, saveAs, chosen);
    if (target != 1)
        return static_cast<int>(target);
    if (!chosen && databaseAnswer != 1)
        return static_cast<int>(databaseAnswer);

    const CString oldName = m_settings.m_ProjectName;
    m_settings.m_PreConversionName = oldName;
    OpenConversionProgress();
    ConversionProgress shown(m_progressWindow);
    CString working = MakeConversionWorkingFolder();
    if (working.IsEmpty())
        return 0;
    CString source = m_projectFolder;
    if (SendToSlot(SLOT_HUB, WM_HUB_COPY_FOLDER, reinterpret_cast<WPARAM>(&source), Ptr(&working)) != 1)
    {
        ShowError(TXT_MSG_PROJECT_NOT_COPIED);
        RemoveConversionWorkingFolder(working);
        return 0;
    }
    shown.Step();
    OnSetProjectFolder(reinterpret_cast<WPARAM>(&working), 0);
    m_settings.m_TargetFolder = working;
    if (chosen)
    {
        m_settings.m_ProjectName = saveAs.m_ProjectName;
        m_settings.m_ProjectPath = saveAs.m_WorkingFolder;
    }
    m_settings.SaveMode() = kPackedProjectSaveMode;
    // The save writes the tag files anew from the tags the open takes over; none of the old project's
    // may survive. They come from the tag archive, which the open unpacks: a folder without one (its
    // save could not pack them) keeps its tags in these files alone, so they stay for the open to read.
    if (HoldsTagArchive(m_projectFolder, oldName))
        DeleteFilesContaining(m_projectFolder, ".tag");
    int result = RenameProjectFilesToName(oldName);
    shown.Step();
    return result;
}

LRESULT CProjectManagerWnd::OnConvertProjectFormat(WPARAM, LPARAM lParam)
{
    auto* caller = reinterpret_cast<ProjectOpenRecord*>(lParam);
    if (caller == nullptr)
        return 0;
    const double converted = std::atof(m_settings.m_FormatVersionText);
    float current = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_VERSION, 0, Ptr(&current));
    m_settings.m_FormatVersionText.Format("%04f", current);
    // The refresh of every use that the save needs runs around the screens' conversion: the settings'
    // uses first, then each screen's as its conversion loads it, then the other components'. The
    // refresh's own pass would load every converted screen once more to register the same uses.
    RefreshSettingsUses();
    m_conversionEndTold = false;
    LRESULT result = m_screenList != nullptr ? m_screenList->ConvertScreensWithProgress(m_progressWindow) : 0;
    // The user's own Cancel is told as a cancelled conversion; a conversion ended with the user told why
    // answers as a refusal, so that the open says no more.
    if (result != 1 && ConversionProgress(m_progressWindow).IsCancelled())
    {
        ShowError(TXT_MSG_CONVERSION_CANCELLED);
        m_conversionEndTold = true;
    }
    if (result == 1)
    {
        DeleteOldTransferFile();
        result = SaveConvertedProject();
    }

    int32_t takeOver = 0;
    SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_SET_OLD_FORMAT, 0, Ptr(&takeOver));
    SendToSlot(SLOT_DEVICE_MANAGER, m_series.deviceTakeOverRequest, 0, Ptr(&takeOver));
    FreeVersionSerializer();
    m_settings.m_ConversionPending = 0;
    caller->m_ConversionPending = 0;
    caller->CopyFrom(m_settings);
    m_conversionMarker.Remove();
    RemoveUnpackedOlderCopy();

    ConversionProgress shown(m_progressWindow);
    if (result == 1)
        shown.SetPosition(100);
    shown.Close();
    m_progressWindow = nullptr;
    DeleteOldProjectStateFiles();
    if (result != 1)
    {
        RemoveConversionWorkingFolder(caller->m_ProjectFolder);
        return m_conversionEndTold ? kDeclined : 0;
    }
    HWND mainWindow = nullptr;
    SendToSlot(SLOT_HUB, WM_HUB_GET_MAIN_WINDOW, 0, Ptr(&mainWindow));
    if (mainWindow != nullptr)
        ::SendMessageA(mainWindow, WM_CORE_MAIN_REFRESH_PANES, 0, 0);
    m_conversionWorkingFolder.Empty();
    if (converted >= m_series.conversionWarningFrom && converted < m_series.conversionWarningBelow)
    {
        AfxMessageBox(MessageBoxText(TXT_MSG_CONVERTED_FROM_OLD_FORMAT), MB_OK | MB_ICONWARNING);
    }
    return result;
}

// Every component writes all it holds: the save runs with everything marked modified. The
// representation manager too: with the project manager's own flag, still clear after the open, the
// old project's designs would not be written, and the converted project, lacking its design file,
// would not open again.
LRESULT CProjectManagerWnd::SaveConvertedProject()
{
    m_settings.m_FormatConverted = 1;
    RefreshOwnersUses();
    if (m_screenList != nullptr)
        m_screenList->SetModifiedFlag(1);
    if (m_recipeWindow != nullptr)
        m_recipeWindow->SetModifiedFlag(1);
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SET_MODIFIED, 0, 1);
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_SET_MODIFIED, 0, 1);
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_SET_MODIFIED, 0, 1);
    SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_SET_MODIFIED, 0, 1);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_SET_MODIFIED, 0, 1);
    m_savingConversion = true;
    const LRESULT saved = SendOwnRequest(WM_PM_SAVE_PROJECT, kConversionSaveAs, 0);
    m_savingConversion = false;
    return saved;
}

// The old format's transfer file of the working copy, once the version serializer has read all it needs
// of the old files: the current format reads a project's stored format from a transfer file before its
// project file, so an old one saved beside the converted files would have every later open take the
// project for the old format and convert it again. A current project's transfer file is written anew by
// its next transfer.
void CProjectManagerWnd::DeleteOldTransferFile() const
{
    const CString path = m_projectFolder + m_settings.m_ProjectName + ".t2f";
    if (FileExists(path) && IsInHubTemporaryFolder(path))
        ::DeleteFileA(path);
}

// The old format's device and workspace files of the project's folder beside its project file; the
// old project itself is never changed, so only those of a working copy go.
void CProjectManagerWnd::DeleteOldProjectStateFiles() const
{
    for (const char* file : {"devices.dat", "project.qenw"})
    {
        if (!m_series.deletesWorkspaceFile && std::strcmp(file, "project.qenw") == 0)
            continue;
        CString path;
        path.Format("%s%s\\%s", static_cast<LPCSTR>(m_settings.m_ProjectPath),
                    static_cast<LPCSTR>(m_settings.m_ProjectName), file);
        if (FileExists(path) && IsInHubTemporaryFolder(path))
            ::DeleteFileA(path);
    }
}
