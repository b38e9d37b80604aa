// A device context that records what is drawn into it (an enhanced metafile), and the primitives read
// back: line segments from the pen's moves and lines, set pixels, created pens and bit transfers.
#pragma once
#include <windows.h>

#include <set>
#include <tuple>
#include <vector>

#include "CDC.h"

// Use it in a fixed order: draw through Dc(), call Finish, then read the vectors. They stay empty
// until the recording has ended.
class RecordedDrawing
{
public:
    struct Segment
    {
        POINT from;
        POINT to;
        // Derived from the ordering because POINT has no comparison of its own; two segments are
        // equal when neither comes before the other.
        bool operator==(const Segment& other) const { return !(*this < other) && !(other < *this); }
        bool operator<(const Segment& other) const
        {
            return std::tie(from.x, from.y, to.x, to.y) <
                   std::tie(other.from.x, other.from.y, other.to.x, other.to.y);
        }
    };

    // Without a file name the metafile is kept in memory.
    RecordedDrawing() { m_dc.Attach(CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr)); }
    ~RecordedDrawing() { Finish(); }

    CDC* Dc() { return &m_dc; }

    // Ends the recording and reads the primitives back.
    void Finish()
    {
        // Finish detaches the context, so a second call, such as the destructor's, finds no handle
        // and keeps the primitives already read.
        if (m_dc.GetSafeHdc() == nullptr)
            return;
        // Closing the metafile ends the device context, so the CDC has to give up the handle first
        // or it would release it a second time.
        HENHMETAFILE metafile = CloseEnhMetaFile(m_dc.Detach());
        // A call without a buffer only returns the size needed.
        UINT size = GetEnhMetaFileBits(metafile, 0, nullptr);
        std::vector<BYTE> bits(size);
        GetEnhMetaFileBits(metafile, size, bits.data());
        DeleteEnhMetaFile(metafile);
        POINT current = {0, 0};
        for (UINT offset = 0; offset + sizeof(EMR) <= size;)
        {
            const auto* record = reinterpret_cast<const EMR*>(bits.data() + offset);
            Read(record, current);
            // A record of size 0 would never advance the offset, and the loop would not end.
            if (record->nSize == 0)
                break;
            offset += record->nSize;
        }
    }

    std::vector<Segment> m_Segments;
    std::vector<POINT> m_Pixels;
    std::vector<LOGPEN> m_Pens;
    std::vector<EMRBITBLT> m_Transfers;

private:
    // Moves and lines carry only their end point, so current remembers where the pen is between
    // records. Record types outside the switch are skipped.
    void Read(const EMR* record, POINT& current)
    {
        switch (record->iType)
        {
        case EMR_MOVETOEX:
            current = {reinterpret_cast<const EMRMOVETOEX*>(record)->ptl.x,
                       reinterpret_cast<const EMRMOVETOEX*>(record)->ptl.y};
            break;
        case EMR_LINETO:
        {
            POINT to = {reinterpret_cast<const EMRLINETO*>(record)->ptl.x,
                        reinterpret_cast<const EMRLINETO*>(record)->ptl.y};
            m_Segments.push_back({current, to});
            current = to;
            break;
        }
        case EMR_SETPIXELV:
            m_Pixels.push_back({reinterpret_cast<const EMRSETPIXELV*>(record)->ptlPixel.x,
                                reinterpret_cast<const EMRSETPIXELV*>(record)->ptlPixel.y});
            break;
        case EMR_CREATEPEN:
            m_Pens.push_back(reinterpret_cast<const EMRCREATEPEN*>(record)->lopn);
            break;
        case EMR_BITBLT:
            // Copies the fixed part of the record only; any bitmap data behind it is not kept.
            m_Transfers.push_back(*reinterpret_cast<const EMRBITBLT*>(record));
            break;
        }
    }

    CDC m_dc;
};
