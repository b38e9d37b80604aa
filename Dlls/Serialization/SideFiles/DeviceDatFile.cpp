/*
 * Reads and writes the tags of a project as numbered sections "D1", "D2" and so on, with their
 * count in the head section. Read turns each section into a record through ReadTag and hands the
 * records to the caller's list only when every station has passed the check. Write is its
 * counterpart: WriteTag puts out one section per tag into a second file, which then replaces the
 * old one. Both directions must be told the same address form, since the triple and the
 * four-number form cannot be told apart from the text.
 */
#include "SideFiles/DeviceDatFile.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "CException.h"
#include "CIniFile.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "MessageBox.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "SideFiles/DataFileLine.h"
#include "SideFiles/HeldEntryNumbers.h"
#include "SideFiles/UsageLine.h"
#include "UiText.h"

namespace
{
const char kHeadSection[] = "DEV";
constexpr uint32_t kLastStation = 15;

CString Numbered(LPCSTR format, int number)
{
    CString text;
    text.Format(format, static_cast<unsigned>(number));
    return text;
}

constexpr int kTagsABatch = 200; // the sections gathered before they are written out

// A use of a base or popup screen with its part name; any other use as its code 0, a 0 and its last
// three numbers.
CString UseLine(const AddressUseEntry& use)
{
    const uint32_t code = UsageLine::EncodeScreenKind(use.m_ScreenKind);
    CString line;
    if (code == 0)
        line.Format("0,0,%u,%u,%u", static_cast<uint32_t>(use.m_Carried1), static_cast<uint32_t>(use.m_Carried2),
                    static_cast<uint32_t>(use.m_ObjectNumber));
    else
        line.Format("%u,%u,%u,%u,%u,%s", code, static_cast<uint32_t>(use.m_ScreenNumber),
                    static_cast<uint32_t>(use.m_Carried1), static_cast<uint32_t>(use.m_Carried2),
                    static_cast<uint32_t>(use.m_ObjectNumber), static_cast<LPCSTR>(use.m_Name));
    return line;
}

void WriteTag(CIniFile& file, const AddressUseRecord& tag, int number, bool addressTriple)
{
    const CString section = Numbered("D%u", number);
    CString address;
    // The triple has a hexadecimal address and no station: device 3, address 256 and bit 0 are
    // written as "3,100,0". The other form writes the same tag at station 0 as "0,3,256,0".
    if (addressTriple)
        address.Format("%hu,%X,%hu", static_cast<unsigned short>(tag.m_Address.m_DeviceNumber),
                       tag.m_Address.m_AddressNumber, static_cast<unsigned short>(tag.m_Address.m_BitNumber));
    else
        address.Format("%d,%d,%d,%d", tag.m_Address.m_StationNumber, tag.m_Address.m_DeviceNumber,
                       static_cast<int32_t>(tag.m_Address.m_AddressNumber), tag.m_Address.m_BitNumber);
    file.WriteString("DD", address, section);
    // An empty comment gets no key, and ReadTag's default gives the empty text back.
    if (!tag.m_Comment.IsEmpty())
        file.WriteString("COM", tag.m_Comment, section);
    file.WriteInt("OC", tag.m_Uses.GetSize(), section);
    // A key a use: numbered in place, not as a text of its own each.
    char key[16];
    for (int k = 0; k < tag.m_Uses.GetSize(); ++k)
    {
        std::snprintf(key, sizeof key, "%d", k + 1);
        file.WriteString(key, UseLine(*static_cast<const AddressUseEntry*>(tag.m_Uses[k])), section);
    }
}

void ShowDiskFull()
{
    AfxMessageBox(MessageBoxText(TXT_MSG_SER_DISK_FULL), MB_OK | MB_ICONERROR);
}

// The tag of section "D<number>". A section or address the file lacks gives a tag at a new record's
// address, in its place, so that the tags after it keep theirs. A use line the file lacks reads as an
// empty use, no further than the highest the section holds.
std::unique_ptr<AddressUseRecord> ReadTag(CIniFile& file, int number, bool addressTriple)
{
    const CString section = Numbered("D%u", number);
    const CString address = file.GetString("DD", "", section);
    auto tag = std::make_unique<AddressUseRecord>();
    if (addressTriple)
        DeviceDatFile::ParseAddressTriple(address, tag->m_Address);
    else
        DeviceDatFile::ParseDeviceAddress(address, tag->m_Address);
    tag->m_Comment = file.GetString("COM", "", section);
    const int uses = std::min(file.GetInt("OC", 0, section), HeldEntryNumbers::HighestKey(file, section));
    for (int k = 1; k <= uses; ++k)
    {
        char key[16];
        std::snprintf(key, sizeof key, "%d", k);
        UsageFields usage;
        UsageLine::Parse(file.GetString(key, "", section), usage);
        auto* use = new AddressUseEntry;
        use->m_ScreenKind = usage.m_ScreenKind;
        // The four numbers come in the order UseLine writes them: screen number, the two carried
        // values, object number.
        use->m_ScreenNumber = static_cast<int32_t>(usage.m_Numbers[0]);
        use->m_Carried1 = static_cast<int32_t>(usage.m_Numbers[1]);
        use->m_Carried2 = static_cast<int32_t>(usage.m_Numbers[2]);
        use->m_ObjectNumber = static_cast<int32_t>(usage.m_Numbers[3]);
        use->m_Name = std::move(usage.m_PartName);
        tag->m_Uses.Add(TakeOwnership(use));
    }
    return tag;
}
} // namespace

void DeviceDatFile::ParseDeviceAddress(const CString& text, DeviceAddress& address)
{
    if (text.IsEmpty())
        return;
    // All pieces are converted first because their count decides what the first number means.
    std::vector<uint32_t> numbers;
    for (const CString& piece : DataFileLine::Pieces(text))
        numbers.push_back(DataFileLine::Number(piece));
    const size_t count = numbers.size();
    if (count > 4)
        return;
    size_t next = 0;
    // A station beyond a byte stays beyond the 16 stations, so the file is refused rather than wrapped.
    if (count == 4)
        address.m_StationNumber = static_cast<uint8_t>(std::min<uint32_t>(numbers[next++], 255));
    if (count >= 3)
        address.m_DeviceNumber = static_cast<uint8_t>(numbers[next++]);
    if (count >= 2)
        address.m_AddressNumber = numbers[next++];
    // Each field present before the bit has moved next on, so it now stands at the last number:
    // "5,100,3" gives device 5 and address 100, and numbers[2] = 3 is the bit.
    address.m_BitNumber = static_cast<int16_t>(numbers[next]);
}

void DeviceDatFile::ParseAddressTriple(const CString& text, DeviceAddress& address)
{
    unsigned short device = 0;
    unsigned int number = 0;
    unsigned short bit = 0;
    // The result counts the conversions made before the first mismatch, so "3,1F" sets device 3
    // and address 31 and leaves the bit. An empty text gives EOF, which is below 1 and sets
    // nothing.
    const int read = sscanf(text, "%hu,%X,%hu", &device, &number, &bit);
    if (read >= 1)
        address.m_DeviceNumber = static_cast<uint8_t>(device);
    if (read >= 2)
        address.m_AddressNumber = number;
    if (read >= 3)
        address.m_BitNumber = static_cast<int16_t>(bit);
}

LRESULT DeviceDatFile::Read(const CString& path, DeviceFileRecord& list) const
{
    CIniFile file(path, kHeadSection, 1);
    file.SetWholeFileMode(TRUE);
    if (!file.LoadWholeFile(FALSE))
        return 0;
    const int count = std::min(file.GetInt("DC", 0, kHeadSection), HeldEntryNumbers::HighestSection(file, "D"));
    // The tags are gathered here first, so a refusal halfway leaves the caller's list untouched.
    std::vector<std::unique_ptr<AddressUseRecord>> tags;
    for (int i = 1; i <= count; ++i)
    {
        std::unique_ptr<AddressUseRecord> tag = ReadTag(file, i, m_addressTriple);
        // Checked before the station is cleared below: a file naming station 16 is refused even
        // when the station flag is 0.
        if (tag->m_Address.m_StationNumber > kLastStation)
            return 0;
        if (m_stationFlag == 0)
            tag->m_Address.m_StationNumber = 0;
        tags.push_back(std::move(tag));
    }
    for (std::unique_ptr<AddressUseRecord>& tag : tags)
        list.m_Addresses.Add(std::move(tag));
    return 1;
}

LRESULT DeviceDatFile::Write(const CString& path, const DeviceFileRecord& list, bool addressTriple)
{
    // The new file lies beside the old one, so the final move stays on the same volume. A leftover
    // of this name is deleted first, so that none of its sections can remain in the new file.
    const CString written = path + ".new";
    try
    {
        ::DeleteFileA(written);
        CIniFile file(written, kHeadSection, 1);
        file.SetWholeFileMode(TRUE);
        // A failed open is thrown as well, so that it shares the cleanup and the message of the
        // catch block.
        if (!file.Open(TRUE))
            AfxThrowFileException(CFileException::genericException, -1, written);
        file.WriteInt("DC", list.m_Addresses.GetSize(), kHeadSection);
        for (int i = 0; i < list.m_Addresses.GetSize(); ++i)
        {
            // The gathered sections are written out before tags 201, 401 and so on. With 450 tags
            // that makes two saves here, and the one after the loop takes the last 50.
            if (i > 0 && i % kTagsABatch == 0)
                file.Save();
            WriteTag(file, *static_cast<const AddressUseRecord*>(list.m_Addresses[i]), i + 1, addressTriple);
        }
        file.Save();
    }
    catch (CException* error)
    {
        error->Delete();
        ::DeleteFileA(written);
        ShowDiskFull();
        return 0;
    }
    // The CIniFile object ended with the try block, so it no longer exists when its file is moved
    // over the old one.
    if (!::MoveFileExA(written, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    {
        ::DeleteFileA(written);
        ShowDiskFull();
        return 0;
    }
    return 1;
}
