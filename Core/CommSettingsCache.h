// The communication settings of the settings file as the workspace answers them. The command states
// of the frame ask for them many times in every idle pass; the section is read again only when the
// file's write time or size changed since the last read, or after the workspace wrote them itself.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"
#include "Records/Communication/CommunicationSettings.h"

class CommSettingsCache
{
public:
    // The six values of the section into the record; the record's other members keep theirs.
    void Load(const CString& path, CommunicationSettings& settings);
    void Save(const CString& path, const CommunicationSettings& settings);

private:
    struct Stamp
    {
        bool exists = false;
        FILETIME written = {};
        uint64_t size = 0;
        bool operator==(const Stamp& other) const;
    };
    static Stamp StampOf(const CString& path);
    void Read(const CString& path);

    bool m_read = false;
    CString m_path;
    Stamp m_stamp;
    // The six values of the last read; its other members are not used.
    CommunicationSettings m_values;
};
