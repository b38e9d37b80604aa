/*
 * Keeps a map of numbered pictures and serves lookups, use counts and edits on it. The constructor
 * and Import decode files through ReadBitmap, while TakeBitmapFile parses a file's bytes itself;
 * both ways end in 32-bit rows, top row first. The constructor sets the border m_lastInstalled
 * once, after numbering the folder's files, and Import and KeepInstalledOnly go by it to tell the
 * folder's pictures from the project's. A pointer from Find stays valid until its entry is erased,
 * since a map does not move its entries.
 */
#include "PictureStore.h"

#include <utility>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>

PictureStore::PictureStore(const CString& folder)
{
    std::vector<std::string> files;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(folder + "*.bmp", &found);
    if (search != INVALID_HANDLE_VALUE)
    {
        do
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
                files.push_back(found.cFileName);
        while (FindNextFileA(search, &found));
        FindClose(search);
    }
    // The numbers follow from this sort, not from the order of the search. It compares bytes, so
    // capitals come first: "Zoo.bmp" gets 1 and "arrow.bmp" 2.
    std::sort(files.begin(), files.end());
    int32_t number = 1;
    for (const std::string& file : files)
    {
        StoredPicture picture;
        // Drops the four characters of the extension: "Tank.bmp" has 8, which leaves "Tank".
        picture.name = file.substr(0, file.size() - 4).c_str();
        // The number advances only after a successful read: with the second of three files
        // unreadable, the third becomes 2.
        if (ReadBitmap(folder + file.c_str(), picture))
            m_pictures[number++] = picture;
    }
    // 0 when no file was read, and IsInstalled is then false for every number.
    m_lastInstalled = number - 1;
}

bool PictureStore::ReadBitmap(const CString& path, StoredPicture& picture)
{
    HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    if (bitmap == nullptr)
        return false;
    BITMAP size = {};
    GetObjectA(bitmap, sizeof size, &size);
    bool read = false;
    if (size.bmWidth > 0 && size.bmHeight > 0)
    {
        BITMAPINFO format = {};
        format.bmiHeader.biSize = sizeof format.bmiHeader;
        format.bmiHeader.biWidth = size.bmWidth;
        // A negative height makes GetDIBits deliver the top row first, the order StoredPicture
        // promises.
        format.bmiHeader.biHeight = -size.bmHeight;
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        format.bmiHeader.biCompression = BI_RGB;
        // Rows of 32-bit pixels need no padding, so 64 x 48 takes exactly 3072 elements.
        picture.pixels.resize(static_cast<size_t>(size.bmWidth) * size.bmHeight);
        HDC screen = GetDC(nullptr);
        // GetDIBits returns the number of rows it copied; fewer than the height counts as a
        // failure. The picture may be partly filled by then, so a caller drops it on false.
        read = GetDIBits(screen, bitmap, 0, size.bmHeight, picture.pixels.data(), &format, DIB_RGB_COLORS) ==
               size.bmHeight;
        ReleaseDC(nullptr, screen);
        picture.width = size.bmWidth;
        picture.height = size.bmHeight;
    }
    DeleteObject(bitmap);
    return read;
}

const StoredPicture* PictureStore::Find(int32_t number) const
{
    auto found = m_pictures.find(number);
    return found != m_pictures.end() ? &found->second : nullptr;
}

std::vector<int32_t> PictureStore::Numbers() const
{
    std::vector<int32_t> numbers;
    for (const auto& entry : m_pictures)
        numbers.push_back(entry.first);
    return numbers;
}

bool PictureStore::AddUse(int32_t number)
{
    auto found = m_pictures.find(number);
    if (found == m_pictures.end())
        return false;
    ++found->second.uses;
    return true;
}

bool PictureStore::ReleaseUse(int32_t number)
{
    auto found = m_pictures.find(number);
    if (found == m_pictures.end() || found->second.uses == 0)
        return false;
    --found->second.uses;
    return true;
}

int32_t PictureStore::FindByName(const CString& name) const
{
    // The map runs in ascending numbers, so of two equal names the lower number is found.
    for (const auto& entry : m_pictures)
        if (entry.second.name.CompareNoCase(name) == 0)
            return entry.first;
    return 0;
}

int32_t PictureStore::Import(const CString& path, const CString& name, int32_t replacing)
{
    StoredPicture picture;
    if (!ReadBitmap(path, picture))
        return 0;
    picture.name = name;
    // The default 0 finds nothing, as the store hands out and accepts only numbers from 1 on.
    const auto replaced = m_pictures.find(replacing);
    if (replaced != m_pictures.end() && !IsInstalled(replacing))
    {
        // Uses and mark are copied before the move, which overwrites the old entry.
        picture.uses = replaced->second.uses;
        picture.onCard = replaced->second.onCard;
        replaced->second = std::move(picture);
        return replacing;
    }
    // Gaps are not filled: with 1, 2 and 7 held the new number is 8.
    const int32_t number = m_pictures.empty() ? 1 : m_pictures.rbegin()->first + 1;
    m_pictures[number] = std::move(picture);
    return number;
}

bool PictureStore::TakeBitmapFile(int32_t number, const CString& name, const std::vector<uint8_t>& file)
{
    BITMAPFILEHEADER head = {};
    BITMAPINFOHEADER info = {};
    // Both headers, 14 and 40 bytes, must be there before they are copied out.
    if (number <= 0 || m_pictures.count(number) != 0 || file.size() < sizeof head + sizeof info)
        return false;
    std::memcpy(&head, file.data(), sizeof head);
    std::memcpy(&info, file.data() + sizeof head, sizeof info);
    const int64_t width = info.biWidth;
    // Widened to 64 bits before the sign is turned, because the lowest 32-bit value has no
    // positive counterpart in 32 bits.
    const int64_t height = info.biHeight < 0 ? -static_cast<int64_t>(info.biHeight) : info.biHeight;
    if (head.bfType != 0x4D42 || info.biBitCount != 32 || info.biCompression != BI_RGB || width <= 0 ||
        height <= 0 || head.bfOffBits > file.size() ||
        static_cast<uint64_t>(width * height * 4) > file.size() - head.bfOffBits)
        return false;
    StoredPicture picture;
    picture.name = name;
    picture.width = static_cast<int32_t>(width);
    picture.height = static_cast<int32_t>(height);
    picture.pixels.resize(static_cast<size_t>(width * height));
    const uint8_t* pixels = file.data() + head.bfOffBits;
    const size_t rowBytes = 4u * static_cast<size_t>(width);
    for (int64_t row = 0; row < height; ++row)
    {
        // a positive height stores the bottom row first
        const int64_t stored = info.biHeight < 0 ? row : height - 1 - row;
        std::memcpy(picture.pixels.data() + static_cast<size_t>(row * width), pixels + rowBytes * static_cast<size_t>(stored),
                    rowBytes);
    }
    m_pictures[number] = std::move(picture);
    return true;
}

void PictureStore::KeepInstalledOnly()
{
    // With two installed pictures this erases from number 3 on. Use counts of those that remain
    // are left as they are.
    m_pictures.erase(m_pictures.upper_bound(m_lastInstalled), m_pictures.end());
    for (auto& entry : m_pictures)
        entry.second.onCard = false;
}

bool PictureStore::MarkForCard(int32_t number, bool onCard)
{
    auto found = m_pictures.find(number);
    if (found == m_pictures.end())
        return false;
    found->second.onCard = onCard;
    return true;
}

bool PictureStore::Remove(int32_t number)
{
    return m_pictures.erase(number) != 0;
}

bool PictureStore::Rename(int32_t number, const CString& name)
{
    auto found = m_pictures.find(number);
    if (found == m_pictures.end() || name.IsEmpty())
        return false;
    found->second.name = name;
    return true;
}
