#include "ObjectPages/Key/KeyFontKinds.h"

#include <iterator>

namespace
{
constexpr ByteRange kJapaneseBytes[] = {{128, 160}, {224, 255}};
constexpr ByteRange kWesternBytes[] = {{128, 160}, {173, 173}};
constexpr ByteRange kCentralEuropeanBytes[] = {{129, 129}, {131, 131}, {136, 136},
                                               {144, 144}, {152, 152}, {160, 160}};
constexpr ByteRange kBalticBytes[] = {{129, 129}, {131, 131}, {136, 136}, {138, 138}, {140, 140},
                                      {144, 144}, {152, 152}, {154, 154}, {156, 156}, {159, 161},
                                      {165, 165}};
constexpr ByteRange kCyrillicBytes[] = {{152, 152}, {160, 160}};

#define KEY_FONT_KIND(kind, name, bytes, codesOnly) {kind, name, bytes, static_cast<int>(std::size(bytes)), codesOnly}
const KeyFontKind kKinds[] = {
    KEY_FONT_KIND(2, "KeyCodeConverterWestern", kWesternBytes, false),
    KEY_FONT_KIND(6, "KeyCodeConverterCentralEuropean", kCentralEuropeanBytes, false),
    KEY_FONT_KIND(1, "KeyCodeConverterJapanese", kJapaneseBytes, true),
    KEY_FONT_KIND(7, "KeyCodeConverterBaltic", kBalticBytes, false),
    KEY_FONT_KIND(8, "KeyCodeConverterCyrillic", kCyrillicBytes, false),
};
#undef KEY_FONT_KIND
} // namespace

bool KeyFontKind::CannotShow(uint32_t value) const
{
    for (int i = 0; i < rangeCount; ++i)
        if (value >= notDisplayable[i].first && value <= notDisplayable[i].last)
            return true;
    return false;
}

const KeyFontKind* KeyFontKinds::All(int& count)
{
    count = static_cast<int>(std::size(kKinds));
    return kKinds;
}

const KeyFontKind* KeyFontKinds::Find(int kind)
{
    for (const KeyFontKind& row : kKinds)
        if (row.kind == kind)
            return &row;
    return nullptr;
}
