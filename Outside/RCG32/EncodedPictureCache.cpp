/*
 * Finds a kept picture by its size and exact pixel bytes, newest first, and drops the oldest once
 * kKept are held.
 */
#include "EncodedPictureCache.h"

// The pointer stays good until Keep drops that picture.
const std::string* EncodedPictureCache::Find(const std::vector<unsigned char>& rows, SIZE size) const
{
    for (const Picture& picture : m_pictures)
        if (picture.size.cx == size.cx && picture.size.cy == size.cy && picture.rows == rows)
            return &picture.text;
    return nullptr;
}

void EncodedPictureCache::Keep(std::vector<unsigned char>&& rows, SIZE size, const std::string& text)
{
    if (m_pictures.size() >= kKept)
        m_pictures.pop_back();
    m_pictures.push_front(Picture{size, std::move(rows), text});
}
