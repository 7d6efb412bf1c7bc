// The news text reader: paragraphs, line breaks and bold survive; everything else is
// skipped; input that is not a complete document or is over the cap gives nothing;
// random and cut input never crashes; and the work grows in step with the input.
#include "exchange/rtf_text.h"

#include <gtest/gtest.h>

#include <random>

namespace k3::exchange {
namespace {

const std::string kNews =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Tahoma;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
    "{\\*\\generator Riched20 5.50;}\\viewkind4\\uc1\\pard\\f0\\fs20 "
    "{\\b Nieuwe versie!}\\par\r\n"
    "Versie 24 is er.\\line Download haar \\b nu\\b0  gratis.\\par\r\n"
    "Caf\\'e9 \\{open\\} \\\\ \\u8364?\\par\r\n"
    "}";

// Paragraph texts of a conversion, with bold runs marked by asterisks.
std::vector<std::string> Marked(const RtfDocument& document) {
    std::vector<std::string> paragraphs;
    for (const auto& paragraph : document.paragraphs) {
        std::string text;
        for (const auto& run : paragraph.runs) text += run.bold ? "*" + run.text + "*" : run.text;
        paragraphs.push_back(text);
    }
    return paragraphs;
}

TEST(RtfText, ConvertsParagraphsLineBreaksAndBold) {
    const auto document = ConvertRtf(kNews);
    ASSERT_TRUE(document.has_value());
    const std::vector<std::string> expected = {
        "*Nieuwe versie!*",
        "Versie 24 is er.\u2028Download haar *nu* gratis.",
        "Café {open} \\ €",
    };
    EXPECT_EQ(Marked(*document), expected);
    EXPECT_EQ(document->plainText(),
              "Nieuwe versie!\nVersie 24 is er.\u2028Download haar nu gratis.\nCafé {open} \\ €");
}

struct Conversion {
    const char* name;
    std::string rtf;
    std::vector<std::string> paragraphs;
};

TEST(RtfText, Conversions) {
    const Conversion cases[] = {
        {"text after the last par kept", "{\\rtf1 a\\par b}", {"a", "b"}},
        {"empty paragraphs kept", "{\\rtf1 a\\par\\par b\\par}", {"a", "", "b"}},
        {"bold ends with its group", "{\\rtf1 {\\b x}y}", {"*x*y"}},
        {"plain resets bold", "{\\rtf1 \\b x\\plain y}", {"*x*y"}},
        {"unknown words skipped", "{\\rtf1 \\fs24\\cf1\\qc\\sa200 Hallo\\foo-12 !}", {"Hallo!"}},
        {"star destinations skipped", "{\\rtf1 {\\*\\unknown hidden {nested}}shown}", {"shown"}},
        {"unicode fallback skipped per uc", "{\\rtf1\\uc2 \\u233xx!}", {"é!"}},
        {"negative unicode", "{\\rtf1 \\u-4064?}", {"\xEF\x80\xA0"}},
        // A character beyond U+FFFF comes as two \u surrogate halves; the text is UTF-8,
        // so the pair becomes one character and a lone half the replacement character.
        {"surrogate pair joined", "{\\rtf1 \\u-10179?\\u-8704?!}", {"\xF0\x9F\x98\x80!"}},
        {"lone high surrogate replaced", "{\\rtf1 \\u55357?x}", {"\xEF\xBF\xBDx"}},
        {"lone low surrogate replaced", "{\\rtf1 \\u56832?}", {"\xEF\xBF\xBD"}},
        {"high surrogate at paragraph end", "{\\rtf1 \\u55357?\\par y}", {"\xEF\xBF\xBD", "y"}},
        {"pictures skipped", "{\\rtf1 a{\\pict\\pngblip 89504e47}b}", {"ab"}},
        {"raw line ends ignored", "{\\rtf1 a\r\nb}", {"ab"}},
        {"typographic words", "{\\rtf1 \\ldblquote x\\rdblquote\\emdash}", {"“x”—"}},
        {"nothing after the closing brace", "{\\rtf1 a}trailing", {"a"}},
        {"html stays text", "{\\rtf1 <img src=x>}", {"<img src=x>"}},
    };
    for (const Conversion& c : cases) {
        const auto document = ConvertRtf(c.rtf);
        ASSERT_TRUE(document.has_value()) << c.name;
        EXPECT_EQ(Marked(*document), c.paragraphs) << c.name;
    }
}

TEST(RtfText, RefusesWhatIsNotACompleteDocumentOrTooLarge) {
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"plain text", "Nieuwe versie!"},
        {"cut off", kNews.substr(0, kNews.size() / 2)},
        {"group not closed", "{\\rtf1 {\\b x}"},
        {"html", "<html><body>x</body></html>"},
        {"too deep", "{\\rtf1 " + std::string(600, '{') + std::string(601, '}')},
        {"one byte over the cap", "{\\rtf1 " + std::string(kMaxNewsBytes - 7, 'x') + "}"},
    };
    for (const auto& [name, input] : cases) EXPECT_FALSE(ConvertRtf(input).has_value()) << name;
    // At the cap exactly it is still a news text.
    EXPECT_TRUE(ConvertRtf("{\\rtf1 " + std::string(kMaxNewsBytes - 8, 'x') + "}").has_value());
}

TEST(RtfText, RandomAndCutInputNeverCrashes) {
    std::mt19937 random(20240601);
    for (int round = 0; round < 2000; ++round) {
        std::string input = kNews.substr(0, random() % (kNews.size() + 1));
        const int flips = static_cast<int>(random() % 6);
        for (int i = 0; i < flips && !input.empty(); ++i) {
            input[random() % input.size()] = static_cast<char>(random() % 256);
        }
        const auto document = ConvertRtf(input);
        if (document) {
            EXPECT_LE(document->paragraphs.size(), input.size());
        }
    }
}

// Inputs that make a reader slow when any step looks back over what it built: one
// paragraph of 16 MB alternating bold runs, 16 MB of paragraphs, escapes, unicode
// with fallbacks and skipped groups. Each is read in one pass; a reader that copied
// or searched its output per character would not finish within the test's time.
TEST(RtfText, LargeInputsAreReadInOnePass) {
    constexpr size_t kLarge = 2u << 20;
    const auto repeated = [&](const std::string& piece) {
        std::string body;
        body.reserve(kLarge + 16);
        while (body.size() < kLarge) body += piece;
        return "{\\rtf1 " + body + "}";
    };
    struct Case {
        std::string piece;
        size_t paragraphs;
        size_t runsInFirst;
    };
    const Case cases[] = {
        {"{\\b x}y", 1, kLarge / 7 * 2},
        {"ab\\par ", kLarge / 7, 1},
        {"\\'e9\\u8364?\\{", 1, 1},
        {"{\\*\\skip abc}{\\fonttbl x}", 0, 0},
    };
    for (const Case& c : cases) {
        const auto document = ConvertRtf(repeated(c.piece), kLarge * 2);
        ASSERT_TRUE(document.has_value()) << c.piece;
        const size_t pieces = (kLarge + c.piece.size() - 1) / c.piece.size();
        if (c.paragraphs == 1) {
            ASSERT_EQ(document->paragraphs.size(), 1u) << c.piece;
            if (c.runsInFirst > 1) {
                EXPECT_EQ(document->paragraphs[0].runs.size(), 2 * pieces);
            }
        } else if (c.paragraphs > 1) {
            EXPECT_EQ(document->paragraphs.size(), pieces) << c.piece;
        } else {
            EXPECT_TRUE(document->paragraphs.empty()) << c.piece;
        }
    }
}

}  // namespace
}  // namespace k3::exchange
