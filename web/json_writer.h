// A small JSON writer for the results that the page reads: objects of numbers, strings and
// arrays of numbers, in the order the caller writes them.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace homophon::web {

// Appends straight to one string and places the commas itself through two flags. open('{'),
// key("a"), number(1), key("b"), open('['), close(']'), close('}') give {"a":1,"b":[]}. Matching
// brackets and a value after each key are the caller's duty.
class JsonWriter {
  public:
    JsonWriter& key(std::string_view name) {
        separate();
        appendString(name);
        out_ += ':';
        afterKey_ = true;
        return *this;
    }
    JsonWriter& number(double value) {
        separate();
        char buffer[32];
        // 17 significant digits bring a double back exactly; the longest such text, with sign and
        // exponent, fits the buffer.
        std::snprintf(buffer, sizeof buffer, "%.17g", value);
        out_ += buffer;
        return *this;
    }
    // A UTF-8 string.
    JsonWriter& string(std::string_view utf8) {
        separate();
        appendString(utf8);
        return *this;
    }
    JsonWriter& boolean(bool value) {
        separate();
        out_ += value ? "true" : "false";
        return *this;
    }
    JsonWriter& open(char bracket) {
        separate();
        out_ += bracket;
        // Set after separate(), which clears it: the first element inside takes no comma.
        first_ = true;
        return *this;
    }
    JsonWriter& close(char bracket) {
        out_ += bracket;
        // The closed bracket is itself an element of the one around it, so the next element there
        // needs a comma. This is why no stack of levels is kept.
        first_ = false;
        return *this;
    }
    template <class Range>
    JsonWriter& numbers(const Range& values) {
        open('[');
        for (const auto value : values) {
            number(static_cast<double>(value));
        }
        return close(']');
    }

    // By reference, so that a caller can move the finished text out.
    std::string& text() { return out_; }

  private:
    void separate() {
        if (afterKey_) {
            afterKey_ = false;
        } else if (!first_) {
            out_ += ',';
        }
        first_ = false;
    }

    void appendString(std::string_view utf8) {
        out_ += '"';
        for (const char c : utf8) {
            // As unsigned, because bytes of UTF-8 letters may be negative as char and would pass
            // for control characters below.
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (byte < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", byte);
                out_ += buffer;
            } else {
                out_ += c;
            }
        }
        out_ += '"';
    }

    std::string out_;
    bool first_ = true;
    bool afterKey_ = false;
};

}  // namespace homophon::web
