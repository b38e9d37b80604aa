// The files of a project share the project name as their base name; when the project gets a new name,
// folder or model these renames keep them together. Every rename is guarded by an existence test, so a
// file the project does not have is skipped. RenameProjectFilesToName turns a file error into 0; the
// other two let the file layer's error reach the handler that called them.
#include <windows.h>

#include <vector>

#include "CFile.h"
#include "CFileException.h"
#include "CProjectManagerWnd.h"
#include "CRecipeWnd.h"
#include "CScreenListWnd.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "FolderFiles.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "SlotTable.h"

namespace
{
constexpr uint32_t kChooserOperation = 43;
// The save sequence tests the same m_TagSourceKind value under the name kControllerTags, so the
// two constants have to stay equal.
constexpr uint32_t kNativeTagSource = 2;
// The save sequence writes the movie settings file for this model alone, as kMovieModel; a change
// here without one there would make ListProjectFiles disagree with what is saved.
constexpr int32_t kMovieSettingsModel = 54;
constexpr int kFolderListMode = 3;
constexpr uint32_t kFolderTransferCode = 155;
// The host suffixes run from ".Host0.tag" to ".Host15.tag".
constexpr int kHostTagFiles = 16;

// The answer depends on the model selected in the project database at the time of the call, so the
// same message can give another extension after SelectModel. If the database writes nothing, the
// result is an empty string.
CString AskExtension(UINT message)
{
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, message, 0, reinterpret_cast<LPARAM>(&extension));
    return extension;
}

// Switches state that outlives the call: the extension answers that follow are those of this
// record's model until another one is selected.
void SelectModel(const ProjectOpenRecord& record)
{
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL_TEXTS, reinterpret_cast<WPARAM>(&record.m_ModelTypeText),
               reinterpret_cast<LPARAM>(&record.m_DatabaseText));
}

// Compares the spelling only, without case; two different ways of writing a path to one file count
// as different.
bool SamePath(const CString& first, const CString& second)
{
    return first.CompareNoCase(second) == 0;
}

// A name that changes only in case goes through a passing name, as not every file system renames a
// file onto its own name in another spelling.
void RenameFile(const CString& from, const CString& to)
{
    // Two cases go straight to one rename: names that differ in more than case, and identical
    // names. "Pump.tag" to "PUMP.tag" is neither and goes through "PUMP.tag.~rename".
    if (from.CompareNoCase(to) != 0 || from.Compare(to) == 0)
    {
        CFile::Rename(from, to);
        return;
    }
    const CString passing = to + ".~rename";
    CFile::Rename(from, passing);
    CFile::Rename(passing, to);
}

// The comparison heeds case, so a change of case alone is still carried out. Unlike the two
// helpers below, this one does not remove a file that already has the new name.
void RenameIfExists(const CString& from, const CString& to)
{
    if (CProjectManagerWnd::FileExists(from) && from.Compare(to) != 0)
        RenameFile(from, to);
}

// A conversion's copy holds the files the new project's open wrote under the new name and the new
// model's extensions; the old project's file replaces its counterpart.
void RenameOverNewProjectFile(const CString& from, const CString& to)
{
    // The source is tested before the target is touched; otherwise a kind the old project lacks
    // would cost the new project its own file.
    if (!CProjectManagerWnd::FileExists(from) || from.Compare(to) == 0)
        return;
    // On a file system that ignores case, a target differing only in case is the source itself,
    // and removing it would delete the one copy.
    if (!SamePath(from, to) && CProjectManagerWnd::FileExists(to))
        CFile::Remove(to);
    RenameFile(from, to);
}

// Does not test that the source exists: callers pass names just listed from the folder. When the
// names differ only in case the file keeps its old spelling.
void RenameReplacing(const CString& from, const CString& to)
{
    if (SamePath(from, to))
        return;
    if (CProjectManagerWnd::FileExists(to))
        CFile::Remove(to);
    CFile::Rename(from, to);
}

// The length of the prefix of name, grown a piece and then its point at a time, that equals oldName
// (case-insensitive); -1 when none does before the last point.
int MatchedPrefixLength(const CString& name, const CString& oldName)
{
    // Project names may contain points, so each point is tried as the end of the name. For
    // "Old.a.b.tag" and "Old.a", the point at 3 gives "Old", which fails, and the one at 5 gives
    // "Old.a", so the result is 5. "OldPump.tag" does not match "Old", because the comparison
    // covers the whole piece before the point.
    int point = name.Find('.');
    while (point >= 0)
    {
        if (name.Left(point).CompareNoCase(oldName) == 0)
            return point;
        // Catches an old name that itself ends in a point; the length returned then includes that
        // point.
        if (name.Left(point + 1).CompareNoCase(oldName) == 0)
            return point + 1;
        point = name.Find('.', point + 1);
    }
    return -1;
}

// From the second-last point of name, or from its only point.
CString LastTwoParts(const CString& name)
{
    // For "Old.a.b.tag" the last point is at 7 and the one before it at 5, which gives ".b.tag".
    // "Old.tag" has one point, at 3, and gives ".tag". The name must contain a point, which the
    // caller's ".tag" test ensures.
    int last = name.ReverseFind('.');
    int secondLast = last > 0 ? name.Left(last).ReverseFind('.') : -1;
    return name.Mid(secondLast >= 0 ? secondLast : last);
}

// Decides how much of the old file name survives a rename. The rules differ only when more than
// one part stands between the project name and ".tag"; "Old.b.tag" becomes "New.b.tag" under both.
enum class TagNameRule
{
    LastTwoParts,       // Old.a.b.tag becomes New.b.tag
    EverythingAfterName // Old.a.b.tag becomes New.a.b.tag
};

void RenameTagFilesOfName(const CString& folder, const CString& oldName, const CString& newName, TagNameRule rule)
{
    for (const CString& name : FolderFiles::Matching(folder, "*.tag"))
    {
        // Find heeds case, so a file listed as "Old.TAG" is passed over here.
        if (name.Find(".tag") < 0)
            continue;
        int matched = MatchedPrefixLength(name, oldName);
        if (matched < 0)
            continue;
        CString tail = rule == TagNameRule::LastTwoParts ? LastTwoParts(name) : name.Mid(matched);
        RenameReplacing(folder + name, folder + newName + tail);
    }
}

// The file kinds only the newest series' projects have.
bool IsNewerFileKind(UINT message)
{
    // RenameProjectFilesToName leaves these kinds out for a series with renamesOlderFileSet.
    return message == WM_PDB_GET_SOUND_LIBRARY_EXTENSION || message == WM_PDB_GET_MOVIE_SETTINGS_EXTENSION ||
           message == WM_PDB_GET_NATIVE_TAG_TABLE_EXTENSION;
}

bool IsSevaModel(int32_t model)
{
    return model == 48 || model == 52 || model == 54;
}
} // namespace

// Only looks up the directory entry and does not open the file, so a file locked by another
// program is still found. A folder of that name counts as existing too.
int CProjectManagerWnd::FileExists(const CString& path)
{
    WIN32_FIND_DATAA found = {};
    HANDLE search = ::FindFirstFileA(path, &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    ::FindClose(search);
    return 1;
}

int CProjectManagerWnd::RenameProjectFilesBetweenProjects(const ProjectSettings& oldRecord,
                                                          const ProjectSettings& newRecord)
{
    // Both paths lie in the new project's folder, so the old project's files must already be there
    // under their old names. The extension is the same on both sides; only the base name changes.
    const CString folder = newRecord.m_ProjectFolder;
    const CString from = folder + oldRecord.m_ProjectName;
    const CString to = folder + newRecord.m_ProjectName;
    auto renameExtension = [&](UINT message)
    {
        CString extension = AskExtension(message);
        RenameIfExists(from + "." + extension, to + "." + extension);
    };
    for (UINT message : {WM_PDB_GET_TRANSFER_FILE_EXTENSION, WM_PDB_GET_PICTURE_CONTAINER_EXTENSION,
                         WM_PDB_GET_PACKED_CONTAINER_EXTENSION})
        renameExtension(message);

    // The sound library file of the new name may be a stale copy; the chooser keeps what it chose.
    CString sound = AskExtension(WM_PDB_GET_SOUND_LIBRARY_EXTENSION);
    if (FileExists(from + "." + sound))
    {
        CString target = to + "." + sound;
        if (FileExists(target) && newRecord.m_OperationCode != kChooserOperation && !SamePath(from + "." + sound, target))
            CFile::Remove(target);
        CFile::Rename(from + "." + sound, target);
    }

    for (UINT message : {WM_PDB_GET_NATIVE_TAG_TABLE_EXTENSION, WM_PDB_GET_MOVIE_SETTINGS_EXTENSION,
                         WM_PDB_GET_CARD_CONTAINER_EXTENSION, WM_PDB_GET_PACKED_CARD_CONTAINER_EXTENSION,
                         WM_PDB_GET_DESIGN_FILE_EXTENSION, WM_PDB_GET_TAG_ARCHIVE_EXTENSION,
                         WM_PDB_GET_RECIPE_SETTINGS_EXTENSION, WM_PDB_GET_SCRIPT_FILE_EXTENSION,
                         WM_PDB_GET_COMM_SETTINGS_EXTENSION, WM_PDB_GET_LOGGING_SETTINGS_EXTENSION})
        renameExtension(message);

    // These suffixes are fixed and not asked from the project database. They are handled before
    // the sweep over the tag files, which then finds them already under the new name.
    for (const char* suffix : {".Qen.tag", ".ABTag.DAT"})
        RenameIfExists(from + suffix, to + suffix);
    for (int host = 0; host < kHostTagFiles; ++host)
    {
        CString suffix;
        suffix.Format(".Host%d.tag", host);
        RenameIfExists(from + suffix, to + suffix);
    }
    RenameTagFilesOfName(folder, oldRecord.m_ProjectName, newRecord.m_ProjectName, TagNameRule::LastTwoParts);
    // Reaching this line is the success answer, as a failed rename leaves by exception; files
    // renamed before the failure keep their new names.
    return 1;
}

// The new name is read from m_settings, so the caller must have stored it there already and pass
// the former name as oldName.
int CProjectManagerWnd::RenameProjectFilesToName(const CString& oldName)
{
    const CString folder = m_projectFolder;
    const CString newName = m_settings.m_ProjectName;
    int result = 1;
    try
    {
        auto renameExtension = [&](UINT message)
        {
            CString extension = AskExtension(message);
            CString from, to;
            // Format takes variable arguments, so each CString is cast to a plain character
            // pointer for "%s".
            from.Format("%s%s.%s", static_cast<LPCSTR>(folder), static_cast<LPCSTR>(oldName),
                        static_cast<LPCSTR>(extension));
            to.Format("%s%s.%s", static_cast<LPCSTR>(folder), static_cast<LPCSTR>(newName),
                      static_cast<LPCSTR>(extension));
            RenameIfExists(from, to);
        };
        for (UINT message : {WM_PDB_GET_PACKED_CONTAINER_EXTENSION, WM_PDB_GET_PICTURE_CONTAINER_EXTENSION,
                             WM_PDB_GET_TRANSFER_FILE_EXTENSION, WM_PDB_GET_DESIGN_FILE_EXTENSION})
            renameExtension(message);
        // The answer is kept but does not stop the renames that follow; a later file error still
        // overrides it with 0.
        result = RenameLanguageFile(folder, oldName);
        // With renamesOlderFileSet, seven of these ten kinds are renamed; the sound library, movie
        // settings and native tag table are skipped.
        for (UINT message : {WM_PDB_GET_RECIPE_SETTINGS_EXTENSION, WM_PDB_GET_TAG_ARCHIVE_EXTENSION,
                             WM_PDB_GET_SCRIPT_FILE_EXTENSION, WM_PDB_GET_COMM_SETTINGS_EXTENSION,
                             WM_PDB_GET_LOGGING_SETTINGS_EXTENSION, WM_PDB_GET_SOUND_LIBRARY_EXTENSION,
                             WM_PDB_GET_CARD_CONTAINER_EXTENSION, WM_PDB_GET_PACKED_CARD_CONTAINER_EXTENSION,
                             WM_PDB_GET_MOVIE_SETTINGS_EXTENSION, WM_PDB_GET_NATIVE_TAG_TABLE_EXTENSION})
            if (!m_series.renamesOlderFileSet || !IsNewerFileKind(message))
                renameExtension(message);
        // The older set has two tag files with fixed endings, for example "Old.host1.tag"; other
        // series rename whatever tag files carry the old name.
        if (m_series.renamesOlderFileSet)
        {
            for (const char* ending : {"host1.tag", "Qen.tag"})
            {
                CString from, to;
                from.Format("%s%s.%s", static_cast<LPCSTR>(folder), static_cast<LPCSTR>(oldName), ending);
                to.Format("%s%s.%s", static_cast<LPCSTR>(folder), static_cast<LPCSTR>(newName), ending);
                RenameIfExists(from, to);
            }
        }
        else
            RenameTagFilesOfName(folder, oldName, newName, TagNameRule::EverythingAfterName);
    }
    catch (CFileException* error)
    {
        // The exception arrives by pointer and is released with Delete. The remaining renames are
        // given up, but the state files are still removed, because that step has its own try
        // block.
        error->Delete();
        result = 0;
    }
    // The old project's state files are written anew for the renamed project.
    try
    {
        CString stateFile;
        stateFile.Format("%s%s", static_cast<LPCSTR>(folder), "ProjectState.tmp");
        for (const CString& path : {folder + "project.qenw", stateFile})
            if (FileExists(path))
                CFile::Remove(path);
    }
    catch (CFileException* error)
    {
        error->Delete();
        result = 0;
    }
    return result;
}

// The file of the extra extension takes the name the project database gives it; that answer is the
// rename's result.
int CProjectManagerWnd::RenameLanguageFile(const CString& folder, const CString& oldName)
{
    CString extension = AskExtension(WM_PDB_GET_EXTRA_FILE_EXTENSION);
    // Without an extension there is no such file: "<name>." would name whatever "<name>" is.
    if (extension.IsEmpty())
        return 1;
    CString from;
    from.Format("%s%s.%s", static_cast<LPCSTR>(folder), static_cast<LPCSTR>(oldName), static_cast<LPCSTR>(extension));
    // A project without this file counts as a success, and the project database is not asked for a
    // name.
    if (!FileExists(from))
        return 1;
    CString name;
    int answer = static_cast<int>(
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LANGUAGE_TEXT, 0, reinterpret_cast<LPARAM>(&name)));
    CString to;
    to.Format("%s%s", static_cast<LPCSTR>(folder), static_cast<LPCSTR>(name));
    // The name must bring its own extension, since none is added. With an empty name the target
    // would be the folder itself, so the file is left alone and the answer is still returned.
    if (!name.IsEmpty())
        CFile::Rename(from, to);
    return answer;
}

int CProjectManagerWnd::RenameArchiveProjectFiles(const ProjectOpenRecord& oldRecord,
                                                  const ProjectOpenRecord& newRecord)
{
    // Lists the kinds whose extensions are read while the old model is selected. A kind passed to
    // renameKind must be in this table, or oldExtension finds nothing and gives an empty string.
    static const UINT kKinds[] = {WM_PDB_GET_TRANSFER_FILE_EXTENSION,    WM_PDB_GET_PICTURE_CONTAINER_EXTENSION,
                                  WM_PDB_GET_PACKED_CONTAINER_EXTENSION, WM_PDB_GET_EXTRA_FILE_EXTENSION,
                                  WM_PDB_GET_DESIGN_FILE_EXTENSION,      WM_PDB_GET_TAG_ARCHIVE_EXTENSION,
                                  WM_PDB_GET_RECIPE_SETTINGS_EXTENSION,  WM_PDB_GET_SCRIPT_FILE_EXTENSION,
                                  WM_PDB_GET_COMM_SETTINGS_EXTENSION,    WM_PDB_GET_LOGGING_SETTINGS_EXTENSION,
                                  WM_PDB_GET_SOUND_LIBRARY_EXTENSION,    WM_PDB_GET_NATIVE_TAG_TABLE_EXTENSION};
    // The old extensions have to be collected before the new model is selected, because the
    // project database answers for one model at a time. The new model remains selected when the
    // method returns.
    SelectModel(oldRecord);
    std::vector<CString> oldExtensions;
    for (UINT kind : kKinds)
        oldExtensions.push_back(AskExtension(kind));
    SelectModel(newRecord);
    auto oldExtension = [&](UINT kind)
    {
        for (size_t i = 0; i < oldExtensions.size(); ++i)
            if (kKinds[i] == kind)
                return oldExtensions[i];
        return CString();
    };

    const CString folder = newRecord.m_ProjectFolder;
    const CString from = folder + oldRecord.m_ProjectName + ".";
    const CString to = folder + newRecord.m_ProjectName + ".";
    // Changes base name and extension in one step, so "Old.aaa" can become "New.bbb". The new
    // extension is asked at the time of the call, which is right only after
    // SelectModel(newRecord).
    auto renameKind = [&](UINT kind) { RenameOverNewProjectFile(from + oldExtension(kind), to + AskExtension(kind)); };
    for (UINT kind : {WM_PDB_GET_TRANSFER_FILE_EXTENSION, WM_PDB_GET_PICTURE_CONTAINER_EXTENSION,
                      WM_PDB_GET_PACKED_CONTAINER_EXTENSION, WM_PDB_GET_SCRIPT_FILE_EXTENSION,
                      WM_PDB_GET_COMM_SETTINGS_EXTENSION, WM_PDB_GET_LOGGING_SETTINGS_EXTENSION})
        renameKind(kind);

    // True for a change from 48 to 54, but not from 48 to 48 or to a model outside the group; the
    // sound library and native tag table are then left as they are.
    const bool otherSevaModel = IsSevaModel(oldRecord.m_ModelCode) && IsSevaModel(newRecord.m_ModelCode) &&
                                oldRecord.m_ModelCode != newRecord.m_ModelCode;
    if (otherSevaModel)
    {
        renameKind(WM_PDB_GET_SOUND_LIBRARY_EXTENSION);
        if (oldRecord.m_TagSourceKind == kNativeTagSource)
            renameKind(WM_PDB_GET_NATIVE_TAG_TABLE_EXTENSION);
    }

    // Every file of the extra extension keeps its own name and takes the new model's extension.
    CString extraOld = oldExtension(WM_PDB_GET_EXTRA_FILE_EXTENSION);
    CString extraNew = AskExtension(WM_PDB_GET_EXTRA_FILE_EXTENSION);
    // An empty extension would turn the pattern into "*.", and an unchanged one leaves nothing to
    // do. The ending is checked again because a Windows pattern can also match longer extensions
    // through short file names. Cutting off only the extension keeps the point: "Texts.abc" gives
    // "Texts.", then the new extension is added.
    if (!extraOld.IsEmpty() && extraOld.Compare(extraNew) != 0)
        for (const CString& name : FolderFiles::Matching(folder, "*." + extraOld))
            if (name.GetLength() > extraOld.GetLength() + 1 &&
                name.Right(extraOld.GetLength() + 1).CompareNoCase("." + extraOld) == 0)
                CFile::Rename(folder + name, folder + name.Left(name.GetLength() - extraOld.GetLength()) + extraNew);

    for (UINT kind :
         {WM_PDB_GET_DESIGN_FILE_EXTENSION, WM_PDB_GET_TAG_ARCHIVE_EXTENSION, WM_PDB_GET_RECIPE_SETTINGS_EXTENSION})
        renameKind(kind);

    // The base name is not compared with the old project's. What follows the first point is kept
    // and put after the new name, whose point is already in "to": "Old.ABTag.DAT" gives
    // "ABTag.DAT" and then "New.ABTag.DAT".
    for (const CString& name : FolderFiles::Matching(folder, "*.*"))
        if (name.Find(".ABTag.DAT") >= 0)
            RenameReplacing(folder + name, to + name.Mid(name.Find('.') + 1));
    RenameTagFilesOfName(folder, oldRecord.m_ProjectName, newRecord.m_ProjectName, TagNameRule::EverythingAfterName);

    // Without a screen list the answer is 0, although the renames above have been carried out.
    if (m_screenList == nullptr)
        return 0;
    return m_screenList->RenameScreenFilesBetweenProjects(oldRecord, newRecord);
}

// The names added here come from the settings and the current model's extensions, without a look
// at the disk, so an entry does not prove that the file exists. They carry no folder.
void CProjectManagerWnd::ListProjectFiles(CStringArray& names, int mode, uint32_t folderTransferCode)
{
    names.RemoveAll();
    const CString base = m_settings.m_ProjectName + ".";
    auto add = [&](UINT message) { names.Add(base + AskExtension(message)); };
    add(WM_PDB_GET_TRANSFER_FILE_EXTENSION);
    add(WM_PDB_GET_PACKED_CONTAINER_EXTENSION);
    // Either condition is enough to list the picture container: the transfer code or the list
    // mode.
    if (folderTransferCode == kFolderTransferCode || mode == kFolderListMode)
        add(WM_PDB_GET_PICTURE_CONTAINER_EXTENSION);
    // The message manager receives the array with the entries above already in it, so the order of
    // these steps shapes the order of the list.
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_LANGUAGE_TITLES, 0, reinterpret_cast<LPARAM>(&names));
    for (UINT message : {WM_PDB_GET_DESIGN_FILE_EXTENSION, WM_PDB_GET_TAG_ARCHIVE_EXTENSION,
                         WM_PDB_GET_RECIPE_SETTINGS_EXTENSION, WM_PDB_GET_SCRIPT_FILE_EXTENSION,
                         WM_PDB_GET_COMM_SETTINGS_EXTENSION, WM_PDB_GET_LOGGING_SETTINGS_EXTENSION,
                         WM_PDB_GET_SOUND_LIBRARY_EXTENSION})
        add(message);
    if (m_settings.m_ModelCode == kMovieSettingsModel)
        add(WM_PDB_GET_MOVIE_SETTINGS_EXTENSION);
    if (m_settings.m_TagSourceKind == kNativeTagSource)
        add(WM_PDB_GET_NATIVE_TAG_TABLE_EXTENSION);
    if (m_recipeWindow != nullptr)
        m_recipeWindow->ListExistingNumberedFiles(names);
    if (m_screenList != nullptr)
        m_screenList->GetScreenFileNames(names);
}
