// The format-4.10 binary project file as its layout tables give it, field by field: the settings the
// project-file tests design (project "Line", version 4.10), the users in stored order.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace golden410
{
struct User
{
    std::string name;
    uint8_t level;
    uint16_t permissions;
    std::string secondText;
};

// The image of those settings for the panel model (40 as the tests design it).
std::string ExpectedImage(const std::vector<User>& stored, uint8_t model = 40);
} // namespace golden410
