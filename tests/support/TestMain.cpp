#include "platform/ui/AplicacionTovanel.h"

#include <gtest/gtest.h>
#include <clocale>

// Every test executable runs with the program's application object on the offscreen platform and
// a fixed locale.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setlocale(LC_ALL, "C");
    TAplicacionTovanel app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
