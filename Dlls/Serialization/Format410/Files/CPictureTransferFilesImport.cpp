// The format-4.10 transfer files read back (1094): the whole file is read and checked first (index
// inside the file, every record, row count times row stride as its data, every vector picture's
// figure records, names that stay in the picture folder, no number twice), so a damaged file adds,
// makes and stores nothing; then every bitmap's rows, bottom row first, go to the picture manager and
// every vector picture's figures are made and go to the current format's serializer, each into the
// folder's "LIB\". The packed files of the cross-reference rebuild are expanded in memory and stand
// as the transfer files only once they read whole.
#include "Format410/Files/CPictureTransferFiles.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "CStringArray.h"
#include "Contracts/PictureManager/PictureFileData.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/ObjectFileRequest.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Documents/CScreenFileImage.h"
#include "MessageBox.h"
#include "PictureManagerSeries.h"
#include "Records/SideFileRecords/PaddedText.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Values/CPictureLibraryList.h"
#include "WholeFileWriter.h"
#include "SideFiles/CObjectsFile.h"
#include "SideFiles/CPictureLibraryCodec.h"
#include "SideFiles/SafeFileName.h"
#include "SideFiles/SideFileText.h"
#include "SlotTable.h"
#include "UiText.h"

namespace ser410
{
namespace
{
const char kDefaultLibrary[] = "Pic_Lib";
// This format's number for storing a bitmap's rows, and the picture manager's request it reaches.
constexpr uint32_t kStoreRowsNumber = 1045;

UINT StoreRowsMessage()
{
    uint32_t message = kStoreRowsNumber;
    RaskPictureManagerRoutes().Route(message);
    return message;
}

using IndexEntry = CPictureTransferFiles::IndexEntry;

// Reads through a transfer file held in memory; no read passes its end.
class Cursor
{
public:
    explicit Cursor(CScreenFileImage& image, uint32_t position = 0) : m_image(image), m_position(position) {}

    template <typename T> bool Value(T& value)
    {
        if (!m_image.PeekValue(m_position, value))
            return false;
        m_position += sizeof value;
        return true;
    }
    bool Bytes(uint32_t count, std::string& bytes)
    {
        if (count > m_image.GetLength() - std::min<uint32_t>(m_position, m_image.GetLength()))
            return false;
        bytes.resize(count);
        if (count > 0 && !m_image.Peek(m_position, &bytes[0], count))
            return false;
        m_position += count;
        return true;
    }
    // A stored name: its bytes up to a zero byte, then the padding to the next multiple of four.
    bool Name(CString& name)
    {
        std::string bytes;
        for (uint8_t byte = 1;;)
        {
            if (!m_image.PeekValue(static_cast<uint32_t>(m_position + bytes.size()), byte))
                return false;
            if (byte == 0)
                break;
            bytes += static_cast<char>(byte);
        }
        name = CString(bytes.data(), static_cast<int>(bytes.size()));
        std::string padding;
        return Bytes(PaddedText::StoredSize(name), padding);
    }
    uint32_t Position() const { return m_position; }
    CScreenFileImage& Image() { return m_image; }

private:
    CScreenFileImage& m_image;
    uint32_t m_position;
};

bool ReadIndex(CScreenFileImage& image, uint32_t headSize, uint32_t& dataStart, std::vector<IndexEntry>& entries)
{
    Cursor cursor(image);
    std::string head;
    if (!cursor.Value(dataStart) || !cursor.Bytes(headSize - sizeof dataStart, head) || dataStart < headSize ||
        dataStart > image.GetLength() || (dataStart - headSize) % CPictureTransferFiles::kIndexEntrySize != 0)
        return false;
    entries.resize((dataStart - headSize) / CPictureTransferFiles::kIndexEntrySize);
    std::set<uint16_t> numbers;
    for (IndexEntry& entry : entries)
        if (!cursor.Value(entry) || !numbers.insert(entry.m_Number).second)
            return false;
    return true;
}

// The rows of a bitmap in the order the picture manager keeps them: row i of the stored data (from 1)
// at (row count - i) x stride of a buffer of the data's length, only its row length copied. The data,
// or its expansion when packed, is its rows whole: a writer stores nothing else, and rows cut short or
// followed by more bytes would reach the picture manager as a bitmap of other dimensions.
bool ReverseRows(const std::string& stored, const PictureDataHeader& header, std::string& rows)
{
    const size_t stride = (static_cast<size_t>(header.m_RowLength) + 3) & ~static_cast<size_t>(3);
    const size_t rowBytes = stride * header.m_RowCount;
    if (rowBytes != stored.size())
        return false;
    rows.assign(stored.size(), '\0');
    for (size_t i = 1; i <= header.m_RowCount; ++i)
        std::copy_n(stored.data() + (i - 1) * stride, header.m_RowLength, &rows[rowBytes - i * stride]);
    return true;
}

void ShowMessage(UINT textId, const CString& detail = CString())
{
    AfxMessageBox(MessageBoxText(textId, &detail), MB_OK | MB_ICONERROR);
}
} // namespace

// One picture read and checked: its index entry, header, rows or figure records, and its names.
struct CPictureTransferFiles::Parsed
{
    IndexEntry entry = {};
    PictureDataHeader header;
    std::string rows;
    std::unique_ptr<CObjectsFile> figures; // a vector picture's records, its objects not yet made
    CString libraryName;
    CString pictureName;
    CString fileName; // a named record's: the picture's name with its type's extension
    bool hasLibrary = false;
};

LRESULT CPictureTransferFiles::ImportPictures(CPictureLibraryList& list)
{
    ::CreateDirectoryA(m_files.GetFolder() + "LIB\\", nullptr);
    // The hub keeps no card setting for a folder, so the transfer file is read alone.
    return ImportTransferFiles(m_files.GetContainerPath(), CString(), list);
}

LRESULT CPictureTransferFiles::ImportPackedPictures(const CString& folder, CPictureLibraryList& list,
                                                    const CString& name)
{
    m_files.SetProject(folder, name);
    CString packed = m_files.PackedContainerPath();
    const CString packedCard = m_files.PackedCardContainerPath();
    CScreenFileImage transfer, card;
    if (!Expand(packed, transfer))
    {
        ShowMessage(TXT_MSG_SER_PICTURE_FILE_DAMAGED, packed);
        return 0;
    }
    // The project manager reads the settings of the project file beside the packed file.
    ProjectSettings settings;
    if (m_layout->cardAndVectors)
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_READ_OTHER_PROJECT_SETTINGS, reinterpret_cast<WPARAM>(&packed),
                   reinterpret_cast<LPARAM>(&settings));
    // Without a packed card file the card pictures are passed over, as by 1094; one that is there but
    // does not expand is damaged.
    const bool withCard =
        settings.m_CardContainerFlag == 1 && ::GetFileAttributesA(packedCard) != INVALID_FILE_ATTRIBUTES;
    if (withCard && !Expand(packedCard, card))
    {
        ShowMessage(TXT_MSG_SER_PICTURE_FILE_DAMAGED, packedCard);
        return 0;
    }
    std::vector<Parsed> pictures;
    if (!ParseOrTell(transfer, withCard ? &card : nullptr, packed, packedCard, pictures))
        return 0;
    const std::vector<uint8_t>& cardBytes = card.GetBytes();
    if (!WholeFileWriter::Write(m_files.GetContainerPath(), transfer.GetBytes().data(),
                                static_cast<uint32_t>(transfer.GetLength())) ||
        (withCard && !WholeFileWriter::Write(m_files.GetCardContainerPath(), cardBytes.data(),
                                             static_cast<uint32_t>(cardBytes.size()))))
    {
        ShowMessage(TXT_MSG_SER_DISK_FULL);
        return 0;
    }
    // The picture folder is made only for pictures that will go into it.
    ::CreateDirectoryA(folder + "LIB\\", nullptr);
    return Store(pictures, list);
}

bool CPictureTransferFiles::Expand(const CString& packedPath, CScreenFileImage& expanded) const
{
    std::vector<uint8_t> bytes;
    if (CPictureLibraryCodec().ExpandFileInto(packedPath, bytes) != 1)
        return false;
    expanded.SetBytes(std::move(bytes));
    return true;
}

LRESULT CPictureTransferFiles::ImportTransferFiles(const CString& transferPath, const CString& cardPath,
                                                   CPictureLibraryList& list)
{
    CScreenFileImage transfer, card;
    DWORD systemError = ERROR_SUCCESS;
    if (!transfer.LoadFrom(transferPath, systemError))
    {
        ShowMessage(TXT_MSG_SER_FILE_MISSING, transferPath);
        return 0;
    }
    const bool withCard = !cardPath.IsEmpty();
    if (withCard && !card.LoadFrom(cardPath, systemError))
    {
        ShowMessage(TXT_MSG_SER_FILE_MISSING, cardPath);
        return 0;
    }
    std::vector<Parsed> pictures;
    if (!ParseOrTell(transfer, withCard ? &card : nullptr, transferPath, cardPath, pictures))
        return 0;
    return Store(pictures, list);
}

bool CPictureTransferFiles::ParseOrTell(CScreenFileImage& transfer, CScreenFileImage* card,
                                        const CString& transferName, const CString& cardName,
                                        std::vector<Parsed>& pictures) const
{
    const ParseResult parsed = Parse(transfer, card, pictures);
    if (parsed == ParseResult::Whole)
        return true;
    ShowMessage(TXT_MSG_SER_PICTURE_FILE_DAMAGED,
                parsed == ParseResult::CardDamaged ? cardName : transferName);
    return false;
}

CPictureTransferFiles::ParseResult CPictureTransferFiles::Parse(CScreenFileImage& transfer,
                                                                CScreenFileImage* card,
                                                                std::vector<Parsed>& pictures) const
{
    uint32_t dataStart = 0, cardStart = 0;
    std::vector<IndexEntry> entries, cardEntries;
    if (!ReadIndex(transfer, HeadSize(), dataStart, entries))
        return ParseResult::TransferDamaged;
    if (card != nullptr &&
        (!ReadIndex(*card, HeadSize(), cardStart, cardEntries) || cardEntries.size() != entries.size()))
        return ParseResult::CardDamaged;
    uint32_t recordStart = dataStart;
    for (size_t k = 0; k < entries.size(); ++k)
    {
        Parsed picture;
        picture.entry = entries[k];
        if (!m_layout->recordHeads)
        {
            if (!ReadPlainRecord(transfer, recordStart, picture))
                return ParseResult::TransferDamaged;
            pictures.push_back(std::move(picture));
            continue;
        }
        Cursor cursor(transfer, recordStart);
        uint32_t next = 0, length = 0;
        if (!cursor.Value(next) || !cursor.Value(length) || length > transfer.GetLength() - cursor.Position())
            return ParseResult::TransferDamaged;
        const bool onCard = entries[k].m_Card == 1;
        if (onCard && card != nullptr)
        {
            const IndexEntry& cardEntry = cardEntries[k];
            if (cardEntry.m_Number != entries[k].m_Number || cardEntry.m_Offset > card->GetLength() - cardStart ||
                !ReadPayload(*card, cardStart + cardEntry.m_Offset, picture))
                return ParseResult::CardDamaged;
        }
        else if (!onCard && !ReadPayload(transfer, recordStart, picture))
            return ParseResult::TransferDamaged;
        Cursor name(transfer, cursor.Position() + length);
        CString storedName, libraryName;
        uint32_t closingWord = 0; // the key-colour word or the picture stamp, which nothing else reads
        if (RecordsCloseWithTwoNames() ? !name.Value(closingWord) || !name.Name(storedName) || !name.Name(libraryName)
                                       : !name.Name(storedName))
            return ParseResult::TransferDamaged;
        recordStart = name.Position();
        if (!TakeStoredNames(storedName, libraryName, picture))
            return ParseResult::TransferDamaged;
        if (onCard && card == nullptr)
            continue; // its data lies in the card transfer file, which is not read here
        pictures.push_back(std::move(picture));
    }
    return ParseResult::Whole;
}

// A record's header and its rows or figures, from its place in the file that holds its data.
bool CPictureTransferFiles::ReadPayload(CScreenFileImage& source, uint32_t recordStart, Parsed& picture) const
{
    Cursor cursor(source, recordStart);
    uint32_t next = 0, length = 0;
    if (!cursor.Value(next) || !cursor.Value(length) || length > source.GetLength() - cursor.Position() ||
        length < sizeof(PictureDataHeader))
        return false;
    const uint32_t end = cursor.Position() + length;
    if (!cursor.Value(picture.header))
        return false;
    if (picture.header.m_Kind == 1)
    {
        // Its figures are made once the whole file has read; a figure record that does not read
        // damages the file as any other field does.
        picture.figures = std::make_unique<CObjectsFile>();
        source.Seek(static_cast<LONG>(cursor.Position()), CFile::begin);
        DWORD after = 0;
        bool recordsRead = false;
        return picture.figures->ReadEmbeddedBlock(source, after, recordsRead) && recordsRead && after <= end;
    }
    std::string data;
    if (picture.header.m_DataSize > length - sizeof(PictureDataHeader) ||
        !cursor.Bytes(picture.header.m_DataSize, data))
        return false;
    return TakeRows(data, picture);
}

bool CPictureTransferFiles::ReadPlainRecord(CScreenFileImage& source, uint32_t& position, Parsed& picture) const
{
    Cursor cursor(source, position);
    if (m_layout->shortRecords ? !cursor.Value(picture.header.m_DataSize) || !cursor.Value(picture.header.m_RowLength) ||
                                     !cursor.Value(picture.header.m_RowCount)
                               : !cursor.Value(picture.header))
        return false;
    uint32_t nameStart = 0;
    if (m_layout->plainVectorPictures && picture.header.m_Kind == 1)
    {
        // The figures end where the object-set reader stops.
        picture.figures = std::make_unique<CObjectsFile>();
        source.Seek(static_cast<LONG>(cursor.Position()), CFile::begin);
        DWORD after = 0;
        bool recordsRead = false;
        if (!picture.figures->ReadEmbeddedBlock(source, after, recordsRead) || !recordsRead ||
            after > source.GetLength())
            return false;
        nameStart = after;
    }
    else
    {
        std::string data;
        if (!cursor.Bytes(picture.header.m_DataSize, data) || !TakeRows(data, picture))
            return false;
        nameStart = cursor.Position();
    }
    Cursor name(source, nameStart);
    CString storedName;
    uint32_t closingWord = 0;
    if (!name.Name(storedName) || !TakeName(storedName, picture) ||
        (m_layout->shortRecords && !name.Value(closingWord)))
        return false;
    position = name.Position();
    return true;
}

bool CPictureTransferFiles::TakeRows(const std::string& data, Parsed& picture) const
{
    if (picture.header.m_Compressed != 1)
        return ReverseRows(data, picture.header, picture.rows);
    std::string expanded;
    return Unpack(data, expanded) && ReverseRows(expanded, picture.header, picture.rows);
}

bool CPictureTransferFiles::TakeNames(const CString& fileName, const CString& libraryName, Parsed& picture)
{
    const int dot = fileName.ReverseFind('.');
    picture.fileName = fileName;
    picture.pictureName = dot >= 0 ? fileName.Left(dot) : fileName;
    picture.hasLibrary = !libraryName.IsEmpty();
    picture.libraryName = libraryName;
    return IsSafeFileName(fileName) && IsSafeFileName(picture.pictureName);
}

LRESULT CPictureTransferFiles::ListCardPictures(const CString& transferPath, CStringArray& names) const
{
    names.RemoveAll();
    CScreenFileImage transfer;
    DWORD systemError = ERROR_SUCCESS;
    if (!transfer.LoadFrom(transferPath, systemError))
        return 1;
    uint32_t dataStart = 0;
    std::vector<IndexEntry> entries;
    if (!ReadIndex(transfer, HeadSize(), dataStart, entries))
        return 0;
    std::vector<CString> found;
    uint32_t recordStart = dataStart;
    for (const IndexEntry& entry : entries)
    {
        Cursor cursor(transfer, recordStart);
        uint32_t next = 0, length = 0, keyColourWord = 0;
        std::string payload;
        CString fileName, libraryName;
        if (!cursor.Value(next) || !cursor.Value(length) || !cursor.Bytes(length, payload) ||
            (RecordsCloseWithTwoNames() && !cursor.Value(keyColourWord)) || !cursor.Name(fileName) ||
            (RecordsCloseWithTwoNames() && !cursor.Name(libraryName)))
            return 0;
        recordStart = cursor.Position();
        if (entry.m_Card == 1)
            found.push_back(fileName);
    }
    for (const CString& name : found)
        names.Add(name);
    return 1;
}

bool CPictureTransferFiles::TakeStoredNames(const CString& storedName, const CString& libraryName,
                                            Parsed& picture) const
{
    if (m_layout->namedRecords)
        return TakeNames(storedName, libraryName, picture);
    if (!m_layout->stampedRecords)
        return TakeName(storedName, picture);
    picture.pictureName = storedName;
    picture.hasLibrary = !libraryName.IsEmpty();
    picture.libraryName = libraryName;
    return IsSafeFileName(storedName);
}

bool CPictureTransferFiles::TakeName(const CString& storedName, Parsed& picture)
{
    const int split = storedName.Find('\\');
    picture.hasLibrary = split >= 0;
    picture.libraryName = picture.hasLibrary ? storedName.Left(split) : CString();
    picture.pictureName = picture.hasLibrary ? storedName.Mid(split + 1) : storedName;
    return IsSafeFileName(picture.pictureName);
}

// The file a read picture is stored under in "LIB\": a named record's file name (a vector picture's
// with ".NMF" after it), else its name with the extension of its kind.
CString CPictureTransferFiles::StoredFileName(const Parsed& picture) const
{
    const bool vector = picture.figures != nullptr;
    if (m_layout->namedRecords)
        return vector ? picture.fileName + ".NMF" : picture.fileName;
    return picture.pictureName + (vector ? ".NMF" : ".SBP");
}

// A vector picture's type; a named record's raster picture takes its type from its header's kind (a
// bitmap 1, a JPEG 4), any other picture keeps type 0.
int32_t CPictureTransferFiles::FileTypeOf(const Parsed& picture) const
{
    if (picture.figures != nullptr)
        return kVectorFileType;
    if (!m_layout->namedRecords)
        return 0;
    return picture.header.m_Kind == 2 ? 1 : picture.header.m_Kind == 3 ? 4 : 0;
}

// One packed bitmap through the two scratch files of the folder, removed again.
bool CPictureTransferFiles::Unpack(const std::string& packed, std::string& expanded) const
{
    const CString packedPath = m_files.GetFolder() + "TempCompressed.sbp";
    const CString expandedPath = m_files.GetFolder() + "TempDeCompressed.sbp";
    CString bytes;
    const bool read = WholeFileWriter::Write(packedPath, packed.data(), static_cast<uint32_t>(packed.size())) &&
                      CPictureLibraryCodec().ExpandFile(packedPath, expandedPath) == 1 &&
                      SideFileText::ReadWhole(expandedPath, bytes);
    ::DeleteFileA(packedPath);
    ::DeleteFileA(expandedPath);
    if (read)
        expanded.assign(static_cast<LPCSTR>(bytes), static_cast<size_t>(bytes.GetLength()));
    return read;
}

// The pictures read go to their libraries: a stored name's library, met first, is appended to the
// list; a name without one stays in the library of the picture before ("Pic_Lib" at the start), which
// is appended once it holds a picture.
LRESULT CPictureTransferFiles::Store(std::vector<Parsed>& pictures, CPictureLibraryList& list) const
{
    auto* defaultLibrary = new CPictureLibrary();
    defaultLibrary->m_LibraryName = kDefaultLibrary;
    bool defaultListed = false;
    std::map<std::string, CPictureLibrary*> met = {{kDefaultLibrary, defaultLibrary}};
    CPictureLibrary* current = defaultLibrary;
    LRESULT answer = 1;
    for (Parsed& picture : pictures)
    {
        if (picture.hasLibrary)
        {
            CPictureLibrary*& library = met[static_cast<LPCSTR>(picture.libraryName)];
            if (library == nullptr)
            {
                library = new CPictureLibrary();
                library->m_LibraryName = picture.libraryName;
                list.m_Libraries.Add(TakeOwnership(library));
            }
            current = library;
        }
        if (current == defaultLibrary && !defaultListed)
        {
            list.m_Libraries.Add(TakeOwnership(defaultLibrary));
            defaultListed = true;
        }
        auto entry = std::make_unique<CPictureEntry>();
        entry->m_Width = picture.header.m_RowLength;
        entry->m_Height = picture.header.m_RowCount;
        entry->m_DataSize = static_cast<int32_t>(picture.header.m_DataSize);
        entry->m_PictureNumber = picture.entry.m_Number;
        entry->m_LibraryName = current->m_LibraryName;
        if (picture.header.m_Compressed == 1)
            entry->m_Flags |= PictureEntryBase::kCompressed;
        if (picture.entry.m_Card == 1)
            entry->m_Flags |= PictureEntryBase::kStoredInConfiguration;
        // A named record's key-colour byte gives the picture the panel's key colour, so that a save
        // stores it again.
        if (m_layout->namedRecords && picture.entry.m_KeyColour == 1)
        {
            entry->m_KeyColourFlag = 1;
            entry->m_KeyColour = kKeyColour;
        }
        const bool vector = picture.figures != nullptr;
        CString path = m_files.GetFolder() + "LIB\\" + StoredFileName(picture);
        entry->m_PictureName = path;
        entry->m_FileType = FileTypeOf(picture);
        if (vector)
        {
            entry->m_ObjectRecord = std::make_unique<ScreenObjectRecord>();
            picture.figures->CreateEmbeddedObjects(*entry->m_ObjectRecord);
            ObjectFileRequest request(*entry->m_ObjectRecord);
            ObjectFileKind(request) = OBJECT_FILE_FIGURE_COPIES;
            SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_EXPORT_OBJECTS_FILE, reinterpret_cast<WPARAM>(&path),
                       reinterpret_cast<LPARAM>(&request));
        }
        else
        {
            PictureFileData rows;
            rows.m_Data = reinterpret_cast<const uint8_t*>(picture.rows.data());
            rows.m_Size = static_cast<uint32_t>(picture.rows.size());
            if (SendToSlot(SLOT_PICTURE_MANAGER, StoreRowsMessage(), reinterpret_cast<WPARAM>(entry.get()),
                           reinterpret_cast<LPARAM>(&rows)) == 0)
            {
                ShowMessage(TXT_MSG_SER_DISK_FULL);
                answer = 0;
                break;
            }
        }
        if (m_layout->listsReadPicturesPacked)
            entry->m_Flags |= PictureEntryBase::kCompressed;
        entry->m_PictureName = picture.pictureName;
        current->m_Pictures.Add(TakeOwnership(entry.release()));
    }
    if (!defaultListed)
        delete defaultLibrary;
    return answer;
}
} // namespace ser410
