// SPDX-License-Identifier: GPL-3.0-or-later
// Fontconfig's early start leaves the launcher's startup notification where Qt's X11 plugin can
// take it out of the environment while fontconfig reads it on the other thread.
#include "font_system.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kStartup = "DESKTOP_STARTUP_ID";

std::vector<std::string> environment() {
    std::vector<std::string> all;
    for (char** entry = environ; *entry != nullptr; ++entry) all.emplace_back(*entry);
    return all;
}

// The test's environment in the order given, and the process's own back afterwards.
class WithEnvironment {
public:
    explicit WithEnvironment(const std::vector<std::string>& entries) : m_saved(environment()) {
        set(entries);
    }
    ~WithEnvironment() { set(m_saved); }

private:
    static void set(const std::vector<std::string>& entries) {
        clearenv();
        for (const std::string& entry : entries) {
            const auto equals = entry.find('=');
            setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
        }
    }

    std::vector<std::string> m_saved;
};

// Fontconfig's configuration let go at the end, as Qt's font database does in the program.
class FontconfigLetGo : public testing::Environment {
public:
    void TearDown() override { FcFini(); }
};
const auto* const kLetGo = testing::AddGlobalTestEnvironment(new FontconfigLetGo);

struct Launch {
    const char* name;
    std::vector<std::string> environment;
};

void PrintTo(const Launch& launch, std::ostream* out) { *out << launch.name; }

class TheLaunchersStartupNotification : public testing::TestWithParam<Launch> {};

// What the X11 plugin does as it connects: if taking the variable out moved another one, a
// getenv() for that one on fontconfig's thread at that moment could miss it.
TEST_P(TheLaunchersStartupNotification, IsKeptWhereTakingItOutMovesNoOtherVariable) {
    const WithEnvironment launched(GetParam().environment);
    window::FontSystemStart fonts;
    fonts.join();
    ASSERT_NE(getenv(kStartup), nullptr);
    EXPECT_STREQ(getenv(kStartup), "poterin-1234_TIME5678");

    std::vector<char*> before;
    for (char** entry = environ; *entry != nullptr; ++entry) before.push_back(*entry);
    unsetenv(kStartup);
    std::vector<char*> after;
    for (char** entry = environ; *entry != nullptr; ++entry) after.push_back(*entry);
    ASSERT_EQ(after.size() + 1, before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i], before[i]) << "moved: " << after[i];
    }
}

const std::string kNotification = std::string(kStartup) + "=poterin-1234_TIME5678";

INSTANTIATE_TEST_SUITE_P(
    Launches, TheLaunchersStartupNotification,
    testing::Values(Launch{"FirstOfAll",
                           {kNotification, "HOME=/home/child", "XDG_CONFIG_HOME=/home/child/.c"}},
                    Launch{"BetweenTheFolders",
                           {"HOME=/home/child", kNotification, "XDG_CONFIG_HOME=/home/child/.c"}},
                    Launch{"AlreadyLast",
                           {"HOME=/home/child", "XDG_CONFIG_HOME=/home/child/.c", kNotification}}),
    [](const testing::TestParamInfo<Launch>& info) { return info.param.name; });

TEST(TheFontSystemsStart, AddsNoStartupNotificationWhereTheLauncherGaveNone) {
    const WithEnvironment launched({"HOME=/home/child", "XDG_CONFIG_HOME=/home/child/.c"});
    window::FontSystemStart fonts;
    fonts.join();
    EXPECT_EQ(getenv(kStartup), nullptr);
    EXPECT_EQ(environment(),
              (std::vector<std::string>{"HOME=/home/child", "XDG_CONFIG_HOME=/home/child/.c"}));
}

}  // namespace
