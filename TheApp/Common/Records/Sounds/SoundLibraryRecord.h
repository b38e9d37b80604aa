// The project's sound library as the sound manager hands it to the serializer's sound library
// requests: two optional control addresses and the sounds by number. The record owns its entries;
// a load adds entries it allocates, and the record frees them.
#pragma once

#include <cstdint>

#include "CMap.h"
#include "CString.h"
#include "Records/DataRecord.h"

// One sound: its file in the project's "SLIB" folder and the device address that plays it.
class SoundEntry
{
public:
    int32_t m_SoundNumber = 0;
    CString m_FileName; // inside "SLIB"; entries of one name share the stored data
    int32_t m_FileSize = 0;
    int32_t m_NoData = 0;         // 1: nothing of the file is stored in the library file
    int32_t m_WithoutAddress = 0; // 1: the sound has no device address of its own
    uint32_t m_Address = 0;       // address handle, used while m_WithoutAddress is 0
    int32_t m_AddressMode = 1;
    CString m_Text;
    int32_t m_AddressKind = 0; // filled on load from the device manager
    int32_t m_LastFlag = 1;
};

using SoundEntryMap = CMap<int32_t, int32_t, SoundEntry*, SoundEntry*>;

class SoundLibraryRecord : public DataRecord
{
public:
    // construction
    SoundLibraryRecord() = default;
    SoundLibraryRecord(const SoundLibraryRecord&) = delete;
    SoundLibraryRecord& operator=(const SoundLibraryRecord&) = delete;
    ~SoundLibraryRecord() override;

    // operations
    // Takes the entry under its number, freeing one it replaces.
    void Add(SoundEntry* entry);
    void RemoveAll();

    // attributes
    int32_t m_FirstControlEnabled = 0;
    uint32_t m_FirstControlAddress = 0;
    int32_t m_SecondControlEnabled = 0;
    uint32_t m_SecondControlAddress = 0;
    SoundEntryMap m_Sounds;
    // The sound manager dialog's: the number it starts on and, after OK, the number and file name of
    // the sound at the number it ended on.
    int32_t m_CurrentSoundNumber = 0;
    CString m_CurrentSoundName;
    uint32_t m_field3 = 0;
    uint32_t m_field4 = 0;
};
