/*
 * Turns questions about projects, paths and texts into messages to the slots for the project
 * database, project manager, hub and string resources, and hands the answers back as plain values.
 * The receiver writes its answer through a pointer to a local variable, so the calls rely on
 * SendToSlot having finished with that pointer when it returns. Message boxes take a numbered
 * text, fill in an optional argument and return the user's answer. No state is kept between calls.
 */
#include "ProjectRequests.h"

#include "Contracts/Hub/HubMessages.h"
#include "MessageBox.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "SlotTable.h"
#include "Contracts/StringResources/StringResourceMessages.h"

#include <cstdint>

namespace
{
CString TextOf(int slot, UINT message, WPARAM wParam)
{
    // Stays empty when the receiver writes nothing; the send's result is not passed on.
    CString text;
    SendToSlot(slot, message, wParam, reinterpret_cast<LPARAM>(&text));
    return text;
}

// The extension of the path's file name, from its last dot; empty without one.
CString ExtensionOf(const CString& path)
{
    // A dot in a folder name must not count: for C:\a.b\file the name starts at 7 and the last dot
    // is at 4, so the answer is empty. Without backslash or dot the values are 0 and -1, also
    // empty.
    int nameStart = path.ReverseFind('\\') + 1;
    int dot = path.ReverseFind('.');
    return dot >= nameStart ? path.Mid(dot) : CString();
}
} // namespace

int ProjectRequests::CurrentModel()
{
    // Preset, so that an unanswered request reads as no project.
    int32_t model = MODEL_NONE;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model));
    return model;
}

void ProjectRequests::ProjectExtensions(int modelCode, CStringArray& extensions)
{
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROJECT_EXTENSIONS, static_cast<WPARAM>(modelCode),
               reinterpret_cast<LPARAM>(&extensions));
}

CString ProjectRequests::FirstProjectExtension(int modelCode)
{
    CStringArray extensions;
    ProjectExtensions(modelCode, extensions);
    return extensions.GetSize() > 0 ? extensions[0] : CString();
}

BOOL ProjectRequests::HasProjectFileExtension(const CString& path)
{
    CString extension = ExtensionOf(path);
    if (extension.IsEmpty())
        return FALSE;
    CStringArray extensions;
    ProjectExtensions(MODEL_NONE, extensions);
    for (int i = 0; i < extensions.GetSize(); ++i)
    {
        // The database lists extensions without the dot, while ExtensionOf keeps it.
        if (extension == CString(".") + extensions[i])
            return TRUE;
    }
    return FALSE;
}

CString ProjectRequests::ProjectManagerText(UINT message)
{
    return TextOf(SLOT_PROJECT_MANAGER, message, 0);
}

CString ProjectRequests::OpenProjectFilePath()
{
    CString fileFolder;
    // A zero answer gives an empty path, never a bare name without its folder.
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FILE_FOLDER, 0,
                   reinterpret_cast<LPARAM>(&fileFolder)) == 0)
        return CString();
    return fileFolder + ProjectManagerText(WM_PM_GET_PROJECT_NAME) + "." +
           FirstProjectExtension(CurrentModel());
}

BOOL ProjectRequests::PathExists(const CString& path)
{
    // The message carries a non-const pointer, so the caller's text is not exposed to the
    // receiver.
    CString copy(path);
    return SendToSlot(SLOT_HUB, WM_HUB_PATH_EXISTS, reinterpret_cast<WPARAM>(&copy), 0) != 0;
}

BOOL ProjectRequests::GetTempFolder(CString& folder)
{
    CString answer;
    if (SendToSlot(SLOT_HUB, WM_HUB_GET_TEMP_FOLDER, 0, reinterpret_cast<LPARAM>(&answer)) == 0 ||
        answer.IsEmpty())
        return FALSE;
    // Written only on success; after FALSE the caller's text is unchanged.
    folder = answer;
    return TRUE;
}

BOOL ProjectRequests::DeleteFolder(const CString& folder)
{
    if (folder.IsEmpty())
        return FALSE;
    CString copy(folder);
    return SendToSlot(SLOT_HUB, WM_HUB_DELETE_FOLDER, 0, reinterpret_cast<LPARAM>(&copy)) != 0;
}

BOOL ProjectRequests::IsTagEditorStarted()
{
    int32_t started = 0;
    SendToSlot(SLOT_HUB, WM_HUB_IS_TAG_EDITOR_STARTED, 0, reinterpret_cast<LPARAM>(&started));
    return started == 1;
}

CString ProjectRequests::UiText(UINT textNumber)
{
    return TextOf(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, textNumber);
}

CString ProjectRequests::MessageText(UINT textNumber)
{
    return TextOf(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, textNumber);
}

int ProjectRequests::ShowMessageText(UINT textNumber, UINT boxType, LPCSTR argument)
{
    CString text = MessageText(textNumber);
    // Without an argument the text is shown unprocessed, so a doubled percent sign stays doubled.
    if (argument != nullptr)
        text = InsertArgument(text, argument);
    return AfxMessageBox(text, boxType);
}

CString ProjectRequests::InsertArgument(const CString& text, LPCSTR argument)
{
    CString result;
    bool inserted = false;
    // One pass over the text, never over the inserted argument, so percent signs in a path
    // survive: "%s: 5%%" with "a%s" gives "a%s: 5%". A second %s or a lone percent sign is copied
    // as it stands.
    for (int i = 0; i < text.GetLength(); ++i)
    {
        char ch = text[i];
        char next = i + 1 < text.GetLength() ? text[i + 1] : '\0';
        if (ch == '%' && next == '%')
        {
            result += '%';
            ++i;
        }
        else if (ch == '%' && next == 's' && !inserted)
        {
            result += argument;
            inserted = true;
            ++i;
        }
        else
            result += ch;
    }
    return result;
}
