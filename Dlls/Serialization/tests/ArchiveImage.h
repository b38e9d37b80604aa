// Stores an object through a real CArchive into a file in memory and answers the bytes, or loads an
// object from given bytes: how the record tests see what Serialize writes and reads, and how a
// step that must fail with the archive's error is told. The file is a CSharedFile, a CFile over one
// global block: the archive reads, writes, seeks and measures it as it does a file on disk, without a
// file system round trip per image (the mutant tests load thousands).
#pragma once
#include <functional>
#include <string>

class CArchive;

namespace ArchiveImage
{
std::string Store(const std::function<void(CArchive&)>& serialize);
// Loads through an archive over a file of these bytes.
void Load(const std::string& bytes, const std::function<void(CArchive&)>& serialize);
// Whether the step ends with the archive error of this cause (any cause when it is negative).
bool RaisesArchiveError(const std::function<void()>& step, int cause);
} // namespace ArchiveImage
