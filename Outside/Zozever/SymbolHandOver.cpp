#include "SymbolHandOver.h"

#include <windows.h>

#include <cstdio>
#include <vector>

namespace
{
constexpr int kSymbolSide = 32;
}

std::string SymbolHandOver::PicturePath()
{
    char folder[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + "Zozever\\Symbol.bmp";
}

bool SymbolHandOver::WriteSymbol(const std::string& path)
{
    std::string folder = path.substr(0, path.rfind('\\'));
    ::CreateDirectoryA(folder.c_str(), nullptr);
    const int rowBytes = kSymbolSide * 3;
    std::vector<unsigned char> pixels(static_cast<size_t>(rowBytes) * kSymbolSide, 0xFF);
    for (int y = 0; y < kSymbolSide; ++y)
        for (int x = 0; x < kSymbolSide; ++x)
            if (x < 2 || y < 2 || x >= kSymbolSide - 2 || y >= kSymbolSide - 2)
            {
                unsigned char* pixel = &pixels[static_cast<size_t>(y) * rowBytes + x * 3];
                pixel[0] = 0xFF; // blue
                pixel[1] = pixel[2] = 0;
            }
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof(info);
    info.biWidth = kSymbolSide;
    info.biHeight = kSymbolSide;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biSizeImage = static_cast<DWORD>(pixels.size());
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + info.biSizeImage;
    std::string beside = path + ".new";
    FILE* out = std::fopen(beside.c_str(), "wb");
    if (out == nullptr)
        return false;
    bool written = std::fwrite(&file, sizeof(file), 1, out) == 1 && std::fwrite(&info, sizeof(info), 1, out) == 1 &&
                   std::fwrite(pixels.data(), pixels.size(), 1, out) == 1;
    written = std::fclose(out) == 0 && written;
    if (!written || !::MoveFileExA(beside.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
    {
        ::DeleteFileA(beside.c_str());
        return false;
    }
    return true;
}
