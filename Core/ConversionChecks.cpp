/*
 * Decides whether the open project may be converted and settles where the result goes. The record
 * w describes the target and l the source; both are filled in step by step with answers from the
 * project database, the project manager and the user's dialogs. A running result carries the
 * decision, and 1 means that the next step may follow. The target check and the applying of
 * settings both end by settling a temporary folder or asking for a target, and then pass through
 * the same test against the source folder.
 */
#include "ConversionChecks.h"

#include <ctime>

#include "CWorkspace.h"
#include "CoreQuestions.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/HostProtocols.h"
#include "MessageBox.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "MessageParam.h"
#include "SlotTable.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/UserSettingsRecord.h"

namespace
{
constexpr uint32_t kChooserPurposeCheck = 46;
constexpr uint32_t kChooserPurposeApply = 47;

LRESULT AskDatabase(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendToSlot(SLOT_PROJECT_DB, message, wParam, lParam);
}

uint8_t& ProtocolByte(ProjectSettings& record)
{
    return record.m_Opt18;
}
uint8_t& OptionByte(ProjectSettings& record)
{
    return record.m_Opt19;
}
CString& OptionText(ProjectOpenRecord& record)
{
    return record.m_OptionText;
}
int32_t ModelSubCode(const ProjectSettings& record)
{
    return record.m_field9[1];
}
uint32_t ProtocolFlag(const ProjectSettings& record)
{
    return record.m_HostAuxFlag;
}

bool IsIn(int model, std::initializer_list<int> models)
{
    for (int candidate : models)
        if (candidate == model)
            return true;
    return false;
}
} // namespace

// Used to refuse the way back to an earlier model and to decide which target dialogs are shown.
bool ConversionChecks::IsCurrentModel(int model)
{
    return IsIn(model, {36, 38, 40, 42, 48, 52, 54});
}

bool ConversionChecks::IsEarlierModel(int model)
{
    return IsIn(model, {13, 14, 15, 16, 19, 21, 23});
}

// The current models and 23, which belongs to the earlier ones. For these a conversion to the same
// model can still make sense if the sub code differs.
bool ConversionChecks::AllowsSameModelConversion(int model)
{
    return IsIn(model, {23, 36, 38, 40, 42, 48, 52, 54});
}

// Builds a folder name from "~" and fourteen digits of local time, ending with a backslash. It
// only makes the text and creates no folder. Two calls within the same second give the same name,
// and the result stays as the hub left it when the hub answers 0.
CString ConversionChecks::TemporaryProjectFolder()
{
    CString folder;
    if (SendToSlot(SLOT_HUB, WM_HUB_GET_TEMP_FOLDER, 0, Ptr(folder)) == 0)
        return folder;
    time_t now = time(nullptr);
    char stamp[32] = {};
    strftime(stamp, sizeof(stamp), "%Y%m%d%H%M%S", localtime(&now));
    return folder + "~" + stamp + "\\";
}

// The name and the folder are written only when the dialog ends with 1, so a cancelled chooser
// leaves the caller's strings alone.
int ConversionChecks::RunChooser(uint32_t purpose, CString& chosenName, CString& chosenFolder)
{
    UserSettingsRecord chooser;
    chooser.m_PurposeCode = purpose;
    if (CWorkspace::RunLibraryDialog(DLG_PROJECT_CHOOSER, &chooser) != 1)
        return 0;
    chosenName = chooser.m_ProjectName;
    chosenFolder = chooser.m_WorkingFolder;
    return 1;
}

// Overwrites the operation code. Callers that need to know whether the conversion is silent must
// look before calling this.
void ConversionChecks::SettleTemporaryFolder(ProjectOpenRecord& w)
{
    w.m_OperationCode = kTargetSettled;
    w.m_ProjectFolder = TemporaryProjectFolder();
}

// Belongs to the paths where the user takes part; silent and refused conversions settle their
// folder without it.
void ConversionChecks::AnnounceChosenTarget()
{
    int32_t newProject = 0;
    AskDatabase(WM_PDB_SET_NEW_PROJECT, 0, Ptr(newProject));
}

int ConversionChecks::RefuseTargetInsideSource(int result, const ProjectOpenRecord& w,
                                               const ProjectOpenRecord& l)
{
    if (result != 1)
        return result;
    CString target = w.m_ProjectFolder;
    CString source = l.m_ProjectFolder;
    // Both folders are upper-cased as copies, so case does not matter and the records keep their
    // spelling. A source "C:\P\" refuses the target "c:\p\~1\". An empty source folder is a prefix
    // of every target and is refused too.
    target.MakeUpper();
    source.MakeUpper();
    return target.Left(source.GetLength()) == source ? 0 : result;
}

// Step 5 of the target check: the database's own tests, with the settings dialog when they fail.
int ConversionChecks::CheckDatabaseResults(ProjectOpenRecord& w, ProjectOpenRecord& l)
{
    AskDatabase(WM_PDB_GET_CONTROLLER_MODEL_TEXT, Ptr(OptionByte(l)), Ptr(OptionText(l)));
    int r = static_cast<int>(AskDatabase(WM_PDB_CHECK_CONVERSION, Ptr(w), Ptr(l)));
    AskDatabase(WM_PDB_SET_MODEL_TEXTS, Ptr(w.m_ModelTypeText), Ptr(w.m_DatabaseText));
    AskDatabase(WM_PDB_GET_MODEL_VARIANT, 0, Ptr(w.m_ModelVariant));
    // A result other than 0 is replaced by that of the controller text request. With 0 the user
    // may correct the settings, and the host protocol is then checked again; a cancel at either
    // dialog leaves 0.
    if (r != 0)
        r = static_cast<int>(
            AskDatabase(WM_PDB_GET_CONTROLLER_MODEL_TEXT, Ptr(OptionByte(w)), Ptr(OptionText(w))));
    else if (ShowMessageText(TXT_MSG_CONVERSION_NEEDS_SETTINGS, MB_OKCANCEL | MB_ICONQUESTION) == IDOK)
    {
        r = CWorkspace::RunLibraryDialog(DLG_CONVERTED_PROJECT_SETTINGS, &w) == 1 ? 1 : 0;
        if (r == 1)
            r = static_cast<int>(AskDatabase(WM_PDB_CHECK_HOST_PROTOCOL, Ptr(w.m_ProtocolName), Ptr(w)));
    }
    // Runs after success and refusal alike: the texts of w were set in the database above, and
    // those of the source are put back in their place.
    AskDatabase(WM_PDB_GET_MODEL_DESCRIPTION, static_cast<WPARAM>(l.m_ModelCode), Ptr(l.m_DatabaseText));
    AskDatabase(WM_PDB_SET_MODEL_TEXTS, Ptr(l.m_ModelTypeText), Ptr(l.m_DatabaseText));
    return r;
}

// Step 7 of the target check when W's target is to be settled without the silent path.
int ConversionChecks::ChooseTargetForCheck(ProjectOpenRecord& w, const ProjectOpenRecord& l)
{
    bool current = IsCurrentModel(w.m_ModelCode);
    // The same current model with another sub code needs no chooser: the name and path in w are
    // kept and only the temporary folder is set.
    if (current && l.m_ModelCode == w.m_ModelCode && ModelSubCode(l) != ModelSubCode(w))
    {
        SettleTemporaryFolder(w);
        AnnounceChosenTarget();
        return 1;
    }
    CString name;
    CString folder;
    if (RunChooser(kChooserPurposeCheck, name, folder) != 1)
        return 0;
    // Set before the target dialog, which receives w, and not taken back if that dialog is
    // cancelled.
    w.m_ProjectName = name;
    w.m_OperationCode = kTargetSettled;
    if (current && CWorkspace::RunLibraryDialog(DLG_CONVERSION_TARGET, &w) != 1)
        return 0;
    w.m_ProjectFolder = TemporaryProjectFolder();
    w.m_ProjectPath = folder;
    AnnounceChosenTarget();
    return 1;
}

int ConversionChecks::FetchConversionSettings(ProjectOpenRecord& w, ProjectOpenRecord& l)
{
    int r = static_cast<int>(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0,
                                        Ptr(static_cast<ProjectSettings&>(l))));
    // With m_KeepSettings set, w keeps its own values and no dialog appears; the answer of the
    // project manager is returned as it is.
    if (r != 1 || w.m_KeepSettings != 0)
        return r;
    // The qualified call copies the settings part that the two records share.
    w.ProjectSettings::CopyFrom(l);
    w.m_SettingsFetched = 1;
    if (AskDatabase(WM_PDB_GET_MODEL_DESCRIPTION, static_cast<WPARAM>(w.m_ModelCode),
                    Ptr(w.m_DatabaseText)) == 1 &&
        AskDatabase(WM_PDB_GET_MODEL_TYPE_TEXT, 0, Ptr(w.m_ModelTypeText)) == 1)
        AskDatabase(WM_PDB_GET_MODEL_TYPE_TEXT, 0, Ptr(l.m_ModelTypeText));
    return CWorkspace::RunLibraryDialog(DLG_CONVERSION_SETTINGS, &w) == 1 ? 1 : 0;
}

int ConversionChecks::CheckConversionTarget(ProjectOpenRecord& w, ProjectOpenRecord& l)
{
    int r = static_cast<int>(
        AskDatabase(WM_PDB_GET_MODEL_FROM_DESCRIPTION, Ptr(w.m_DatabaseText), Ptr(w.m_ModelCode)));
    bool earlier = IsEarlierModel(w.m_ModelCode);
    // A source of model 48 cannot become a 21, while a 14 can still pass this test.
    if (earlier && IsCurrentModel(l.m_ModelCode))
    {
        ShowMessageText(TXT_MSG_CONVERSION_NOT_POSSIBLE, MB_OK | MB_ICONERROR);
        r = 0;
    }
    if (!ModelTakesHostProtocol(w.m_ModelCode, l.m_ProtocolName))
    {
        ShowMessageText(TXT_MSG_CONVERSION_NOT_POSSIBLE, MB_OK | MB_ICONERROR);
        r = 0;
    }
    // Same model and same type text. Model 21 is refused outright; model 48 goes on only if the
    // sub codes differ, since otherwise there would be nothing to convert.
    if (r == 1 && w.m_ModelCode == l.m_ModelCode && w.m_ModelTypeText == l.m_ModelTypeText)
    {
        if (!AllowsSameModelConversion(l.m_ModelCode))
        {
            ShowMessageText(TXT_MSG_CONVERSION_SAME_MODEL, MB_OK | MB_ICONWARNING);
            r = 0;
        }
        else if (ModelSubCode(l) == ModelSubCode(w))
        {
            ShowMessageText(TXT_MSG_CONVERSION_NOTHING_CHANGES, MB_OK | MB_ICONWARNING);
            r = 0;
        }
    }
    if (r == 1)
        r = CheckDatabaseResults(w, l);
    // The user is warned about a change of model only after the other tests have passed, and a
    // silent conversion is not asked.
    if (r == 1 && w.m_OperationCode != kSilentConversion && w.m_ModelCode != l.m_ModelCode)
        r = ShowMessageText(TXT_MSG_CONVERSION_OTHER_MODEL, MB_OKCANCEL | MB_ICONWARNING) == IDOK ? 1 : 0;
    // The operation code is tested here before SettleTemporaryFolder changes it. A refused target
    // gets a temporary folder too, but r keeps the refusal.
    if (r != 1 || w.m_OperationCode == kSilentConversion)
        SettleTemporaryFolder(w);
    else
        r = ChooseTargetForCheck(w, l);
    return RefuseTargetInsideSource(r, w, l);
}

int ConversionChecks::ApplyConversionSettings(ProjectOpenRecord& w, ProjectOpenRecord& l)
{
    // Remembered at the start because the code in w is replaced later on.
    bool silent = w.m_OperationCode == kSilentConversion;
    int r = static_cast<int>(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0,
                                        Ptr(static_cast<ProjectSettings&>(l))));
    if (r == 1)
    {
        // A silent conversion keeps the settings that w brought along, as no dialog follows to
        // adjust them.
        if (!silent)
            w.CopyFrom(l);
        w.m_SettingsFetched = 1;
        r = static_cast<int>(AskDatabase(WM_PDB_GET_MODEL_DESCRIPTION, static_cast<WPARAM>(w.m_ModelCode),
                                         Ptr(w.m_DatabaseText)));
    }
    if (r == 1)
        r = static_cast<int>(AskDatabase(WM_PDB_GET_MODEL_TYPE_TEXT, 0, Ptr(w.m_ModelTypeText)));
    if (r == 1)
        r = static_cast<int>(
            AskDatabase(WM_PDB_GET_CONTROLLER_MODEL_TEXT, Ptr(OptionByte(l)), Ptr(OptionText(l))));
    if (r == 1)
    {
        // w starts with the source's text, so a difference found by the comparison below comes
        // from the dialog.
        OptionText(w) = OptionText(l);
        if (!silent)
            r = CWorkspace::RunLibraryDialog(DLG_CONVERTED_PROJECT_SETTINGS, &w) == 1 ? 1 : 0;
    }
    // If the dialog left the text, protocol, link flag and model value all equal to the source's,
    // the conversion stops without a message. A silent one is exempt.
    if (r == 1 && !silent && OptionText(w) == OptionText(l) && w.m_ProtocolName == l.m_ProtocolName &&
        w.m_LinkFlag == l.m_LinkFlag && w.m_ModelValue == l.m_ModelValue)
        r = 0;
    if (r == 1)
    {
        r = static_cast<int>(AskDatabase(WM_PDB_CHECK_HOST_PROTOCOL, Ptr(w.m_ProtocolName), Ptr(w)));
        // The second check may only refuse: it never overrides a failed first one.
        if (r == 1 && ProtocolFlag(w) == 1)
            r = static_cast<int>(
                AskDatabase(WM_PDB_GET_OI_LINK_CODE, Ptr(w.m_ProtocolName), Ptr(ProtocolByte(w))));
    }
    // The confirmation comes after the database's checks, so the user is not asked about a
    // conversion that would be refused.
    if (r == 1 && !silent)
        r = ShowMessageText(TXT_MSG_CONVERSION_CONFIRM, MB_OKCANCEL | MB_ICONWARNING) == IDOK ? 1 : 0;
    if (r != 1 || silent)
        SettleTemporaryFolder(w);
    else
    {
        CString name;
        CString folder;
        r = RunChooser(kChooserPurposeApply, name, folder);
        if (r == 1)
        {
            // Name and path are taken over only from a confirmed chooser. The chosen folder
            // becomes the path, while the project folder is a temporary one.
            w.m_ProjectName = name;
            SettleTemporaryFolder(w);
            w.m_ProjectPath = folder;
            AnnounceChosenTarget();
        }
    }
    return RefuseTargetInsideSource(r, w, l);
}
