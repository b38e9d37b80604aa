#include "TextArena.h"

#include <cstring>

std::string_view TextArena::Copy(std::string_view text)
{
    if (text.empty())
        return std::string_view();
    char* room = NewRoom(text.size());
    memcpy(room, text.data(), text.size());
    return std::string_view(room, text.size());
}

// Left as the heap gives it: every byte a text takes is written by its copy, and a table of many
// blocks would otherwise clear each of them first.
std::unique_ptr<char[]> TextArena::NewBlock(size_t size)
{
    return std::unique_ptr<char[]>(new char[size]);
}

char* TextArena::NewRoom(size_t size)
{
    if (size > kBlockSize / 4)
    {
        m_large.push_back(NewBlock(size));
        return m_large.back().get();
    }
    if (m_left < size)
    {
        if (m_started == m_blocks.size())
            m_blocks.push_back(NewBlock(kBlockSize));
        m_free = m_blocks[m_started++].get();
        m_left = kBlockSize;
    }
    char* room = m_free;
    m_free += size;
    m_left -= size;
    return room;
}

void TextArena::Clear()
{
    m_large.clear();
    if (m_blocks.size() > kKeptBlocks)
        m_blocks.resize(kKeptBlocks);
    m_started = 0;
    m_free = nullptr;
    m_left = 0;
}
