// SPDX-License-Identifier: GPL-3.0-or-later
// The window's tests run on the offscreen platform, on a desktop-sized screen, unless told
// otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", POTERIN_TEST_PLATFORM);
    }
    // The child's remembered choices go to a folder of the test's own, never the user's.
    QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", configuration.path().toUtf8());
    // And the administrator's file is looked for in one too.
    QTemporaryDir administration;
    qputenv("XDG_CONFIG_DIRS", administration.path().toUtf8());
    // The child's record as well.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
