// A record that takes its picture numbers from a library screen's own list while the screen document
// gives it one (PictureRenumbering200.h); without one it asks the picture manager.
#pragma once

namespace ser200
{
class PictureRenumbering;

class IRenumberedPictures
{
public:
    virtual void UsePictureRenumbering(PictureRenumbering* list) = 0;

protected:
    ~IRenumberedPictures() = default;
};
} // namespace ser200
