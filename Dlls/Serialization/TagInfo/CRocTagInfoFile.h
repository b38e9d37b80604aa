// The tag-information files of the hosts of the ROC link: the internal device's file and a file for
// each host 0 to 15, created when missing in their first form (the station number, the changed-file
// flag, an empty controller scope and the entries in the record form). Existing files stay untouched.
#pragma once

#include "TagInfo/CTagInfoFile.h"
#include "XmlPlatform.h"

class CRocTagInfoFile : public CTagInfoFile
{
public:
    static constexpr int kHostCount = 16;

    // Construction
    CRocTagInfoFile();

    // Operations
    // FALSE when a missing file could not be written; the others are still tried.
    BOOL CreateHostFiles(const CString& pathBase);
    BOOL CreateInternalFile(const CString& path);
    static CString HostFileName(const CString& pathBase, int hostNumber);
    // Writes every entry's values and uses into its tag's element of the host document the device
    // manager holds (a new element under the last scope when the tag has none), saves the host file and
    // at the end tells the tag editor. FALSE when an entry could not be written.
    BOOL Save(const CString& pathBase) override;
    // Appends an entry of Kind 3 for every tag of the host's document that has uses, and registers
    // each with the device manager. FALSE when the device manager holds no document for the host.
    BOOL CollectHostTags(int hostNumber);
    // The name a tag is searched by: the part after a colon at the second or third character.
    static CString SearchedName(const CString& name);

private:
    class Collector;
    BOOL SaveEntry(const TagInfoEntry& entry, const CString& pathBase, CString& savedFile);
    HRESULT FillDevice(IXMLDOMNode* device, const TagInfoEntry& entry);
    HRESULT AppendNewDevice(IXMLDOMNode* document, const CString& name, size_t uses,
                            XmlComRef<IXMLDOMNode>& device);
    BOOL WriteHostFile(const CString& path, int hostNumber);
};
