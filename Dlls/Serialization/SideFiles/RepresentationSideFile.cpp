#include "SideFiles/RepresentationSideFile.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "CArchive.h"
#include "CDWordArray.h"
#include "CException.h"
#include "CFile.h"
#include "CFileException.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Documents/CScreenFileReplacement.h"
#include "MessageBox.h"
#include "Records/Designs/DesignArcRecord.h"
#include "Records/Designs/DesignDataRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Service/CTextFileWorker.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
constexpr int kBufferSize = 4096;
constexpr uint32_t kHeadFieldSize = 4;
// The usage pair that closes every entry: a 16-bit usage word, then the 32-bit usage value.
constexpr uint32_t kUsagePairSize = 6;

template <class Record> FigureRecord* Make()
{
    return new Record;
}

// The editor's figure record the representation manager fills for each element kind it lists.
const struct
{
    uint32_t kind;
    FigureRecord* (*make)();
} kElementKinds[] = {
    {0, Make<ColouredFigureRecord>}, {1, Make<MultiPointFigureRecord>}, {9, Make<RectangleFigureRecord>},
    {10, Make<EllipseFigureRecord>}, {11, Make<DesignArcRecord>},
};

void CreateElements(const CDWordArray& kinds, CPtrArray& figures)
{
    for (int i = 0; i < kinds.GetSize(); ++i)
        for (const auto& row : kElementKinds)
            if (row.kind == kinds[i])
                figures.Add(row.make());
}

CString AskText(int slot, UINT message)
{
    CString text;
    SendToSlot(slot, message, 0, reinterpret_cast<LPARAM>(&text));
    return text;
}

CString ProjectFilePath()
{
    CString folder = AskText(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER);
    folder.TrimRight('\\');
    return folder + "\\" + AskText(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME) + "." +
           AskText(SLOT_PROJECT_DB, WM_PDB_GET_DESIGN_FILE_EXTENSION);
}

void ShowDiskFull()
{
    AfxMessageBox(MessageBoxText(TXT_MSG_SER_DISK_FULL), MB_OK | MB_ICONERROR);
}

bool ReadWholeFile(const CString& path, std::vector<uint8_t>& bytes)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return false;
    bytes.resize(static_cast<size_t>(file.GetLength()));
    return bytes.empty() || file.Read(bytes.data(), static_cast<UINT>(bytes.size())) == bytes.size();
}

template <class Value> Value ValueAt(const std::vector<uint8_t>& bytes, uint32_t offset)
{
    Value value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}
} // namespace

RepresentationSideFile::FreeSpaceQuery RepresentationSideFile::s_freeSpace = &CTextFileWorker::FreeBytesAt;

RepresentationSideFile::RepresentationSideFile(const DesignFigureLayout& layout)
    : RepresentationSideFile(ProjectFilePath(), layout)
{
}

RepresentationSideFile::RepresentationSideFile(const CString& path, const DesignFigureLayout& layout)
    : m_path(path), m_layout(layout)
{
}

RepresentationSideFile::~RepresentationSideFile() = default;

LRESULT RepresentationSideFile::Save()
{
    LRESULT result = 0;
    try
    {
        result = CollectDesigns();
        if (result != 0)
            BuildEntries();
    }
    catch (CException* error)
    {
        error->ReportError();
        error->Delete();
        return 0;
    }
    catch (const std::bad_alloc&)
    {
        return 0;
    }
    if (!HasRoomFor(m_totalSize) || result == 0)
        return 0;
    try
    {
        CScreenFileReplacement written(m_path);
        {
            CArchive ar(&written.File(), CArchive::store, kBufferSize);
            Store(ar);
            ar.Close();
        }
        written.Commit();
        return 1;
    }
    catch (CFileException* error)
    {
        if (error->m_cause == CFileException::diskFull)
            ShowDiskFull();
        else
            error->ReportError();
        error->Delete();
    }
    catch (CException* error)
    {
        error->ReportError();
        error->Delete();
    }
    return 0;
}

// The designs in use in ascending number, each with its element objects filled: the answer for the
// last number decides (1 for none).
LRESULT RepresentationSideFile::CollectDesigns()
{
    CDWordArray listed;
    DesignDataRecord scratch;
    if (SendToSlot(SLOT_REPRESENTATION, WM_REP_LIST_USED_DESIGNS, reinterpret_cast<WPARAM>(&listed),
                   reinterpret_cast<LPARAM>(&scratch)) == 0)
        return 0;
    for (int i = 0; i < listed.GetSize(); ++i)
        if (listed[i] != 0 || !m_layout.skipsDesignZero)
            m_numbers.push_back(static_cast<uint16_t>(listed[i] & 0xFFFF));
    if (m_layout.ordersSignedNumbers)
        std::sort(m_numbers.begin(), m_numbers.end(),
                  [](uint16_t a, uint16_t b) { return static_cast<int16_t>(a) < static_cast<int16_t>(b); });
    else
        std::sort(m_numbers.begin(), m_numbers.end());
    LRESULT result = 1;
    for (uint16_t number : m_numbers)
        result = CollectDesign(number);
    return result;
}

LRESULT RepresentationSideFile::CollectDesign(uint16_t number)
{
    auto design = std::make_unique<DesignDataRecord>();
    design->m_DesignKey = number;
    const auto designParam = reinterpret_cast<LPARAM>(design.get());
    if (SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_RECORD, number, designParam) == 0)
        return 0;
    CreateElements(design->m_FirstKinds, design->m_FirstFigures);
    CreateElements(design->m_SecondKinds, design->m_SecondFigures);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_FIGURES, number, designParam);
    m_designs.push_back(std::move(design));
    return 1;
}

void RepresentationSideFile::BuildEntries()
{
    uint32_t offset = 0;
    for (const auto& design : m_designs)
    {
        auto entry = std::make_unique<CDesignFileRecord>();
        entry->FromDesign(*design, m_layout);
        entry->m_IndexEntry.m_Offset = static_cast<int32_t>(offset);
        offset += entry->GetSize();
        m_entries.push_back(std::move(entry));
    }
    m_headSize = kHeadFieldSize + static_cast<uint32_t>(sizeof(DesignIndexEntry) * m_entries.size());
    m_totalSize = static_cast<uint64_t>(m_headSize) + offset;
}

// The file being replaced gives its room back.
bool RepresentationSideFile::HasRoomFor(uint64_t size) const
{
    CString pathText = m_path;
    uint32_t existingSize = 0;
    SendToSlot(SLOT_HUB, WM_HUB_GET_FILE_SIZE, reinterpret_cast<WPARAM>(&pathText),
               reinterpret_cast<LPARAM>(&existingSize));
    if (s_freeSpace(m_path) + existingSize >= size)
        return true;
    ShowDiskFull();
    return false;
}

void RepresentationSideFile::Store(CArchive& ar)
{
    ar << static_cast<int32_t>(m_headSize);
    for (const auto& entry : m_entries)
        ar.Write(&entry->m_IndexEntry, sizeof entry->m_IndexEntry);
    for (const auto& entry : m_entries)
        entry->Serialize(ar);
}

LRESULT RepresentationSideFile::Load()
{
    std::vector<uint8_t> bytes;
    std::map<uint32_t, int32_t> pairs;
    if (!ReadWholeFile(m_path, bytes) || !ReadUsagePairs(bytes, pairs))
        return 0;
    for (const auto& [key, value] : pairs)
        SendToSlot(SLOT_REPRESENTATION, WM_REP_SET_DESIGN_USE, key, static_cast<LPARAM>(value));
    return 1;
}

// Every count and offset is checked against the file before it is used: a head size past the end, an
// index that does not fit, or an entry end outside the entries would read beyond the file.
bool RepresentationSideFile::ReadUsagePairs(const std::vector<uint8_t>& bytes,
                                            std::map<uint32_t, int32_t>& pairs) const
{
    const uint64_t length = bytes.size();
    if (length < kHeadFieldSize)
        return false;
    const int32_t headSize = ValueAt<int32_t>(bytes, 0);
    if (headSize < static_cast<int32_t>(kHeadFieldSize) || static_cast<uint64_t>(headSize) > length)
        return false;
    const uint32_t count = (static_cast<uint32_t>(headSize) - kHeadFieldSize) / sizeof(DesignIndexEntry);
    for (uint32_t j = 0; j < count; ++j)
    {
        const auto index = ValueAt<DesignIndexEntry>(bytes, kHeadFieldSize + j * sizeof(DesignIndexEntry));
        uint64_t end = length;
        if (j + 1 < count)
        {
            const auto next =
                ValueAt<DesignIndexEntry>(bytes, kHeadFieldSize + (j + 1) * sizeof(DesignIndexEntry));
            if (next.m_Offset < 0)
                return false;
            end = static_cast<uint64_t>(headSize) + static_cast<uint32_t>(next.m_Offset);
        }
        if (end > length || end < static_cast<uint64_t>(headSize) + kUsagePairSize)
            return false;
        const auto usageWord = ValueAt<uint16_t>(bytes, static_cast<uint32_t>(end - kUsagePairSize));
        const auto usageValue = ValueAt<int32_t>(bytes, static_cast<uint32_t>(end - 4));
        pairs[static_cast<uint32_t>(static_cast<uint16_t>(index.m_DesignNumber)) * 65536u + usageWord] =
            usageValue;
    }
    return true;
}
