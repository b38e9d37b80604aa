// The picture numbers of the library screen being loaded: the numbers the picture manager gave the
// names the screen lists, in the list's order. Its records that carry picture numbers take them one by
// one, by their place in that screen's own list, instead of having the picture manager map a stored
// number. Every screen load starts without a list, so one library screen's numbers never reach the
// records of another screen.
#pragma once
#include <cstdint>
#include <vector>

namespace ser200
{
class LibraryPictureNumbers
{
public:
    // A load begins: no list is active.
    static void Reset();
    // The list of the library screen just read; it stays active until the next load.
    static void Start(std::vector<int32_t> numbers);
    static bool Active();
    // The number at the next place of the list; 0 once it is used up, or without a list.
    static int32_t Next();
};
} // namespace ser200
