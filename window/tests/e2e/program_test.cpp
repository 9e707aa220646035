// SPDX-License-Identifier: GPL-3.0-or-later
// The built program, started as a child's desktop starts it, on an X server of its own, and
// looked at only from outside: its window's title, place and size as the server knows them, and
// the start screen's colours as the screen shows them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "form.h"
#include "plate_layout.h"
#include "settings.h"
#include "x_server.h"

namespace {

constexpr auto kPatience = std::chrono::seconds(20);

// Polls `done` until it holds or the patience runs out.
template <typename Done>
bool waitFor(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

const QColor kBackground(game::kBackground.red, game::kBackground.green, game::kBackground.blue);
const QColor kWhite(255, 255, 255);

// A part of the start screen and how much of it shows one colour: solid faces match it exactly,
// smoothed text within a tolerance on every channel.
struct Sample {
    const char* what;
    QRect area;  // in the window
    QColor colour;
    int tolerance;
    double least;  // the smallest and the largest share of the area's pixels in that colour
    double most;
};

const Sample kStartScreen[] = {
    {"the green easy face", QRect(1105, 8, 73, 73), QColor(208, 255, 211), 0, 0.15, 1},
    {"the yellow normal face", QRect(1105, 87, 73, 73), QColor(255, 255, 208), 0, 0.15, 1},
    {"the pink hard face", QRect(1105, 166, 73, 73), QColor(255, 208, 208), 0, 0.15, 1},
    {"the field where fruit and plates will stand", QRect(0, 0, 1090, 700), kBackground, 0, 1, 1},
    {"the cream sound switch", QRect(1197, 256, 48, 48), QColor(255, 246, 216), 16, 0.3, 0.8},
    {"the strip under the sound switch", QRect(1184, 305, 80, 395), kBackground, 0, 1, 1},
    {"the upper blank button face", QRect(1184, 15, 73, 30), kWhite, 0, 0.5, 1},
    {"the lower blank button face", QRect(1184, 51, 73, 30), kWhite, 0, 0.5, 1},
    {"the blue words 式あり", QRect(1184, 94, 73, 30), QColor(91, 165, 214), 64, 0.02, 0.5},
    {"the blue words 式なし", QRect(1184, 130, 73, 30), QColor(91, 165, 214), 64, 0.02, 0.5},
    {"the white caption あまり", QRect(1199, 166, 48, 16), kWhite, 64, 0.02, 0.6},
    {"the empty place at the left end of the icon row", QRect(848, 709, 40, 40), kBackground, 0, 1,
     1},
    {"the sandwich icon", QRect(893, 709, 40, 40), kBackground, 0, 0, 0.8},
    {"the apple icon", QRect(986, 709, 40, 40), kBackground, 0, 0, 0.8},
    {"the parfait icon", QRect(1216, 709, 40, 40), kBackground, 0, 0, 0.8},
    {"the yellow version line", QRect(998, 753, 266, 9), QColor(255, 255, 0), 64, 0.01, 0.6},
};

double share(const QImage& image, const Sample& sample) {
    if (image.isNull()) return -1;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - sample.colour.red()) <= sample.tolerance &&
                     std::abs(c.green() - sample.colour.green()) <= sample.tolerance &&
                     std::abs(c.blue() - sample.colour.blue()) <= sample.tolerance;
        }
    }
    return double(count) / (image.width() * image.height());
}

// Until a window manager tells how thick its frame is, the window may keep room for one: its
// client area can then stand off the middle by up to about a title bar.
constexpr int kFrameAllowance = 20;

// A Japanese system, whatever the machine that runs the tests speaks.
const std::vector<std::string> kJapaneseSystem = {
    "LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=ja_JP.UTF-8"};

class TheProgram : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(start({}, kJapaneseSystem)); }

    void start(const std::vector<std::string>& arguments,
               const std::vector<std::string>& variables) {
        ASSERT_FALSE(m_server.displayName().empty()) << m_server.error();
        // The child's record goes to a folder of the test's own, never the user's.
        std::vector<std::string> environment = variables;
        environment.push_back("XDG_DATA_HOME=" + m_data.path().toStdString());
        m_program =
            e2e::startProgram(POTERIN_PROGRAM, m_server.displayName(), arguments, environment);
        ASSERT_GT(m_program, 0);
        m_x = std::make_unique<e2e::XConnection>(m_server.displayName());
        ASSERT_TRUE(m_x->isOpen());
        ASSERT_TRUE(waitFor([&] { return (m_window = m_x->viewableWindowOf(m_program)) != 0; }))
            << "the program showed no window";
    }

    void TearDown() override { e2e::stopProgram(m_program); }

    e2e::XServer m_server;
    QTemporaryDir m_data;
    pid_t m_program = -1;
    std::unique_ptr<e2e::XConnection> m_x;
    unsigned long m_window = 0;
};

TEST_F(TheProgram, OpensOneWindowWithTheVersionAsItsTitle) {
    EXPECT_EQ(m_x->title(m_window), std::string(game::kVersionText));
}

TEST_F(TheProgram, OpensItsWindowCentredAtTheClientSizeOfTheGame) {
    const QRect window = m_x->geometry(m_window);
    EXPECT_EQ(window.size(), QSize(game::kClientWidth, game::kClientHeight));
    const QRect screen = m_x->workArea();
    EXPECT_TRUE(screen.contains(window)) << "the window reaches past the screen";
    const QPoint offCentre = window.center() - screen.center();
    EXPECT_LE(std::abs(offCentre.x()), kFrameAllowance) << "left " << window.left();
    EXPECT_LE(std::abs(offCentre.y()), kFrameAllowance) << "top " << window.top();
}

TEST_F(TheProgram, ShowsTheStartScreen) {
    // The window is drawn in one go: once the easy face shows, so does everything else.
    const Sample& easy = kStartScreen[0];
    ASSERT_TRUE(waitFor([&] { return share(m_x->grab(m_window, easy.area), easy) >= easy.least; }))
        << "the window was never drawn";
    for (const Sample& sample : kStartScreen) {
        const double seen = share(m_x->grab(m_window, sample.area), sample);
        EXPECT_TRUE(seen >= sample.least && seen <= sample.most)
            << sample.what << ": " << seen * 100 << "% of the area is "
            << sample.colour.name().toStdString() << ", not " << sample.least * 100 << "% to "
            << sample.most * 100 << "%";
    }
}

// The language a child's system asks for, and the --lang option, against the title the window
// manager shows: the version line in the language the game then speaks.
struct LanguageCase {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> variables;
    std::string title;
};

void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }

const std::string kEnglishTitle = "Poterin Ver0.00β 2010.05.22 Poterin Studio";
const std::string kGermanTitle = "Poterin Ver0.00β 2010.05.22 Poterin-Werkstatt";
const std::string kChineseTitle = "Poterin Ver0.00β　2010.05.22 Poterin 工作室";
const std::string kJapaneseTitle = game::kVersionText;

class TheProgramInALanguage : public TheProgram,
                              public ::testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start(GetParam().arguments, GetParam().variables));
    }
};

TEST_P(TheProgramInALanguage, TitlesItsWindowInThatLanguage) {
    EXPECT_EQ(m_x->title(m_window), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, TheProgramInALanguage,
    ::testing::Values(
        LanguageCase{"EnglishSystem",
                     {},
                     {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=en_GB.UTF-8"},
                     kEnglishTitle},
        LanguageCase{"EnglishMessagesOnAJapaneseSystem",
                     {},
                     {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=en_US.UTF-8", "LANG=ja_JP.UTF-8"},
                     kEnglishTitle},
        LanguageCase{"GermanSystem",
                     {},
                     {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=de_DE.UTF-8"},
                     kGermanTitle},
        LanguageCase{"SwedishThenEnglish",
                     {},
                     {"LANGUAGE=sv:en", "LC_ALL=", "LC_MESSAGES=", "LANG=sv_SE.UTF-8"},
                     kEnglishTitle},
        LanguageCase{"SwedishSystemHasNoTranslation",
                     {},
                     {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=sv_SE.UTF-8"},
                     kJapaneseTitle},
        LanguageCase{"TaiwaneseSystemTakesSimplifiedChinese",
                     {},
                     {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=zh_TW.UTF-8"},
                     kChineseTitle},
        LanguageCase{"SystemWithoutALanguage",
                     {},
                     {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=C"},
                     kJapaneseTitle},
        LanguageCase{
            "OptionEnglishOverAJapaneseSystem", {"--lang", "en"}, kJapaneseSystem, kEnglishTitle},
        LanguageCase{"OptionChineseOfChinaOverAJapaneseSystem",
                     {"--lang", "zh_CN"},
                     kJapaneseSystem,
                     kChineseTitle},
        LanguageCase{"OptionJapaneseOverAnEnglishSystem",
                     {"--lang", "ja"},
                     {"LANGUAGE=", "LC_ALL=en_US.UTF-8", "LC_MESSAGES=", "LANG=en_US.UTF-8"},
                     kJapaneseTitle}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) {
        return std::string(info.param.name);
    });

// The language a settings file names, the administrator's under the user's unless it locks it.
struct FilesCase {
    const char* name;
    const char* system;
    const char* user;
    bool english;
};

void PrintTo(const FilesCase& c, std::ostream* out) { *out << c.name; }

class TheProgramWithSettingsFiles : public TheProgram,
                                    public ::testing::WithParamInterface<FilesCase> {
protected:
    void SetUp() override {
        for (const auto& [folder, text] :
             {std::pair{"system", GetParam().system}, std::pair{"user", GetParam().user}}) {
            ASSERT_TRUE(QDir(m_folder.path()).mkpath(QString(folder) + "/poterin"));
            QFile file(m_folder.filePath(QString(folder) + "/poterin/poterin.conf"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
        std::vector<std::string> variables = kJapaneseSystem;
        variables.push_back("XDG_CONFIG_DIRS=" + m_folder.filePath("system").toStdString());
        variables.push_back("XDG_CONFIG_HOME=" + m_folder.filePath("user").toStdString());
        ASSERT_NO_FATAL_FAILURE(start({}, variables));
    }

    QTemporaryDir m_folder;
};

TEST_P(TheProgramWithSettingsFiles, SpeaksTheLanguageTheFilesChoose) {
    EXPECT_EQ(m_x->title(m_window),
              GetParam().english ? kEnglishTitle : std::string(game::kVersionText));
}

INSTANTIATE_TEST_SUITE_P(Files, TheProgramWithSettingsFiles,
                         ::testing::Values(FilesCase{"TheUsersFile", "", "lang=en\n", true},
                                           FilesCase{"TheUsersFileOverTheAdministrators",
                                                     "lang=en\n", "lang=ja\n", false},
                                           FilesCase{"TheAdministratorsLockOverTheUsersFile",
                                                     "lang=en\nlock=1\n", "lang=ja\n", true}),
                         [](const ::testing::TestParamInfo<FilesCase>& info) {
                             return std::string(info.param.name);
                         });

// A language the game does not speak, asked for by name, is a mistake worth saying rather than a
// window in another language than the one asked for.
TEST(TheProgramsOptions, RefuseALanguageTheGameDoesNotSpeakAndSayWhich) {
    const std::string command = "QT_QPA_PLATFORM=offscreen '" POTERIN_PROGRAM "' --lang sv 2>&1";
    FILE* output = popen(command.c_str(), "r");
    ASSERT_NE(output, nullptr);
    std::string said;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, output) != nullptr) said += buffer;
    const int status = pclose(output);
    ASSERT_TRUE(WIFEXITED(status)) << said;
    EXPECT_EQ(WEXITSTATUS(status), 2) << said;
    EXPECT_NE(said.find("--lang sv"), std::string::npos) << said;
    EXPECT_NE(said.find("ja, de, en, es, fr, ko, pt-BR, zh-Hans"), std::string::npos) << said;
}

// ---- without a window: the options, and a machine with no display ----

// What the program said and how it ended, run with no display at all.
struct Ended {
    bool exited = false;  // by exit(), not killed by a signal (an abort, a core dump)
    int status = -1;
    std::string out;
    std::string err;
};

std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
    close(fd);
    return text;
}

// Runs the program with `arguments` in an environment without DISPLAY, WAYLAND_DISPLAY and
// QT_QPA_PLATFORM, its settings files in a folder of its own, the administrator's holding
// `systemFile`.
Ended runWithoutADisplay(const std::vector<std::string>& arguments,
                         const std::string& systemFile = "") {
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("system/poterin"));
    QFile file(folder.filePath(QStringLiteral("system/poterin/poterin.conf")));
    if (file.open(QIODevice::WriteOnly)) file.write(systemFile.c_str());
    file.close();
    std::vector<std::string> environment = {
        "XDG_CONFIG_HOME=" + folder.filePath(QStringLiteral("user")).toStdString(),
        "XDG_CONFIG_DIRS=" + folder.filePath(QStringLiteral("system")).toStdString(),
        "LANGUAGE=",
        "LC_ALL=",
        "LC_MESSAGES=",
        "LANG=C.UTF-8",
        "PATH=/usr/bin:/bin"};
    std::vector<std::string> words = {POTERIN_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(err[0]);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    Ended ended;
    // The error side is short (a line); the help on the other side fits in the pipe.
    ended.err = readAll(err[0]);
    ended.out = readAll(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ended.exited = WIFEXITED(status);
    ended.status = ended.exited ? WEXITSTATUS(status) : -1;
    return ended;
}

std::string takes(std::string_view key) { return std::string(game::acceptedValues(key)); }

struct BadOption {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> said;  // what the one line must name
    std::string systemFile = "";
};

void PrintTo(const BadOption& bad, std::ostream* out) { *out << bad.name; }

class TheProgramRefuses : public ::testing::TestWithParam<BadOption> {};

// A grown-up's mistake on the command line is named in one line before any window opens, and
// the program ends with status 2, as for a mistyped --lang.
TEST_P(TheProgramRefuses, ABadOptionInOneLineNamingItsValueAndWhatItTakes) {
    const Ended ended = runWithoutADisplay(GetParam().arguments, GetParam().systemFile);
    ASSERT_TRUE(ended.exited) << "killed; it said: " << ended.err;
    EXPECT_EQ(ended.status, 2) << ended.err;
    EXPECT_TRUE(ended.out.empty()) << ended.out;
    ASSERT_FALSE(ended.err.empty());
    EXPECT_EQ(ended.err.find('\n'), ended.err.size() - 1) << "more than one line: " << ended.err;
    EXPECT_LT(ended.err.size(), 400u) << "no line a person reads";
    EXPECT_EQ(ended.err.find("poterin: "), 0u) << ended.err;
    EXPECT_EQ(ended.err.find("poterin: ", 1), std::string::npos) << ended.err;
    for (const std::string& named : GetParam().said) {
        EXPECT_NE(ended.err.find(named), std::string::npos)
            << "does not name '" << named << "': " << ended.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, TheProgramRefuses,
    ::testing::Values(
        BadOption{
            "UnknownValue", {"--remainders", "maybe"}, {"--remainders maybe", takes("remainders")}},
        BadOption{
            "DivisorsOutOfRange", {"--divisors", "0,99"}, {"--divisors 0,99", takes("divisors")}},
        BadOption{"QuotientsOutOfRange",
                  {"--quotients", "0-12"},
                  {"--quotients 0-12", takes("quotients")}},
        BadOption{"Empty", {"--divisors", ""}, {"--divisors", takes("divisors")}},
        BadOption{"NoValueAtAll", {"--quotients"}, {"--quotients", takes("quotients")}},
        BadOption{"ARangeThatEndsBeforeItBegins",
                  {"--quotients", "9-1"},
                  {"--quotients 9-1", takes("quotients")}},
        BadOption{"ASwitchThatIsNeitherOnNorOff",
                  {"--fruit-choice", "maybe"},
                  {"--fruit-choice maybe", takes("fruit-choice")}},
        BadOption{"SettingsNoProblemCanMeet",
                  {"--divisors", "9", "--quotients", "7-9"},
                  {"--divisors 9", "--quotients 7-9", takes("quotients")}},
        BadOption{"SettingsNoProblemCanMeetWithTheAdministratorsLock",
                  {"--divisors", "9"},
                  {"--divisors 9", takes("divisors")},
                  "quotients=7-9\nlock=1\n"},
        BadOption{"TenThousandCommas",
                  {"--divisors", std::string(10000, ',')},
                  {"--divisors ,", takes("divisors")}},
        BadOption{
            "AScanningNoSwitchMakes", {"--scan", "sometimes"}, {"--scan sometimes", takes("scan")}},
        BadOption{"ARingTooSlow", {"--scan-every", "9"}, {"--scan-every 9", takes("scan-every")}},
        BadOption{"NoSuchOption", {"--colour", "blue"}, {"--colour", "--divisors"}},
        BadOption{"ALanguageTheGameDoesNotSpeak", {"--lang", "sv"}, {"--lang sv", "ja, de, en"}}),
    [](const ::testing::TestParamInfo<BadOption>& info) { return std::string(info.param.name); });

TEST(TheProgramWithoutADisplay, ListsEveryOptionForHelp) {
    const Ended ended = runWithoutADisplay({"--help"});
    ASSERT_TRUE(ended.exited) << ended.err;
    EXPECT_EQ(ended.status, 0) << ended.err;
    for (const std::string_view key : game::settingKeys()) {
        EXPECT_NE(ended.out.find("--" + std::string(key)), std::string::npos) << key;
        if (key != game::setting::kLock && key != game::setting::kLanguage) {
            EXPECT_NE(ended.out.find(takes(key)), std::string::npos) << key;
        }
    }
    EXPECT_NE(ended.out.find("--version"), std::string::npos);
    EXPECT_NE(ended.out.find("--reduce-motion"), std::string::npos);
}

TEST(TheProgramWithoutADisplay, PrintsItsVersion) {
    const Ended ended = runWithoutADisplay({"--version"});
    ASSERT_TRUE(ended.exited) << ended.err;
    EXPECT_EQ(ended.status, 0) << ended.err;
    EXPECT_EQ(ended.out, "poterin " POTERIN_VERSION "\n");
}

TEST(TheProgramWithoutADisplay, SaysSoInOneLineAndEndsWithStatusOne) {
    const Ended ended = runWithoutADisplay({"--divisors", "7,9"});
    ASSERT_TRUE(ended.exited) << "killed; it said: " << ended.err;
    EXPECT_EQ(ended.status, 1) << ended.err;
    EXPECT_EQ(ended.err.find('\n'), ended.err.size() - 1) << ended.err;
    EXPECT_NE(ended.err.find("display"), std::string::npos) << ended.err;
}

}  // namespace
