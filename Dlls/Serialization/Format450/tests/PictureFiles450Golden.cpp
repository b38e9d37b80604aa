/*
 * Builds the expected bytes of the package and its companion, and the expected keys of the picture
 * list, from one vector of pictures. Both containers are put together alike: an index and a run of
 * records grow side by side while a running offset ties them, then the head goes in front. The
 * card flag decides which container gets a picture's real payload; the other gets four zero bytes.
 */
#include "PictureFiles450Golden.h"

#include <algorithm>

#include "ExpectedBytes.h"

namespace golden450
{
namespace
{
constexpr uint32_t kMagic = 0x12345678;
constexpr uint16_t kPackageVersion = 9;
constexpr uint16_t kCompanionVersion = 23;

uint32_t PaddedSize(const std::string& text)
{
    // A text whose length is already a multiple of four still gains four bytes, so a terminating
    // zero always fits: "Tank" takes 8, "Plant" 8, an empty text 4. It must agree with PaddedText,
    // or the offsets drift from the bytes.
    return static_cast<uint32_t>(text.size() + 4 - text.size() % 4);
}

std::string Payload(const GoldenPicture& picture)
{
    const std::string& data = picture.storedData.empty() ? picture.rows : picture.storedData;
    // The size here counts the data alone, while the record's own size field also counts these 12
    // header bytes: 8 and 20 for "Tank".
    return ExpectedBytes()
        .U32(static_cast<uint32_t>(data.size()))
        .I16(picture.width)
        .I16(picture.height)
        .U8(picture.packed ? 1 : 0)
        .U8(0)
        .U16(0)
        .Raw(data)
        .Bytes();
}

std::string Head(size_t count, uint16_t version)
{
    // The first word is where the records begin: 12 head bytes and 8 for each index entry, so 36
    // for three pictures.
    return ExpectedBytes().U32(static_cast<uint32_t>(12 + 8 * count)).U32(kMagic).U16(version).U16(0).Bytes();
}
} // namespace

std::vector<GoldenPicture> GoldenPictures450(bool withCardPicture)
{
    std::vector<GoldenPicture> pictures = {{2, "Tank", "Plant", false, 3, 2, std::string("ABC\0EFG\0", 8)}};
    if (withCardPicture)
        pictures.push_back({5, "Card", "Plant", true, 1, 1, std::string("c\0\0\0", 4)});
    pictures.push_back({8, "Logo", "Pic_Lib", false, 2, 2, std::string("xy\0\0zw\0\0", 8)});
    return pictures;
}

std::string PicturePackage(const std::vector<GoldenPicture>& pictures, uint32_t keyWord)
{
    ExpectedBytes index, records;
    uint32_t offset = 0;
    for (const GoldenPicture& picture : pictures)
    {
        index.I16(picture.number).U8(picture.onCard ? 1 : 0).U8(0).U32(offset);
        const std::string payload = picture.onCard ? std::string(4, '\0') : Payload(picture);
        // The index took the offset before this step and the record takes it after, so each record
        // names where the next begins, counted from the first record. "Tank" gives 12 + 20 + 8 + 8
        // = 48.
        offset += 12 + static_cast<uint32_t>(payload.size()) + PaddedSize(picture.name) +
                  PaddedSize(picture.library);
        records.U32(offset).U32(static_cast<uint32_t>(payload.size())).Raw(payload).U32(keyWord);
        records.PaddedText(picture.name).PaddedText(picture.library);
    }
    return Head(pictures.size(), kPackageVersion) + index.Bytes() + records.Bytes();
}

std::string PictureCompanion(const std::vector<GoldenPicture>& pictures)
{
    ExpectedBytes index, records;
    uint32_t offset = 0;
    for (const GoldenPicture& picture : pictures)
    {
        index.I16(picture.number).U8(picture.onCard ? 1 : 0).U8(0).U32(offset);
        const std::string payload = picture.onCard ? Payload(picture) : std::string(4, '\0');
        // Only 8 fixed bytes here, as these records have neither colour-key word nor library name.
        offset += 8 + static_cast<uint32_t>(payload.size()) + PaddedSize(picture.name);
        records.U32(offset).U32(static_cast<uint32_t>(payload.size())).Raw(payload).PaddedText(picture.name);
    }
    return Head(pictures.size(), kCompanionVersion) + index.Bytes() + records.Bytes();
}

SectionKeys PictureDat(const std::vector<GoldenPicture>& pictures,
                       const std::vector<std::vector<std::string>>& uses)
{
    std::vector<std::string> libraries;
    for (const GoldenPicture& picture : pictures)
        if (std::find(libraries.begin(), libraries.end(), picture.library) == libraries.end())
            libraries.push_back(picture.library);
    SectionKeys keys = {{"LIB", {{"LCNT", std::to_string(libraries.size())}, {"LASTLNM", "Plant"}}}};
    for (size_t l = 0; l < libraries.size(); ++l)
    {
        const std::string section = "LIB" + std::to_string(l + 1);
        int count = 0;
        for (size_t p = 0; p < pictures.size(); ++p)
        {
            const GoldenPicture& picture = pictures[p];
            if (picture.library != libraries[l])
                continue;
            // Numbering restarts in each library, whereas uses are looked up by the position in
            // the whole vector; "Logo" after two "Plant" pictures is PIC2-1 but takes uses[2].
            const std::string name = "PIC" + std::to_string(l + 1) + "-" + std::to_string(++count);
            auto& picKeys = keys[name];
            picKeys = {{"PID", std::to_string(picture.number)},
                       {"PNAME", picture.name},
                       {"PFILETYPE", "13"},
                       {"OC", std::to_string(p < uses.size() ? uses[p].size() : 0)},
                       {"COMPRESS", picture.packed ? "1" : "0"}};
            if (picture.onCard)
                picKeys["STOREINCF"] = "1";
            // A uses vector shorter than the pictures is allowed: the rest get a count of 0 and no
            // numbered keys.
            for (size_t u = 0; p < uses.size() && u < uses[p].size(); ++u)
                picKeys[std::to_string(u + 1)] = uses[p][u];
        }
        keys[section] = {{"PCNT", std::to_string(count)}, {"LNM", libraries[l]}};
    }
    return keys;
}
} // namespace golden450
