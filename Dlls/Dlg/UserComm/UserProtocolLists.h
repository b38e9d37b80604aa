// What the user communication page, the user protocol settings dialog and the user protocol files
// dialog share: the eight columns of a protocol's command list with their widths by list key, a
// command's row texts (type, addresses, trigger kind, condition, comment, size), the element list box
// of a command, editing one element through the data settings dialog with the backup put back on
// Cancel, and committing a command's condition text through the trigger-condition library.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"

class CListGridCtrl;
class CommInterfaceSetting;
class UserCommSetting;

class UserProtocolLists
{
public:
    static constexpr int kCommandColumns = 8;
    static constexpr int kMostCommands = 32;
    // The project database's tag kind of a project that names controller data by tag.
    static constexpr int32_t kControllerTags = 2;

    // The list's look (highlight mode 2, one selection) and its eight columns, their widths stored
    // under the key (a width below the minimum, or a missing one, is 60).
    static void SetUpCommandColumns(CListGridCtrl& list, LPCSTR key, int minimum);
    // One row per command of the protocol (none for a null protocol), and an empty row after them when
    // asked and fewer than 32 commands exist.
    static void FillCommands(CListGridCtrl& list, CommInterfaceSetting* protocol, bool emptyRow);
    static void SelectRow(CListGridCtrl& list, int row);
    static int SelectedRow(const CListGridCtrl& list);
    // The element texts of the command in the list box (emptied for none), its horizontal extent the
    // widest text's.
    static void FillElements(HWND dialog, int listBox, const UserCommSetting* command);

    // The texts of a command's columns.
    static CString TypeText(uint32_t type);
    static CString TriggerKindText(uint32_t kind);
    static CString ConditionText(const UserCommSetting& command);
    // The size column: " %d" of the protocol manager's length, with UI text 430 in front when marked.
    static CString SizeText(UserCommSetting& command);
    static uint32_t SizeOf(UserCommSetting& command);
    // Whether a device-data element of the command has its mark set.
    static bool IsMarked(const UserCommSetting& command);

    // The project database's tag kind of the project (-1 when it does not answer).
    static int32_t TagKind();
    // Runs the element at the index through the data settings dialog (code 86) on the command; on any
    // answer but IDOK the element is replaced by the backup taken before. 0 for an index outside the
    // list.
    static int EditElement(UserCommSetting& command, int index);

    // The condition text of the command checked by the library for the window, its tag names resolved
    // into handles, prepared (kinds 3 and 6) and committed; kind 0 has no condition (handle 0). The
    // text is emptied only once the condition is committed. False when the check refused it or a tag
    // name is unknown; nothing is committed then.
    static bool CommitCondition(HWND window, UserCommSetting& command);

    // A numbered message in a box with the stop icon.
    static int ShowStop(HWND owner, int message);
    static int RunDialog(int code, void* record);
};
