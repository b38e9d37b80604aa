// The picture text of the last few pictures a document took, by their pixels. A report pictures every
// screen twice (once for each state) and many screens look alike, while deflating one screen's pixels
// costs far more than comparing them: a picture whose pixels equal one kept here takes its text as it
// is, the same bytes a fresh encoding gives.
#pragma once
#include <windows.h>

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

class EncodedPictureCache
{
public:
    // The text of the picture of these rows (PngImage::ReadBgrRows) of the given size, encoded by
    // `encode` (rows, size) -> text when no kept picture has the same pixels. An empty text (the
    // encoding failed) is not kept.
    template <class Encode>
    std::string TextOf(std::vector<unsigned char>&& rows, SIZE size, Encode encode)
    {
        if (const std::string* kept = Find(rows, size))
            return *kept;
        std::string text = encode(rows, size);
        if (!text.empty())
            Keep(std::move(rows), size, text);
        return text;
    }

    size_t Size() const { return m_pictures.size(); }

private:
    struct Picture
    {
        SIZE size;
        std::vector<unsigned char> rows;
        std::string text;
    };
    // Both pictures of a screen and the screen before it.
    static constexpr size_t kKept = 4;

    const std::string* Find(const std::vector<unsigned char>& rows, SIZE size) const;
    void Keep(std::vector<unsigned char>&& rows, SIZE size, const std::string& text);

    std::deque<Picture> m_pictures;
};
