// The sound library file of requests 1100 and 1101: every sound of the project's "SLIB" folder packed
// into one binary file (a header with the two control addresses, an entry table in ascending sound
// number, an info block per entry and one data record per distinct file name), and unpacked again.
// A load checks every count, offset and length against the file before it touches the record or
// writes a sound; a stored file name that could leave "SLIB" is neither read nor written.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "CString.h"
#include "SideFiles/IFreeSpaceQuery.h"
#include "SideFiles/SystemFreeSpaceQuery.h"

class SoundLibraryRecord;

struct SerializerSeries;

class SoundLibraryFile
{
public:
    static constexpr uint32_t kEntryTable = 36;
    static constexpr uint32_t kFirstEntry = 40;
    static constexpr uint32_t kEntrySize = 12;
    static constexpr uint32_t kInfoSize = 16;
    static constexpr int kLongestStoredName = 120;

    // Construction: wParam's folder (ending with a backslash), or the project folder when null.
    explicit SoundLibraryFile(const CString* folder,
                              const IFreeSpaceQuery& freeSpace = SystemFreeSpaceQuery::Instance());

    // Attributes
    const CString& Path() const { return m_path; }
    // The sound library is a file of the Seva series alone: its addresses take the Seva forms.
    static const SerializerSeries& AddressSeries();

    // Operations
    // 1 written; 0 for no record, too little room (message 264) or a file that cannot be written (the
    // old file then kept).
    LRESULT Save(const SoundLibraryRecord* record);
    // 1 read; 0 for no record, no file or a damaged file, the record and "SLIB" then as they were.
    LRESULT Load(SoundLibraryRecord* record);
    // The whole file's bytes for the record, the sound data read from the "SLIB" folder.
    std::string BuildImage(const SoundLibraryRecord& record) const;

private:
    CString SoundPath(const CString& fileName) const;
    std::string ReadSound(const CString& fileName, int32_t size) const;

    CString m_folder;
    CString m_path;
    const IFreeSpaceQuery& m_freeSpace;
};
