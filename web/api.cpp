// SPDX-License-Identifier: GPL-3.0-or-later
// The module's C functions: each is one call of the session and hands back its text.
#include "api.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "export.h"
#include "keyboard.h"
#include "pointer.h"
#include "record_calls.h"
#include "session.h"
#include "session_started.h"

namespace {

// Adapts plain C calls to one session object, the record functions and a few stateless helpers,
// turning flags into bools and null or odd values into something these can take. Until
// poterin_start has run there is no session, and a function that needs one does nothing or answers
// with an empty value, 0 or -1. Text results share one string, so a caller must copy a result
// before the next call that returns text. The record functions need no session: they read bytes
// the page has written into a second shared buffer, and one import object carries a file from its
// reading to the later import calls.
std::unique_ptr<web::Session> session;
// The text the last call handed out, kept until the next call.
std::string answer;

// A time from the page's clock; a number that is none counts as the clock's start.
double clockTime(double ms) { return std::isfinite(ms) ? ms : 0; }

// The text arrives by value and is complete before the old answer is replaced, so a caller may
// pass the last returned pointer straight back as an argument, as with a device id given to
// poterin_record_problem_id. After the return that old pointer is no longer valid.
const char* hand(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

}  // namespace

extern "C" {

// A second call throws away the whole session, but the record buffer and the last import live
// outside it and are not reset here.
POTERIN_EXPORT void poterin_start(double seed) {
    // A page's seed is any number JavaScript has, Date.now() or a test's; only its whole part
    // counts.
    const double whole = std::isfinite(seed) ? std::fabs(std::trunc(seed)) : 0;
    // The bound is 2^64, because converting a double that large or larger to a 64-bit integer is
    // undefined; such a seed becomes 0. The sign is gone by now, so -42.7 and 42 start the same
    // game.
    const auto value = whole < 18446744073709551616.0 ? static_cast<std::uint64_t>(whole) : 0;
    session.reset();  // the old game lets go of the window before the new one is made
    session = std::make_unique<web::Session>(value);
    web::sessionStarted(*session);
}

// The stage comes from a static function, so the page can ask for it before the first start.
POTERIN_EXPORT const char* poterin_stage(void) { return hand(web::Session::stage()); }

POTERIN_EXPORT const char* poterin_form(void) { return hand(session ? session->form() : "[]"); }

POTERIN_EXPORT const char* poterin_changes(void) {
    return hand(session ? session->changes() : "[]");
}

POTERIN_EXPORT void poterin_pointer(int op, int x, int y, int button, double ms) {
    // The range check must come before the cast to PointerOp, and an added operation needs the
    // upper bound raised here too. The button is not checked here and reaches the session as
    // given.
    if (!session || op < 0 || op > 4) return;
    // A page's event may carry any number; it is held within the rules' limit before anything
    // works with it.
    session->pointer(static_cast<web::PointerOp>(op), game::pointerCoordinate(x),
                     game::pointerCoordinate(y), button, clockTime(ms));
}

POTERIN_EXPORT void poterin_set_pixel_scale(double stagePxPerCssPx) {
    if (session && std::isfinite(stagePxPerCssPx)) session->setPixelScale(stagePxPerCssPx);
}

POTERIN_EXPORT const char* poterin_pressable(int index) {
    return hand(session ? session->pressable(index) : "{}");
}

POTERIN_EXPORT int poterin_tick(double ms) {
    return session && session->tick(clockTime(ms)) ? 1 : 0;
}

POTERIN_EXPORT void poterin_set_reduced_motion_asked(int asked) {
    if (session) session->setReducedMotionAsked(asked != 0);
}

POTERIN_EXPORT int poterin_reduced_motion(void) {
    return session && session->reducedMotion() ? 1 : 0;
}

POTERIN_EXPORT int poterin_key(int key, int shift, int repeated, double ms) {
    return session && session->key(key, shift != 0, repeated != 0, clockTime(ms)) ? 1 : 0;
}

POTERIN_EXPORT const char* poterin_keys(void) {
    // The names are plain ASCII letters and digits: nothing to escape.
    std::string keys = "{";
    // The numbers must run from 0 without a gap, since the first number with no key ends the list.
    // With Tab at 0 and Enter at 1 the text begins {"Tab":0,"Enter":1.
    for (int number = 0; const std::optional<game::Key> key = game::keyOfNumber(number); ++number) {
        if (number > 0) keys += ',';
        keys += '"' + std::string(game::keyName(*key)) + "\":" + std::to_string(number);
    }
    return hand(keys + "}");
}

POTERIN_EXPORT int poterin_is_shortcut(int control, int alt, int meta) {
    return game::isShortcut(control != 0, alt != 0, meta != 0) ? 1 : 0;
}

POTERIN_EXPORT const char* poterin_readings(int everything) {
    return hand(session ? session->readings(everything != 0) : "{}");
}

POTERIN_EXPORT const char* poterin_focus(void) { return hand(session ? session->focus() : "{}"); }

POTERIN_EXPORT void poterin_child_button(int shown) {
    if (session) session->setChildButtonShown(shown != 0);
}

POTERIN_EXPORT void poterin_chooser_opened(int cells, int chosen, int by_pointer) {
    if (session) session->chooserOpened(cells, chosen, by_pointer != 0);
}

POTERIN_EXPORT void poterin_chooser_closed(void) {
    if (session) session->chooserClosed();
}

POTERIN_EXPORT int poterin_chooser_switch(double ms) {
    // With no session the answer is -1 rather than 0, because 0 is itself a cell of the chooser.
    return session ? session->chooserSwitch(clockTime(ms)) : -1;
}

POTERIN_EXPORT const char* poterin_update(void) { return hand(session ? session->update() : "{}"); }

POTERIN_EXPORT void poterin_label_width(int index, double width) {
    if (session) session->setLabelWidth(index, width);
}

POTERIN_EXPORT void poterin_set_answer_words(const char* divide, const char* equals,
                                             const char* remainder, int remainderSpaced,
                                             const char* times, const char* plus, int digitWidth,
                                             int equalsWidth, int remainderWidth) {
    // One null word drops the whole call, widths included, so words and widths are only ever
    // handed over as a complete set.
    if (!session || divide == nullptr || equals == nullptr || remainder == nullptr ||
        times == nullptr || plus == nullptr)
        return;
    // The braces fill the members by position, and the order differs from the parameters: divide
    // goes fifth, after plus. The words share one type, so two swapped here would still compile.
    session->setAnswerWords({equals, remainder, times, plus, divide, remainderSpaced != 0},
                            {digitWidth, equalsWidth, remainderWidth});
}

POTERIN_EXPORT const char* poterin_cues(void) { return hand(session ? session->cues() : "[]"); }

POTERIN_EXPORT void poterin_input_is(const char* input) {
    if (session && input != nullptr) session->inputIs(input);
}

POTERIN_EXPORT void poterin_set_muted(int muted) {
    if (session) session->setMuted(muted != 0);
}

POTERIN_EXPORT int poterin_muted(void) { return session && session->muted() ? 1 : 0; }

// In this function and the next three, ms is the time elapsed since a cue rather than a reading of
// the page's clock, and it reaches the session unchanged.
POTERIN_EXPORT const char* poterin_sparks(double ms) {
    return hand(session ? session->sparks(ms) : "[]");
}

POTERIN_EXPORT const char* poterin_calm_glow(double ms) {
    return hand(session ? session->calmGlow(ms) : "[]");
}

POTERIN_EXPORT const char* poterin_glide(double ms) {
    return hand(session ? session->glide(ms) : "{}");
}

POTERIN_EXPORT const char* poterin_glow(double ms) {
    return hand(session ? session->glow(ms) : "{}");
}

POTERIN_EXPORT void poterin_hand_problem(double ms, int firstOfDevice) {
    if (session) session->handProblem(clockTime(ms), firstOfDevice != 0);
}

POTERIN_EXPORT void poterin_hand_acted(double ms) {
    if (session) session->handActed(clockTime(ms));
}

POTERIN_EXPORT const char* poterin_hand(double ms, int reducedMotion) {
    return hand(session ? session->hand(clockTime(ms), reducedMotion != 0) : "{}");
}

POTERIN_EXPORT const char* poterin_state(void) { return hand(session ? session->state() : "{}"); }

POTERIN_EXPORT const char* poterin_start_settings(const char* link, const char* stored) {
    if (!session) return hand("{}");
    // A missing query counts as an empty one, so the page may leave out either source.
    return hand(
        session->startSettings(link != nullptr ? link : "", stored != nullptr ? stored : ""));
}

POTERIN_EXPORT const char* poterin_change_setting(const char* key, const char* value) {
    // A null key or value changes nothing but still answers with the current settings, so the page
    // reads the same form as after a change.
    if (!session || key == nullptr || value == nullptr)
        return hand(session ? session->settings() : "{}");
    return hand(session->changeSetting(key, value));
}

POTERIN_EXPORT const char* poterin_settings(void) {
    return hand(session ? session->settings() : "{}");
}

POTERIN_EXPORT const char* poterin_problem_line(int index, const char* reason) {
    // The result is a line of plain text and not JSON, so nothing to show is "" here and not "{}".
    if (!session || reason == nullptr) return hand("");
    return hand(session->problemLine(index, reason));
}

POTERIN_EXPORT const char* poterin_grown_ups_page(void) {
    return hand(session ? session->grownUpsPage() : "{}");
}

POTERIN_EXPORT int poterin_door_press(int x, int y, double ms) {
    return session && session->doorPress(game::pointerCoordinate(x), game::pointerCoordinate(y),
                                         clockTime(ms))
               ? 1
               : 0;
}

POTERIN_EXPORT void poterin_door_move(int x, int y) {
    if (session) session->doorMove(game::pointerCoordinate(x), game::pointerCoordinate(y));
}

POTERIN_EXPORT void poterin_door_release(void) {
    if (session) session->doorRelease();
}

POTERIN_EXPORT int poterin_door_key(int key, int repeated, double ms) {
    return session && session->doorKey(key, repeated != 0, clockTime(ms)) ? 1 : 0;
}

POTERIN_EXPORT int poterin_door_tick(double ms) {
    return session && session->doorTick(clockTime(ms)) ? 1 : 0;
}

POTERIN_EXPORT const char* poterin_door(double ms) {
    return hand(session ? session->door(clockTime(ms)) : "{}");
}

}  // extern "C"

// ---- the child's record ----

namespace {

// The page writes into this string directly through the pointer from poterin_record_buffer. The
// contents stay until room is asked for again, so several calls can read the same bytes.
std::string recordBuffer;
// Keeps the file from poterin_record_read for the fault and plan calls, so the buffer is free for
// other text in between.
web::RecordImport recordImport;

// The buffer's first `bytes`, no more than it holds.
std::string_view buffered(double bytes) {
    // Written as a negation so that NaN, for which every comparison is false, gives an empty view
    // as zero and negative counts do.
    if (!(bytes > 0)) return {};
    // The comparison is made in doubles before the cast, so a huge or infinite count is never
    // converted. After a request for 10 bytes the string holds 11: a count of 4 views 4 bytes, a
    // count of 50 views 11. The view borrows the buffer and must not outlive the next request for
    // room.
    return std::string_view(recordBuffer)
        .substr(0, bytes < static_cast<double>(recordBuffer.size())
                       ? static_cast<std::size_t>(bytes)
                       : recordBuffer.size());
}

}  // namespace

extern "C" {

POTERIN_EXPORT const char* poterin_record_words(void) { return hand(web::recordWords()); }

POTERIN_EXPORT char* poterin_record_buffer(double bytes) {
    // NaN fails both comparisons and is refused along with negative and too large counts. A count
    // of 0 is allowed and gets one byte.
    if (!(bytes >= 0 && bytes <= 4.0 * static_cast<double>(game::kMostRecordBytes))) {
        return nullptr;
    }
    // One more for the end a C string has; the old text goes first so that the room is not
    // needed twice.
    recordBuffer = std::string();
    recordBuffer.resize(static_cast<std::size_t>(bytes) + 1);
    // The page should take HEAPU8 after this call, not before: if the resize makes the module's
    // memory grow, an older view of it is detached.
    return recordBuffer.data();
}

POTERIN_EXPORT const char* poterin_record_device_id(void) {
    std::uint8_t bytes[16] = {};
    // Bytes the buffer does not have stay 0, so a short buffer still gives a full array of 16.
    for (std::size_t i = 0; i < 16 && i < recordBuffer.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(recordBuffer[i]);
    }
    return hand(game::deviceIdFromBytes(bytes));
}

POTERIN_EXPORT const char* poterin_record_problem_id(const char* deviceId, double counter) {
    // The upper limit lies just under 2^53, where doubles still hold each whole number exactly, so
    // neighbouring counters cannot merge into one identity. It also keeps the cast in range; a
    // fraction is cut off, 17.9 counting as 17.
    if (deviceId == nullptr || !(counter >= 1 && counter < 9e15)) return hand("");
    return hand(game::problemId(deviceId, static_cast<std::int64_t>(counter)));
}

POTERIN_EXPORT const char* poterin_record_check(double bytes) {
    return hand(web::recordCheck(buffered(bytes)));
}

POTERIN_EXPORT const char* poterin_record_read(double bytes) {
    // The announced count goes along beside the view because the view is cut to what the buffer
    // holds. A page that names only a file's size, without asking for room, still gets that size
    // judged.
    return hand(recordImport.read(buffered(bytes), std::isfinite(bytes) ? bytes : 0));
}

POTERIN_EXPORT const char* poterin_record_fault(const char* where, const char* reason) {
    return hand(
        recordImport.faultMessage(where != nullptr ? where : "", reason != nullptr ? reason : ""));
}

POTERIN_EXPORT const char* poterin_record_plan(double bytes) {
    // Needs a poterin_record_read before it: the buffer now holds what the store has, while the
    // file itself comes from the import object.
    return hand(recordImport.plan(buffered(bytes)));
}

POTERIN_EXPORT const char* poterin_record_view(double bytes, const char* child, const char* today) {
    return hand(web::recordView(buffered(bytes), child != nullptr ? child : "",
                                today != nullptr ? today : ""));
}

POTERIN_EXPORT const char* poterin_record_ended_at(double utcSeconds, int offsetMinutes) {
    return hand(web::recordEndedAt(utcSeconds, offsetMinutes));
}

POTERIN_EXPORT const char* poterin_record_figures(double bytes) {
    return hand(web::recordFigures(buffered(bytes)));
}

POTERIN_EXPORT const char* poterin_record_chooser(int count) {
    return hand(web::recordChooser(count));
}

POTERIN_EXPORT const char* poterin_record_everyone(const char* pictures, double width,
                                                   double height) {
    return hand(web::recordEveryone(pictures != nullptr ? pictures : "", width, height));
}

POTERIN_EXPORT const char* poterin_record_page(void) { return hand(web::recordPage()); }

POTERIN_EXPORT const char* poterin_record_check_child(const char* name, const char* picture) {
    // A null name is checked as an empty one, so it is reported as a fault of the child rather
    // than passed over.
    return hand(
        web::recordCheckChild(name != nullptr ? name : "", picture != nullptr ? picture : ""));
}

POTERIN_EXPORT const char* poterin_record_cells(double bytes, const char* language) {
    return hand(web::recordCells(buffered(bytes), language != nullptr ? language : ""));
}

POTERIN_EXPORT const char* poterin_record_chart(double bytes) {
    return hand(web::recordChart(buffered(bytes)));
}

POTERIN_EXPORT const char* poterin_record_csv(double bytes, const char* everyone) {
    return hand(web::recordCsvOfLines(buffered(bytes), everyone != nullptr ? everyone : ""));
}

POTERIN_EXPORT const char* poterin_record_json(double bytes) {
    // The whole export stays in the shared answer until another call returns text, so a large
    // record keeps its memory until then.
    return hand(web::recordJsonOfStore(buffered(bytes)));
}

}  // extern "C"
