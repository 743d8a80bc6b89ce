#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace {

// Qt Test's checks (QTRY_VERIFY, QCOMPARE and the like) record a failure and return from the test, but
// outside Qt Test's own runner nobody reads that record: the test would pass with its remaining checks
// skipped. This reads it at the end of each test. Qt Test keeps the record until the program ends, so
// only the first such failure of a run is told; CTest runs each test in a program of its own.
class CQtTestChecks : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo& test) override {
        if (m_bReported || !QTest::currentTestFailed()) {
            return;
        }
        m_bReported = true;
        ADD_FAILURE() << "a Qt Test check of " << test.test_suite_name() << "." << test.name()
                      << " failed, and the test stopped there";
    }

private:
    bool m_bReported = false;
};

} // namespace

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
    testing::UnitTest::GetInstance()->listeners().Append(new CQtTestChecks);
    return RUN_ALL_TESTS();
}
