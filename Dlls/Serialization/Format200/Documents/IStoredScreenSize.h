// What the conversion's screen list needs of a 2.00 screen beyond the document interface: the size its
// header stores, which the load of a base or popup screen does not hand the request.
#pragma once
#include <cstdint>

namespace ser200
{
class IStoredScreenSize
{
public:
    virtual ~IStoredScreenSize() = default;
    virtual int32_t StoredWidth() const = 0;
    virtual int32_t StoredHeight() const = 0;
};
} // namespace ser200
