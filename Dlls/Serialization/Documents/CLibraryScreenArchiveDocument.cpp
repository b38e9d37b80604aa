#include "Documents/CLibraryScreenArchiveDocument.h"

#include <algorithm>
#include <cstring>

#include "CStringArray.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/UserManager/SecurityGroupTable.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SlotTable.h"

namespace
{
constexpr uint32_t kSeparator = 0;
constexpr uint32_t kFigureEnd = 0xFFFFFFFF;
constexpr uint32_t kPictureHeadSize = 8; // number and three zero words
// A stored picture name: its name, and ".", then a null and three zero words before it.
constexpr uint32_t kCountedNameExtra = 3;

CString PictureFileName(const CPictureEntry& picture, bool withExtension)
{
    if (!withExtension)
        return picture.m_PictureName;
    return picture.m_PictureName +
           (picture.m_FileType == CLibraryScreenArchiveDocument::kNmfPictureKind ? ".NMF" : ".SBP");
}
} // namespace

uint32_t CLibraryScreenArchiveDocument::SectionOffsetsSize() const
{
    return m_format.LibraryLayout().securityGroups ? sizeof(LibrarySectionOffsets)
                                                    : sizeof(LibrarySectionOffsets) - sizeof(uint32_t);
}

BOOL CLibraryScreenArchiveDocument::Save(ScreenFileRequest* request)
{
    const SaveFileScope file(*this, request->m_FilePath);
    const BOOL prepared = PrepareSave(request);
    CollectPictures();
    if (m_format.LibraryLayout().securityGroups)
        CollectSecurityGroups();
    if (prepared != TRUE)
        return prepared;
    if (!FillHead())
        return FALSE;
    AssignPartOffsets(m_head.m_PartOffset);
    m_path = request->m_FilePath;
    m_documentSize = static_cast<int32_t>(m_head.m_EndOffset + GetUsedAddressesSize());
    if (!CheckDiskSpace())
        return FALSE;
    const BOOL written = WriteReplacing([this](CArchive& ar) { WriteDocument(ar); });
    ResetPartObjectNumbers();
    return written;
}

void CLibraryScreenArchiveDocument::CollectPictures()
{
    m_pictures.clear();
    CPictureLibraryList libraries;
    if (Ask(SLOT_PICTURE_MANAGER, WM_PIC_GET_SCREEN_PICTURES, m_request->OwnerScreenKey(),
            reinterpret_cast<LPARAM>(&libraries)) == 0 ||
        libraries.m_Libraries.GetSize() == 0 || libraries.GetLibrary(0) == nullptr)
        return;
    const CPictureLibrary& library = *libraries.GetLibrary(0);
    for (int i = 0; i < library.m_Pictures.GetSize(); ++i)
    {
        const auto* picture = static_cast<const CPictureEntry*>(library.m_Pictures.GetAt(i));
        if (picture == nullptr)
            continue;
        PictureReference reference;
        reference.m_Number = static_cast<uint16_t>(picture->m_PictureNumber);
        reference.m_FileName = PictureFileName(*picture, m_format.LibraryLayout().pictureExtensions);
        m_pictures.push_back(reference);
    }
}

void CLibraryScreenArchiveDocument::CollectSecurityGroups()
{
    SecurityGroupTable groups;
    if (Ask(SLOT_USER_MANAGER, WM_SEC_GET_SCREEN_GROUPS, m_request->OwnerScreenKey(),
            reinterpret_cast<LPARAM>(&groups)) != 1)
        return;
    for (int i = 0; i < groups.m_Slots.GetSize(); ++i)
    {
        const SecurityGroupSlot& group = groups.m_Slots[i];
        // The panel keeps 16 bytes of a name; the same stored name is one group.
        SecurityGroupEntry entry;
        entry.m_Number = static_cast<uint16_t>(group.m_Group);
        const int stored = std::min(group.m_Name.GetLength(), static_cast<int>(sizeof entry.m_Name));
        memcpy(entry.m_Name, static_cast<const char*>(group.m_Name), static_cast<size_t>(stored));
        bool known = false;
        for (const SecurityGroupEntry& kept : m_nameTable)
            known = known || memcmp(kept.m_Name, entry.m_Name, sizeof entry.m_Name) == 0;
        if (!known)
            m_nameTable.push_back(entry);
    }
}

BOOL CLibraryScreenArchiveDocument::FillHead()
{
    ScreenFileRequest& request = *m_request;
    m_head = LibraryScreenHead();
    m_head.m_ColourCode = ColourToCode(request.m_BackgroundColor);
    m_head.m_ScreenNumber = static_cast<int16_t>(request.m_ScreenNumber);
    m_head.m_Width = static_cast<int16_t>(request.m_Width);
    m_head.m_Height = static_cast<int16_t>(request.m_Height);
    m_head.m_InputOrder = request.InputOrder() <= 1 ? static_cast<int16_t>(request.InputOrder()) : 0;
    m_name = request.ScreenName();
    OwnedPtrArray<SmallFlagsRecord>& linked = request.LinkedScreens();
    if (linked.GetSize() > kTablePlaces)
    {
        ShowMessage(TXT_MSG_SER_TOO_MANY_LINKED_SCREENS, MB_ICONERROR);
        return FALSE;
    }
    m_table.clear();
    for (int i = 0; i < linked.GetSize(); ++i)
    {
        const auto* screen = static_cast<const SmallFlagsRecord*>(linked[i]);
        LinkedScreenEntry entry;
        if (screen != nullptr)
            entry = {screen->ScreenNumber(), 0, screen->X(), screen->Y()};
        m_table.push_back(entry);
    }
    float version = 0;
    Ask(SLOT_PROJECT_DB, WM_PDB_GET_VERSION, 0, reinterpret_cast<LPARAM>(&version));
    m_head.m_Version = FileFormatVersion::FromNumber(version);
    ComputeOffsets();
    return TRUE;
}

uint32_t CLibraryScreenArchiveDocument::PictureListSize(const std::vector<PictureReference>& pictures)
{
    uint32_t size = 0;
    for (const PictureReference& picture : pictures)
        size += kPictureHeadSize + PaddedNameSize(picture.m_FileName);
    return size;
}

void CLibraryScreenArchiveDocument::ComputeOffsets()
{
    LibraryScreenHead& h = m_head;
    h.m_FigureOffset = sizeof(LibraryScreenHead) + PaddedNameSize(m_name) + SectionOffsetsSize();
    h.m_LinkedTableOffset = h.m_FigureOffset + GetFigureSectionSize() + 4;
    h.m_PartOffset =
        h.m_LinkedTableOffset + static_cast<uint32_t>(sizeof(LinkedScreenEntry) * m_table.size()) + 4;
    h.m_ScriptOffset = h.m_PartOffset + GetPartSectionSize();
    h.m_ValueOffset = h.m_ScriptOffset + GetScriptNumbersSize();
    h.m_EntryOffset = h.m_ValueOffset + sizeof(ScreenValue);
    h.m_EndOffset = h.m_EntryOffset + GetObjectEntriesSize() + 4;
    m_sections.m_PictureListOffset = h.m_EndOffset + 4;
    m_sections.m_AfterPicturesOffset = m_sections.m_PictureListOffset + PictureListSize(m_pictures) + 4;
    if (m_format.LibraryLayout().afterPicturesCountsNames)
    {
        m_sections.m_AfterPicturesOffset = m_sections.m_PictureListOffset + 4;
        for (const PictureReference& picture : m_pictures)
            m_sections.m_AfterPicturesOffset += picture.m_FileName.GetLength() + kCountedNameExtra;
    }
    m_sections.m_SecurityTableOffset =
        m_format.LibraryLayout().securityGroups ? m_sections.m_AfterPicturesOffset + 4 : 0;
}

void CLibraryScreenArchiveDocument::WriteDocument(CArchive& ar)
{
    ar.Write(&m_head, sizeof m_head);
    WritePaddedName(ar, m_name);
    ar.Write(&m_sections, SectionOffsetsSize());
    WriteFigureRecords(ar);
    ar << kFigureEnd;
    for (const LinkedScreenEntry& entry : m_table)
        ar.Write(&entry, sizeof entry);
    ar << kSeparator;
    WritePartSections(ar);
    ar << kSeparator;
    for (const PictureReference& picture : m_pictures)
    {
        ar << picture.m_Number << picture.m_Value1 << picture.m_Value2 << picture.m_Value3;
        WritePaddedName(ar, picture.m_FileName);
    }
    ar << kSeparator;
    ar << kSeparator;
    if (!m_format.LibraryLayout().securityGroups)
        return;
    ar << static_cast<uint32_t>(m_nameTable.size());
    for (const SecurityGroupEntry& group : m_nameTable)
        ar.Write(&group, sizeof group);
}

// A library screen also hands its pictures and security groups over to their managers.
BOOL CLibraryScreenArchiveDocument::Load(ScreenFileRequest* request)
{
    if (!CScreenArchiveDocument::Load(request))
        return FALSE;
    HandPicturesOver();
    if (m_format.LibraryLayout().securityGroups)
        HandSecurityGroupsOver();
    return TRUE;
}

BOOL CLibraryScreenArchiveDocument::ReadDocument(CArchive& ar)
{
    ar.ReadExact(&m_head, sizeof m_head);
    const LibraryScreenHead& h = m_head;
    ExpectOrderedOffsets({sizeof h, h.m_FigureOffset, h.m_LinkedTableOffset, h.m_PartOffset,
                          PlacedOffsetOrParts(h.m_ScriptOffset, h.m_PartOffset),
                          PlacedOffsetOrParts(h.m_ValueOffset, h.m_PartOffset), h.m_EntryOffset, h.m_EndOffset});
    ReadPaddedName(ar, m_name, h.m_FigureOffset);
    m_sections = LibrarySectionOffsets();
    ar.ReadExact(&m_sections, SectionOffsetsSize());
    const LibraryScreenLayout layout = m_format.LibraryLayout();
    if (layout.securityGroups)
        ExpectOrderedOffsets({h.m_EndOffset, m_sections.m_PictureListOffset, m_sections.m_AfterPicturesOffset,
                              m_sections.m_SecurityTableOffset});
    else
        ExpectOrderedOffsets({h.m_EndOffset, m_sections.m_PictureListOffset, m_sections.m_AfterPicturesOffset});
    if (!ReadTaggedBlocks(h.m_FigureOffset, ar))
        return FALSE;
    ReadSeparator(ar, kFigureEnd);
    ExpectAt(ar, h.m_LinkedTableOffset);
    const uint32_t tableBytes = h.m_PartOffset - h.m_LinkedTableOffset;
    if (tableBytes < 4 || (tableBytes - 4) % sizeof(LinkedScreenEntry) != 0 ||
        (tableBytes - 4) / sizeof(LinkedScreenEntry) > kTablePlaces)
        ThrowDamaged();
    m_table.assign((tableBytes - 4) / sizeof(LinkedScreenEntry), LinkedScreenEntry());
    if (!m_table.empty())
        ar.ReadExact(m_table.data(), static_cast<UINT>(m_table.size() * sizeof(LinkedScreenEntry)));
    ReadSeparator(ar, kSeparator);
    ReadPartSections(ar, h.m_PartOffset, h.m_ScriptOffset, h.m_ValueOffset, h.m_EntryOffset, h.m_EndOffset);
    ReadSeparator(ar, kSeparator);
    ExpectAt(ar, m_sections.m_PictureListOffset);
    ReadPictureList(ar);
    if (!layout.afterPicturesCountsNames)
        ExpectAt(ar, m_sections.m_AfterPicturesOffset);
    ReadSeparator(ar, kSeparator);
    if (!layout.securityGroups)
        return TRUE;
    ExpectAt(ar, m_sections.m_SecurityTableOffset);
    ReadSecurityTable(ar);
    return TRUE;
}

void CLibraryScreenArchiveDocument::ReadPictureList(CArchive& ar)
{
    m_pictures.clear();
    for (;;)
    {
        PictureReference picture;
        ar >> picture.m_Number;
        if (picture.m_Number == 0)
        {
            uint16_t rest = 0; // the upper half of the list's closing 32-bit 0
            ar >> rest;
            if (rest != 0)
                ThrowDamaged();
            return;
        }
        ar >> picture.m_Value1 >> picture.m_Value2 >> picture.m_Value3;
        // Where the word after the list marks no place, the file's end bounds a name.
        const uint32_t nameLimit = m_format.LibraryLayout().afterPicturesCountsNames
                                       ? static_cast<uint32_t>(Image().GetLength())
                                       : m_sections.m_AfterPicturesOffset;
        ReadPaddedName(ar, picture.m_FileName, nameLimit);
        m_pictures.push_back(picture);
    }
}

void CLibraryScreenArchiveDocument::ReadSecurityTable(CArchive& ar)
{
    uint32_t count = 0;
    ar >> count;
    if (count > (Image().GetLength() - ArchivePosition(ar)) / sizeof(SecurityGroupEntry))
        ThrowDamaged();
    m_nameTable.assign(count, SecurityGroupEntry());
    if (count != 0)
        ar.ReadExact(m_nameTable.data(), static_cast<UINT>(count * sizeof(SecurityGroupEntry)));
}

void CLibraryScreenArchiveDocument::ApplyToRequest()
{
    ScreenFileRequest& request = *m_request;
    request.m_BackgroundColor = CodeToColour(m_head.m_ColourCode);
    request.m_ScreenNumber = m_head.m_ScreenNumber;
    request.m_Width = m_head.m_Width;
    request.m_Height = m_head.m_Height;
    if (m_head.m_InputOrder == 0 || m_head.m_InputOrder == 1)
        request.InputOrder() = static_cast<uint32_t>(m_head.m_InputOrder);
}

void CLibraryScreenArchiveDocument::HandPicturesOver()
{
    if (m_pictures.empty())
        return;
    CPictureLibraryList libraries;
    auto* library = new CPictureLibrary;
    for (const PictureReference& picture : m_pictures)
    {
        auto* entry = new CPictureEntry;
        entry->m_PictureNumber = picture.m_Number;
        CStringArray parts;
        SplitAtDots(picture.m_FileName, parts);
        entry->m_PictureName = parts.GetSize() > 0 ? parts[0] : picture.m_FileName;
        const CString extension = parts.GetSize() > 1 ? parts[1] : CString();
        entry->m_FileType = extension.CompareNoCase("NMF") == 0 ? kNmfPictureKind : 0;
        library->m_Pictures.Add(TakeOwnership(entry));
    }
    libraries.m_Libraries.Add(TakeOwnership(library));
    if (m_createMode7 != 0)
    {
        libraries.m_Number = 7;
        const int folderEnd = m_path.ReverseFind('\\');
        libraries.m_SecondText = folderEnd >= 0 ? m_path.Left(folderEnd + 1) : CString();
    }
    Ask(SLOT_PICTURE_MANAGER, WM_PIC_TAKE_SCREEN_PICTURES, 0, reinterpret_cast<LPARAM>(&libraries));
}

void CLibraryScreenArchiveDocument::SplitAtDots(const CString& fileName, CStringArray& parts)
{
    // The hub splits texts for every component by one rule.
    TextSplitRequest request;
    request.m_Value = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&parts));
    request.m_Text = fileName;
    request.m_Delimiters = ".";
    request.m_TrimFlag = 0;
    Ask(SLOT_HUB, WM_HUB_SPLIT_TEXT, 0, reinterpret_cast<LPARAM>(&request));
}

void CLibraryScreenArchiveDocument::HandSecurityGroupsOver()
{
    SecurityGroupTable groups;
    for (const SecurityGroupEntry& entry : m_nameTable)
    {
        char name[sizeof entry.m_Name + 1] = {};
        memcpy(name, entry.m_Name, sizeof entry.m_Name);
        SecurityGroupSlot slot;
        slot.m_Group = entry.m_Number;
        slot.m_Name = name;
        groups.m_Slots.Add(slot);
    }
    Ask(SLOT_USER_MANAGER, WM_SEC_TAKE_SCREEN_GROUPS, m_request->OwnerScreenKey(),
        reinterpret_cast<LPARAM>(&groups));
}

BOOL CLibraryScreenArchiveDocument::ReadVersion(CString& text, ScreenFileRequest* request)
{
    return ReadFileVersion(text, request->m_FilePath);
}

BOOL CLibraryScreenArchiveDocument::ReadFileVersion(CString& text, const CString& path)
{
    CScreenFileImage image;
    DWORD systemError = ERROR_SUCCESS;
    LibraryScreenHead head;
    if (!image.LoadFrom(path, systemError) || !image.PeekValue(0, head))
    {
        if (systemError == ERROR_FILE_NOT_FOUND || systemError == ERROR_PATH_NOT_FOUND)
            ShowMessage(TXT_MSG_SER_FILE_MISSING, MB_OK, &path);
        return FALSE;
    }
    text = head.m_Version.ToText();
    return TRUE;
}
