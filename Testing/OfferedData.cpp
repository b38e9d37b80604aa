/*
 * Puts bytes into a global memory block, caches it in a COleDataSource and attaches a
 * COleDataObject to that source.
 */
#include "OfferedData.h"

#include <cstring>

HGLOBAL GlobalBlockOf(const std::string& bytes)
{
    // A moveable block of 0 bytes has no memory to lock, so empty data still takes one byte.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.empty() ? 1 : bytes.size());
    memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    return block;
}

std::string BytesOfGlobalBlock(HGLOBAL block)
{
    std::string bytes(static_cast<const char*>(GlobalLock(block)), GlobalSize(block));
    GlobalUnlock(block);
    return bytes;
}

OfferedData::OfferedData(CLIPFORMAT format, HGLOBAL block) : m_source(new COleDataSource())
{
    m_source->CacheGlobalData(format, block);
    m_data.Attach(m_source->GetDataObject(), FALSE);
}

OfferedData::~OfferedData()
{
    // The reader lets go before the source gives up its own reference.
    m_data.Release();
    m_source->InternalRelease();
}
