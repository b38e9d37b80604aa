// The pictures of a converted project against the 4.50 folder's: the picture manager holds the
// package's pictures (each by its number with its name, library, size and rows, none besides), which
// the open's rebuild restored from the packed package, and the converted project's "Picture.dat", which
// the conversion writes anew, holds the current format's keys of those pictures and reads back through
// the current serializer with the package's file type (an old bitmap, which it reads as a bitmap).
// The picture manager writes a project's picture
// data in its own form and reads none when a project opens, so the pictures are those it holds in the
// session, which the conversion and the reopening keep.
#pragma once
#include <string>
#include <vector>

#include "PictureFiles450Golden.h"
#include "SectionKeyImage.h"

namespace ConvertedPictures
{
// Each difference; empty when none.
std::vector<std::string> Differences(const std::vector<golden450::GoldenPicture>& pictures,
                                     const SectionKeys& pictureDat, const std::string& convertedFolder);
// The pictures the picture manager holds and those the converted "Picture.dat" gives back through the
// current serializer, without the file's keys.
std::vector<std::string> HeldAndReadBack(const std::vector<golden450::GoldenPicture>& pictures);
} // namespace ConvertedPictures
