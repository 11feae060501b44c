#include <gtest/gtest.h>

#include "exec/elevation.h"

TEST(Elevation, RootRunsDirectlyOtherwisePkexecOrRefusal)
{
    const struct {
        bool is_root;
        bool pkexec_found;
        Elevation route;
    } cases[] = {
        {true, true, Elevation::Direct},
        {true, false, Elevation::Direct},
        {false, true, Elevation::Pkexec},
        {false, false, Elevation::Unavailable},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "root " << c.is_root << ", pkexec " << c.pkexec_found);
        EXPECT_EQ(choose_elevation(c.is_root, c.pkexec_found), c.route);
    }
}
