// The save and export of the format-4.10 picture files: "Picture.dat", then both transfer files built
// from the picture manager's libraries, then their packed copies. A picture whose number the 16-bit
// index cannot keep, a number given twice, or a name that would reach outside the picture folder when
// read back stops the build with a message before anything is written.
#include "Format410/Files/CPictureTransferFiles.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "Contracts/PictureManager/PictureFileData.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "FormatProfile.h"
#include "MessageBox.h"
#include "Records/SideFileRecords/PaddedText.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SideFiles/FreeSpaceCheck.h"
#include "SideFiles/SafeFileName.h"
#include "SideFiles/SystemFreeSpaceQuery.h"
#include "SlotTable.h"
#include "UiText.h"

namespace ser410
{
namespace
{
constexpr uint32_t kRecordHeadSize = 8;       // next-record offset and length
constexpr uint32_t kPlaceholderLength = 4;    // the zero word that stands for a picture
constexpr uint32_t kEstimatePerPicture = 20;  // index entry and record head, then doubled
// A short record's header: the data size, row width and row count of the picture data header.
constexpr uint32_t kShortHeaderSize = 8;

template <typename T> void Put(std::string& bytes, T value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void PutPadded(std::string& bytes, const CString& text)
{
    std::string padded(PaddedText::StoredSize(text), '\0');
    std::copy(static_cast<LPCSTR>(text), static_cast<LPCSTR>(text) + text.GetLength(), padded.begin());
    bytes += padded;
}

void ShowMessage(UINT textId, const CString& detail = CString())
{
    AfxMessageBox(MessageBoxText(textId, &detail), MB_OK | MB_ICONERROR);
}

CString NumberText(int32_t number)
{
    CString text;
    text.Format("%d", number);
    return text;
}

// A library name goes before "\" in the stored name, which reading splits at the first "\".
bool IsSafeLibraryName(const CString& name)
{
    return name.IsEmpty() || IsSafeFileName(name);
}

// A named record's file name: the picture's name and its type's extension.
CString NameWithExtension(const CPictureEntry& entry)
{
    switch (entry.m_FileType)
    {
    case 1:
        return entry.m_PictureName + ".bmp";
    case 4:
        return entry.m_PictureName + ".jpg";
    case 5:
        return entry.m_PictureName + ".jpeg";
    case CPictureTransferFiles::kVectorFileType:
        return entry.m_PictureName + ".nmf";
    default:
        return entry.m_PictureName + ".sbp";
    }
}

// The kind a named record's header gives a raster picture's type: a bitmap 2, a JPEG 3, else 0.
uint16_t KindOfType(int32_t fileType)
{
    if (fileType == 1)
        return 2;
    return fileType == 4 || fileType == 5 ? 3 : 0;
}
} // namespace

// One picture of the build: its entry, the name it is stored under and where its data goes.
struct CPictureTransferFiles::Picture
{
    CPictureEntry* entry = nullptr;
    CString storedName; // a named record's file name; the card transfer file's name
    bool onCard = false;
    bool keyColour = false; // drawn with the panel's transparent key colour
};

// One transfer file being built: its index entries, its records and the offset of the next record.
struct CPictureTransferFiles::Built
{
    std::string index;
    std::string data;
    uint32_t offset = 0;
};

const CPictureTransferFiles::Layout& CPictureTransferFiles::LayoutOf(const FormatProfile& profile)
{
    const Layout* layout = profile.layouts.olderPictureFiles;
    return layout != nullptr ? *layout : kLayout410;
}

LRESULT CPictureTransferFiles::SaveLibrary(const CPictureLibraryList& list)
{
    LRESULT answer = m_files.WritePictureDat(m_files.GetFolder(), list, m_layout->dat);
    if (answer == 1)
        answer = BuildTransferFiles();
    if (answer == 1)
        answer = PictureLibraryFiles::PackContainer(m_builtTransfer, m_files.GetContainerPath(),
                                                    m_files.PackedContainerPath());
    if (!m_layout->cardAndVectors)
        return answer; // a format without card files has no card extension: nothing of it is touched
    const bool card = CardFileWanted();
    if (!card)
        ::DeleteFileA(m_files.PackedCardContainerPath());
    else if (answer == 1)
        answer = PictureLibraryFiles::PackContainer(m_builtCardTransfer, m_files.GetCardContainerPath(),
                                                    m_files.PackedCardContainerPath());
    return answer;
}

LRESULT CPictureTransferFiles::ReadPictureDat(const CString& folder, CPictureLibraryList& list) const
{
    return m_files.ReadPictureDat(folder, list, m_layout->dat);
}

LRESULT CPictureTransferFiles::ExportPictures()
{
    LRESULT answer = BuildTransferFiles();
    if (answer == 1)
        answer = PictureLibraryFiles::PackContainer(m_builtTransfer, m_files.GetContainerPath(),
                                                    m_files.PackedContainerPath());
    if (m_layout->cardAndVectors)
        ::DeleteFileA(m_files.PackedCardContainerPath()); // no card file leaves the folder mode
    return answer;
}

// The folder mode asks the hub, which keeps no card setting; a project asks its project manager.
bool CPictureTransferFiles::CardFileWanted() const
{
    if (m_folderMode || !m_layout->cardAndVectors)
        return false;
    int32_t flag = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_FLAG_32, PM_FLAG_KEY, reinterpret_cast<LPARAM>(&flag));
    return flag == 1;
}

LRESULT CPictureTransferFiles::BuildTransferFiles()
{
    m_builtTransfer.reset();
    m_builtCardTransfer.reset();
    CPictureLibraryList libraries;
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_LIBRARY_LIST, 0, reinterpret_cast<LPARAM>(&libraries)) == 0)
        return 0;
    std::vector<Picture> pictures;
    if (!CollectPictures(libraries, pictures))
        return 0;
    uint64_t estimate = 0;
    const uint32_t perPicture = m_layout->shortRecords ? kIndexEntrySize + kShortHeaderSize : kEstimatePerPicture;
    for (const Picture& picture : pictures)
        estimate += perPicture + static_cast<uint32_t>(std::max(picture.entry->m_DataSize, 0)) +
                    PaddedText::StoredSize(m_layout->namedRecords ? NameWithExtension(*picture.entry)
                                                                  : picture.storedName);
    if (!FreeSpaceCheck::HasRoom(*m_freeSpace, m_files.GetContainerPath(), estimate * 2,
                                 TXT_MSG_SER_DISK_FULL))
        return 0;
    ::CreateDirectoryA(m_files.GetFolder() + "LIB\\", nullptr);
    const bool card = CardFileWanted();
    Built transfer, cardTransfer;
    if (!WriteRecords(pictures, card, transfer, cardTransfer))
        return 0; // the old files stay as they were
    std::string transferBytes = TransferFileBytes(kTransferVersion, transfer);
    std::string cardBytes = card ? TransferFileBytes(kCardTransferVersion, cardTransfer) : std::string();
    if (!PictureLibraryFiles::WriteWholeFile(m_files.GetContainerPath(), transferBytes) ||
        (card && !PictureLibraryFiles::WriteWholeFile(m_files.GetCardContainerPath(), cardBytes)))
    {
        ShowMessage(TXT_MSG_SER_DISK_FULL);
        return 0;
    }
    m_builtTransfer = std::move(transferBytes);
    if (card)
        m_builtCardTransfer = std::move(cardBytes);
    if (!card && m_layout->cardAndVectors)
        ::DeleteFileA(m_files.GetCardContainerPath()); // a stale one of an earlier build
    return 1;
}

std::string CPictureTransferFiles::TransferFileBytes(uint16_t version, const Built& file) const
{
    if (m_layout->markedHead)
        return PictureLibraryFiles::ContainerFileBytes(version, file.index, file.data);
    std::string bytes;
    bytes.reserve(kPlainHeadSize + file.index.size() + file.data.size());
    Put(bytes, kPlainHeadSize + static_cast<uint32_t>(file.index.size()));
    bytes += file.index;
    bytes += file.data;
    return bytes;
}

bool CPictureTransferFiles::CollectPictures(const CPictureLibraryList& libraries, std::vector<Picture>& pictures) const
{
    std::set<int32_t> numbers;
    for (int i = 0; i < libraries.m_Libraries.GetSize(); ++i)
    {
        const CPictureLibrary* library = libraries.GetLibrary(i);
        for (int j = 0; library != nullptr && j < library->m_Pictures.GetSize(); ++j)
        {
            auto* entry = static_cast<CPictureEntry*>(library->m_Pictures.GetAt(j));
            if (entry == nullptr)
                continue;
            if (entry->m_PictureNumber < 0 || entry->m_PictureNumber > kHighestNumber)
            {
                ShowMessage(TXT_MSG_SER_PICTURE_NUMBER_RANGE, NumberText(entry->m_PictureNumber));
                return false;
            }
            if (!numbers.insert(entry->m_PictureNumber).second)
            {
                ShowMessage(TXT_MSG_SER_PICTURE_NUMBER_TWICE, NumberText(entry->m_PictureNumber));
                return false;
            }
            if (!IsSafeFileName(entry->m_PictureName) || !IsSafeLibraryName(entry->m_LibraryName))
            {
                ShowMessage(TXT_MSG_SER_PICTURE_NAME_UNSAFE, entry->m_LibraryName + "\\" + entry->m_PictureName);
                return false;
            }
            Picture picture;
            picture.entry = entry;
            picture.storedName = entry->m_LibraryName.IsEmpty() || RecordsCloseWithTwoNames()
                                     ? entry->m_PictureName
                                     : entry->m_LibraryName + "\\" + entry->m_PictureName;
            picture.onCard =
                m_layout->cardAndVectors && (entry->m_Flags & PictureEntryBase::kStoredInConfiguration) != 0;
            picture.keyColour = m_layout->namedRecords && entry->m_KeyColourFlag == 1 && entry->m_KeyColour == kKeyColour;
            pictures.push_back(picture);
        }
    }
    std::sort(pictures.begin(), pictures.end(),
              [](const Picture& a, const Picture& b) { return a.entry->m_PictureNumber < b.entry->m_PictureNumber; });
    return true;
}

bool CPictureTransferFiles::WriteRecords(std::vector<Picture>& pictures, bool card, Built& transfer,
                                         Built& cardTransfer) const
{
    for (Picture& picture : pictures)
    {
        const bool appended = m_layout->namedRecords
                                  ? AppendNamedRecord(picture, transfer)
                                  : AppendRecord(picture, !picture.onCard, m_layout->stampedRecords, transfer);
        if (!appended || (card && !AppendRecord(picture, picture.onCard, false, cardTransfer)))
            return false;
    }
    return true;
}

bool CPictureTransferFiles::Payload(Picture& picture, bool full, std::string& payload) const
{
    if (!full)
        return true;
    return (m_layout->cardAndVectors || m_layout->plainVectorPictures) && picture.entry->m_FileType == kVectorFileType
               ? m_files.VectorPayload(*picture.entry, payload)
               : BitmapPayload(picture, payload);
}

bool CPictureTransferFiles::AppendNamedRecord(Picture& picture, Built& file) const
{
    Put(file.index, static_cast<uint16_t>(picture.entry->m_PictureNumber));
    Put(file.index, static_cast<uint8_t>(picture.onCard ? 1 : 0));
    Put(file.index, static_cast<uint8_t>(picture.keyColour ? 1 : 0));
    Put(file.index, file.offset);
    std::string payload;
    if (!Payload(picture, !picture.onCard, payload))
        return false;
    const CString fileName = NameWithExtension(*picture.entry);
    file.offset += kRecordHeadSize + static_cast<uint32_t>(payload.size()) + sizeof(uint32_t) +
                   PaddedText::StoredSize(fileName) + PaddedText::StoredSize(picture.entry->m_LibraryName);
    Put(file.data, file.offset);
    Put(file.data, static_cast<uint32_t>(payload.size()));
    file.data += payload;
    Put(file.data, picture.keyColour ? kKeyColourWord : 0u);
    PutPadded(file.data, fileName);
    PutPadded(file.data, picture.entry->m_LibraryName);
    return true;
}

// The index entry and the record of a picture: in full, or the placeholder that stands for it.
bool CPictureTransferFiles::AppendRecord(Picture& picture, bool full, bool stamped, Built& file) const
{
    Put(file.index, static_cast<uint16_t>(picture.entry->m_PictureNumber));
    Put(file.index, static_cast<uint8_t>(picture.onCard ? 1 : 0));
    Put(file.index, static_cast<uint8_t>(0));
    Put(file.index, file.offset);
    std::string payload(full ? 0 : kPlaceholderLength, '\0');
    if (!Payload(picture, full, payload))
        return false;
    const uint32_t recordHead = m_layout->recordHeads ? kRecordHeadSize : 0;
    const CString& library = picture.entry->m_LibraryName;
    const uint32_t closing = stamped ? sizeof(uint32_t) + PaddedText::StoredSize(picture.storedName) +
                                           PaddedText::StoredSize(library)
                                     : PaddedText::StoredSize(picture.storedName);
    const uint32_t closingWord = m_layout->shortRecords ? sizeof(uint32_t) : 0;
    file.offset += recordHead + static_cast<uint32_t>(payload.size()) + closing + closingWord;
    if (m_layout->recordHeads)
    {
        Put(file.data, file.offset);
        Put(file.data, static_cast<uint32_t>(payload.size()));
    }
    file.data += payload;
    if (stamped)
        Put(file.data, m_layout->pictureStamp);
    PutPadded(file.data, picture.storedName);
    if (stamped)
        PutPadded(file.data, library);
    if (m_layout->shortRecords)
        Put(file.data, 0u);
    return true;
}

// The header and data block of a bitmap, asked of the picture manager; false when it gives no block
// for data it says the picture has.
bool CPictureTransferFiles::BitmapPayload(Picture& picture, std::string& payload) const
{
    const CPictureEntry& entry = *picture.entry;
    if (entry.m_DataSize < 0)
        return false;
    PictureDataRequest request;
    request.m_Header.m_DataSize = static_cast<uint32_t>(entry.m_DataSize);
    request.m_Header.m_RowLength = static_cast<uint16_t>(entry.m_Width);
    request.m_Header.m_RowCount = static_cast<uint16_t>(entry.m_Height);
    request.m_Header.m_Compressed =
        !m_layout->shortRecords && (entry.m_Flags & PictureEntryBase::kCompressed) != 0 ? 1 : 0;
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_PICTURE_DATA, reinterpret_cast<WPARAM>(picture.entry),
               reinterpret_cast<LPARAM>(&request));
    std::unique_ptr<uint8_t[]> data(request.m_Data);
    if (data == nullptr && entry.m_DataSize > 0)
        return false;
    PictureDataHeader header;
    header.m_DataSize = static_cast<uint32_t>(entry.m_DataSize);
    header.m_RowLength = request.m_Header.m_RowLength;
    header.m_RowCount = request.m_Header.m_RowCount;
    header.m_Compressed = request.m_Header.m_Compressed;
    // A transfer file of named records keeps the data as the picture manager gives it, marked by its
    // type; its card transfer file keeps the 4.10 header.
    if (m_layout->namedRecords && !picture.onCard)
    {
        header.m_Compressed = 0;
        header.m_Reserved = 255;
        header.m_Kind = KindOfType(entry.m_FileType);
    }
    payload.assign(reinterpret_cast<const char*>(&header), m_layout->shortRecords ? kShortHeaderSize : sizeof header);
    if (entry.m_DataSize > 0)
        payload.append(reinterpret_cast<const char*>(data.get()), static_cast<size_t>(entry.m_DataSize));
    return true;
}

} // namespace ser410
