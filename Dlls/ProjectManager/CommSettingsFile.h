// "CommSettings.ini" of a transfer archive: the runtime's version and the communication settings
// with which the panel reaches its counterparts once it has loaded the archive, as readable
// section/key text (no scrambling).
#pragma once

#include "CString.h"

class CommunicationSettings;

class CommSettingsFile
{
public:
    // Writes folder (with a closing backslash) + "CommSettings.ini" from the record. A file that cannot
    // be made is shown to the user and answers FALSE.
    static BOOL Write(const CString& folder, const CommunicationSettings& record);

private:
    static void WriteTargetAddresses(const CString& path, const CommunicationSettings& record);
    static void WriteTargetSlaves(const CString& path, const CommunicationSettings& record);
};
