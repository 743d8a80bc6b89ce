#include <gtest/gtest.h>

#include <QApplication>

// Tests run inside a Qt application so that widgets, queued signals and event loops behave as in the
// program, on the X server of DISPLAY (Xvfb under scripts/test), or off screen when there is none.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
