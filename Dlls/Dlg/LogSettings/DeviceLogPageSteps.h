// The steps the device log sheet's pages and the device-log entry dialog share: the project's tag-name
// mode, an address field shown from its handle or its tag text, the device manager's check of a field
// (without the tag-name address mode: these pages never switch it), a field registered under a kind,
// and a number field checked against its range with its numbered message.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"
#include "CStringArray.h"

class CWnd;

class DeviceLogPageSteps
{
public:
    // The project's tag-file kind and whether it names controller data by tag.
    struct Project
    {
        int32_t protocolKind = 1;
        bool tagMode = false;
    };
    static Project FetchProject();

    // A handle of 0 or -1 shows nothing; in tag mode the tag text is shown instead of the handle.
    static void ShowField(CWnd& page, int editId, uint32_t handle, const CString& tag, bool tagMode);
    // The device manager's check of the edit's text under the kind; an empty text is refused (122).
    // A refusal shows its message with the error icon and selects the edit's text.
    static BOOL CheckField(CWnd& page, int editId, int kind, int32_t protocolKind);
    // The handle the edit's text registers under the kind; 0 when the device manager refuses it.
    static uint32_t RegisterField(CWnd& page, int editId, int kind);

    // The number at the start of the edit's text (0 when it starts with none): "12a" is 12.
    static int NumberAt(CWnd& page, int editId);
    static bool IsEmpty(CWnd& page, int editId);
    // The edit must hold a number from lowest to highest: else the message (error icon, formatted with
    // both bounds when asked), the focus into the edit with its text selected, and FALSE.
    static BOOL CheckNumber(CWnd& page, int editId, int lowest, int highest, int message, bool formatted);
    static void Refuse(CWnd& page, int editId, const CString& text, UINT icon = MB_ICONERROR);

    // A text of a per-channel list; empty past its end.
    static CString ListText(const CStringArray& list, int index);
    // Writes a text of a per-channel list, growing the list to hold it (a negative index writes nothing).
    static void SetListText(CStringArray& list, int index, const CString& text);
};
