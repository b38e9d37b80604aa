#pragma once
#include <cstdint>

// The codes a series' part records store for font types their layouts give codes of their own (the
// fonts sized in points). A type without a row is stored as it is.
struct StoredFontKind
{
    uint8_t type;
    uint8_t stored;
};

class StoredFontKinds
{
public:
    StoredFontKinds() = default;
    StoredFontKinds(const StoredFontKind* rows, int count) : m_rows(rows), m_count(count) {}

    uint8_t StoredOf(uint8_t type) const;
    // The type of a stored code; any other value (a type itself, as files of earlier builds keep it)
    // is its own type.
    uint8_t TypeOf(uint8_t stored) const;

private:
    const StoredFontKind* m_rows = nullptr;
    int m_count = 0;
};
