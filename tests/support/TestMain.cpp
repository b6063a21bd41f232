#include <QApplication>
#include <gtest/gtest.h>
#include <clocale>

// Every test executable runs with a QApplication on the offscreen platform and a fixed locale.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setlocale(LC_ALL, "C");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
