// A test program that ends with status 0 in the middle of its tests, as a test that ends the
// process would. The runner must report it as failed: its second test never ran.
#include <gtest/gtest.h>

#include <cstdlib>

TEST(EndsEarlyTest, EndsTheProcessWithSuccess)
{
    std::exit(0);
}

TEST(EndsEarlyTest, NeverRuns)
{
    SUCCEED();
}
