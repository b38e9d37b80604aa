#include "Format200/Documents/LibraryPictureNumbers.h"

#include <utility>

namespace ser200
{
namespace
{
// The records read the list through static calls while the screen is handed over: one list in the
// library, as one screen is loaded at a time.
struct PictureList
{
    bool active = false;
    std::vector<int32_t> numbers;
    size_t next = 0;
};

PictureList& List()
{
    static PictureList list;
    return list;
}
} // namespace

void LibraryPictureNumbers::Reset()
{
    List() = PictureList();
}

void LibraryPictureNumbers::Start(std::vector<int32_t> numbers)
{
    List() = {true, std::move(numbers), 0};
}

bool LibraryPictureNumbers::Active()
{
    return List().active;
}

int32_t LibraryPictureNumbers::Next()
{
    PictureList& list = List();
    if (!list.active || list.next >= list.numbers.size())
        return 0;
    return list.numbers[list.next++];
}
} // namespace ser200
