// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's game and the JSON the page reads from it.
#include "session.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "form.h"
#include "look.h"
#include "plate_layout.h"
#include "record_calls.h"
#include "screen_reader.h"
#include "sharing.h"

namespace web {

namespace {

// A few lines of JSON writing: the module carries no library for it, and the page reads only
// numbers, truth values, strings and lists of them.
class Json {
public:
    // Text goes in exactly as given, with neither comma nor escaping, so it is only for brackets,
    // finished JSON and literals. Words from the game or the page belong in string().
    Json& raw(std::string_view text) {
        m_out += text;
        return *this;
    }
    Json& string(std::string_view text) {
        m_out += '"';
        // The runs between the letters that need escaping go in whole.
        std::size_t run = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // The bytes of Japanese letters are 0x80 and above, which a signed char holds as
            // negative numbers. Without the cast they would compare below 0x20 and be escaped one
            // byte at a time.
            const auto c = static_cast<unsigned char>(text[i]);
            if (c != '"' && c != '\\' && c >= 0x20) continue;
            m_out.append(text.substr(run, i - run));
            switch (c) {
                case '"':
                    m_out += "\\\"";
                    break;
                case '\\':
                    m_out += "\\\\";
                    break;
                case '\n':
                    m_out += "\\n";
                    break;
                default: {
                    // Backslash, u, four hexadecimal digits and the closing zero take seven of the
                    // eight bytes.
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    m_out += escaped;
                }
            }
            // The escaped letter is left out of the next run. When it was the last one, run equals
            // the length and the final substr is simply empty.
            run = i + 1;
        }
        // UTF-8 passes as it is: the captions are Japanese.
        m_out.append(text.substr(run));
        m_out += '"';
        return *this;
    }
    Json& number(long long value) {
        // The longest value, the least long long, takes 20 characters with its sign. to_chars
        // writes no closing zero, which is why the length is taken from its end pointer.
        char text[24];
        const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
        return raw(std::string_view(text, static_cast<std::size_t>(written.ptr - text)));
    }
    // Hundredths of a pixel or degree are finer than any screen shows.
    Json& number(double value) {
        // JSON has no way to write an infinity or a NaN, and one such word would make the whole
        // text unreadable to the page, so 0 stands in for it.
        if (!std::isfinite(value)) return raw("0");
        // Whole values are written without decimals: 3.0 becomes 3, while 2.5 becomes 2.50. Below
        // 9e15 a double holds whole numbers exactly and the cast to long long is well within
        // range.
        if (value == std::floor(value) && std::fabs(value) < 9e15) {
            return number(static_cast<long long>(value));
        }
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", value);
        return raw(text);
    }
    // Without this overload a plain int would fit long long and double equally well and the call
    // would not compile.
    Json& number(int value) { return number(static_cast<long long>(value)); }
    Json& truth(bool value) { return raw(value ? "true" : "false"); }
    // `"name":`, with the comma before it unless it opens the object.
    Json& key(std::string_view name) {
        // The comma is decided from the last character written, so no caller keeps count. This
        // works because a finished string ends in a quote and a finished list or object in its own
        // closing bracket; only a freshly opened one ends in { or [.
        if (!m_out.empty() && m_out.back() != '{' && m_out.back() != '[') m_out += ',';
        string(name);
        m_out += ':';
        return *this;
    }
    // A comma before the next item of a list unless it opens the list.
    Json& item() {
        // Unlike key(), this looks for [ alone, since items stand in lists. Call it before the
        // item's own opening bracket: item().raw("{") gives the comma first and then the brace.
        if (!m_out.empty() && m_out.back() != '[') m_out += ',';
        return *this;
    }
    // Empties the writer by moving its text out, so it is the last call on a Json.
    std::string take() { return std::move(m_out); }

private:
    std::string m_out;
};

// One kind leaves its switch by break and is answered by the return at the end, so the function
// returns a word on every path. The same shape is used by the other name functions here. The words
// are what the page compares with, so changing one means changing the page too.
std::string_view kindName(game::ControlKind kind) {
    switch (kind) {
        case game::ControlKind::Label:
            return "label";
        case game::ControlKind::RadioButton:
            return "radio";
        case game::ControlKind::Picture:
            break;
    }
    return "picture";
}

std::string_view layerName(game::Layer layer) {
    switch (layer) {
        case game::Layer::OverFruit:
            return "overFruit";
        case game::Layer::Window:
            return "window";
        case game::Layer::Play:
            break;
    }
    return "play";
}

std::string colourText(game::Colour colour) {
    // A # sign, six digits and the closing zero fill the eight bytes exactly. The masks below hold
    // each part to two digits, so 255, 128, 0 gives #ff8000 and no value can run past the buffer.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red & 0xff, colour.green & 0xff,
                  colour.blue & 0xff);
    return text;
}

std::string_view backingName(game::Backing backing) {
    switch (backing) {
        case game::Backing::Soft:
            return "soft";
        case game::Backing::Badge:
            return "badge";
        case game::Backing::None:
            break;
    }
    return "none";
}

std::string_view faultName(game::SettingFault fault) {
    switch (fault) {
        case game::SettingFault::Unknown:
            return "Unknown";
        case game::SettingFault::Empty:
            return "Empty";
        case game::SettingFault::TooLong:
            return "TooLong";
        case game::SettingFault::Malformed:
            return "Malformed";
        case game::SettingFault::OutOfRange:
            return "OutOfRange";
        case game::SettingFault::Contradictory:
            break;
    }
    return "Contradictory";
}

std::string_view controlName(game::SettingControl control) {
    switch (control) {
        case game::SettingControl::Divisors:
            return "divisors";
        case game::SettingControl::Range:
            return "range";
        case game::SettingControl::Choice:
            return "choice";
        case game::SettingControl::Toggle:
            return "toggle";
        case game::SettingControl::Language:
            break;
    }
    return "language";
}

std::string_view cueName(game::Cue cue) {
    switch (cue) {
        case game::Cue::FruitSnapped:
            return "FruitSnapped";
        case game::Cue::PlateFilled:
            return "PlateFilled";
        case game::Cue::Answered:
            return "Answered";
        case game::Cue::AnsweredWithRemainder:
            return "AnsweredWithRemainder";
        case game::Cue::ProblemScattered:
            return "ProblemScattered";
        case game::Cue::FruitGlidesBack:
            return "FruitGlidesBack";
        case game::Cue::MuteToggled:
            break;
    }
    return "MuteToggled";
}

// Mixes the game's seed with the number of the answer: each answer bursts its own way, and the
// same game bursts the same way on every run.
std::uint64_t celebrationSeed(std::uint64_t seed, int answer) {
    // One is added to the answer because the first is number 0: with seed 0 the sum would then be
    // 0, and the steps below turn 0 into 0. The arithmetic is unsigned, so it wraps round without
    // harm.
    std::uint64_t z = seed + 0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(answer + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// A rectangle as the page places an element: {left, top, width, height} in stage pixels.
// A phrase a reader hears: a text as it stands, or one in a context for the page to translate,
// its %1, %2 … filled by its arguments, phrases themselves. Opens it and its arguments' list.
void phraseHead(Json& json, game::TextInContext text) {
    // The list stays open: the caller adds its arguments and closes it with ], and also writes the
    // braces round the phrase. Forgetting either breaks the whole text, as the writer checks no
    // nesting.
    json.key("context").string(text.context).key("text").string(text.text).key("args").raw("[");
}

const char* readingName(game::Reading reading) {
    switch (reading) {
        case game::Reading::Button:
            return "button";
        case game::Reading::FruitIcon:
            return "fruitIcon";
        case game::Reading::MuteSwitch:
            return "muteSwitch";
        case game::Reading::Choice:
            return "choice";
        case game::Reading::Heading:
            return "heading";
        case game::Reading::Text:
            return "text";
        case game::Reading::Fruit:
            return "fruit";
        case game::Reading::Plate:
            return "plate";
        case game::Reading::EquationRow:
            return "row";
        case game::Reading::GrownUpsDoor:
            return "door";
        case game::Reading::None:
            break;
    }
    return "none";
}

// What a picture is called: the words on it, or the reader's word for it; the phrase's fields.
void pictureWordFields(Json& json, const std::string& picture) {
    // The words on the picture come first. A row of that name without words does not end the
    // search: it goes on to the reader's own words below.
    for (const game::PictureRow& row : game::pictures()) {
        if (row.name == picture && !row.words.empty()) {
            json.key("context").string(game::kTextContext).key("text").string(row.words);
            return;
        }
    }
    for (const game::PictureWord& entry : game::kPictureWords) {
        if (picture == entry.picture) {
            json.key("context").string(entry.word.context).key("text").string(entry.word.text);
            return;
        }
    }
    // With no words anywhere the picture's name itself is read, and without a context, so the page
    // takes it as it stands.
    json.key("text").string(picture);
}

void numberArgument(Json& json, int number) {
    // A number travels as text without a context, as in {"text":"7"}, because an argument is a
    // phrase like any other and this one has nothing to translate.
    json.item().raw("{").key("text").string(std::to_string(number)).raw("}");
}

// How a reader finds a control now. A control that is not shown to a reader (a fruit on a plate,
// a hidden plate, an empty row) is not shown.
Session::Heard heardOf(const game::Game& game, game::ModelWindow& window, const game::FormRow& row,
                       game::Reading reading, const game::Control& control) {
    Session::Heard heard;
    // Visibility is the starting answer; the fruit, the plate and the equation row replace it
    // below by rules of their own.
    heard.shown = control.visible();
    switch (reading) {
        case game::Reading::Button:
        case game::Reading::FruitIcon:
            heard.word = control.pictureName();
            break;
        case game::Reading::MuteSwitch:
            // A switch that is on while the sound is off, as the speaker shows it crossed out.
            heard.pressed = game.muted;
            break;
        case game::Reading::Choice: {
            // Named by its caption, as the child reads it beside the button.
            const game::Control* caption = window.findControl(game::captionOf(row.name));
            if (caption != nullptr) heard.word = caption->caption();
            break;
        }
        case game::Reading::Heading:
        case game::Reading::Text:
            heard.word = control.caption();
            break;
        case game::Reading::Fruit:
            // A fruit on a plate is read in the plate's count.
            heard.shown = game::isFree(game, row.fruit);
            heard.word = control.pictureName();
            // The fruit's number tells apart fruit that share a picture; readingText() gives it as
            // the second argument after the picture's word.
            heard.numbers[0] = row.fruit;
            break;
        case game::Reading::Plate: {
            // An empty result means the plate has nothing to tell, and its numbers then keep their
            // starting values, which readingText() does not read.
            const std::optional<game::PlateFill> fill = game::plateFill(game, control);
            heard.shown = fill.has_value();
            // The order matters: readingText() hands these on as %1, %2 and so on by position, and
            // takes the last, the total, as the sign of a full plate.
            if (fill) heard.numbers = {fill->number, fill->filled, fill->places, fill->total};
            break;
        }
        case game::Reading::EquationRow:
            heard.word = game::equationText(window, true);
            // The text decides here, not the control's own visibility, so a row with nothing in it
            // is skipped by a reader even if its control is visible.
            heard.shown = !heard.word.empty();
            break;
        case game::Reading::GrownUpsDoor:
        case game::Reading::None:
            break;
    }
    return heard;
}

// {reading, shown, pressed?, name}: what a reader hears of a control, as api.h tells it.
std::string readingText(game::Reading reading, const Session::Heard& heard) {
    Json json;
    json.raw("{").key("reading").string(readingName(reading));
    // The name is an object whose fields each case writes; a reading of None would leave it empty.
    // The brace is closed once, after the switch, so no case closes it itself.
    json.key("name").raw("{");
    switch (reading) {
        case game::Reading::Button:
        case game::Reading::FruitIcon:
            pictureWordFields(json, heard.word);
            break;
        case game::Reading::MuteSwitch:
            phraseHead(json, game::kMuteSwitchName);
            json.raw("]");
            break;
        case game::Reading::Choice:
        case game::Reading::Heading:
        case game::Reading::Text:
            json.key("context").string(game::kTextContext).key("text").string(heard.word);
            break;
        case game::Reading::Fruit:
            phraseHead(json, game::kFruitName);
            json.item().raw("{");
            pictureWordFields(json, heard.word);
            json.raw("}");
            numberArgument(json, heard.numbers[0]);
            json.raw("]");
            break;
        case game::Reading::Plate: {
            // A plate that is not shown has no numbers to speak of. It still gets a text, an empty
            // one, so that the page finds the same fields in each name.
            if (!heard.shown) {
                json.key("text").string("");
                break;
            }
            // A full plate says how many fruit the full plates hold, as its badge shows.
            const int total = heard.numbers[3];
            phraseHead(json, total > 0 ? game::kFullPlateName : game::kPlateName);
            // Numbers 2, 3, 4, 0 give three arguments and the plain plate phrase; 3, 4, 4, 12 give
            // four and the phrase for a full plate, with 12 as %4. The count must match the places
            // in the phrase chosen above.
            for (int k = 0; k < (total > 0 ? 4 : 3); ++k) numberArgument(json, heard.numbers[k]);
            json.raw("]");
            break;
        }
        case game::Reading::EquationRow:
            json.key("text").string(heard.word);
            break;
        case game::Reading::GrownUpsDoor:
            json.key("context").string(game::kTextContext);
            json.key("text").string(game::kGrownUpsOpenHint);
            break;
        case game::Reading::None:
            break;
    }
    json.raw("}");
    json.key("shown").truth(heard.shown);
    // Only a switch has this field, so the page can tell one that is off from a control that
    // cannot be pressed in.
    if (reading == game::Reading::MuteSwitch) json.key("pressed").truth(heard.pressed);
    json.raw("}");
    return json.take();
}

// Leaves the object open so that a caller can add fields to the rectangle, such as a radius or a
// picture. Each caller writes the closing brace.
void rectText(Json& json, const game::RectF& rect) {
    json.raw("{");
    json.key("left").number(rect.left);
    json.key("top").number(rect.top);
    json.key("width").number(rect.width);
    json.key("height").number(rect.height);
}

// What readings() tells when no reading and no notice changed.
constexpr std::string_view kNothingHeard = R"({"controls":[]})";

}  // namespace

// The random numbers are seeded from a counter that starts at the seed, so equal seeds give equal
// games. The members hold references and pointers to one another and the lambda holds `this`, so a
// session has to stay at the address where it was built.
Session::Session(std::uint64_t seed)
    : m_seed(seed),
      m_clock(seed),
      m_random([this] { return m_clock++; }),
      m_game(m_window, m_random),
      m_pointer(m_game, m_window) {
    // The form is built before this session listens for cues. cue() uses m_recorder, which is
    // filled only further down, so a cue sent while the form is being made must not reach it.
    m_game.FormCreate();
    m_game.setCueListener(this);
    // The keyboard comes before the recorder, which is given its address, and the recorder before
    // the pointer's listener. Changing this order would dereference an empty optional.
    m_keyboard.emplace(m_game, m_window, m_pointer);
    m_recorder.emplace(m_game, &*m_keyboard);
    m_pointer.setListener(&*m_recorder);
    m_door.emplace(m_window);
    // Taken last, so the first changes() compares with the finished form. m_shown and
    // m_labelWidths have one place per control, in the order of the controls; that index is also
    // the one the page uses.
    for (const auto& control : m_window.controls()) m_shown.push_back(shown(*control));
    m_labelWidths.assign(m_shown.size(), 0.0);
}

// The values go in by position, so their order must match the fields of Shown. A property added
// here also needs its line in form() and in changes(): without the latter, a change of it alone
// would send the page an entry with no fields.
Session::Shown Session::shown(const game::ModelControl& control) const {
    return {control.left(),    control.top(),     control.width(),    control.height(),
            control.visible(), control.enabled(), control.stacking(), control.picture(),
            control.caption(), control.checked(), control.focused()};
}

std::string Session::form() {
    Json json;
    json.raw("[");
    const std::vector<game::FormRow>& rows = game::formControls();
    const auto& controls = m_window.controls();
    // Row and control are matched by index alone, which holds as long as the window makes its
    // controls in the order of the form table.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const game::FormRow& row = rows[i];
        const Shown now = shown(*controls[i]);
        // The page now knows this state, so it becomes the base of the next changes(). Without
        // this a change already told here would be told a second time.
        m_shown[i] = now;
        const game::TextStyle& style = game::textStyle(row.font);
        json.item().raw("{");
        json.key("name").string(row.name);
        json.key("kind").string(kindName(row.kind));
        json.key("layer").string(layerName(row.layer));
        json.key("left").number(now.left);
        json.key("top").number(now.top);
        json.key("width").number(now.width);
        json.key("height").number(now.height);
        json.key("visible").truth(now.visible);
        json.key("enabled").truth(now.enabled);
        json.key("stacking").number(now.stacking);
        json.key("picture").string(now.picture);
        json.key("stretched").truth(row.stretched);
        json.key("caption").string(now.caption);
        json.key("checked").truth(now.checked);
        json.key("focused").truth(now.focused);
        json.key("toolTip").string(row.toolTip);
        json.key("fruit").number(row.fruit);
        json.key("backing").string(backingName(row.backing));
        json.key("style").raw("{");
        json.key("px").number(style.pixelSize);
        json.key("faces").raw("[");
        for (const std::string& face : style.families) json.item().string(face);
        json.raw("]");
        json.key("color").string(colourText(style.colour));
        json.key("proportional").truth(style.proportional);
        json.key("words").truth(game::takesLanguageFace(row.font));
        json.raw("}}");
    }
    json.raw("]");
    return json.take();
}

// Gives [[index, {changed fields}], ...]. If control 0 went from left 10 to left 24, the answer is
// [[0,{"left":24}]] and a second call gives []. Each difference is told once, so the page has to
// apply every answer it gets.
std::string Session::changes() {
    Json json;
    json.raw("[");
    const auto& controls = m_window.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Shown now = shown(*controls[i]);
        Shown& was = m_shown[i];
        if (now == was) continue;
        json.item().raw("[").number(static_cast<long long>(i)).raw(",{");
        if (now.left != was.left) json.key("left").number(now.left);
        if (now.top != was.top) json.key("top").number(now.top);
        if (now.width != was.width) json.key("width").number(now.width);
        if (now.height != was.height) json.key("height").number(now.height);
        if (now.visible != was.visible) json.key("visible").truth(now.visible);
        if (now.enabled != was.enabled) json.key("enabled").truth(now.enabled);
        if (now.stacking != was.stacking) json.key("stacking").number(now.stacking);
        if (now.picture != was.picture) json.key("picture").string(now.picture);
        if (now.caption != was.caption) json.key("caption").string(now.caption);
        if (now.checked != was.checked) json.key("checked").truth(now.checked);
        if (now.focused != was.focused) json.key("focused").truth(now.focused);
        json.raw("}]");
        // Remembered only after the fields are written, since each line above compares with the
        // old values.
        was = now;
    }
    json.raw("]");
    return json.take();
}

void Session::pointer(PointerOp op, int x, int y, int button, double ms) {
    // The number is checked before the cast, so only 0, 1 and 2 become a PointerButton. The check
    // covers moves and cancels too: the page must give a button in range for them as well.
    if (button < 0 || button > 2) return;
    const auto which = static_cast<game::PointerButton>(button);
    // Kept before the event goes on, because the game may answer within the call and cue() then
    // needs the moment of this very input for the recorder.
    m_inputMs = ms;
    switch (op) {
        case PointerOp::Press:
            // As on the desktop: the ring hides before the press, which may lift or put down.
            m_keyboard->pointerUsed();
            m_pointer.press(x, y, which, ms);
            break;
        case PointerOp::DoublePress:
            m_keyboard->pointerUsed();
            m_pointer.doublePress(x, y, which, ms);
            break;
        case PointerOp::Move:
            m_pointer.move(x, y);
            break;
        case PointerOp::Release:
            m_pointer.release(x, y, which, ms);
            break;
        case PointerOp::Cancel:
            m_pointer.cancel();
            break;
    }
    // Told after every operation, moved or not; the page finds out from update() whether there is
    // something to draw.
    changed();
}

bool Session::key(int key, bool shift, bool repeated, double ms) {
    const std::optional<game::Key> known = game::keyOfNumber(key);
    // A key the game does not know is left before anything is touched, so the time of the last
    // input stays and nobody is told of a change.
    if (!known) return false;
    m_inputMs = ms;
    // The result says whether the game used the key. The change is told either way, since it is
    // the keyboard alone that knows what the press altered.
    const bool taken = m_keyboard->press(*known, shift, repeated, ms);
    changed();
    return taken;
}

void Session::setChildButtonShown(bool shown) {
    m_keyboard->setChildButtonShown(shown);
    changed();
}

void Session::chooserOpened(int cells, int chosen, bool byPointer) {
    if (byPointer) m_keyboard->pointerTakenElsewhere();
    m_keyboard->chooserOpened(cells, chosen);
    changed();
}

void Session::chooserClosed() {
    m_keyboard->chooserClosed();
    changed();
}

int Session::chooserSwitch(double ms) {
    // The single switch counts only while the chooser is open and the scan moves by itself. In
    // other cases nothing is pressed and -1 says that no cell was chosen.
    if (!m_keyboard->chooserOpen() || m_game.settings().scan != game::Scanning::Auto) return -1;
    m_inputMs = ms;
    // The switch is played as a left press. Its place is a fixed 0, 0, as the cells belong to the
    // page and the choice falls on the one the scan has reached.
    m_keyboard->pointerPressed(0, 0, game::PointerButton::Left, ms);
    changed();
    // Taking the word removes it, so the next update() does not tell the page of the same choice
    // again.
    const std::optional<game::Keyboard::ChooserWord> word = m_keyboard->takeChooserWord();
    return word && word->kind == game::Keyboard::ChooserWord::Kind::Choose ? word->cell : -1;
}

bool Session::tick(double ms) {
    // Time alone can move the scan or carry out a waiting step, so a tick sets the input's time
    // just as a press does.
    m_inputMs = ms;
    const bool moved = m_keyboard->tick(ms);
    // Ticks come often and mostly change nothing, so the page is called only when the keyboard
    // reports that something moved.
    if (moved) changed();
    return moved;
}

void Session::setPixelScale(double stagePxPerCssPx) { m_pointer.setPixelScale(stagePxPerCssPx); }

std::string Session::pressable(int index) const {
    const auto& controls = m_window.controls();
    // An index outside the form gives an empty object. The negative case is tested first, before
    // the conversion to an unsigned size.
    if (index < 0 || static_cast<std::size_t>(index) >= controls.size()) return "{}";
    const game::Area area = m_pointer.pressableArea(*controls[static_cast<std::size_t>(index)]);
    Json json;
    rectText(json, {double(area.left), double(area.top), double(area.width), double(area.height)});
    json.raw("}");
    return json.take();
}

// The still counterpart of sparks(): with reduced motion this one draws and that one gives an
// empty list, and otherwise the other way round.
std::string Session::calmGlow(double ms) const {
    Json json;
    json.raw("[");
    // A time that is no finite number has no defined conversion to int, so it is turned away
    // before the floor and the cast.
    if (m_celebration && reducedMotion() && std::isfinite(ms)) {
        std::vector<game::CalmGlow> glows;
        game::Celebration::calmGlowAt(static_cast<int>(std::floor(ms)), game::filledPlates(m_game),
                                      glows);
        for (const game::CalmGlow& glow : glows) {
            json.item();
            rectText(json, {double(glow.around.left), double(glow.around.top),
                            double(glow.around.width), double(glow.around.height)});
            json.key("strength").number(std::round(glow.strength * 1000) / 1000);
            json.raw("}");
        }
    }
    json.raw("]");
    return json.take();
}

std::string Session::glide(double ms) const {
    const game::Glide& glide = m_game.glide();
    // Fruit 0 means that none is gliding. The empty object also tells the page that the glide is
    // over, from kGlideMs on, and that the fruit stands where the form puts it.
    if (glide.fruit == 0 || !std::isfinite(ms) || reducedMotion() || ms >= game::kGlideMs) {
        return "{}";
    }
    const game::GlidePoint at = game::glideAt(glide, ms, false);
    Json json;
    json.raw("{");
    // The fruit pictures lead the form table: Image1 … Image64.
    const auto& controls = m_window.controls();
    // The fruit's number counts from 1 and is part of the control's name, while the page wants the
    // control's index in the form, so it is looked up by name.
    const std::string name = "Image" + std::to_string(glide.fruit);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i]->name() == name) json.key("fruit").number(static_cast<long long>(i));
    }
    json.key("left").number(at.left);
    json.key("top").number(at.top);
    json.raw("}");
    return json.take();
}

std::string Session::focus() {
    // Works out the whole picture of the ring and the lifted fruit afresh on each call and
    // remembers nothing; update() compares the texts to see whether it needs telling.
    const auto& controls = m_window.controls();
    // Compared by address, not by name. A control that is not in the form, such as the child
    // button, and a null pointer both give -1, which is what the page reads as none.
    const auto indexOf = [&controls](const game::Control* control) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (controls[i].get() == control) return static_cast<int>(i);
        }
        return -1;
    };
    const game::Keyboard::Lift lift = m_keyboard->lifted();
    const game::Control* lifted =
        lift.fruit != 0 ? &m_window["Image" + std::to_string(lift.fruit)] : nullptr;
    // The in-memory window's labels have no width: a caption is as wide as the page measured it.
    std::optional<game::RingPlace> ring =
        game::ringPlace(*m_keyboard, m_window, [&](const game::Control& caption) {
            const int index = indexOf(&caption);
            return index >= 0 ? m_labelWidths[static_cast<std::size_t>(index)] : 0.0;
        });
    // Nor has a label the ring is on itself (the version line, the grown-up's door): it goes
    // round the text as wide as the page measured it and as tall as its letters.
    if (const int on = indexOf(m_keyboard->ring()); ring && on >= 0 && ring->area.width == 0) {
        const game::FormRow& row = game::formControls()[static_cast<std::size_t>(on)];
        if (row.kind == game::ControlKind::Label) {
            ring->area.width = m_labelWidths[static_cast<std::size_t>(on)];
            ring->area.height = game::textStyle(row.font).pixelSize;
        }
    }
    Json json;
    json.raw("{");
    // Gives -1 both when there is no place to draw a ring and when the ring is on one of the
    // page's own controls; childButton and cell below tell the latter apart.
    json.key("ring").number(ring ? indexOf(m_keyboard->ring()) : -1);
    json.key("ringLines").raw("[");
    if (ring) {
        const game::RingDrawing drawing = game::ringAround(ring->area, ring->tight);
        for (const game::RingLine& line : drawing.lines) {
            json.item();
            rectText(json, line.rect);
            json.key("radius").number(line.radius);
            json.key("line").number(line.width);
            json.key("colour").string(colourText(line.colour));
            json.raw("}");
        }
        json.raw("]");
        json.key("ringBounds");
        rectText(json, drawing.bounds);
        json.raw("}");
    } else {
        // The list of lines is there even without a ring, only empty, while ringBounds is left
        // out.
        json.raw("]");
    }
    // The button that shows who plays and the chooser's cells are the page's own, not the form's.
    json.key("childButton").truth(m_keyboard->ring() == &m_keyboard->childButton());
    json.key("cell").number(m_keyboard->ringCell());
    json.key("lifted").number(lifted != nullptr ? indexOf(lifted) : -1);
    if (lifted != nullptr) {
        // The size is the control's but the corner is the lift's, so the fruit is drawn where the
        // keys have carried it. The raised picture and its shadow are both worked out from this
        // one rectangle.
        const game::RectF lying{double(lift.left), double(lift.top), double(lifted->width()),
                                double(lifted->height())};
        json.key("lift");
        rectText(json, game::liftedArea(lying));
        json.raw("}");
        const game::LiftShadow shadow = game::liftShadow(lying);
        json.key("shadow");
        rectText(json, shadow.ellipse);
        // Given from the corner of the ellipse's rectangle, not of the stage: with the left side
        // at 100 and x at 130 the page gets 30.
        json.key("x").number(shadow.x - shadow.ellipse.left);
        json.key("y").number(shadow.y - shadow.ellipse.top);
        json.key("radius").number(shadow.radius);
        // From 0 … 255 to the page's 0 … 1, so 51 becomes 0.20. The decimal point in 255.0 keeps
        // the division from dropping the fraction.
        json.key("alpha").number(shadow.alpha / 255.0);
        json.raw("}");
    }
    json.raw("}");
    return json.take();
}

std::string Session::update() {
    // Collects what happened since the last call and marks it as told, so a call with nothing new
    // gives {}. An answer the page throws away is lost to it: only form(), focus() and
    // readings(true) give a full state again.
    Json json;
    json.raw("{");
    // Each part only when it has something to tell: the page parses and draws no more than a
    // move changed.
    if (std::string moved = changes(); moved != "[]") json.key("changes").raw(moved);
    if (!m_heard.empty()) json.key("cues").raw(cues());
    // The comparison is of whole texts, so kNothingHeard has to be letter for letter what
    // readings() writes for an empty list without a notice. A new field there that is always
    // written would make each update carry it.
    if (std::string heard = readings(); heard != kNothingHeard) json.key("readings").raw(heard);
    if (std::string now = focus(); now != m_toldFocus) {
        // The text is written out before it is moved into m_toldFocus on the next line; the other
        // way round an empty value would go to the page.
        json.key("focus").raw(now);
        m_toldFocus = std::move(now);
    }
    // What the keys asked of the chooser, told once.
    if (const std::optional<game::Keyboard::ChooserWord> word = m_keyboard->takeChooserWord()) {
        using Kind = game::Keyboard::ChooserWord::Kind;
        json.key("chooser").raw("{");
        json.key("kind").string(word->kind == Kind::Open     ? "open"
                                : word->kind == Kind::Choose ? "choose"
                                                             : "close");
        json.key("cell").number(word->cell);
        json.raw("}");
    }
    if (reducedMotion() != m_toldReducedMotion) {
        // Remembered when told, so that the field is there only in the update after the setting
        // turned, not in each one.
        m_toldReducedMotion = reducedMotion();
        json.key("reducedMotion").truth(reducedMotion());
    }
    json.raw("}");
    return json.take();
}

void Session::setLabelWidth(int index, double width) {
    // Both bounds are checked because the index comes from the page and is used for three lists of
    // the same length.
    if (index < 0 || static_cast<std::size_t>(index) >= m_labelWidths.size()) return;
    const auto i = static_cast<std::size_t>(index);
    // No text is wider than a few stages: anything past that is a page's mistake, held there so
    // that the sums below stay within an int.
    const double measured = std::isfinite(width) ? std::clamp(width, 0.0, 1e5) : 0;
    // Kept for focus() and glow(), which need the width of the letters drawn, as the window's own
    // labels have none.
    m_labelWidths[i] = measured;
    // A text drawn wider than its place in the table allows moves left to keep inside the stage,
    // as the desktop places it; the labels the game places itself (the answer row's) fit theirs.
    const game::FormRow& row = game::formControls()[i];
    // Worked out from the left side in the table, not from where the label is now, so measuring
    // the same text twice does not push it further. The width is rounded up: 57.2 counts as 58, so
    // that no part of a letter sticks out.
    const int inside = game::leftInside(row, static_cast<int>(std::ceil(measured)));
    // Moving the control is enough: the next changes() notices the new left side and tells the
    // page.
    if (inside != row.left) m_window.controls()[i]->setLeft(inside);
}

void Session::setAnswerWords(game::AnswerWords words, game::AnswerRowWidths widths) {
    m_game.setAnswerWords(std::move(words), widths);
}

// The game calls this in the middle of an input. It stores what the page is to hear and starts or
// ends the celebration; the page fetches the stored cues later through update() or cues().
void Session::cue(game::Cue cue) {
    m_heard.push_back(cue);
    // The row is handed over with its cue, so that the page keeps it before the celebration ends.
    if (std::optional<game::ProblemRow> row = m_recorder->cue(cue, m_inputMs)) {
        // Rows wait in a list of their own in the order of the answers, and cues() joins each to
        // its cue again.
        m_answeredRows.push_back(rowLine(*row));
    }
    switch (cue) {
        case game::Cue::Answered:
        case game::Cue::AnsweredWithRemainder: {
            const std::vector<game::Rect> plates = game::filledPlates(m_game);
            // A new celebration replaces one still running. The counter goes up after its use, so
            // the first answer is number 0, and the plates are those filled at this moment.
            m_celebration.emplace(plates, celebrationSeed(m_seed, m_answers++));
            // glow() needs this for as long as the celebration lasts, to know whether the fruit
            // left over have their turn too.
            m_celebrationRemainder = cue == game::Cue::AnsweredWithRemainder;
            m_hint.answered();
            break;
        }
        case game::Cue::ProblemScattered:
            // A new problem ends the celebration of the last one at once.
            m_celebration.reset();
            break;
        // The other cues change nothing here: they are only kept in m_heard, for their sound and
        // for what the page shows.
        default:
            break;
    }
    // The whole answer as the game wrote it, whether or not the row shows it: the moment a child
    // sees in the stars is heard in words.
    if (cue == game::Cue::Answered || cue == game::Cue::AnsweredWithRemainder) {
        m_answer = game::equationText(m_window, false);
    } else if (cue == game::Cue::ProblemScattered) {
        // The empty text ends the notice: the next readings() finds it different from the last one
        // and writes null for the page.
        m_answer.clear();
    }
}

// With `everything` the full list is given and nothing is remembered, so a page that starts to
// listen can ask for it without losing what the next update() would tell.
std::string Session::readings(bool everything) {
    const std::vector<game::FormRow>& rows = game::formControls();
    const auto& controls = m_window.controls();
    // On the first call the new places hold a default Heard, so a control that reads just like
    // that default is not told until it differs.
    m_told.resize(controls.size());
    Json json;
    json.raw("{").key("controls").raw("[");
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const game::FormRow& row = rows[i];
        const game::Reading reading = game::readingOf(row);
        // Controls without a reading are left out, but the index written below is still the one in
        // the form, so the numbers told may have gaps.
        if (reading == game::Reading::None) continue;
        Heard now = heardOf(m_game, m_window, row, reading, *controls[i]);
        if (!everything) {
            // All that was heard is compared, the numbers included, so a plate that gets one more
            // fruit is told again although its phrase is the same.
            if (now == m_told[i]) continue;
            m_told[i] = now;
        }
        json.item().raw("[").number(static_cast<long long>(i)).raw(",");
        json.raw(readingText(reading, now)).raw("]");
    }
    json.raw("]");
    // The notice ends with the check under the answer while it shows.
    std::string notice;
    if (!m_answer.empty()) {
        // The notice has a writer of its own because it must be complete before it can be compared
        // with the last one told.
        Json phrase;
        phrase.raw("{");
        const game::Control* check = m_window.findControl(game::kCheckLine);
        const bool withCheck = check != nullptr && check->visible() && !check->caption().empty();
        // With the check, the answer's phrase becomes the first argument of a wider phrase and the
        // check's text the second: args holds {…, "args":[{"text": answer}]} and then {"text":
        // check}. Without it, the answer's phrase stands alone.
        if (withCheck) {
            phraseHead(phrase, game::kAnswerNoticeWithCheck);
            phrase.item().raw("{");
        }
        phraseHead(phrase, game::kAnswerNotice);
        phrase.item().raw("{").key("text").string(m_answer).raw("}]}");
        // Closes what the wider phrase opened, so it has to hang on the same condition; the line
        // before has closed only the inner one.
        if (withCheck) phrase.item().raw("{").key("text").string(check->caption()).raw("}]}");
        notice = phrase.take();
    }
    if (everything || notice != m_notice) {
        // Null is told once when a notice ends and tells the page to take it away; a missing field
        // means that nothing changed.
        json.key("notice").raw(notice.empty() ? "null" : notice);
        if (!everything) m_notice = notice;
    }
    json.raw("}");
    return json.take();
}

std::string Session::cues() {
    // The next row to hand out. It moves on only at an answer, so a cue of another kind in between
    // does not take a row.
    std::size_t rows = 0;
    Json json;
    json.raw("[");
    for (game::Cue cue : m_heard) {
        json.item().raw("{");
        json.key("cue").string(cueName(cue));
        const char* sound = game::soundOf(cue);
        // The cue is told either way, for what the page shows; only the sound keeps quiet.
        if (sound != nullptr && !m_game.muted) json.key("sound").string(sound);
        const bool answered = cue == game::Cue::Answered || cue == game::Cue::AnsweredWithRemainder;
        // The recorder may give no row for an answer, so the list can be shorter than the answers;
        // a cue that finds none left goes without this field.
        if (answered && rows < m_answeredRows.size())
            json.key("row").string(m_answeredRows[rows++]);
        json.raw("}");
    }
    json.raw("]");
    // Both lists are emptied together. If rows stayed behind, the next answer would be given an
    // old one.
    m_heard.clear();
    m_answeredRows.clear();
    return json.take();
}

void Session::inputIs(std::string_view input) {
    // A name the rules do not know is passed over, and the recorder keeps the input it was last
    // told of.
    if (const std::optional<game::PlacedBy> placed = game::placedByFromName(input)) {
        m_recorder->inputIs(*placed);
    }
}

void Session::setMuted(bool muted) {
    m_game.setMuted(muted);
    changed();
}

std::string Session::sparks(double ms) const {
    Json json;
    json.raw("[");
    // With less motion the stars give way to the calm glow (calmGlow).
    if (m_celebration && !reducedMotion() && std::isfinite(ms)) {
        std::vector<game::Spark> sparks;
        m_celebration->sparksAt(static_cast<int>(std::floor(ms)), sparks);
        for (const game::Spark& spark : sparks) {
            json.item().raw("{");
            json.key("picture").string(game::pictureOf(spark.picture));
            json.key("x").number(spark.x);
            json.key("y").number(spark.y);
            // A factor on the picture's own size, not a length in pixels.
            json.key("size").number(spark.scale);
            json.key("angle").number(spark.angle);
            json.key("alpha").number(spark.opacity);
            json.raw("}");
        }
    }
    json.raw("]");
    return json.take();
}

std::string Session::glow(double ms) {
    const game::AnswerLighting lighting =
        m_celebration && std::isfinite(ms)
            ? game::lightingAt(static_cast<int>(std::floor(ms)), m_celebrationRemainder)
            : game::AnswerLighting{};
    const game::Look& look = game::kLook;
    const auto& controls = m_window.controls();
    const std::vector<game::FormRow>& rows = game::formControls();
    // A digit of the answer row as the page draws it: where the rules put it, as wide as the
    // page measured it; nothing while the row is hidden (式なし).
    const auto digit = [&](std::string_view name) -> std::optional<game::RectF> {
        // An empty result for a hidden or blank digit leaves out the ring round it only; the
        // plates or the fruit still glow.
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const game::ModelControl& label = *controls[i];
            if (rows[i].name != name) continue;
            if (!label.visible() || label.caption().empty()) return std::nullopt;
            const double gap = look.glowDigitGap;
            // The gap is added on both sides: with a gap of 3, a digit at 200 that is 20 wide
            // gives a ring from 197 with a width of 26. The height comes from the font's line.
            return game::RectF{label.left() - gap, label.top() - gap, m_labelWidths[i] + 2 * gap,
                               game::lineHeight(rows[i].font) + 2 * gap};
        }
        return std::nullopt;
    };
    const auto area = [](const game::Control& control) {
        return game::RectF{double(control.left()), double(control.top()), double(control.width()),
                           double(control.height())};
    };
    Json json;
    json.raw("{");
    json.key("colour").string(colourText(look.glow));
    json.key("parts").raw("[");
    // Writes one lit group: the strokes that make up the glow, the ring round the digit and an
    // oval round each thing it counts. The page draws each shape with every stroke, so the strokes
    // stand once per group.
    const auto part = [&](double strength, std::optional<game::RectF> ring,
                          const std::vector<game::RectF>& counted) {
        if (strength <= 0) return;
        json.item().raw("{");
        json.key("strokes").raw("[");
        for (int k = 0; k < look.glowStrokes; ++k) {
            const game::GlowStroke stroke = game::glowStroke(k, strength);
            json.item().raw("{");
            json.key("line").number(stroke.width);
            json.key("alpha").number(std::round(stroke.opacity * 1000) / 1000);
            json.raw("}");
        }
        json.raw("]");
        json.key("rings").raw("[");
        if (ring) {
            json.item();
            rectText(json, *ring);
            json.key("radius").number(look.softBackingRadius);
            json.raw("}");
        }
        json.raw("]");
        json.key("ovals").raw("[");
        for (const game::RectF& thing : counted) {
            json.item();
            rectText(json, game::glowOval(thing));
            json.raw("}");
        }
        json.raw("]}");
    };
    // The quotient is tied to the plates it counts and the remainder, below, to the fruit left
    // over. Each has its own strength, so a group is left out while it is dark.
    if (lighting.quotient > 0) {
        std::vector<game::RectF> plates;
        for (const game::Rect& plate : game::filledPlates(m_game)) {
            plates.push_back(
                {double(plate.left), double(plate.top), double(plate.width), double(plate.height)});
        }
        part(lighting.quotient, digit("Label8"), plates);
    }
    if (lighting.remainder > 0) {
        // A fruit left over may be dragged while it glows: taken where it is now.
        std::vector<game::RectF> free;
        // Both limits matter: kosuu is how many fruit this problem has, and past kFruitCount there
        // is no control of that name. With 14 fruit, 12 of them on plates, the two free ones get
        // an oval.
        for (int n = 1; n <= m_game.kosuu && n <= game::kFruitCount; ++n) {
            if (game::isFree(m_game, n))
                free.push_back(area(m_window["Image" + std::to_string(n)]));
        }
        part(lighting.remainder, digit("Label10"), free);
    }
    json.raw("]}");
    return json.take();
}

void Session::handProblem(double ms, bool firstOfDevice) {
    m_hint.problemStarted(ms, firstOfDevice);
}

void Session::handActed(double ms) { m_hint.childActed(ms); }

// The field "active" is always written, "shown" only when there is a frame to draw at this moment,
// so the page can tell a pause in the hint from its end.
std::string Session::hand(double ms, bool stillHand) {
    Json json;
    json.raw("{");
    json.key("active").truth(m_hint.active());
    if (const std::optional<game::HandFrame> frame =
            m_hint.frame(ms, m_game, stillHand || reducedMotion())) {
        using Hint = game::HandHint;
        const game::ModelControl& fruit = m_window["Image" + std::to_string(frame->fruit)];
        json.key("shown").raw("{");
        json.key("opacity").number(std::round(frame->opacity * 1000) / 1000);
        json.key("fruit");
        // The place is the frame's, not the control's: the hint moves a picture of the fruit while
        // the real one stays where it lies, and the game's state is untouched.
        rectText(json, {frame->fruitLeft, frame->fruitTop, double(game::kFruitSize),
                        double(game::kFruitSize)});
        json.key("picture").string(fruit.picture());
        json.raw("}");
        // The fingertip on the frame's point, a little lower while it holds the fruit.
        const double lower = frame->pressing ? game::kLook.handPressedLower : 0;
        json.key("hand");
        // The picture's corner is set back by the place of the fingertip within it: for a point at
        // 300 and a tip 12 from the left side, the hand is drawn from 288.
        rectText(json, {frame->handX - Hint::kTipX, frame->handY - Hint::kTipY + lower,
                        double(Hint::kHandWidth), double(Hint::kHandHeight)});
        json.key("picture").string(game::kHandPicture);
        json.raw("}}");
    }
    json.raw("}");
    return json.take();
}

void Session::changed() {
    // Runs within the call that made the change, so the methods here finish with their own state
    // before they come to it. No callback set is fine.
    if (m_afterEachChange) m_afterEachChange();
}

std::string Session::state() {
    // A full snapshot that is worked out anew and marks nothing as told, so reading it has no
    // effect on the next update().
    const game::Game& g = m_game;
    auto caption = [this](int label) {
        return m_window["Label" + std::to_string(label)].caption();
    };
    int locked = 0;
    // Fruit are numbered from 1, so the loop includes kFruitCount. Locked is added up as a number,
    // which counts the fruit that are placed.
    for (int n = 1; n <= game::kFruitCount; ++n) locked += g.BerryState[n].Locked;
    Json json;
    json.raw("{");
    json.key("divisor").number(g.Divisor);
    json.key("fruit").number(g.Divisor == 0 ? 0 : g.kosuu);
    // Divisor is 0 while there is no problem, and the test keeps that from becoming a division by
    // zero here and in the next line. For 14 fruit and a divisor of 4 the two lines give 3 and 2.
    json.key("quotient").number(g.Divisor == 0 ? 0 : g.kosuu / g.Divisor);
    json.key("remainder").number(g.Divisor == 0 ? 0 : g.kosuu % g.Divisor);
    json.key("filled").number(g.FilledCount);
    json.key("currentPlate").number(g.CurrentPlate);
    json.key("placed").number(locked);
    // Read off the row itself: it counts as answered once its label holds the equals sign of the
    // notation in use.
    json.key("answered").truth(caption(7) == g.answerWords().equals);
    // The row as the labels write it, hidden or not.
    json.key("equation").string(game::equationText(m_window, false));
    // A fruit's number, or 0 when none is dragged, as fruit count from 1. DragIndex is looked at
    // only during a drag.
    json.key("dragging").number(g.Dragging == 1 ? g.DragIndex : 0);
    json.key("remainderMode").truth(g.CheckBox2 == game::cbChecked);
    json.key("showEquation").truth(g.ShowEquation != 0);
    json.key("muted").truth(g.muted);
    // True from an answer until the next problem is scattered, as cue() sets and ends it, and not
    // just while stars are in the air.
    json.key("celebrating").truth(m_celebration.has_value());
    json.key("problems").number(static_cast<long long>(g.scatterCount));
    json.key("played").number(g.playedDifficulty);
    json.key("holdingAnswer").truth(m_keyboard->holdingAnswer());
    json.key("reducedMotion").truth(reducedMotion());
    json.raw("}");
    return json.take();
}

std::string Session::startSettings(std::string_view link, std::string_view stored) {
    game::Settings settings;
    // The stored settings go in first and the link's on top, so the link wins where both name a
    // key. Faults of an earlier start are dropped here and the link's are added behind the stored
    // ones.
    m_problems = game::applySettings(settings, game::queryPairs(stored));
    // Copied before the link is read: what a link brings is played but not kept. If the store says
    // A and the link B for the same key, "query" tells B and "stored" still A.
    m_kept = settings;
    std::vector<game::SettingProblem> fromLink =
        game::applySettings(settings, game::queryPairs(link));
    m_problems.insert(m_problems.end(), fromLink.begin(), fromLink.end());
    m_game.setSettings(settings);
    changed();
    // The local variable hides the method of the same name, hence the `this->`.
    return this->settings();
}

std::string Session::changeSetting(std::string_view key, std::string_view value) {
    const std::vector<std::pair<std::string, std::string>> change = {
        {std::string(key), std::string(value)}};
    // Taken into the settings played and those kept, or refused whole and named, its value cut
    // to a readable length as the rules quote it; a change that leaves no problem to draw is
    // refused too, rather than putting the quotients back behind the grown-up's back.
    game::Settings settings = m_game.settings();
    std::vector<game::SettingProblem> refused = game::applySettings(settings, change);
    // Asked only when the change raised no fault: a key that is no setting can pass applySettings
    // without one, and it is named here so the page does not take it for done.
    if (refused.empty() && !game::isSettingKey(key)) {
        refused.push_back({std::string(key), std::string(value), game::SettingFault::Unknown});
    }
    if (!refused.empty()) {
        // Added to the faults already there, so the indices that problemLine() takes stay valid.
        m_problems.insert(m_problems.end(), refused.begin(), refused.end());
        return this->settings();
    }
    game::Settings kept = m_kept;
    // The kept settings get the change separately because a link may have made them differ from
    // those played. Copying the played ones over would store the link's values as well. Should the
    // change not go with the kept ones, they stay as they were.
    if (game::applySettings(kept, change).empty()) m_kept = kept;
    m_game.setSettings(settings);
    changed();
    return this->settings();
}

std::string Session::settings() const {
    const game::Settings& played = m_game.settings();
    Json json;
    json.raw("{");
    json.key("settings").raw("{");
    // Each value is written as text, in the same form that changeSetting() takes back.
    for (std::string_view key : game::settingKeys()) {
        json.key(key).string(game::settingValue(played, key));
    }
    json.raw("}");
    json.key("problems").raw("[");
    for (const game::SettingProblem& problem : m_problems) {
        json.item().raw("{");
        json.key("key").string(problem.key);
        json.key("value").string(problem.value);
        json.key("fault").string(faultName(problem.fault));
        json.key("reason").string(game::faultText(problem.fault));
        json.raw("}");
    }
    json.raw("]");
    // "query" is for a link to what is played now, "stored" for the page's own store; the two
    // differ after a start from a link.
    json.key("query").string(game::settingsQuery(played));
    json.key("stored").string(game::settingsQuery(m_kept));
    json.raw("}");
    return json.take();
}

std::string Session::problemLine(int index, std::string_view reason) const {
    // The index is the place in the "problems" list of settings(); for one outside it the line is
    // empty.
    if (index < 0 || static_cast<std::size_t>(index) >= m_problems.size()) return {};
    return game::problemLine(m_problems[static_cast<std::size_t>(index)], reason);
}

std::string Session::grownUpsPage() const {
    const auto& controls = m_window.controls();
    // Stays at -1 if the door's line is not in the form; otherwise it is the index the page knows
    // the control by.
    int door = -1;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].get() == &m_door->versionLine()) door = static_cast<int>(i);
    }
    namespace words = game::grown_ups;
    Json json;
    json.raw("{");
    json.key("context").string(game::kTextContext);
    json.key("door").number(door);
    json.key("holdMs").number(game::kGrownUpsHoldMs);
    json.key("divisors").raw("[");
    for (int divisor = game::kLeastDivisor; divisor <= game::kGreatestDivisor; ++divisor) {
        json.item().number(divisor);
    }
    json.raw("]");
    json.key("quotients").raw("[");
    for (int quotient = game::kLeastQuotient; quotient <= game::kGreatestQuotient; ++quotient) {
        json.item().number(quotient);
    }
    json.raw("]");
    json.key("words").raw("{");
    // The left word is the field the page reads, the right one the text it translates under
    // "context". A new word for the page needs only a line in this table.
    const std::pair<std::string_view, const char*> named[] = {
        {"title", words::kTitle},
        {"privacy", words::kPrivacy},
        {"openHint", words::kOpenHint},
        {"close", words::kClose},
        {"from", words::kQuotientsFrom},
        {"to", words::kQuotientsTo},
        {"languageSystem", words::kLanguageSystem},
        {"appliesNext", words::kAppliesNext},
        {"link", words::kLink},
        {"copy", words::kCopy},
        {"copied", words::kCopied},
        {"ignored", words::kIgnored},
    };
    for (const auto& [name, text] : named) json.key(name).string(text);
    json.raw("}");
    json.key("rows").raw("[");
    for (const game::SettingRow& row : game::grownUpsPage()) {
        json.item().raw("{");
        json.key("key").string(row.key);
        json.key("control").string(controlName(row.control));
        json.key("label").string(row.label);
        // The rule for the values in words comes from the same key as the control, so the page can
        // show it beside a field without knowing the rule itself.
        json.key("accepted").string(game::acceptedValues(row.key));
        json.key("choices").raw("[");
        for (const game::SettingChoice& choice : row.choices) {
            json.item().raw("{");
            json.key("value").string(choice.value);
            json.key("label").string(choice.label);
            json.raw("}");
        }
        json.raw("]}");
    }
    json.raw("]}");
    return json.take();
}

bool Session::doorPress(int x, int y, double ms) { return m_door->press(x, y, ms); }

void Session::doorMove(int x, int y) { m_door->move(x, y); }

void Session::doorRelease() { m_door->release(); }

bool Session::doorKey(int key, bool repeated, double ms) {
    const std::optional<game::Key> known = game::keyOfNumber(key);
    // Only the two keys that press a button can hold the door; any other is given back as not
    // taken, for the page to pass on.
    if (!known || (*known != game::Key::Enter && *known != game::Key::Space)) return false;
    // The keys belong to the door only while the ring is on its line. Elsewhere they have their
    // usual meaning in the game.
    if (m_keyboard->ring() != &m_door->versionLine()) return false;
    // A repeat is the same hold going on: its start stays where the key went down.
    if (!repeated) m_door->keyDown(ms);
    // A repeat counts as taken too, although it does nothing: otherwise the page would hand it to
    // the game as a key of its own.
    return true;
}

bool Session::doorTick(double ms) { return m_door->tick(ms); }

std::string Session::door(double ms) const {
    const game::GrownUpsDoor::Ring ring = m_door->ring();
    Json json;
    json.raw("{");
    // The field is missing while no hold is going on, which is how the page knows to draw no ring;
    // the ring's place and size are given either way.
    if (const std::optional<double> progress = m_door->progress(ms)) {
        json.key("progress").number(*progress);
    }
    json.key("ring").raw("{");
    json.key("x").number(ring.x);
    json.key("y").number(ring.y);
    json.key("radius").number(ring.radius);
    json.key("line").number(ring.lineWidth);
    json.key("colour").string(colourText(game::kLook.ringColour));
    json.raw("}}");
    return json.take();
}

// What the page needs to know once, before it draws: sizes, times, colours, notations and
// pictures. It reads none of the session's own state, so it can be asked at any moment of a game.
std::string Session::stage() {
    Json json;
    json.raw("{");
    json.key("width").number(game::kClientWidth);
    json.key("height").number(game::kClientHeight);
    json.key("background").string(colourText(game::kBackground));
    json.key("celebrationMs").number(game::Celebration::kDurationMs);
    json.key("fadedOpacity").number(game::kLook.fadedOpacity);
    json.key("tickEveryMs").number(game::Keyboard::kTickEveryMs);
    json.key("glideMs").number(game::kGlideMs);
    json.key("leastTargetPx").number(game::kLeastTargetLogicalPx);
    constexpr game::CalmGlowLook kCalm = game::kCalmGlowLook;
    json.key("calmGlow").raw("{");
    json.key("colour").string(colourText({kCalm.red, kCalm.green, kCalm.blue}));
    json.key("line").number(kCalm.lineWidth);
    json.key("radius").number(kCalm.radius);
    json.key("blur").number(kCalm.blur);
    json.raw("}");
    constexpr game::Rect kClip = game::Celebration::kAnswerRowClip;
    json.key("celebrationClip").raw("{");
    json.key("left").number(kClip.left);
    json.key("top").number(kClip.top);
    json.key("width").number(kClip.width);
    json.key("height").number(kClip.height);
    json.raw("}");
    // How each language's school writes the row, for the page to give the game its own.
    json.key("notations").raw("{");
    for (const game::Notation& notation : game::notations()) {
        const game::AnswerWords& words = notation.words;
        // The language is the name of the field, so the page picks its notation directly; it hands
        // the words back through setAnswerWords() together with the widths it measured.
        json.key(notation.language).raw("{");
        json.key("divide").string(words.divide);
        json.key("equals").string(words.equals);
        json.key("remainder").string(words.remainder);
        json.key("remainderSpaced").truth(words.remainderSpaced);
        // The sign as a reader says it, which may differ from the one written in the row.
        json.key("remainderSaid").string(game::saidAs(words, words.remainder));
        json.key("times").string(words.times);
        json.key("plus").string(words.plus);
        json.key("face").string(game::languageFace(notation.language));
        json.raw("}");
    }
    json.raw("}");
    json.key("digit").string(game::kDigitSample);
    // How the labels' backings look, in the page's own units.
    const game::Look& look = game::kLook;
    json.key("look").raw("{");
    json.key("softBacking").string(colourText(look.softBacking));
    json.key("softBackingOpacity").number(look.softBackingOpacity);
    json.key("softBackingPad").number(look.softBackingPad);
    json.key("softBackingRadius").number(look.softBackingRadius);
    json.key("badgeFill").string(colourText(look.badgeFill));
    json.key("badgeEdge").string(colourText(look.badgeEdge));
    json.key("badgeEdgeWidth").number(look.badgeEdgeWidth);
    json.raw("}");
    // What shows instead of the game on a phone held upright.
    json.key("turn").raw("{");
    json.key("picture").string(game::kTurnPicture);
    json.key("size").number(game::kTurnPictureSize);
    json.key("context").string(game::kTextContext);
    json.key("words").string(game::kTurnWords);
    json.raw("}");
    json.key("pictures").raw("[");
    for (const game::PictureRow& picture : game::pictures()) {
        // Name and size are known before the picture is loaded, so the page can keep its place
        // free; "alpha" tells whether it has see-through parts.
        json.item().raw("{");
        json.key("name").string(picture.name);
        json.key("width").number(picture.width);
        json.key("height").number(picture.height);
        json.key("alpha").truth(picture.alpha);
        json.raw("}");
    }
    json.raw("]}");
    return json.take();
}

}  // namespace web
