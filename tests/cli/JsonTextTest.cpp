#include "cli/JsonText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TextCase
{
    std::string bytes;
    std::string utf8; // what JSON carries
    bool isUtf8;
};

// UTF-8 goes through untouched; anything that is not, byte by byte as
// Windows-1252, even where a part of it would pass for UTF-8.
TEST(JsonTextTest, EightBitTextBecomesUtf8)
{
    const std::vector<TextCase> table{
        {"plain", "plain", true},
        {"", "", true},
        {"\xc3\xa4\xe2\x82\xac\xf0\x9f\x93\xb7", "\xc3\xa4\xe2\x82\xac\xf0\x9f\x93\xb7", true},
        {"P\xe4ss", "P\xc3\xa4ss", false},
        {"\x80\x9f\x81", "\xe2\x82\xac\xc5\xb8\xc2\x81", false}, // euro, Y diaeresis, a C1 control
        {"\xc0\xaf", "\xc3\x80\xc2\xaf", false},                 // an overlong "/"
        {"\xed\xa0\x80", "\xc3\xad\xc2\xa0\xe2\x82\xac", false}, // a UTF-16 surrogate
        {"\xf4\x90\x80\x80", "\xc3\xb4\xc2\x90\xe2\x82\xac\xe2\x82\xac", false}, // past U+10FFFF
        {"\xc3\xa4\xe4", "\xc3\x83\xc2\xa4\xc3\xa4", false},                     // UTF-8 and Latin-1 mixed
        {"ab\xc3", "ab\xc3\x83", false},                                         // cut inside a character
    };
    for (const TextCase& row : table) {
        EXPECT_EQ(cli::isUtf8(row.bytes), row.isUtf8) << row.bytes;
        EXPECT_EQ(cli::utf8Text(row.bytes), row.utf8) << row.bytes;
        cli::Json object = cli::Json::object();
        cli::putText(object, "value", row.bytes);
        EXPECT_EQ(object.contains("value_bytes"), !row.isUtf8) << row.bytes;
        const std::string dumped = object.dump(); // throws on text that is not UTF-8
        EXPECT_EQ(cli::Json::parse(dumped).at("value"), row.utf8);
    }
    cli::Json object = cli::Json::object();
    cli::putText(object, "file", std::string("/a\x00\xff", 4));
    EXPECT_EQ(object.at("file_bytes"), "2f6100ff");
}

} // namespace
