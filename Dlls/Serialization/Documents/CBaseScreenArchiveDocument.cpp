#include "Documents/CBaseScreenArchiveDocument.h"

#include "CCsvFile.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"

BOOL CBaseScreenArchiveDocument::Save(ScreenFileRequest* request)
{
    const SaveFileScope file(*this, request->m_FilePath);
    const BOOL prepared = PrepareSave(request);
    if (prepared != TRUE)
        return prepared;
    if (!FillHeader())
        return FALSE;
    AssignPartOffsets(m_header.m_PartOffset);
    m_path = request->m_FilePath;
    m_documentSize = static_cast<int32_t>(m_header.m_AddressOffset + GetUsedAddressesSize());
    if (!CheckDiskSpace())
        return FALSE;
    const BOOL written = WriteReplacing([this](CArchive& ar) { WriteDocument(ar); });
    ResetPartObjectNumbers();
    if (!written)
        return FALSE;
    NumberListEntries();
    return TRUE;
}

BOOL CBaseScreenArchiveDocument::ExportTexts(ScreenFileRequest* request, int passThrough, CCsvFile* csv,
                                             int format)
{
    const BOOL prepared = PrepareTextExport(request);
    if (prepared != TRUE || csv == nullptr)
        return prepared;
    WriteFirstRowStart(*csv, TXT_UI_SER_TABLE_BASE_SCREEN);
    csv->WriteLineEnd();
    const BOOL written = WriteColumnTitleRows(*csv, format) && ExportObjectRows(passThrough, *csv, format);
    return written || !m_format.TextExportTellsFailedRows() ? prepared : FALSE;
}

BOOL CBaseScreenArchiveDocument::ImportTexts(ScreenFileRequest* request, int context, CCsvFile* csv,
                                             int format)
{
    const BOOL prepared = PrepareTextExport(request);
    if (prepared != TRUE || csv == nullptr)
        return prepared;
    if (!CheckFirstRowStart(*csv, TXT_UI_SER_TABLE_BASE_SCREEN) || !CheckNothingFrom(*csv, kFirstRowCells) ||
        !CheckColumnTitleRows(*csv, format))
        return FALSE;
    return ImportObjectRows(context, *csv, format);
}

BOOL CBaseScreenArchiveDocument::FillHeader()
{
    m_header = ScreenHeader(ScreenHeader::kBaseScreenMark);
    m_header.m_ColourCode = ColourToCode(m_request->m_BackgroundColor);
    m_header.m_ScreenNumber = static_cast<int16_t>(m_request->m_ScreenNumber);
    m_header.m_Width = static_cast<int16_t>(m_request->m_Width);
    m_header.m_Height = static_cast<int16_t>(m_request->m_Height);
    m_name = m_request->ScreenName();
    m_header.m_OptionByte = m_request->ScreenOptionByte();
    m_header.m_SecondOptionByte = m_request->SecondScreenOptionByte();
    if (m_request->InputOrder() <= m_format.HighestInputOrder())
        m_header.m_InputOrder = static_cast<int16_t>(m_request->InputOrder());
    if (!FillLinkedTable())
        return FALSE;
    ComputeOffsets();
    return TRUE;
}

BOOL CBaseScreenArchiveDocument::FillLinkedTable()
{
    OwnedPtrArray<SmallFlagsRecord>& linked = m_request->LinkedScreens();
    const int count = linked.GetSize();
    const uint32_t ownIndex = m_request->OwnIndex();
    // The table has six places and every used place is stored: more screens, or the screen itself
    // beyond the used places, would overflow it or lose the screen's own entry.
    if (count >= kTablePlaces || ownIndex > static_cast<uint32_t>(count))
    {
        ShowMessage(TXT_MSG_SER_TOO_MANY_LINKED_SCREENS, MB_ICONERROR);
        return FALSE;
    }
    m_table.assign(kTablePlaces, LinkedScreenEntry());
    m_table[ownIndex].m_ScreenNumber = static_cast<int16_t>(m_request->m_ScreenNumber);
    uint32_t place = 0;
    for (int i = 0; i < count; ++i, ++place)
    {
        if (place == ownIndex)
            ++place;
        const auto* entry = static_cast<const SmallFlagsRecord*>(linked[i]);
        int32_t position[2] = {entry != nullptr ? entry->X() : 0, entry != nullptr ? entry->Y() : 0};
        if (m_format.ScalesLinkedScreens())
            Ask(SLOT_PROJECT_MANAGER, WM_PM_SCALE_FOR_CONVERSION, 0, reinterpret_cast<LPARAM>(position));
        m_table[place].m_ScreenNumber = entry != nullptr ? entry->ScreenNumber() : 0;
        m_table[place].m_X = static_cast<int16_t>(position[0]);
        m_table[place].m_Y = static_cast<int16_t>(position[1]);
    }
    m_tableCount = count + 1;
    return TRUE;
}

void CBaseScreenArchiveDocument::ComputeOffsets()
{
    m_header.m_FigureOffset = m_format.HeadLength() + PaddedNameSize(m_name);
    m_header.m_LinkedTableOffset = m_header.m_FigureOffset + GetFigureSectionSize() + 4;
    m_header.m_PartOffset = m_header.m_LinkedTableOffset + sizeof(LinkedScreenEntry) * m_tableCount + 4;
    m_header.m_ScriptOffset = m_header.m_PartOffset + GetPartSectionSize();
    m_header.m_ValueOffset = m_header.m_ScriptOffset + GetScriptNumbersSize();
    m_header.m_EntryOffset = m_header.m_ValueOffset + sizeof(ScreenValue);
    m_header.m_AddressOffset = m_header.m_EntryOffset + GetObjectEntriesSize() + 4;
}

void CBaseScreenArchiveDocument::WriteDocument(CArchive& ar)
{
    ar.Write(&m_header, m_format.HeadLength());
    WritePaddedName(ar, m_name);
    WriteFigureRecords(ar);
    ar << uint32_t(0xFFFFFFFF);
    ar.Write(m_table.data(), sizeof(LinkedScreenEntry) * m_tableCount);
    ar << uint32_t(0);
    WritePartSections(ar);
    WriteUsedAddresses(ar);
    ar << uint32_t(0);
}

BOOL CBaseScreenArchiveDocument::ReadDocument(CArchive& ar)
{
    m_header = ScreenHeader();
    ar.ReadExact(&m_header, m_format.HeadLength());
    const ScreenHeader& h = m_header;
    if (m_format.StoresScriptList())
    {
        if (h.m_KindMark != ScreenHeader::kBaseScreenMark)
            ThrowDamaged();
        ExpectOrderedOffsets({m_format.HeadLength(), h.m_FigureOffset, h.m_LinkedTableOffset, h.m_PartOffset,
                              PlacedOffsetOrParts(h.m_ScriptOffset, h.m_PartOffset), PlacedOffsetOrParts(h.m_ValueOffset, h.m_PartOffset), h.m_EntryOffset, h.m_AddressOffset});
    }
    else
        ExpectOrderedOffsets({m_format.HeadLength(), h.m_FigureOffset, h.m_LinkedTableOffset, h.m_PartOffset,
                              h.m_EntryOffset, h.m_AddressOffset});
    ReadPaddedName(ar, m_name, h.m_FigureOffset);
    if (!ReadTaggedBlocks(h.m_FigureOffset, ar))
        return FALSE;
    ReadSeparator(ar, 0xFFFFFFFF);
    ExpectAt(ar, h.m_LinkedTableOffset);
    ReadLinkedTable(ar, h.m_PartOffset - h.m_LinkedTableOffset);
    ReadPartSections(ar, h.m_PartOffset, h.m_ScriptOffset, h.m_ValueOffset, h.m_EntryOffset,
                     h.m_AddressOffset);
    if (!ReadUsedAddresses(h.m_AddressOffset, ar))
        return FALSE;
    ReadClosingWord(ar);
    return TRUE;
}

void CBaseScreenArchiveDocument::ReadLinkedTable(CArchive& ar, uint32_t tableBytes)
{
    constexpr uint32_t kEndWord = 4;
    const bool anySize = m_format.ReadsScreenTableOfAnySize();
    const uint32_t entries = tableBytes >= kEndWord ? (tableBytes - kEndWord) / sizeof(LinkedScreenEntry) : 0;
    const uint32_t most = m_format.MostScreenTableEntries();
    if (tableBytes < kEndWord + (anySize ? 0 : sizeof(LinkedScreenEntry)) ||
        (!anySize && ((tableBytes - kEndWord) % sizeof(LinkedScreenEntry) != 0 || entries > kTablePlaces)) ||
        (anySize && most != 0 && entries > most))
        ThrowDamaged();
    m_tableCount = static_cast<int32_t>(entries);
    m_table.assign(entries, LinkedScreenEntry());
    if (entries != 0)
        ar.ReadExact(m_table.data(), sizeof(LinkedScreenEntry) * entries);
    if (anySize)
        SkipTo(ar, m_header.m_PartOffset); // the end word and the bytes of an entry cut short
    else
        ReadSeparator(ar, 0);
}

void CBaseScreenArchiveDocument::ApplyToRequest()
{
    ScreenFileRequest& request = *m_request;
    request.ScreenName() = m_name;
    request.m_BackgroundColor = CodeToColour(m_header.m_ColourCode);
    request.m_ScreenNumber = m_header.m_ScreenNumber;
    request.m_ScreenKind = 0;
    request.m_Width = m_header.m_Width;
    request.m_Height = m_header.m_Height;
    request.ScreenOptionByte() = m_header.m_OptionByte;
    request.SecondScreenOptionByte() = m_header.m_SecondOptionByte;
    if (static_cast<uint16_t>(m_header.m_InputOrder) <= m_format.HighestInputOrder())
        request.InputOrder() = static_cast<uint32_t>(m_header.m_InputOrder);
    GiveLinkedScreens(request, m_table.data(), m_tableCount, m_header.m_ScreenNumber);
}

void CBaseScreenArchiveDocument::GiveLinkedScreens(ScreenFileRequest& request, const LinkedScreenEntry* table,
                                                   int count, int16_t ownNumber)
{
    OwnedPtrArray<SmallFlagsRecord>& linked = request.LinkedScreens();
    linked.DeleteAll();
    for (int place = 0; place < count; ++place)
    {
        const LinkedScreenEntry& entry = table[place];
        if (entry.m_ScreenNumber == ownNumber)
        {
            request.OwnIndex() = static_cast<uint32_t>(place);
            continue;
        }
        auto* screen = new SmallFlagsRecord;
        screen->m_field2 = {static_cast<uint16_t>(entry.m_ScreenNumber), static_cast<uint16_t>(entry.m_X),
                            static_cast<uint16_t>(entry.m_Y)};
        linked.Add(TakeOwnership(screen));
    }
}
