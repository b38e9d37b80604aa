/*
 * Wraps the record image of a protocol file with building, converting and whole-file reading and
 * writing. Data goes from a setting through BuildFrom into the image and out by Save, or from a
 * file through Load into the image and out by ConvertTo. The size word at the start of the file
 * drives reading: it is checked against the file's length first and then gives the number of
 * command heads.
 */
#include "SideFiles/UserProtocolFile.h"

#include "CArchiveException.h"
#include "CFile.h"
#include "CFileException.h"
#include "Documents/CScreenFileReplacement.h"
#include "SideFiles/MissingFileMessage.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "Records/SideFileRecords/PaddedText.h"
#include "Records/Settings/StoredBlockGuard.h"

namespace
{
// Bytes of the size word itself, which the stored head size includes.
constexpr uint32_t kHeadSizeField = 4;
constexpr int kWriteBufferSize = 4096;

} // namespace

int UserProtocolFile::BuildFrom(const CommInterfaceSetting* setting)
{
    // Set before the first check and cleared after the last, so every early return leaves the
    // image marked and Save refuses it.
    m_buildFailed = true;
    if (setting == nullptr)
        return 0;
    // TakeFrom passes the setting through; a null one would answer 1.
    if (m_image.TakeFrom(const_cast<CommInterfaceSetting*>(setting)) == 0)
        return 0;
    for (const auto& entry : m_image.m_Entries)
        if (entry->GetBodySize() == 0)
            return 0;
    m_buildFailed = false;
    return 1;
}

int UserProtocolFile::Serialize(CArchive& ar)
{
    return m_image.Serialize(ar, nullptr);
}

// With heads of s bytes, a size of 4 + 3 x s gives 3. A size below 4 gives 0 instead of wrapping
// around in the unsigned subtraction.
uint32_t UserProtocolFile::CommandCount() const
{
    const uint32_t headSize = m_image.m_EntryTableSize;
    return headSize >= kHeadSizeField
               ? (headSize - kHeadSizeField) / CUserProtocolCommandRecord::GetHeadSize()
               : 0;
}

// Reads in file order. The size word has to come first, since the number of heads follows from it,
// and the old entries are dropped before new ones are added.
void UserProtocolFile::SerializeHeaderPart(CArchive& ar)
{
    ar >> m_image.m_EntryTableSize;
    const uint32_t count = CommandCount();
    m_image.m_Entries.clear();
    for (uint32_t i = 0; i < count; ++i)
    {
        m_image.m_Entries.push_back(std::make_unique<CUserProtocolCommandRecord>());
        m_image.m_Entries.back()->SerializeHead(ar);
    }
    ar.ReadExact(&m_image.m_Header, m_image.HeaderBlockSize());
    m_image.m_Name = PaddedText::Load(ar);
}

int UserProtocolFile::ConvertTo(CommInterfaceSetting* setting) const
{
    if (setting == nullptr)
        return 0;
    const_cast<CUserCommFileRecord&>(m_image).ApplyTo(setting);
    setting->m_VersionText = GetVersionText();
    return 1;
}

CString UserProtocolFile::VersionTextOf(const std::array<uint8_t, 3>& version)
{
    // The trimming also takes a zero major number: bytes 0, 1, 0 give "0.0100" and then ".0100".
    CString text = CUserCommFileRecord::VersionText(version);
    text.TrimLeft('0');
    return text;
}

CString UserProtocolFile::GetVersionText() const
{
    return VersionTextOf(m_image.StoredVersion());
}

// The head size already covers the size word and the heads, so just the info block, the padded
// name and each command's body are added.
uint32_t UserProtocolFile::GetTotalSize() const
{
    uint32_t size = m_image.m_EntryTableSize + m_image.HeaderBlockSize() + PaddedText::StoredSize(m_image.m_Name);
    for (const auto& entry : m_image.m_Entries)
        size += static_cast<uint32_t>(entry->GetBodySize());
    return size;
}

int UserProtocolFile::CheckCommands(int value1, CCrossRefRegistry& registry) const
{
    // An image without commands answers 1.
    int answer = 1;
    for (const auto& entry : m_image.m_Entries)
        if ((answer = entry->AddCrossReferences(value1, registry)) == 0)
            break;
    return answer;
}

int UserProtocolFile::Save(const CString& path)
{
    // A half-built image would replace a good file with some of its commands.
    if (m_buildFailed)
        return 0;
    try
    {
        CScreenFileReplacement written(path);
        {
            // The inner block ends the archive's life before Commit, and Close has by then flushed
            // its buffer into the new file. A return or exception before Commit leaves the old
            // file in place.
            CArchive ar(&written.File(), CArchive::store, kWriteBufferSize);
            if (Serialize(ar) == 0)
                return 0;
            ar.Close();
        }
        written.Commit();
        return 1;
    }
    catch (CException* error)
    {
        error->Delete();
        return 0;
    }
}

int UserProtocolFile::Load(const CString& path)
{
    try
    {
        return ReadFile(path, false);
    }
    catch (CException* error)
    {
        error->Delete();
        return 0;
    }
}

void UserProtocolFile::CheckHeadSizeFits(uint32_t fileLength) const
{
    // A size of 0 is accepted and means no commands.
    const uint32_t headSize = m_image.m_EntryTableSize;
    if (headSize == 0)
        return;
    // The heads and the info block after them must lie inside the file.
    const uint32_t infoBlockSize = m_image.HeaderBlockSize();
    // The length is compared with the info block first so the subtraction cannot wrap. With a file
    // of 100 bytes and an info block of 20, a head size up to 80 passes. The exception ends in the
    // caller's handler.
    if (headSize < kHeadSizeField || fileLength < infoBlockSize || headSize > fileLength - infoBlockSize)
        AfxThrowArchiveException(CArchiveException::badIndex);
}

int UserProtocolFile::ReadFile(const CString& path, bool headerOnly)
{
    CFile file(path, CFile::modeRead | CFile::typeBinary);
    const uint32_t length = file.GetLength();
    // The size word is read directly from the file for the check, then the file is rewound because
    // the archive reads the same word again.
    if (file.Read(&m_image.m_EntryTableSize, kHeadSizeField) != kHeadSizeField)
        return 0;
    CheckHeadSizeFits(length);
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, static_cast<int>(length > 0 ? length : 1));
    if (!headerOnly)
        return Serialize(ar);
    return RunGuarded([&] { SerializeHeaderPart(ar); });
}

void UserProtocolFile::ReadFileVersion(const CString& path, CString& versionText)
{
    UserProtocolFile image;
    try
    {
        // The text is assigned after a complete header read, which keeps the caller's text on any
        // failure. The file exception is caught ahead of its base class so that a missing file can
        // be told from other errors.
        if (image.ReadFile(path, true) == 1)
            versionText = image.GetVersionText();
    }
    catch (CFileException* error)
    {
        if (error->m_cause == CFileException::fileNotFound || error->m_cause == CFileException::badPath)
            ShowMissingFileMessage(path);
        error->Delete();
    }
    catch (CException* error)
    {
        error->Delete();
    }
}
