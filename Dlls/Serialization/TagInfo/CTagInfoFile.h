// A tag-information file in memory: the changed-file flag and the tags of one device or host, each
// with its uses. Save writes them as a "TagInfo" document, replacing the file; Load appends one entry
// per "Device" element of such a document. The host tag files derive from it and write otherwise.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "CString.h"
#include "CXml.h"
#include "TagInfo/CrossReferenceTexts.h"
#include "TagInfo/TagInfoEntry.h"
#include "XmlMarkupWriter.h"

class CTagInfoFile
{
public:
    // Construction
    CTagInfoFile();
    virtual ~CTagInfoFile() = default;

    // Operations
    // FALSE when the document could not be made or the file not written; an old file then stays.
    virtual BOOL Save(const CString& path);
    // The "TagInfo" document Save writes; FALSE when a text held a character XML cannot carry.
    BOOL MakeDocument(std::string& markup) const;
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
    static XmlMarkupWriter NewDocument();
    // FALSE when a text held a character XML cannot carry or the file was not written.
    static BOOL SaveDocument(XmlMarkupWriter& writer, const CString& path);
    // "Device" elements in the record form for every entry.
    void WriteDevices(XmlMarkupWriter& writer) const;
    // The host form of a use, inserted before the reference child (appended without one): its numbers
    // in signed decimal.
    // The host form's value children (Key, DeviceID, DeviceAddress, PortNo, Bit), in decimal.
    HRESULT InsertValueElements(IXMLDOMNode* element, IXMLDOMNode* before, const TagInfoEntry& entry);
    HRESULT InsertCrossReference(IXMLDOMNode* element, IXMLDOMNode* before,
                                 const CrossReferenceEntry& reference);

private:
    void WriteDevice(XmlMarkupWriter& writer, const TagInfoEntry& entry) const;
    void WriteCrossReference(XmlMarkupWriter& writer, const CrossReferenceEntry& reference) const;
    static bool ReadPlain(const CString& path, std::vector<TagInfoEntry>& entries);
    static bool ReadDocument(const CString& path, std::vector<TagInfoEntry>& entries);
    static int32_t KindOfFile(const CString& path);

    CrossReferenceTexts m_texts;
};
