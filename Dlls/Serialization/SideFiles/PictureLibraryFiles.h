// The picture libraries' files in a project folder: "Picture.dat", the scrambled section/key file of
// every library, its pictures and the places each picture is used; and the two picture containers the
// panel takes (every picture by number with its data, and the data of the pictures kept on the memory
// card), with their packed copies. Made for one request. Every file is written beside the old one and
// takes its place only once complete; reading "Picture.dat" never fails (what is missing reads as its
// default).
#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "CString.h"

class CIniFile;
class CStringArray;
class CPictureEntry;
class CPictureLibraryList;
class IndexedTextRecord;

// What the formats' "Picture.dat" differ in: the key-colour flag under the key "%d" of a picture, the
// file type 13 of old bitmaps read as a bitmap, and a picture's file type ("PFILETYPE") and memory-card
// flag ("STOREINCF") kept. Format 2.90 keeps the file type without the
// memory-card flag; format 2.30 keeps no packed flag ("COMPRESS") either.
struct PictureDatLayout
{
    bool keyColourKey;
    bool oldBitmapTypeAsBitmap;
    bool keepsTypeAndCard;
    bool typeWithoutCard = false;
    bool keepsPackedFlag = true;
};

class PictureLibraryFiles
{
public:
    using DatLayout = PictureDatLayout;
    static constexpr DatLayout kDatLayout470 = {true, true, true};
    static constexpr DatLayout kDatLayout410 = {false, false, true};
    static constexpr DatLayout kDatLayout450 = {false, false, true};
    // Format 2.70: no type, no card.
    static constexpr DatLayout kDatLayout270 = {false, false, false};

    // What the formats' picture containers differ in: the index's key byte and the record's key word
    // from the picture's key colour (else the byte 0 and the worker's colour-key word, which an import
    // reads), file names with their type's extension, a raster header's mark and format (else its packed
    // flag and zeros), and the import by names and types of the container alone (else the names
    // "<name>.NMF" and "<name>.SBP", types 12 and 13, every picture's data handed over).
    struct PackageLayout
    {
        bool keyedByPicture;
        bool namesWithExtension;
        bool rasterHeaderMarked;
        bool importsFolderTypes;
        uint32_t firstColourKeyWord;
    };
    // Format 4.50's containers, which the Rask series keeps in format 4.70.
    static constexpr PackageLayout kPackage450 = {false, false, false, false, 0xFA000000u};
    // A format's "Picture.dat" and containers, a row of its profile.
    struct Layout
    {
        DatLayout dat;
        PackageLayout package;
    };
    static const Layout kLayout470;
    static const Layout kLayout450;
    // The Rask series' format 4.70: the later "Picture.dat" with format 4.50's containers.
    static const Layout kRaskLayout470;

    // construction: the open project's folder and name, the files of the format's layout
    explicit PictureLibraryFiles(const Layout& layout = kLayout470);
    virtual ~PictureLibraryFiles() = default;

    // Works on folder + "PROJECT" and its containers instead of the open project's.
    void SetFolderMode(const CString& folder);
    // Works on folder + name and its containers, in the mode it has (the cross-reference rebuild).
    void SetProject(const CString& folder, const CString& baseName);

    // operations
    // 1033: "Picture.dat" from the list, the containers from the picture manager's libraries, and the
    // packed copies (the card container's only when the project keeps one); the answer of the last
    // step that ran.
    LRESULT SaveLibrary(const CString& folder, const CPictureLibraryList& list);
    // 1095: the picture container of the picture manager's libraries and its packed copy, in folder mode.
    LRESULT ExportPictures();
    // Both containers from the picture manager's libraries: 1 when written; 0 when the list, a
    // picture's data, the disk's room (message 264) or a write failed, the old containers then kept.
    LRESULT BuildPictureContainer();
    // 1094, in folder mode: the libraries of the folder's picture container appended to the list, each
    // picture with its number, name, size, flags and type (a vector picture's figures also written
    // as an objects file in the folder's "LIB\"). 0, adding nothing, for a missing or damaged container.
    LRESULT ImportPictures(CPictureLibraryList& list);
    LRESULT ReadFolderContainer(const CString& containerPath, CPictureLibraryList& list) const;
    // The transfer package's container: the packed container folder + base name unpacked beside it
    // and read with ReadPictureContainer.
    LRESULT ImportCompressedContainer(const CString& folder, CPictureLibraryList& list, const CString& baseName) const;
    // The libraries of a container appended to the list; each raster picture's file handed to the
    // picture manager to store in folder + "LIB\", packed ones unpacked with their rows reversed, and
    // each vector picture written there as an objects file. 0 when the container cannot be read or is
    // damaged, or the picture manager does not store a file (message 264); what was read stays.
    LRESULT ReadPictureContainer(const CString& folder, const CString& containerPath, CPictureLibraryList& list) const;
    // 1032: the file names of the container's pictures kept on the memory card, in index order; 1,
    // with none, when there is no container; 0, with none, for a damaged one.
    static LRESULT ListCardPictures(const CString& containerPath, CStringArray& names);
    // 1 when folder + "Picture.dat" holds the list; 0, with message 264, when it cannot be written,
    // the old file then kept.
    LRESULT WritePictureDat(const CString& folder, const CPictureLibraryList& list,
                            const DatLayout& layout = kDatLayout470) const;
    // Appends the libraries of folder + "Picture.dat" to the list; 1. An entry a count names and the
    // file lacks reads with its keys' defaults, no further than the highest entry the file holds.
    LRESULT ReadPictureDat(const CString& folder, CPictureLibraryList& list,
                           const DatLayout& layout = kDatLayout470) const;
    // The last used library that folder + "Picture.dat" names; empty without the file. The packages
    // do not keep it, so a list restored from them takes it from here before the file is written again.
    CString StoredLastLibraryName(const CString& folder) const;

    // The restore of a project's pictures from its packed containers (folder + base name): the packed
    // container expanded and read by the import of a package, with its packed card container where the
    // settings of the project beside it keep one; the expansions then stand beside them as the
    // containers. 1 with no pictures when there is no packed container; 0 when it does not expand or
    // read whole (told; the containers then as they were) or the import fails.
    LRESULT RestorePackages(CPictureLibraryList& list);
    // The import of a package: every picture named "<name>.NMF" (type 12, its figures handed to the
    // current format's serializer) or "<name>.SBP" (type 13, its rows unpacked or taken, put in reverse
    // order and handed to the picture manager with its entry, which names the path they are stored
    // under, WM_PIC_STORE_PICTURE_ROWS); a picture kept on the card takes its data from the card
    // container when there is one. The record's colour-key word becomes the worker's. 0, adding
    // nothing, for a missing or damaged container; 0 with message 264 when the picture manager does not
    // store a picture (what was stored and listed before it stays).
    LRESULT ImportPackage(const CString& folder, const CString& packagePath, const CString& cardPath,
                          CPictureLibraryList& list);

    // The usage lines' screen-kind codes: kind 0 is 1, kind 1 is 7, any other 0; back, 1 is 0, 7 is 1,
    // any other -1.
    static int32_t EncodeScreenKind(int32_t kind);
    static int32_t DecodeScreenKind(int32_t code);
    // "kind,screen,n1,n2,object,name"; the name is everything after the fifth comma, commas and all.
    static CString UsageLine(const IndexedTextRecord& use);
    static void ParseUsageLine(const CString& line, IndexedTextRecord& use);

    // A container file whole: the 12-byte head (data start, magic, version word, 0), the index entries
    // and the records.
    static std::string ContainerFileBytes(uint16_t version, const std::string& index,
                                          const std::string& records);
    // A file's bytes written beside the old file, which they replace only once complete.
    static bool WriteWholeFile(const CString& path, const std::string& bytes);
    // The packed copy of a container at target: from the bytes just built where there are some, so
    // that the file just written is not read back; else from the file at source. 1 when written.
    static LRESULT PackContainer(const std::optional<std::string>& built, const CString& source,
                                 const CString& target);
    // A vector picture's figure block (its 12-byte head first), built through a scratch file of the
    // folder's "LIB\"; false when the picture has no figures or the block cannot be written.
    bool VectorPayload(CPictureEntry& picture, std::string& payload) const;

    // attributes
    const Layout& GetLayout() const { return *m_layout; }
    // The word written after every picture of a format without key words from the pictures.
    uint32_t ColourKeyWord() const { return m_colourKeyWord; }
    const CString& GetFolder() const { return m_folder; }
    const CString& GetBaseName() const { return m_baseName; }
    const CString& GetContainerPath() const { return m_containerPath; }
    const CString& GetCardContainerPath() const { return m_cardContainerPath; }
    // The packed copy of the picture container and of the card container.
    CString PackedContainerPath() const;
    CString PackedCardContainerPath() const;

private:
    struct Container;
    void SetContainerPaths();
    bool CardContainerWanted() const;
    bool HasRoomFor(uint64_t bytes) const;
    // A picture's record in each container; false when its data could not be had.
    bool WriteContainerRecord(CPictureEntry& picture, Container& container) const;
    bool WriteCardContainerRecord(CPictureEntry& picture, Container& container) const;
    // The payload of a picture: a header and its data from the picture manager, or a vector
    // picture's figure block.
    bool PicturePayload(CPictureEntry& picture, bool card, std::string& payload) const;
    // A picture's file name in a container: its name, with its type's extension where the layout says.
    CString StoredFileName(const CPictureEntry& picture) const;

    static void WritePicture(CIniFile& ini, const CPictureEntry& picture, int library, int index,
                             const DatLayout& layout);
    static CPictureEntry* ReadPicture(CIniFile& ini, const CString& libraryName, int library, int index,
                                      const DatLayout& layout);

    CString m_containerPath;
    CString m_baseName;
    CString m_folder;
    CString m_cardContainerPath;
    uint32_t m_mode = 0; // 183 in folder mode
    // The containers' bytes as the last build wrote them, for their packed copies.
    std::optional<std::string> m_builtContainer;
    std::optional<std::string> m_builtCardContainer;
    const Layout* m_layout;
    uint32_t m_colourKeyWord;
};
