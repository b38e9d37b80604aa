// The picture files of a format-4.10 project folder. "Picture.dat" keeps the later format's sections
// and keys but the key-colour key; the two transfer files differ from the later containers: every
// picture by ascending number as a 12-byte header, its data and "library\name", and the pictures kept
// on the memory card as placeholders there and in full in the card transfer file. Both are built whole
// in memory and written beside the old files, so a build that fails keeps the old files and packs
// nothing. Made for one request. An older format's library data file, which these files grew from, is
// a row of its layout.
#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CString.h"
#include "Contracts/PictureManager/PictureDataRequest.h"
#include "SideFiles/PictureLibraryFiles.h"
#include "SideFiles/SystemFreeSpaceQuery.h"

class CPictureEntry;
class CPictureLibraryList;
class CStringArray;
struct FormatProfile;
class CScreenFileImage;

namespace ser410
{
// What the formats' transfer files differ in: the keys of "Picture.dat"; a head of the data start,
// mark and version (else the data start alone); each record opened by the next record's offset and
// its length (else its header, data and name follow each other); the pictures kept on the memory
// card with the card transfer file, and vector pictures (else neither, and a picture of the file is
// always rows); and a picture read back listed as packed, the way the picture manager keeps it.
// Named records (format 4.20): a record of the transfer file closes with the key-colour word, the
// picture's name with its type's extension and its library's name, its index entry keeps the key
// colour byte, a bitmap's header is unpacked with byte 9 = 255 and the kind of its type, and a card
// picture there has no payload; the card transfer file keeps the picture's name alone.
struct PictureTransferLayout
{
    PictureLibraryFiles::DatLayout dat;
    bool markedHead;
    bool recordHeads;
    bool cardAndVectors;
    bool listsReadPicturesPacked;
    bool namedRecords = false;
    // Format 2.90: a file of records without heads also keeps objects pictures (record type 1, its
    // figures after the header), with no memory card.
    bool plainVectorPictures = false;
    // Stamped records (Rask 4.20): a record of the transfer file closes with the picture stamp, the
    // picture's name without extension and its library's name; the rest is format 4.10's, and the
    // card transfer file keeps the picture's name alone.
    bool stampedRecords = false;
    uint32_t pictureStamp = 0;
    // Format 2.30: a record without a head keeps of the header its data size, row width and row count
    // alone (its rows never packed), and its name is followed by a zero word.
    bool shortRecords = false;
};

class CPictureTransferFiles
{
public:
    static constexpr uint32_t kMagic = 0x12345678;
    static constexpr uint16_t kTransferVersion = 9;
    static constexpr uint16_t kCardTransferVersion = 23;
    static constexpr uint32_t kHeadSize = 12;
    static constexpr uint32_t kPlainHeadSize = 4; // the data start alone
    static constexpr uint32_t kIndexEntrySize = 8;
    static constexpr int32_t kHighestNumber = 65535; // the index keeps 16 bits
    static constexpr int32_t kVectorFileType = 12;

#pragma pack(push, 1)
    // One entry of a transfer file's index: a picture's number, its card flag, its key-colour flag
    // (named records; else 0) and its record's offset.
    struct IndexEntry
    {
        uint16_t m_Number;
        uint8_t m_Card;
        uint8_t m_KeyColour;
        uint32_t m_Offset;
    };
#pragma pack(pop)

    using Layout = PictureTransferLayout;
    static constexpr Layout kLayout410 = {PictureLibraryFiles::kDatLayout410, true, true, true, false};
    // The transparent key colour the panel knows, and its word in 5-6-5 bits.
    static constexpr uint32_t kKeyColour = 0xFF04FF;
    static constexpr uint32_t kKeyColourWord = 0xF83F;

    // The files of a profile that shares this worker: its row, or format 4.10's where it names none.
    static const Layout& LayoutOf(const FormatProfile& profile);

    // construction: the open project's folder and name, the files of the layout
    explicit CPictureTransferFiles(const Layout& layout = kLayout410) : m_layout(&layout) {}

    // The volume's free bytes are asked of the query instead of the system.
    void SetFreeSpaceQuery(const IFreeSpaceQuery& query) { m_freeSpace = &query; }

    // Works on folder + "PROJECT" and its transfer files instead of the open project's.
    void SetTargetFolder(const CString& folder)
    {
        m_files.SetFolderMode(folder);
        m_folderMode = true;
    }

    // 1033: "Picture.dat", the transfer files from the picture manager's libraries, and their packed
    // copies; 0 at the first step that failed, the later steps then left out.
    LRESULT SaveLibrary(const CPictureLibraryList& list);
    // 1035: the libraries of folder + "Picture.dat" appended to the list; 1.
    LRESULT ReadPictureDat(const CString& folder, CPictureLibraryList& list) const;
    // 1095, in folder mode: the transfer file and its packed copy; a stale packed card file removed.
    LRESULT ExportPictures();
    // Both transfer files: 1 when written; 0 when there is no picture manager, a picture's number or
    // name cannot be stored (a message), its data cannot be had, the disk lacks room (message 264) or
    // a write failed. The old files then stay.
    LRESULT BuildTransferFiles();
    // 1094, in folder mode: the pictures of folder + "PROJECT" + the transfer extension appended to the
    // list, each bitmap's rows handed to the picture manager and each vector picture's figures made and
    // handed to the current format's serializer. 0 for a missing or damaged file (nothing added, made
    // or stored) or a picture its owner does not store (message 264; the pictures before it stay).
    LRESULT ImportPictures(CPictureLibraryList& list);
    // The cross-reference rebuild's import: folder + name's packed transfer file, and its packed card
    // transfer file where the settings of the project beside it keep one, expanded and read as by
    // 1094, the expansions then standing beside them as the transfer files. 0 when a packed file does
    // not expand or does not read whole (told; the transfer files then as they were), or the import
    // fails.
    LRESULT ImportPackedPictures(const CString& folder, CPictureLibraryList& list, const CString& name);
    // The pictures of one transfer file, with or without its card transfer file (an empty path).
    LRESULT ImportTransferFiles(const CString& transferPath, const CString& cardPath, CPictureLibraryList& list);
    // 1032: the stored names of the transfer file's pictures kept on the memory card, in index order;
    // 1, with none, when there is no file; 0, with none, for a damaged one.
    LRESULT ListCardPictures(const CString& transferPath, CStringArray& names) const;

    const PictureLibraryFiles& Files() const { return m_files; }

private:
    struct Picture;
    struct Built;
    struct Parsed;

    bool CardFileWanted() const;
    bool CollectPictures(const CPictureLibraryList& libraries, std::vector<Picture>& pictures) const;
    bool WriteRecords(std::vector<Picture>& pictures, bool card, Built& transfer, Built& cardTransfer) const;
    // A picture's record: its head and payload (the placeholder where not full), then its stored name,
    // or the stamp and both names where closed by the stamp.
    bool AppendRecord(Picture& picture, bool full, bool stamped, Built& file) const;
    // A picture's record in a transfer file of named records: its payload (none for a card picture),
    // key-colour word, file name and library name.
    bool AppendNamedRecord(Picture& picture, Built& file) const;
    bool Payload(Picture& picture, bool full, std::string& payload) const;
    bool BitmapPayload(Picture& picture, std::string& payload) const;
    std::string TransferFileBytes(uint16_t version, const Built& file) const;
    uint32_t HeadSize() const
    {
        return m_layout->markedHead ? kHeadSize : kPlainHeadSize;
    }
    // A transfer file's record closes with a word and two names (the key colour or the stamp).
    bool RecordsCloseWithTwoNames() const { return m_layout->namedRecords || m_layout->stampedRecords; }

    enum class ParseResult
    {
        Whole,
        TransferDamaged,
        CardDamaged
    };
    ParseResult Parse(CScreenFileImage& transfer, CScreenFileImage* card,
                      std::vector<Parsed>& pictures) const;
    // The pictures of the files, or false with the damaged one's name told.
    bool ParseOrTell(CScreenFileImage& transfer, CScreenFileImage* card, const CString& transferName,
                     const CString& cardName, std::vector<Parsed>& pictures) const;
    bool Expand(const CString& packedPath, CScreenFileImage& expanded) const;
    bool ReadPayload(CScreenFileImage& source, uint32_t recordStart, Parsed& picture) const;
    // The picture and library of a named record's file name and library name; false for a name that
    // would leave the picture folder.
    static bool TakeNames(const CString& fileName, const CString& libraryName, Parsed& picture);
    // A record without a head: its header, data and stored name from the start given; the start of the
    // next record after it.
    bool ReadPlainRecord(CScreenFileImage& source, uint32_t& position, Parsed& picture) const;
    bool TakeRows(const std::string& data, Parsed& picture) const;
    // The library and picture names of a stored "library\name" or "name"; false for a picture name
    // that would leave the picture folder.
    static bool TakeName(const CString& storedName, Parsed& picture);
    // The names a record of the layout closes with, by the rule of its kind of record; false for a
    // picture name that would leave the picture folder.
    bool TakeStoredNames(const CString& storedName, const CString& libraryName, Parsed& picture) const;
    bool Unpack(const std::string& packed, std::string& expanded) const;
    CString StoredFileName(const Parsed& picture) const;
    int32_t FileTypeOf(const Parsed& picture) const;
    LRESULT Store(std::vector<Parsed>& pictures, CPictureLibraryList& list) const;

    const Layout* m_layout;
    PictureLibraryFiles m_files;
    bool m_folderMode = false;
    // The transfer files' bytes as the last build wrote them, for their packed copies.
    std::optional<std::string> m_builtTransfer;
    std::optional<std::string> m_builtCardTransfer;
    const IFreeSpaceQuery* m_freeSpace = &SystemFreeSpaceQuery::Instance();
};
static_assert(sizeof(CPictureTransferFiles::IndexEntry) == CPictureTransferFiles::kIndexEntrySize,
              "IndexEntry layout");
} // namespace ser410
