// Loading the sound library file: the whole file is read and checked first, so that a damaged file
// changes neither the record, the device manager's addresses nor the "SLIB" folder.
#include "SideFiles/SoundLibraryFile.h"

#include <map>
#include <vector>

#include "CFile.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "DeviceAddressKind.h"
#include "Records/Sounds/SoundLibraryRecord.h"
#include "WholeFileWriter.h"
#include "SideFiles/LittleEndianImage.h"
#include "SideFiles/SafeFileName.h"
#include "Service/DeviceReadingScope.h"
#include "Format470/ProjectFileAddress.h"
#include "SlotTable.h"

namespace
{
// One row of the entry table joined with its info block. The sound itself is found through
// dataOffset, which several rows may share.
struct StoredEntry
{
    int16_t number = 0;
    uint8_t noData = 0;
    uint8_t entryTrigger = 0;
    TagRefSpec address;
    uint8_t infoTrigger = 0;
    // Counted from the start of the data area, not of the file; it is also the key into
    // StoredLibrary::sounds.
    uint32_t dataOffset = 0;
};

struct StoredSound
{
    CString name;
    int32_t size = 0;
    // False for a record marked as without data: bytes then stays empty, while size still holds
    // the stored number.
    bool hasData = false;
    std::string bytes;
};

// Everything the file says, held apart from the record until the last check has passed, so that a
// failure halfway leaves nothing to undo.
struct StoredLibrary
{
    uint8_t controlMode = 0;
    TagRefSpec firstControl;
    TagRefSpec secondControl;
    std::vector<StoredEntry> entries;
    std::map<uint32_t, StoredSound> sounds; // by data offset, each read once
};

bool ReadFileWhole(const CString& path, std::string& bytes)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    bytes.resize(file.GetLength());
    // An empty file counts as read here; Parse then turns it down because the header is missing.
    const UINT read = bytes.empty() ? 0 : file.Read(&bytes[0], static_cast<UINT>(bytes.size()));
    file.Close();
    return read == bytes.size();
}

CString NameUpToZero(const std::string& bytes)
{
    // The padding zeros end the name. One cut at the longest stored length has no zero, and all
    // its bytes are taken.
    const size_t end = bytes.find('\0');
    return CString(bytes.data(), static_cast<int>(end == std::string::npos ? bytes.size() : end));
}

bool ParseSound(const LittleEndianReader& file, uint64_t start, bool noData, StoredSound& sound)
{
    int32_t length = 0;
    if (!file.Read(start, length) || !file.Read(start + 4, sound.size) || length < 0 || sound.size < 0)
        return false;
    const uint64_t size = static_cast<uint64_t>(sound.size);
    // Mirrors the padding of BuildImage: a size of 10 takes 12 bytes and a size of 8 takes 12 too,
    // while a record without data has 4 bytes whatever its size says.
    const uint64_t storedData = noData ? 4 : size + (4 - size % 4);
    // The lower bound also keeps the name's length below from wrapping around. With a length of 40
    // and 12 bytes of data, the name is the 8 bytes at start + 24.
    if (static_cast<uint64_t>(length) < 20 + storedData || !file.Holds(start, static_cast<uint64_t>(length)))
        return false;
    sound.hasData = !noData;
    if (sound.hasData && !file.ReadBytes(start + 8, size, sound.bytes))
        return false;
    std::string name;
    if (!file.ReadBytes(start + 12 + storedData, static_cast<uint64_t>(length) - 20 - storedData, name))
        return false;
    sound.name = NameUpToZero(name);
    return true;
}

bool ParseEntry(const LittleEndianReader& file, uint64_t position, int32_t infoArea, StoredEntry& entry,
                int32_t& dataOffset)
{
    int32_t infoOffset = 0;
    if (!file.Read(position, entry.number) || !file.Read(position + 2, entry.noData) ||
        !file.Read(position + 3, entry.entryTrigger) || !file.Read(position + 4, infoOffset) ||
        !file.Read(position + 8, dataOffset) || infoOffset < 0 || dataOffset < 0)
        return false;
    // Both offsets were found not negative above, and the sum is made in 64 bits, so a huge stored
    // value cannot wrap back into the file. The info block must fit whole, although only its
    // address and trigger are used.
    const uint64_t info = static_cast<uint64_t>(infoArea) + static_cast<uint64_t>(infoOffset);
    entry.dataOffset = static_cast<uint32_t>(dataOffset);
    return file.Holds(info, SoundLibraryFile::kInfoSize) && file.Read(info + 4, entry.address) &&
           file.Read(info + 12, entry.infoTrigger);
}

bool Parse(const std::string& bytes, StoredLibrary& library)
{
    const LittleEndianReader file(bytes);
    int32_t infoArea = 0;
    int32_t dataArea = 0;
    int16_t count = 0;
    if (!file.Read(4, infoArea) || !file.Read(8, dataArea) || !file.Read(16, library.controlMode) ||
        !file.Read(20, library.firstControl) || !file.Read(28, library.secondControl) ||
        !file.Read(SoundLibraryFile::kEntryTable, count) || infoArea < 0 || dataArea < 0 || count < 0)
        return false;
    // The whole table is checked against the file before the loop, so a false count fails at once.
    // Three entries need 36 bytes from position 40.
    if (!file.Holds(SoundLibraryFile::kFirstEntry, uint64_t(SoundLibraryFile::kEntrySize) * uint64_t(count)))
        return false;
    for (int i = 0; i < count; ++i)
    {
        StoredEntry entry;
        int32_t dataOffset = 0;
        if (!ParseEntry(file, SoundLibraryFile::kFirstEntry + uint64_t(SoundLibraryFile::kEntrySize) * i,
                        infoArea, entry, dataOffset))
            return false;
        // A record shared by several entries is parsed only for the first of them, whose no-data
        // mark decides how it is read. An entry is added after its sound, so each one in the list
        // has its sound in the map.
        if (library.sounds.count(entry.dataOffset) == 0 &&
            !ParseSound(file, static_cast<uint64_t>(dataArea) + static_cast<uint64_t>(dataOffset),
                        entry.noData != 0, library.sounds[entry.dataOffset]))
            return false;
        library.entries.push_back(entry);
    }
    return true;
}

int32_t AddressKindOf(const TagRefSpec& stored)
{
    // The kind comes from the device of the stored address, not from the handle that registering
    // it returned.
    return DeviceAddressKind::Of(stored.device, 0);
}

// Makes a new entry on the heap, which the caller takes over. The address is registered on the
// way, so this may run only after the whole file has been parsed and while the reading scope of
// Load is open.
SoundEntry* NewEntry(const StoredEntry& stored, const StoredSound& sound)
{
    auto* entry = new SoundEntry;
    entry->m_SoundNumber = stored.number;
    entry->m_NoData = stored.noData != 0 ? 1 : 0;
    entry->m_WithoutAddress = stored.entryTrigger == 3 || stored.entryTrigger == 2 ? 0 : 1;
    entry->m_AddressMode = stored.entryTrigger == 3 ? 0 : 1;
    entry->m_Address =
        ProjectFileAddress::RegisterSideFileAddress(stored.address, SoundLibraryFile::AddressSeries());
    entry->m_AddressKind = AddressKindOf(stored.address);
    // The info block's code has the last word on both fields: 4 is an address with mode 0, 0 an
    // address with mode 1, and any other value, such as the 3 that Save writes, no address with
    // mode 1.
    entry->m_WithoutAddress = stored.infoTrigger == 4 ? 0 : (stored.infoTrigger != 0 ? 1 : 0);
    entry->m_AddressMode = stored.infoTrigger == 4 ? 0 : 1;
    // A refused name becomes empty, but the entry stays with its number, address and size.
    entry->m_FileName = IsSafeFileName(sound.name) ? sound.name : CString();
    entry->m_FileSize = sound.size;
    return entry;
}
} // namespace

LRESULT SoundLibraryFile::Load(SoundLibraryRecord* record)
{
    if (record == nullptr)
        return 0;
    std::string bytes;
    if (!ReadFileWhole(m_path, bytes))
        return 0;
    StoredLibrary library;
    if (!Parse(bytes, library))
        return 0;
    // The file names its addresses by themselves, as a screen does: the device manager takes the ones
    // it does not hold yet (a saved project's sounds are read after its devices) instead of refusing them.
    const DeviceReadingScope reading;
    // From here on the record changes, and no later step returns 0. Registering an address reaches
    // beyond this object, which is why all the checks come first.
    record->m_FirstControlEnabled = (library.controlMode & 1) != 0 ? 1 : 0;
    record->m_SecondControlEnabled = (library.controlMode & 2) != 0 ? 1 : 0;
    record->m_FirstControlAddress =
        ProjectFileAddress::RegisterSideFileAddress(library.firstControl, SoundLibraryFile::AddressSeries());
    record->m_SecondControlAddress =
        ProjectFileAddress::RegisterSideFileAddress(library.secondControl, SoundLibraryFile::AddressSeries());
    for (const StoredEntry& stored : library.entries)
        record->Add(NewEntry(stored, library.sounds[stored.dataOffset]));
    ::CreateDirectoryA(m_folder + "SLIB", nullptr);
    // The walk goes over the data records, not the entries, so a sound that several numbers share
    // is written once. Records without data write no file.
    for (const auto& [offset, sound] : library.sounds)
        if (sound.hasData && IsSafeFileName(sound.name))
            WholeFileWriter::Write(SoundPath(m_folder, sound.name), sound.bytes.data(),
                                   static_cast<uint32_t>(sound.bytes.size()));
    return 1;
}
