// SPDX-License-Identifier: GPL-3.0-or-later
// The built program keeps the child's record through a real X server: a problem played to its
// answer with the keys adds one row of it, and killing the program in the middle of the next
// problem leaves that row and a sound database. The test reads the file beside the program, as
// another program would.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "game.h"
#include "record_store.h"
#include "x_server.h"

namespace {

constexpr auto kPatience = std::chrono::seconds(20);

template <typename Done>
bool waitFor(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The answers of one SQL statement on a connection of the test's own, "" when the file cannot
// be read.
QStringList sqlAnswers(const QString& path, const QString& statement) {
    QStringList answers;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "look");
        database.setDatabaseName(path);
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (database.open()) {
            QSqlQuery query(database);
            if (query.exec(statement)) {
                while (query.next()) answers << query.value(0).toString();
            }
        }
    }
    QSqlDatabase::removeDatabase("look");
    return answers;
}

int rowsIn(const QString& path) {
    const QStringList answers = sqlAnswers(path, QStringLiteral("SELECT COUNT(*) FROM problems"));
    return answers.isEmpty() ? 0 : answers[0].toInt();
}

TEST(TheProgramsRecord, KeepsAProblemPlayedToItsAnswerThroughAKillInTheNextOne) {
    e2e::XServer server;
    ASSERT_FALSE(server.displayName().empty()) << server.error();
    QTemporaryDir data;
    const QString path = data.filePath(QStringLiteral("poterin/record.sqlite"));
    const pid_t program = e2e::startProgram(
        POTERIN_PROGRAM, server.displayName(), {},
        {"LANGUAGE=", "LC_ALL=", "LANG=ja_JP.UTF-8", "XDG_DATA_HOME=" + data.path().toStdString()});
    ASSERT_GT(program, 0);
    e2e::XConnection x(server.displayName());
    ASSERT_TRUE(x.isOpen());
    ASSERT_TRUE(x.hasXTest());
    unsigned long window = 0;
    ASSERT_TRUE(waitFor([&] { return (window = x.viewableWindowOf(program)) != 0; }));
    // Drawn, and so listening: the easy picture's green shows.
    const QRect easy(1105, 8, 73, 73);
    ASSERT_TRUE(waitFor([&] {
        const QImage picture = x.grab(window, easy);
        int green = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                green += picture.pixelColor(x, y) == QColor(208, 255, 211);
            }
        }
        return green > easy.width() * easy.height() / 8;
    }));
    // The pointer rests on the window, where no server without a window manager would send the
    // keys elsewhere.
    x.movePointer(x.rootPointOf(window, QPoint(600, 40)));

    // Tab to the easy picture and Return: an easy problem without a remainder. Then each fruit
    // lifted with Return and put down on the open plate with Return, until the answer is kept.
    x.typeKey("Tab");
    x.typeKey("Return");
    int placed = 0;
    for (; placed < 64 && rowsIn(path) == 0; ++placed) {
        x.typeKey("Return");
        x.typeKey("Return");
        // The answer is kept before its celebration starts; a Return too many after it would
        // start the next problem, so the window is given time with each fruit.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    ASSERT_EQ(rowsIn(path), 1) << "after " << placed << " fruit";

    // The next problem, from the picture the ring waits on, and one fruit of it placed.
    x.typeKey("Return");
    x.typeKey("Return");
    x.typeKey("Return");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(kill(program, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(program, &status, 0), program);
    EXPECT_TRUE(WIFSIGNALED(status));

    EXPECT_EQ(sqlAnswers(path, QStringLiteral("PRAGMA integrity_check")),
              QStringList{QStringLiteral("ok")});
    const std::vector<game::ProblemRow> rows = window::RecordStore(path).read().problems;
    ASSERT_EQ(rows.size(), 1u);
    const game::ProblemRow& row = rows[0];
    EXPECT_EQ(row.remainder, 0);
    EXPECT_EQ(row.quotient * row.d + row.remainder, row.n);
    // The plates held every fruit: no more than the test placed (a key the window heard while
    // the fruit were still being scattered places none), and an easy problem's divisor.
    EXPECT_LE(row.quotient * row.d, placed);
    EXPECT_GT(row.quotient, 0);
    const game::Difficulty& played = game::kDifficulties[0];
    const auto* divisors = played.divisors.begin();
    EXPECT_NE(std::find(divisors, divisors + played.divisorCount, row.d),
              divisors + played.divisorCount)
        << row.d;
    EXPECT_EQ(row.input, game::PlacedBy::Keys);
    EXPECT_EQ(row.difficulty, game::RecordDifficulty::Easy);
    EXPECT_EQ(row.child, "");
}

}  // namespace

// Qt SQL loads its SQLite driver as a plugin, which needs an application object.
int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
