// The small requests the project operations make of the components through the slot table: the
// project database's model facts, the project manager's texts, the hub's folder services and the
// numbered texts and message boxes of the string resources. Each answers what the component
// answered, or the empty value when its slot is empty.
#pragma once

#include "CString.h"
#include "CStringArray.h"

class ProjectRequests
{
public:
    // The project database: the current model code (999 without a project), the project-file
    // extensions of a model (999: of every model) and the first of them.
    static int CurrentModel();
    static void ProjectExtensions(int modelCode, CStringArray& extensions);
    static CString FirstProjectExtension(int modelCode);
    // Whether the path's extension is "." and one of every model's extensions, compared with case.
    static BOOL HasProjectFileExtension(const CString& path);

    // The project manager's text of that request (WM_PM_GET_...); empty when it has none.
    static CString ProjectManagerText(UINT message);
    // The path of the open project's file as the project manager's parts give it: project-file
    // folder, name, "." and the first extension; empty while the manager has no project-file folder.
    static CString OpenProjectFilePath();

    // The hub: whether an entry matches the path, the temp folder (trailing backslash; FALSE when
    // it cannot be made), deleting a folder with its files and sub-folders, the tag editor's state.
    static BOOL PathExists(const CString& path);
    static BOOL GetTempFolder(CString& folder);
    static BOOL DeleteFolder(const CString& folder);
    static BOOL IsTagEditorStarted();

    // The string resources: a user-interface or message text by number; a message box showing
    // message text n with its "%s" replaced by the argument.
    static CString UiText(UINT textNumber);
    static CString MessageText(UINT textNumber);
    static int ShowMessageText(UINT textNumber, UINT boxType, LPCSTR argument = nullptr);
    // The text with its first "%s" replaced by the argument and "%%" by "%": texts from a table are
    // never used as a format.
    static CString InsertArgument(const CString& text, LPCSTR argument);
};
