#include <gtest/gtest.h>

#include <QApplication>

// Tests run inside a Qt application so that widgets, queued signals and event loops behave as in the
// program. Tests that need a real screen get Xvfb's DISPLAY; the rest draw off screen.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
