// Stores an object through a real CArchive into a temporary file and answers the bytes, or loads an
// object from given bytes: how the record tests see what Serialize writes and reads.
#pragma once
#include <functional>
#include <string>

class CArchive;

namespace ArchiveImage
{
std::string Store(const std::function<void(CArchive&)>& serialize);
// Loads through an archive over a file of these bytes.
void Load(const std::string& bytes, const std::function<void(CArchive&)>& serialize);
} // namespace ArchiveImage
