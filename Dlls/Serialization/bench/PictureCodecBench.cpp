// Times packing and unpacking files of 1, 10 and 100 MB (picture-like rows: runs and literals)
// beside a raw copy of the same file; every figure should grow linearly. Prints one line per size.
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench/BenchClock.h"
#include "SideFiles/CPictureLibraryCodec.h"

namespace
{
// True only when every byte was written. The handle is opened without sharing, so it has to be
// closed before the copy and the codec can open the file.
bool WritePictureLike(const std::string& path, uint32_t size)
{
    std::string bytes(size, '\0');
    // Of every three blocks of 64 bytes the first holds changing values (byte 1 is 31) and the
    // other two repeat a value that moves on every 4096 bytes.
    for (uint32_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i / 64) % 3 == 0 ? (i * 31) & 0xFF : (i / 4096) & 0xFF);
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    const bool done = file != INVALID_HANDLE_VALUE &&
                      WriteFile(file, bytes.data(), size, &written, nullptr) && written == size;
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    return done;
}

// Each clock reading ends one step and starts the next. A size whose source file cannot be written
// prints no line.
void TimeSize(const std::string& folder, uint32_t megabytes)
{
    const std::string plain = folder + "CodecBench.bin", packed = folder + "CodecBench.pak",
                      copy = folder + "CodecBench.copy", back = folder + "CodecBench.back";
    if (!WritePictureLike(plain, megabytes << 20))
        return;
    const LARGE_INTEGER start = Now();
    CopyFileA(plain.c_str(), copy.c_str(), FALSE);
    const LARGE_INTEGER copied = Now();
    const int packedOk = CPictureLibraryCodec().CompressFile(plain.c_str(), packed.c_str());
    const LARGE_INTEGER compressed = Now();
    const int expandedOk = CPictureLibraryCodec().ExpandFile(packed.c_str(), back.c_str());
    const LARGE_INTEGER expanded = Now();
    std::printf("%4u MB: raw copy %.3f s, pack %.3f s (%d), unpack %.3f s (%d)\n", megabytes,
                Seconds(start, copied), Seconds(copied, compressed), packedOk, Seconds(compressed, expanded),
                expandedOk);
    // Runs whatever the codec answered; deleting a file that was not made merely fails.
    for (const std::string& path : {plain, packed, copy, back})
        DeleteFileA(path.c_str());
}
} // namespace

int main()
{
    char folder[MAX_PATH];
    // The path Windows returns ends in a backslash, so TimeSize can append file names directly.
    GetTempPathA(sizeof folder, folder);
    for (uint32_t megabytes : {1u, 10u, 100u})
        TimeSize(folder, megabytes);
    return 0;
}
