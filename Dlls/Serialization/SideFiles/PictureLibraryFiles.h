// The picture libraries' files in a project folder: "Picture.dat", the scrambled section/key file of
// every library, its pictures and the places each picture is used. Made for one request. The file is
// written beside the old one and takes its place only once complete; reading never fails (what is
// missing reads as its default).
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"

class CIniFile;
class CPictureEntry;
class CPictureLibraryList;
class IndexedTextRecord;

class PictureLibraryFiles
{
public:
    // construction: the open project's folder and name
    PictureLibraryFiles();
    virtual ~PictureLibraryFiles() = default;

    // operations
    // 1 when folder + "Picture.dat" holds the list; 0, with message 264, when it cannot be written,
    // the old file then kept.
    LRESULT WritePictureDat(const CString& folder, const CPictureLibraryList& list) const;
    // Appends the libraries of folder + "Picture.dat" to the list; 1.
    LRESULT ReadPictureDat(const CString& folder, CPictureLibraryList& list) const;

    // The usage lines' screen-kind codes: kind 0 is 1, kind 1 is 7, any other 0; back, 1 is 0, 7 is 1,
    // any other -1.
    static int32_t EncodeScreenKind(int32_t kind);
    static int32_t DecodeScreenKind(int32_t code);
    // "kind,screen,n1,n2,object,name"; the name is everything after the fifth comma, commas and all.
    static CString UsageLine(const IndexedTextRecord& use);
    static void ParseUsageLine(const CString& line, IndexedTextRecord& use);

    // attributes
    const CString& GetFolder() const { return m_folder; }
    const CString& GetBaseName() const { return m_baseName; }

private:
    static void WritePicture(CIniFile& ini, const CPictureEntry& picture, int library, int index);
    static CPictureEntry* ReadPicture(CIniFile& ini, const CString& libraryName, int library, int index);

    CString m_baseName;
    CString m_folder;
};
