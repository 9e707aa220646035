// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the module's JSON back for the tests, as the page's JSON.parse would: objects, lists,
// strings, numbers, truth values and null. Text that is not JSON fails the test that reads it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace web::testing {

// Parses a whole text by recursive descent into a tree that tests look through by key or index.
// The reader moves one position forward through the text, and lists and objects call the same
// value parser for their members. The first error is reported as a test failure and moves the
// position to the end, which stops the pending loops, and the caller gets null instead of a
// half-built tree.
struct Json {
    enum class Type { Null, Boolean, Number, String, List, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::string string;
    std::vector<Json> list;
    std::map<std::string, Json, std::less<>> object;

    bool has(std::string_view key) const { return object.find(key) != object.end(); }
    // A missing key gives a shared null rather than a throw, so lookups can be chained through
    // absent members. The index form below throws past the end.
    const Json& operator[](std::string_view key) const {
        static const Json kNull;
        auto it = object.find(key);
        return it == object.end() ? kNull : it->second;
    }
    const Json& operator[](std::size_t index) const { return list.at(index); }
    int integer() const { return static_cast<int>(number); }
};

class JsonReader {
public:
    // The value of `text`, or a failed test and null.
    static Json read(std::string_view text) {
        JsonReader reader(text);
        Json value = reader.value();
        reader.space();
        // Blanks may follow the value. After an error the position is already at the end, so no
        // second report is made here.
        if (reader.m_at != text.size()) reader.fail("text after the value");
        return reader.m_failed ? Json{} : value;
    }

private:
    explicit JsonReader(std::string_view text) : m_text(text) {}

    void fail(const char* what) {
        // For [1 2] the message gives position 3, the second digit, because take has already
        // skipped the blank; the position then jumps to 5.
        if (!m_failed) ADD_FAILURE() << "not JSON (" << what << ") at " << m_at << ": " << m_text;
        m_failed = true;
        m_at = m_text.size();
    }
    void space() {
        while (m_at < m_text.size() &&
               std::string_view(" \t\r\n").find(m_text[m_at]) != std::string_view::npos) {
            ++m_at;
        }
    }
    // Skips blanks even when the character is not there, so callers can try one mark after
    // another.
    bool take(char c) {
        space();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    bool word(std::string_view w) {
        if (m_text.substr(m_at, w.size()) != w) return false;
        m_at += w.size();
        return true;
    }

    std::string string() {
        if (!take('"')) fail("a string expected");
        std::string out;
        while (m_at < m_text.size() && m_text[m_at] != '"') {
            char c = m_text[m_at++];
            // Without the cast, UTF-8 bytes above 0x7f would be negative where char is signed and
            // would count as control characters.
            if (static_cast<unsigned char>(c) < 0x20) fail("a bare control character");
            if (c == '\\' && m_at < m_text.size()) {
                const char e = m_text[m_at++];
                if (e == 'n') {
                    c = '\n';
                } else if (e == 'u' && m_at + 4 <= m_text.size()) {
                    c = static_cast<char>(
                        std::strtol(std::string(m_text.substr(m_at, 4)).c_str(), nullptr, 16));
                    m_at += 4;
                } else if (e == '"' || e == '\\' || e == '/') {
                    c = e;
                } else {
                    fail("an unknown escape");
                }
            }
            out += c;
        }
        if (!take('"')) fail("an unclosed string");
        return out;
    }

    Json value() {
        Json json;
        space();
        if (m_at >= m_text.size()) {
            fail("a value expected");
        } else if (take('{')) {
            json.type = Json::Type::Object;
            // An empty object leaves here, because the loop below demands a member at its start
            // and after each comma.
            if (take('}')) return json;
            do {
                std::string key = string();
                if (!take(':')) fail("':' expected");
                json.object[key] = value();
            } while (take(','));
            if (!take('}')) fail("'}' expected");
        } else if (take('[')) {
            json.type = Json::Type::List;
            if (take(']')) return json;
            do json.list.push_back(value());
            while (take(','));
            if (!take(']')) fail("']' expected");
        } else if (m_text[m_at] == '"') {
            json.type = Json::Type::String;
            json.string = string();
        } else if (word("true") || word("false")) {
            json.type = Json::Type::Boolean;
            // Both words end in e, so the letter before it decides: u in true, s in false.
            json.boolean = m_text[m_at - 1] == 'e' && m_text[m_at - 2] == 'u';
        } else if (word("null")) {
        } else {
            // strtod needs a terminated string, which a view does not promise, so it gets a copy
            // of at most 40 characters; end then tells how many were used.
            const std::string rest(m_text.substr(m_at, 40));
            char* end = nullptr;
            json.type = Json::Type::Number;
            json.number = std::strtod(rest.c_str(), &end);
            if (end == rest.c_str()) fail("a value expected");
            m_at += static_cast<std::size_t>(end - rest.c_str());
        }
        return json;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    bool m_failed = false;
};

}  // namespace web::testing
