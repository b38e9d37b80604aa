// The picture numbers a library screen's own picture list gives its records, in the order the records
// take them: while a list is active a button in pictures takes the next number for each picture it
// shows instead of asking the picture manager; a list used up gives 0. The screen document that
// reads the library screen fills one for that screen's load and tells its records
// (IRenumberedPictures.h), so no list outlives its screen or reaches another.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace ser200
{
class PictureRenumbering
{
public:
    PictureRenumbering() = default;
    explicit PictureRenumbering(std::vector<int32_t> numbers) : m_Numbers(std::move(numbers)) {}

    // The next number, or 0 once the list is used up.
    int32_t Next();

private:
    std::vector<int32_t> m_Numbers;
    size_t m_Position = 0;
};
} // namespace ser200
