// What the two alarm entry dialogs of the alarm-log settings share: the address kind an alarm's text
// is checked and registered with, the device browser on the address edit, the address check with its
// tag-name mode, and the registration of an accepted text.
#pragma once
#include <cstdint>

class CWnd;
class CString;
class DeviceAddressRef;

class AlarmEntrySteps
{
public:
    static constexpr int32_t kBitAddress = 5;
    static constexpr int32_t kWordAddress = 6;
    static constexpr int kBrowseFromDialog = 35;

    // 6 (a word whose bits are the channel's alarms) in word mode, else 5.
    static int32_t UseKindOf(const DeviceAddressRef& item);
    // The device browser on the edit's text; only a chosen address replaces it.
    static void Browse(CWnd& dialog, int editId, int32_t useKind);
    // The device manager's check of the edit's text (empty refused with its message). The tag-name
    // mode of a tag-name project is switched on for the check: the batch dialog always switches it
    // off after it, the item dialog (keepEarlierMode) leaves a mode that was on before as it was.
    static bool CheckAddress(CWnd& dialog, int editId, int32_t useKind, bool keepEarlierMode);
    // The handle the device manager registers the text under; 0 when it registers none.
    static uint32_t Register(int32_t useKind, const CString& text);
    // The address text refused at registration: message 47 with the focus in the edit.
    static void RefuseRegistration(CWnd& dialog, int editId);
};
