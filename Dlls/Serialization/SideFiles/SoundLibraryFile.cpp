/*
 * Builds the packed sound library in memory and writes it in one go. The constructor settles the
 * folder and the file's path by asking the project manager and the project database; Save then has
 * BuildImage lay out the bytes, checks the room for exactly that size and hands them to the file
 * writer. BuildImage walks the sounds in ascending number and fills three areas side by side,
 * entries, infos and data, whose offsets count from the start of their own area. The loader relies
 * on the same layout, so a change to a field here needs the same change there.
 */
#include "SideFiles/SoundLibraryFile.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "CFile.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/Sounds/SoundLibraryRecord.h"
#include "WholeFileWriter.h"
#include "SideFiles/FreeSpaceCheck.h"
#include "SideFiles/SafeFileName.h"
#include "SideFiles/LittleEndianImage.h"
#include "Format470/ProjectFileAddress.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

namespace
{
// The entry's trigger code in the entry table and in its info block.
uint8_t EntryTrigger(const SoundEntry& entry)
{
    // The address mode counts only for an entry with an address: mode 0 gives 3, any other mode 2,
    // and no address gives 0. InfoTrigger codes the same three cases as 4, 0 and 3, so a 0 means
    // something different in each table.
    if (entry.m_WithoutAddress != 0)
        return 0;
    return entry.m_AddressMode == 0 ? 3 : 2;
}

uint8_t InfoTrigger(const SoundEntry& entry)
{
    if (entry.m_WithoutAddress != 0)
        return 3;
    return entry.m_AddressMode == 0 ? 4 : 0;
}

uint8_t ControlMode(const SoundLibraryRecord& record)
{
    // Bit 0 is the first control and bit 1 the second, so both enabled gives 3. Only the value 1
    // counts as enabled, the same test as in ControlAddress, which keeps the bits and the stored
    // addresses in step.
    return static_cast<uint8_t>((record.m_FirstControlEnabled == 1 ? 1 : 0) |
                                (record.m_SecondControlEnabled == 1 ? 2 : 0));
}

TagRefSpec ControlAddress(int32_t enabled, uint32_t handle)
{
    return enabled == 1 ? ProjectFileAddress::StoreSideFileAddress(handle, SoundLibraryFile::AddressSeries())
                        : TagRefSpec();
}

std::vector<int32_t> CollectSortedSoundNumbers(const SoundLibraryRecord& record)
{
    std::vector<int32_t> numbers;
    POSITION position = record.m_Sounds.GetStartPosition();
    while (position != nullptr)
    {
        int32_t number = 0;
        SoundEntry* entry = nullptr;
        record.m_Sounds.GetNextAssoc(position, number, entry);
        numbers.push_back(number);
    }
    // The map hands out its entries in no useful order; sorting makes the table ascending and the
    // file the same for the same sounds.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The stored name: up to 120 characters with 1 to 4 terminating zeros, or the first 120 without one.
std::string StoredName(const CString& name)
{
    const int length = name.GetLength();
    if (length > SoundLibraryFile::kLongestStoredName)
        return std::string(static_cast<LPCSTR>(name), SoundLibraryFile::kLongestStoredName);
    std::string stored(static_cast<LPCSTR>(name), length);
    // The padding is never empty: 5 characters get 3 zeros and 8 get 4. A name of exactly 120
    // still gets 4 zeros; only a longer one is cut and stored without any.
    stored.append(4 - length % 4, '\0');
    return stored;
}
} // namespace

const SerializerSeries& SoundLibraryFile::AddressSeries()
{
    return kSevaSerializerSeries;
}

SoundLibraryFile::SoundLibraryFile(const CString* folder, const IFreeSpaceQuery& freeSpace)
    : m_freeSpace(freeSpace)
{
    if (folder != nullptr)
        m_folder = *folder;
    else
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&m_folder));
    CString name;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0, reinterpret_cast<LPARAM>(&name));
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SOUND_LIBRARY_EXTENSION, 0, reinterpret_cast<LPARAM>(&extension));
    m_path = m_folder + name + "." + extension;
}

CString SoundLibraryFile::SoundPath(const CString& fileName) const
{
    return m_folder + "SLIB\\" + fileName;
}

std::string SoundLibraryFile::ReadSound(const CString& fileName, int32_t size) const
{
    // The result has exactly size bytes, because the data record is laid out from that number. A
    // refused name or a missing file gives zeros, a shorter file is filled up with zeros and a
    // longer one is cut. The size must not be negative.
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!IsSafeFileName(fileName))
        return bytes;
    CFile file;
    if (file.Open(SoundPath(fileName), CFile::modeRead | CFile::shareDenyWrite))
    {
        file.Read(&bytes[0], static_cast<UINT>(size));
        file.Close();
    }
    return bytes;
}

std::string SoundLibraryFile::BuildImage(const SoundLibraryRecord& record) const
{
    const std::vector<int32_t> numbers = CollectSortedSoundNumbers(record);
    const uint32_t count = static_cast<uint32_t>(numbers.size());
    // For two sounds the infos start at 40 + 2 * 12 = 64 and the data at 40 + 2 * 28 = 96.
    const uint32_t infoArea = kFirstEntry + kEntrySize * count;
    const uint32_t dataArea = kFirstEntry + (kEntrySize + kInfoSize) * count;
    LittleEndianImage header;
    header.I32(kEntryTable).I32(infoArea).I32(dataArea).I32(0);
    header.U8(ControlMode(record)).Zeros(3);
    header.Address(ControlAddress(record.m_FirstControlEnabled, record.m_FirstControlAddress));
    header.Address(ControlAddress(record.m_SecondControlEnabled, record.m_SecondControlAddress));
    header.I16(static_cast<int16_t>(count)).Zeros(2);

    LittleEndianImage entries;
    LittleEndianImage infos;
    LittleEndianImage data;
    std::map<std::string, uint32_t> writtenNames; // exact file name to its data record's offset
    for (int32_t number : numbers)
    {
        SoundEntry* entry = nullptr;
        if (!record.m_Sounds.Lookup(number, entry) || entry == nullptr)
            continue;
        const std::string name(static_cast<LPCSTR>(entry->m_FileName), entry->m_FileName.GetLength());
        auto written = writtenNames.find(name);
        // A new name's record will start where the data ends now; a name already written points
        // back to its first record.
        const uint32_t dataOffset = written != writtenNames.end() ? written->second : data.Size();
        entries.I16(static_cast<int16_t>(number)).U8(entry->m_NoData != 0 ? 1 : 0).U8(EntryTrigger(*entry));
        entries.I32(static_cast<int32_t>(infos.Size())).I32(static_cast<int32_t>(dataOffset));
        infos.I16(12).I16(0);
        // An entry without an address still stores an empty one, so that each info block keeps its
        // 16 bytes.
        infos.Address(entry->m_WithoutAddress == 0 ? ProjectFileAddress::StoreSideFileAddress(
                                                         entry->m_Address, SoundLibraryFile::AddressSeries())
                                                   : TagRefSpec());
        infos.U8(InfoTrigger(*entry)).U8(0).I16(0);
        if (written != writtenNames.end())
            continue;
        writtenNames[name] = dataOffset;
        const int32_t size = std::max<int32_t>(entry->m_FileSize, 0);
        std::string stored = entry->m_NoData != 0 ? std::string(4, '\0') : ReadSound(entry->m_FileName, size);
        // 1 to 4 zeros follow the sound: 10 bytes become 12, and 8 also become 12. ParseSound
        // computes the same padding from the size.
        if (entry->m_NoData == 0)
            stored.append(4 - size % 4, '\0');
        const std::string storedName = StoredName(entry->m_FileName);
        // The length counts the whole record, itself included. A sound of 10 bytes named "a.wav"
        // gives 20 + 12 + 8 = 40; the 20 are the five 32-bit numbers around the two texts.
        data.I32(static_cast<int32_t>(20 + stored.size() + storedName.size())).I32(size);
        data.Raw(stored).I32(0).Raw(storedName).I32(0).I32(0);
    }
    return header.Bytes() + entries.Bytes() + infos.Bytes() + data.Bytes();
}

LRESULT SoundLibraryFile::Save(const SoundLibraryRecord* record)
{
    if (record == nullptr)
        return 0;
    const std::string image = BuildImage(*record);
    if (!FreeSpaceCheck::HasRoom(m_freeSpace, m_path, image.size(), TXT_MSG_SER_DISK_FULL))
        return 0;
    return WholeFileWriter::Write(m_path, image.data(), static_cast<uint32_t>(image.size())) ? 1 : 0;
}
