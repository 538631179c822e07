/*
 * Converts the core's byte strings into UTF-8 for JSON. Valid UTF-8 passes through unchanged;
 * anything else is reread byte by byte as Windows-1252 and encoded again. isUtf8 chooses the path,
 * and utf8Text and putText apply it. putText also keeps the original bytes as hex under name +
 * "_bytes". textObject builds an object with putText for each field, and printJson writes a
 * document.
 */
#include "cli/JsonText.h"

#include <array>
#include <cstdint>

namespace cli {

namespace {

// Windows-1252's 0x80..0x9F; the five bytes it leaves free stand for the
// C1 controls of the same number, as Latin-1 has them.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// At most three bytes are needed, because every caller passes a byte value or a kHighControls
// entry, all below 0x10000; e.g. 0x20AC gives E2 82 AC.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

bool isUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        std::uint32_t c = 0;
        std::uint32_t least = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The lead byte sets the length and its payload bits; least is the smallest code point
        // that needs that length. A stray continuation byte or a lead of 0xF8 and up fails here.
        if ((lead & 0xE0) == 0xC0) {
            length = 2, c = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, c = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, c = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is not UTF-8.
        if (i + length > bytes.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms, UTF-16 surrogates and what lies past Unicode are no UTF-8.
        if (c < least || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

std::string utf8Text(std::string_view bytes)
{
    if (isUtf8(bytes))
        return std::string(bytes);
    std::string out;
    for (const char byte : bytes) {
        const auto u = static_cast<unsigned char>(byte);
        // Bytes below 0x80 and from 0xA0 up keep their own number as the code point; only
        // 0x80..0x9F go through the table. E.g. 0xE9 becomes U+00E9, written C3 A9.
        appendUtf8(out, u >= 0x80 && u < 0xA0 ? kHighControls[u - 0x80] : char32_t{u});
    }
    return out;
}

void putText(Json& object, const std::string& name, std::string_view bytes)
{
    if (isUtf8(bytes)) {
        object[name] = std::string(bytes);
        return;
    }
    object[name] = utf8Text(bytes);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char byte : bytes) {
        const auto u = static_cast<unsigned char>(byte);
        // Each byte becomes two lowercase hex digits, high nibble first, so the exact bytes can be
        // recovered from the text.
        hex += kDigits[u >> 4];
        hex += kDigits[u & 0x0F];
    }
    object[name + "_bytes"] = hex;
}

Json textObject(std::initializer_list<std::pair<const char*, std::string_view>> fields)
{
    Json object = Json::object();
    for (const auto& [name, text] : fields)
        putText(object, name, text);
    return object;
}

void printJson(std::ostream& out, const Json& document)
{
    // dump() without an indent puts the whole document on one line; the newline ends it.
    out << document.dump() << "\n";
}

} // namespace cli
