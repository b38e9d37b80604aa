// Texts copied into large blocks that never move, all dropped at once: a table of ten thousand short
// keys and values takes a few blocks instead of one or two for each text, and a table filled again
// after its clear reuses the blocks it had.
#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class TextArena
{
public:
    TextArena() = default;
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;

    // A copy of the text that stays where it is until Clear.
    std::string_view Copy(std::string_view text);
    // Drops every text; a few of the blocks stay for the texts that follow.
    void Clear();

private:
    static constexpr size_t kBlockSize = 64 * 1024;
    // Blocks kept by Clear; a larger table's further blocks go back to the heap.
    static constexpr size_t kKeptBlocks = 4;

    static std::unique_ptr<char[]> NewBlock(size_t size);
    char* NewRoom(size_t size);

    std::vector<std::unique_ptr<char[]>> m_blocks; // of kBlockSize bytes each
    size_t m_started = 0;                          // blocks in use, the last being filled
    char* m_free = nullptr;                        // the room left in the last block
    size_t m_left = 0;
    std::vector<std::unique_ptr<char[]>> m_large; // a text longer than a quarter block each
};
