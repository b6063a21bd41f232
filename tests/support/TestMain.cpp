#include "platform/ui/AplicacionTovanel.h"

#include <gtest/gtest.h>
#include <clocale>

// Every test executable runs with the program's application object on the offscreen platform and
// a fixed locale. A platform given in QT_QPA_PLATFORM is kept ("offscreen:configfile=..." sets the
// screen size).
int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setlocale(LC_ALL, "C");
    TAplicacionTovanel app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
