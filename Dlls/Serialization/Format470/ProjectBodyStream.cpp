/*
 * Moves a project body between an archive and a worker's blocks, with the same order of steps both
 * ways; the archive's storing state picks writing or reading. Storing first derives the count and
 * length words from the entries held, while loading sizes the entry list from the count just read.
 * Each run of pieces must add up to the width the column gives. The tail rules decide which tail
 * words are recomputed and whether counted entries follow. IsWhole then compares the lengths read
 * with those the entries give.
 */
#include "Format470/ProjectBodyStream.h"

#include <cstring>

#include "CArchive.h"
#include "CArchiveException.h"
#include "Format470/ProjectFileConversions.h"
#include "Format470/WholeProjectFile.h"

namespace
{
// The first 8 bytes of every tail.
#pragma pack(push, 1)
struct BodyTailHead
{
    int32_t length;
    int8_t countOrFlag;
    uint8_t byte5;
    uint16_t word6;
};
#pragma pack(pop)
static_assert(sizeof(BodyTailHead) == 8, "tail head");

uint32_t RunWidth(const std::vector<BodyBytes>& run)
{
    uint32_t width = 0;
    for (const BodyBytes& piece : run)
        width += piece.size;
    return width;
}

// The head is read from and put back into the first piece, which holds at least its 8 bytes.
BodyTailHead TailHeadOf(const std::vector<BodyBytes>& tail)
{
    // Copied out rather than cast, so the piece needs no particular alignment.
    BodyTailHead head{};
    memcpy(&head, tail.front().at, sizeof head);
    return head;
}

void PutTailHead(const std::vector<BodyBytes>& tail, const BodyTailHead& head)
{
    memcpy(tail.front().at, &head, sizeof head);
}
} // namespace

// The column is held by reference and must outlive the stream; the tail rules are copied.
ProjectBodyStream::ProjectBodyStream(const ProjectBodyColumn& column, const ProjectBodyTail& tail)
    : m_column(column), m_tail(tail)
{
}

int32_t ProjectBodyStream::BodyLength(size_t entries) const
{
    // With the 470 column, 3 entries give 884 + 3 * 28 = 968.
    return m_column.fixedSize + static_cast<int32_t>(ProjectBody::kListEntry * entries);
}

int32_t ProjectBodyStream::CountedTailLength(int32_t count)
{
    return static_cast<int32_t>(sizeof(BodyTailHead)) + kTailEntrySize * count;
}

void ProjectBodyStream::SetLengthFields(ProjectBodyBlocks& blocks) const
{
    const size_t entries = blocks.entries.size();
    blocks.list.accountCount = static_cast<uint8_t>(entries);
    // Two entries give 280 + 2 * 28 = 336.
    blocks.list.length = static_cast<int32_t>(ProjectBody::kListFixedLength + ProjectBody::kListEntry * entries);
    blocks.header.lengthLow = static_cast<uint16_t>(BodyLength(entries));
    if (blocks.tail.empty() || RunWidth(blocks.tail) < sizeof(BodyTailHead))
        return;
    // The head is read, changed and put back, so tail bytes that no rule names are stored as the
    // worker holds them.
    BodyTailHead head = TailHeadOf(blocks.tail);
    if (m_tail.lengthIsWidth)
        head.length = static_cast<int32_t>(m_column.tail);
    // This comes after the width rule, so the counted length wins where both are set.
    if (m_tail.countedEntries)
        head.length = CountedTailLength(head.countOrFlag);
    if (m_tail.flagByteOnly)
    {
        head.byte5 = 0;
        head.word6 = 0;
    }
    PutTailHead(blocks.tail, head);
}

void ProjectBodyStream::ExchangeRun(CArchive& ar, const std::vector<BodyBytes>& run, uint32_t width) const
{
    // Checked before a piece moves, so a mismatch leaves the archive where this run began. An
    // empty run passes for a width of 0, as for the tail of 310 and 410.
    if (RunWidth(run) != width)
        AfxThrowArchiveException(CArchiveException::genericException);
    for (const BodyBytes& piece : run)
    {
        if (ar.IsStoring())
            ar.Write(piece.at, piece.size);
        else
            ar.ReadExact(piece.at, piece.size);
    }
}

int ProjectBodyStream::Exchange(CArchive& ar, ProjectBodyBlocks& blocks) const
{
    if (ar.IsStoring())
        SetLengthFields(blocks);
    using ProjectFileConversions::Exchange;
    Exchange(ar, blocks.header);
    // The column's offset counts from the start of the body, so the header already exchanged is
    // taken off: 112 - 24 = 88 bytes for 470, 76 for 310.
    ExchangeRun(ar, blocks.systemBlocks, m_column.stationBlockAt - ProjectBody::kHeader);
    ExchangeRun(ar, blocks.station, m_column.stationBlock);
    Exchange(ar, blocks.texts);
    Exchange(ar, blocks.messageFormat);
    ExchangeRun(ar, {blocks.triggerWord}, ProjectBody::kTriggerWord);
    if (!ar.IsStoring())
        memset(blocks.trigger.at, 0, blocks.trigger.size);
    ExchangeRun(ar, {blocks.trigger}, m_column.triggerBlock);
    Exchange(ar, blocks.list);
    if (!ar.IsStoring())
    {
        // The list has room for this many entries: a larger count is no body a writer stored, and its
        // entries would be read from the group names and the tail.
        if (blocks.list.accountCount > ProjectBody::kMostListEntries)
            return 0;
        // Entries held from before are dropped here, and the loop below reads exactly as many as
        // the stored count.
        blocks.entries.assign(blocks.list.accountCount, AccountBlock());
    }
    for (AccountBlock& entry : blocks.entries)
        Exchange(ar, entry);
    for (GroupNameSlot& slot : blocks.groupNames)
        Exchange(ar, slot);
    return ExchangeTail(ar, blocks);
}

int ProjectBodyStream::ExchangeTail(CArchive& ar, ProjectBodyBlocks& blocks) const
{
    ExchangeRun(ar, blocks.tail, m_column.tail);
    if (!m_tail.countedEntries || blocks.tail.empty())
        return 1;
    const int8_t count = TailHeadOf(blocks.tail).countOrFlag;
    if (count < 0)
        return 0;
    // One buffer serves all entries: a store writes its zeros, a load overwrites it and keeps
    // nothing. The signed count allows at most 127 entries, 1016 bytes.
    uint8_t entry[kTailEntrySize] = {};
    for (int i = 0; i < count; ++i)
    {
        if (ar.IsStoring())
            ar.Write(entry, sizeof entry);
        else
            ar.ReadExact(entry, sizeof entry);
    }
    return 1;
}

bool ProjectBodyStream::IsWhole(ULONGLONG fileLength, const ProjectBodyBlocks& blocks) const
{
    ULONGLONG tailEntries = 0;
    if (m_tail.countedEntries && !blocks.tail.empty())
    {
        const BodyTailHead head = TailHeadOf(blocks.tail);
        // A negative count wraps to a huge value here, but the next test refuses it before the
        // value is used. That test also keeps the subtraction below from wrapping.
        tailEntries = static_cast<ULONGLONG>(kTailEntrySize * head.countOrFlag);
        if (head.countOrFlag < 0 || head.length != CountedTailLength(head.countOrFlag) || fileLength < tailEntries)
            return false;
    }
    // BodyLength leaves out the counted tail entries, so they come off the file's length first.
    // For 470 with 2 list entries and 3 tail entries, a file of 964 bytes gives 964 - 24 = 940 =
    // 884 + 56.
    return IsWholeProjectFile({m_column.fixedSize, static_cast<int32_t>(ProjectBody::kListFixedLength)},
                              fileLength - tailEntries, BodyLength(blocks.entries.size()), blocks.header.lengthLow,
                              blocks.list.length);
}
