// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <algorithm>

#include "language.h"

namespace window {

namespace {

// Turns the program's arguments into settings, or into a request for help, for the version, or a
// refusal. readCommandLine() goes left to right and returns at the first argument that decides the
// outcome; otherwise it checks each value alone and collects the pairs. Only then does
// refuseTogether() try the whole set, which it can also do over settings from other layers. The
// refusals and helpText() list the options from the same keys and shorthands, so a new one shows
// up in both.
QString fromView(std::string_view text) {
    // The length is passed because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string option(std::string_view key) { return "--" + std::string(key); }

// The lock is a switch: --lock alone turns it on.
bool isFlag(std::string_view key) { return key == game::setting::kLock; }

// Switches that stand for a setting's value, as a person would look for them.
struct Shorthand {
    // Written with its dashes, since it is compared with the whole argument; the key below has
    // none.
    const char* option;
    std::string_view key;
    const char* value;
};
constexpr Shorthand kShorthands[] = {
    {"--reduce-motion", game::setting::kMotion, "reduced"},
};

std::string takes(std::string_view key) {
    return option(key) + " takes " + std::string(game::acceptedValues(key));
}

std::string refused(const std::string& what) { return "poterin: " + what; }

// The settings read before the fault are dropped: a refused command line hands over none of them.
CommandLine refusal(const std::string& what) {
    return {CommandLine::Outcome::Refused, {}, refused(what)};
}

std::string optionList() {
    std::string list;
    for (const std::string_view key : game::settingKeys()) list += option(key) + ", ";
    for (const Shorthand& shorthand : kShorthands) list += std::string(shorthand.option) + ", ";
    return list + "--help, --version";
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments, const QStringList& languages) {
    CommandLine line;
    // Counted by index because an option may take the argument after it as its value.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            return {CommandLine::Outcome::Help, {}, {}};
        }
        if (argument == QLatin1String("--version")) return {CommandLine::Outcome::Version, {}, {}};
        const auto shorthand =
            std::find_if(std::begin(kShorthands), std::end(kShorthands),
                         [&](const Shorthand& s) { return argument == QLatin1String(s.option); });
        if (shorthand != std::end(kShorthands)) {
            // A shorthand's value is fixed here, so it skips the check of a single value but still
            // counts in the check of the whole set.
            line.settings.emplace_back(std::string(shorthand->key), shorthand->value);
            continue;
        }
        if (!argument.startsWith(QLatin1String("--"))) {
            return refusal(argument.toStdString() + ": no such option; the options are " +
                           optionList());
        }
        // --key value, or --key=value.
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        // In --divisors=3,4 the equals sign is at 10, so 8 characters from 2 give the key
        // divisors. Without one, -1 takes all that is left.
        const std::string key = argument.mid(2, equals < 0 ? -1 : equals - 2).toStdString();
        if (!game::isSettingKey(key)) {
            return refusal(argument.left(equals < 0 ? argument.size() : equals).toStdString() +
                           ": no such option; the options are " + optionList());
        }
        std::string value;
        // An explicit value comes first, so a switch can be given one too. A switch alone becomes
        // 1 and leaves the next argument unread; any other option takes the next one, even if it
        // begins with dashes.
        if (equals >= 0) {
            value = argument.mid(equals + 1).toStdString();
        } else if (isFlag(key)) {
            value = "1";
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i].toStdString();
        } else {
            return refusal(option(key) + " needs a value: " + takes(key));
        }
        if (key == game::setting::kLanguage &&
            !languageNamed(QString::fromStdString(value), languages)) {
            // A mistyped option should not leave a parent wondering why the game is in Japanese.
            return refusal(option(key) + " " + value + ": the game speaks " +
                           languages.join(QStringLiteral(", ")).toStdString());
        }
        // A fresh set for each option, so the value is judged without the ones given before it.
        game::Settings scratch;
        const std::vector<game::SettingProblem> problems =
            game::applySettings(scratch, {{key, value}});
        for (const game::SettingProblem& problem : problems) {
            if (problem.key == key) {
                return refusal(option(key) + " " + problem.value + ": " + takes(key));
            }
        }
        // An option given twice is kept twice, in the order given.
        line.settings.emplace_back(key, value);
    }
    // Good values that no problem can meet together are a mistake on the command line alone.
    if (auto together = refuseTogether({}, line.settings)) {
        // The line already begins with the program's name; refusal() would put it there a second
        // time.
        return {CommandLine::Outcome::Refused, {}, *together};
    }
    return line;
}

std::optional<std::string> refuseTogether(const SettingsLayers& layers,
                                          const SettingEntries& given) {
    // Tried on a copy, so the caller's layers stay as they were whatever the answer.
    SettingsLayers after = layers;
    if (applyOver(after, given).empty()) return std::nullopt;
    std::string options;
    std::string accepted;
    for (const auto& [key, value] : given) {
        // The language and the switches are left out of the line, though applyOver() did get them.
        if (key == game::setting::kLanguage || isFlag(key)) continue;
        options += option(key) + " " + value + " ";
        accepted += "; " + takes(key);
    }
    // Takes off the last space, so that --divisors 9 --quotients 7-9 runs straight into the colon.
    // On an empty string pop_back() is undefined, and with only skipped settings it is empty.
    if (!options.empty()) options.pop_back();
    return refused(options + ": no problem can meet these together" + accepted);
}

std::string helpText(const QStringList& languages,
                     const std::function<QString(const char*)>& translated) {
    QString text = QStringLiteral("Usage: poterin [options]\n\nOptions:\n");
    const auto describe = [&](const QString& name, const QString& what) {
        // Both texts go into one arg() call: a percent sign and digit inside a translated label is
        // then not taken for a place to fill.
        text += QStringLiteral("  %1\n      %2\n").arg(name, what);
    };
    for (const std::string_view key : game::settingKeys()) {
        // A key with no row on the grown-ups' page is still listed, with an empty label.
        const auto row = std::find_if(game::grownUpsPage().begin(), game::grownUpsPage().end(),
                                      [&](const game::SettingRow& r) { return r.key == key; });
        const QString label =
            row != game::grownUpsPage().end() ? translated(row->label) : QString();
        if (isFlag(key)) {
            describe(fromView(option(key)), label);
            continue;
        }
        // The languages come from the caller, as in readCommandLine(), so the help names just
        // those that --lang accepts.
        const QString values = key == game::setting::kLanguage
                                   ? languages.join(QStringLiteral(", "))
                                   : fromView(game::acceptedValues(key));
        describe(fromView(option(key)) + QStringLiteral(" VALUE"),
                 label + QStringLiteral(": ") + values);
    }
    for (const Shorthand& shorthand : kShorthands) {
        // A shorthand is explained by the long form it stands for, its key and value, and needs no
        // translation.
        describe(
            QLatin1String(shorthand.option),
            QStringLiteral("--%1 %2").arg(fromView(shorthand.key), QLatin1String(shorthand.value)));
    }
    describe(QStringLiteral("-h, --help"), QStringLiteral("Shows this help."));
    describe(QStringLiteral("--version"), QStringLiteral("Shows the version."));
    return text.toStdString();
}

}  // namespace window
