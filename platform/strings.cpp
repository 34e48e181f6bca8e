// wsprintf and the string helpers.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/win.h"

namespace {

// Formats text in the manner of the Windows wsprintf and wraps C string functions under their
// Windows names. wvsprintf reads flags, width, precision, size letter and conversion in that
// order, turns the argument into text and lets Pad bring it to the width. The result grows in a
// std::string and is copied out at the end, so out may itself be one of the %s arguments. The
// caller's buffer must have room for the result, up to kMaxOut bytes.
constexpr size_t kMaxOut = 1024;  // wsprintf writes at most this many bytes with the terminator

void Pad(std::string& out, const std::string& body, int width, bool left, char fill) {
    const int n = static_cast<int>(body.size());
    // The width is a minimum; a longer body is never cut.
    if (width <= n) {
        out += body;
        return;
    }
    if (left) {
        out += body;
        out.append(width - n, ' ');
    } else if (fill == '0' && !body.empty() && body[0] == '-') {
        out += '-';
        out.append(width - n, '0');
        out += body.substr(1);
    } else {
        out.append(width - n, fill);
        out += body;
    }
}

}  // namespace

int wvsprintf(LPSTR out, LPCSTR fmt, va_list args) {
    std::string r;
    for (const char* p = fmt; p && *p; ++p) {
        if (*p != '%') {
            r += *p;
            continue;
        }
        ++p;
        bool left = false;
        char fill = ' ';
        for (; *p == '-' || *p == '0' || *p == '#'; ++p) {
            if (*p == '-') left = true;
            if (*p == '0') fill = '0';
        }
        // -1 means no precision was given, which differs from %.0s, where 0 empties the string.
        int width = 0, prec = -1;
        while (std::isdigit(static_cast<unsigned char>(*p))) width = width * 10 + (*p++ - '0');
        if (*p == '.') {
            prec = 0;
            ++p;
            while (std::isdigit(static_cast<unsigned char>(*p))) prec = prec * 10 + (*p++ - '0');
        }
        if (*p == 'l' || *p == 'h') ++p;  // %ld takes a 32-bit LONG, passed as an int
        // '-' overrides '0', since zeros after a number would change its value.
        if (left) fill = ' ';
        char buf[64];
        switch (*p) {
            case 'd':
            case 'i':
                std::snprintf(buf, sizeof buf, "%d", va_arg(args, int));
                Pad(r, buf, width, left, fill);
                break;
            case 'u':
                std::snprintf(buf, sizeof buf, "%u", va_arg(args, unsigned));
                Pad(r, buf, width, left, fill);
                break;
            case 'x':
                std::snprintf(buf, sizeof buf, "%x", va_arg(args, unsigned));
                Pad(r, buf, width, left, fill);
                break;
            case 'X':
                std::snprintf(buf, sizeof buf, "%X", va_arg(args, unsigned));
                Pad(r, buf, width, left, fill);
                break;
            case 'c': {
                const char c = static_cast<char>(va_arg(args, int));
                // Characters and strings are padded with blanks even when the '0' flag is set.
                Pad(r, std::string(1, c), width, left, ' ');
                break;
            }
            case 's': {
                const char* s = va_arg(args, const char*);
                std::string body = s ? s : "(null)";
                // %.3s of "abcdef" gives "abc"; Pad then applies the width to the shortened text.
                if (prec >= 0 && static_cast<int>(body.size()) > prec) body.resize(prec);
                Pad(r, body, width, left, ' ');
                break;
            }
            case '%':
                r += '%';
                break;
            case 0:
                // The format ended inside a conversion. Stepping back lets the loop's ++p land on
                // the terminator instead of passing it.
                --p;
                break;
            default:
                // An unknown conversion prints its letter and takes no argument.
                r += *p;
                break;
        }
    }
    if (r.size() > kMaxOut - 1) r.resize(kMaxOut - 1);
    // Copies the terminator as well; the returned length leaves it out.
    std::memcpy(out, r.c_str(), r.size() + 1);
    return static_cast<int>(r.size());
}

int wsprintf(LPSTR out, LPCSTR fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const int n = wvsprintf(out, fmt, args);
    va_end(args);
    return n;
}

LPSTR lstrcpy(LPSTR dest, LPCSTR src) {
    return std::strcpy(dest, src);
}
LPSTR lstrcat(LPSTR dest, LPCSTR src) {
    return std::strcat(dest, src);
}
int lstrlen(LPCSTR s) {
    return s ? static_cast<int>(std::strlen(s)) : 0;
}
int lstrcmp(LPCSTR a, LPCSTR b) {
    return std::strcmp(a, b);
}
int lstrcmpi(LPCSTR a, LPCSTR b) {
    for (;; ++a, ++b) {
        const int ca = std::tolower(static_cast<unsigned char>(*a)),
                  cb = std::tolower(static_cast<unsigned char>(*b));
        // Stops at the first difference or at the common end: "ABC" against "abd" gives 'c' - 'd',
        // which is -1.
        if (ca != cb || !ca) return ca - cb;
    }
}
void OemToAnsi(LPCSTR oem, LPSTR ansi) {
    // The bytes are passed through unchanged; memmove allows the two buffers to overlap.
    if (oem != ansi) std::memmove(ansi, oem, std::strlen(oem) + 1);
}
void AnsiToOem(LPCSTR ansi, LPSTR oem) {
    OemToAnsi(ansi, oem);
}
