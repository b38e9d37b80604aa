// A tag-information file in memory: the changed-file flag and the tags of one device or host, each
// with its uses. Save writes them as a "TagInfo" document, replacing the file; Load appends one entry
// per "Device" element of such a document. The host tag files derive from it and write otherwise.
#pragma once
#include <cstdint>
#include <vector>

#include "CString.h"
#include "CXml.h"
#include "TagInfo/CrossReferenceTexts.h"
#include "TagInfo/TagInfoEntry.h"

class CTagInfoFile
{
public:
    // Construction
    CTagInfoFile();
    virtual ~CTagInfoFile() = default;

    // Operations
    // FALSE when the document could not be made or the file not written; an old file then stays.
    virtual BOOL Save(const CString& path);
    // FALSE for a file that is missing or does not parse; nothing is appended then.
    virtual BOOL Load(const CString& path);

    CString GetScreenTypeText(const CrossReferenceEntry& reference) const;
    CString GetScreenNoText(const CrossReferenceEntry& reference) const;
    static void ParseScreenNoText(CrossReferenceEntry& reference, const CString& text);

    // Attributes
    uint8_t m_ChangedFile = 0;
    std::vector<TagInfoEntry> m_Entries;

protected:
    explicit CTagInfoFile(bool withPlainFileSubKinds);
    // A new document: the declaration and the root with its two namespace attributes.
    static BOOL CreateDocument(CXml& document);
    static BOOL AppendText(CXmlNode& parent, CXml& document, LPCSTR name, const CString& text);
    // Appends "Device" elements in the record form for every entry.
    BOOL AppendEntries(CXml& document, CXmlNode& root);
    BOOL AppendCrossReference(CXml& document, CXmlNode& device, const CrossReferenceEntry& reference);
    // The host form of a use, inserted before the reference child (appended without one): its numbers
    // in signed decimal.
    // The host form's value children (Key, DeviceID, DeviceAddress, PortNo, Bit), in decimal.
    HRESULT InsertValueElements(IXMLDOMNode* element, IXMLDOMNode* before, const TagInfoEntry& entry);
    HRESULT InsertCrossReference(IXMLDOMNode* element, IXMLDOMNode* before,
                                 const CrossReferenceEntry& reference);

private:
    static TagInfoEntry ReadDevice(CXmlNode& device);
    static CrossReferenceEntry ReadCrossReference(CXmlNode& reference);
    static int32_t KindOfFile(const CString& path);

    CrossReferenceTexts m_texts;
};
