// The tag readings of a native-tag project: controller tag texts resolved against the host tag
// documents and the host tag lists, and the tag-use bookkeeping of their addresses. Works on the
// manager's tag table and devices; the documents come through HostTagDocuments.
#pragma once

#include <memory>

#include "ControllerTagText.h"
#include "HostTagDocuments.h"
#include "TagReadings.h"
#include "TagUseBookkeeping.h"

class CDeviceManagerWnd;
class ControllerTagTable;
class ProjectSettings;

class ControllerTagReadings : public TagReadings
{
public:
    ControllerTagReadings(CDeviceManagerWnd& manager, std::unique_ptr<HostTagDocuments> documents);
    ~ControllerTagReadings() override;

    int SearchControllerTag(AddressTextRequest& request) override;
    int CheckControllerTag(AddressTextRequest& request) override;
    CString ControllerTagName(const DeviceAddress& address, bool qualified) override;
    void AddTagUse(AddressHandle handle, const DeviceAddress& address, uint32_t usageKind,
                   const CObjectGroupItem& use) override;
    void RemoveTagUse(AddressHandle handle, const DeviceAddress& address) override;
    void TagUseRemoved(const DeviceAddress& address) override;
    void ReleaseDocuments() override { m_documents->Clear(); }
    bool FindListedTag(IXMLDOMDocument2* document, const TagEntry& tag, bool member) override;

private:
    struct Search; // one resolution's state
    bool FindInDocument(Search& search, const CString& tag, bool member);
    void FindWordOfBit(Search& search);
    bool FindListed(Search& search);
    int FindElementOrMember(Search& search);
    int CheckElement(Search& search, const CString& searched);
    int CheckBit(Search& search);
    int Complete(Search& search);
    int32_t KeyFor(const Search& search) const;
    int32_t WordKey(const std::vector<TagEntry>& list, const Search& search) const;
    void AnnounceWord(const Search& search);
    bool OpenedFormatDiffers(const ProjectSettings& settings) const;
    const ProjectSettings& FetchSettings();

    CDeviceManagerWnd& m_manager;
    ControllerTagTable& m_table;
    std::unique_ptr<HostTagDocuments> m_documents;
    std::unique_ptr<ProjectSettings> m_settings;
    TagUseBookkeeping m_uses;
};
