// The picture library files of a 2.00 project. "Picture.dat" is the later formats' section/key file
// (the landed worker over this format's row), read by 1035 and written by the conversion. The 2.00
// store it is converted from: the packed picture file beside the project file, expanded beside it, and
// the "LIB" sub-folder's "PICTURES.IDX" with one ".LIB" file a library, which group the pictures; where
// the index and its files disagree, the one library "Pic_Lib" of the store's pictures stands for them.
// Every file is read whole and checked before anything is listed or handed over; a name that would
// lead out of its folder refuses the store, which then leaves the list and the folder as they were.
// Made for one request or one conversion step.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "CString.h"
#include "SideFiles/PictureLibraryFiles.h"

class CPictureEntry;
class CPictureLibrary;
class CPictureLibraryList;

#include "Format200/Files/PictureStoreFile200.h"

namespace ser200
{
// What the formats' picture stores differ in: the expanded store's layout, and whether the "LIB"
// folder's index groups the pictures (2.00) or the store's pictures are the one library "Pic_Lib"
// (2.20, which keeps no index).
struct PictureStoreFormat
{
    PictureStoreFile200::Layout store;
    bool librariesFromIndex;
};
inline constexpr PictureStoreFormat kPictureStore200 = {PictureStoreFile200::kLayout200, true};
inline constexpr PictureStoreFormat kPictureStore220 = {PictureStoreFile200::kLayout220, false};

class PictureLibraryFiles200
{
public:
    // "Picture.dat" without file types, card or packed flags.
    static constexpr PictureDatLayout kDatLayout = {false, false, false, false, false};
    static constexpr char kDefaultLibrary[] = "Pic_Lib";

    // construction: the open project's folder and name, and the expanded store's extension (1031)
    PictureLibraryFiles200();
    ~PictureLibraryFiles200();
    PictureLibraryFiles200(const PictureLibraryFiles200&) = delete;
    PictureLibraryFiles200& operator=(const PictureLibraryFiles200&) = delete;

    // operations
    // Appends the libraries of folder + "Picture.dat"; 1, or 0 with a message for a file that counts
    // more than it holds (nothing appended).
    LRESULT ReadPictureDat(const CString& folder, CPictureLibraryList& list) const;
    // 1 when folder + "Picture.dat" holds the list; 0 with message 264, the old file then kept.
    LRESULT WritePictureDat(const CString& folder, const CPictureLibraryList& list) const;
    // The store into the list: the packed file expanded (the expansion written beside it only once it
    // reads whole), the libraries of the index or the store's one library, then every picture handed to
    // the picture manager. 1 when all was read and every picture taken over; 0, told, else (pictures
    // handed over before a refusal stay with the picture manager, the list then as it was).
    LRESULT ImportLegacyLibrary(const CString& folder, CPictureLibraryList& list,
                                const PictureStoreFormat& format = kPictureStore200);
    // The folder's expanded store of the project compressed back into its packed file (2.20's save): 1,
    // or 0 when the expansion does not read or the packed file cannot be written (the old one then kept).
    LRESULT CompressStore(const CString& folder) const;
    // The libraries of folder's "LIB\PICTURES.IDX" and their ".LIB" files appended to the list; where
    // they disagree, the single library "Pic_Lib" of the expanded store's pictures. 0 when the store
    // cannot be read for it, or a library or picture name would lead out of its folder (told).
    LRESULT ReadPictureIndex(const CString& folder, CPictureLibraryList& list) const;
    // The pictures of folder's "LIB\<library>.LIB" appended to the library: 1 when it holds exactly
    // the index's count of pictures, each of a name that stays in its folder; else 0.
    LRESULT ReadLibraryFile(const CString& folder, CPictureLibrary& library, uint32_t expectedCount) const;
    // Every picture of the expanded store handed to the picture manager (its rows bottom row first, its
    // entry named folder + "LIB\<name>.SBP"); the list is not changed. 0, told, for a store that cannot
    // be read or is damaged (nothing handed over), or at the first picture the manager refuses.
    LRESULT ImportPackedPictures(const CString& folder, const CString& expandedPath,
                                 CPictureLibraryList& list);

    // attributes
    const CString& ProjectFolder() const { return m_files.GetFolder(); }
    const CString& ProjectName() const { return m_files.GetBaseName(); }
    // project folder + name + "." + the expanded store's extension
    const CString& ProjectPicturePath() const { return m_picturePath; }
    // The pictures the picture manager was given, which stay valid while this worker lives.
    const std::vector<std::unique_ptr<CPictureEntry>>& HandedOver() const { return m_handedOver; }

private:
    enum class Agreement
    {
        Agrees,
        Disagrees,
        Refused,
    };
    Agreement ReadIndexLibraries(const CString& folder, CPictureLibraryList& libraries) const;
    Agreement ReadLibraryPictures(const CString& folder, CPictureLibrary& library,
                                  uint32_t expectedCount) const;
    // The index's libraries, or the store's one library where they disagree; 0, told, for a refused name.
    LRESULT ReadIndexOrStore(const CString& folder, const std::vector<StoredPicture200>& store,
                             CPictureLibraryList& list) const;
    // The packed file's path, and the expansion's beside it.
    CString PackedPath(const CString& folder) const;
    CString ExpandedPath(const CString& packed) const;
    LRESULT HandOverAll(const CString& folder, const std::vector<StoredPicture200>& pictures);
    // The pictures of the expanded store at the path, or false with the file told.
    bool ReadStore(const CString& path, std::vector<StoredPicture200>& pictures) const;
    // The store's pictures as the one library "Pic_Lib" (none when it has no picture).
    static void ListStorePictures(const std::vector<StoredPicture200>& pictures, CPictureLibraryList& list);
    bool HandOver(const CString& folder, const StoredPicture200& picture);

    PictureLibraryFiles m_files;
    CString m_picturePath;
    std::vector<std::unique_ptr<CPictureEntry>> m_handedOver;
};
} // namespace ser200
