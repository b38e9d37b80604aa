#include "Format200/Records/PictureRenumbering200.h"

namespace ser200
{
int32_t PictureRenumbering::Next()
{
    return m_Position < m_Numbers.size() ? m_Numbers[m_Position++] : 0;
}
} // namespace ser200
