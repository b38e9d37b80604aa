// The tag-information file of a host of the native-tag link. It writes the file a host starts with
// (the station number, the changed-file flag and the tags of its list in the record form) and rewrites
// the uses of its tags in the host documents the device manager holds. Its location texts lack the
// plain file's three settings sub-kinds.
#pragma once

#include "TagInfo/CTagInfoFile.h"
#include "XmlPlatform.h"

class TagEntry;

class CHostTagInfoFile : public CTagInfoFile
{
public:
    static constexpr int kNoStation = -1;
    static constexpr int kSavedHosts = 32;

    // Construction
    CHostTagInfoFile();

    // Operations
    // Writes the file at path; kNoStation writes no "StationNo" (the internal device's file). FALSE
    // when the document could not be made or written; an existing file then stays as it was.
    BOOL WriteStationFile(const CString& path, int hostNumber);
    // Saves the device manager's document of every host 0 to 31 as it stands under the host's file name
    // and tells the tag editor, naming the host-31 file. A host without a document is skipped. FALSE
    // when a document could not be saved.
    BOOL SaveHostDocuments(const CString& pathBase);
    // Appends an entry of Kind 2 for every tag of the host's document and registers each tag with
    // the device manager. FALSE when the device manager holds no document for the host.
    BOOL ReadHostDocument(int hostNumber);
    // For every entry: finds its tag's element in the document of host PortNo (or makes one under its
    // parent tag), replaces the element's values and uses with the entry's, saves the host file and
    // at the end tells the tag editor. FALSE when a tag had no element or a file was not saved.
    BOOL UpdateCrossReferences(const CString& pathBase);
    // The "Dim" text of a new tag element: one to three dimensions above -1, in order, else empty.
    static CString DimensionText(const TagEntry& record);

private:
    BOOL UpdateEntry(const TagInfoEntry& entry, const CString& pathBase, CString& savedFile);
    HRESULT FillTagElement(IXMLDOMNode* element, const TagInfoEntry& entry);
    static HRESULT NewTagElement(IXMLDOMNode* parent, const CString& tagName, const TagEntry& record,
                                 size_t uses, XmlComRef<IXMLDOMNode>& element);
};
