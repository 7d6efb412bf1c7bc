// The RTF news: what converts is valid UTF-8; written again as RTF (paragraphs, line
// breaks, bold, every other character as \uN, beyond U+FFFF as a surrogate pair) it
// converts to the same document.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/rtf_text.h"
#include "fuzz/targets/fuzz_check.h"

using namespace k3::exchange;

namespace {

// The code points of `text`, or false when it is not valid UTF-8 (surrogates and
// overlong forms are not).
bool CodePoints(std::string_view text, std::vector<unsigned>& codes) {
    // Decodes one sequence per pass: the lead byte fixes the length (1 to 4) and supplies its
    // payload bits, and each continuation byte shifts in six more bits.
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        unsigned code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else {
            // A continuation byte (10xxxxxx) in lead position, or a byte of 0xF8 and above, starts
            // no sequence.
            return false;
        }
        // A sequence cut off by the end of the text is refused rather than read past the end.
        if (i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Refuses overlong forms and values past the Unicode range: C0 80 decodes to 0, which is
        // below 0x80, so it fails here.
        if ((length == 2 && code < 0x80) || (length == 3 && code < 0x800) ||
            (length == 4 && (code < 0x10000 || code > 0x10FFFF))) {
            return false;
        }
        if (code >= 0xD800 && code <= 0xDFFF) return false;
        codes.push_back(code);
        i += length;
    }
    return true;
}

std::string WriteRtf(const RtfDocument& document) {
    std::string rtf = "{\\rtf1\\ansi\\uc0 ";
    for (const RtfParagraph& paragraph : document.paragraphs) {
        for (const RtfRun& run : paragraph.runs) {
            // Every run starts with an explicit bold state, so a run never inherits the previous
            // run's setting.
            rtf += run.bold ? "\\b " : "\\b0 ";
            std::vector<unsigned> codes;
            // The result is ignored, because the fuzz entry has already checked every run's text
            // as valid UTF-8 before writing.
            CodePoints(run.text, codes);
            for (const unsigned code : codes) {
                // U+2028 in a run stands for a line break and goes back out as \line.
                if (code == 0x2028) {
                    rtf += "\\line ";
                } else if (code == '\\' || code == '{' || code == '}') {
                    rtf += '\\';
                    rtf += static_cast<char>(code);
                } else if (code >= 0x20 && code < 0x7F) {
                    rtf += static_cast<char>(code);
                } else if (code > 0xFFFF) {
                    const long high = 0xD800 + ((code - 0x10000) >> 10) - 65536;
                    const long low = 0xDC00 + ((code - 0x10000) & 0x3FF) - 65536;
                    rtf += "\\u" + std::to_string(high) + " \\u" + std::to_string(low) + " ";
                } else {
                    const long value = code > 32767 ? static_cast<long>(code) - 65536 : code;
                    rtf += "\\u" + std::to_string(value) + " ";
                }
            }
        }
        // Each paragraph ends with \par, so the paragraph count survives the round trip.
        rtf += "\\par ";
    }
    return rtf + "}";
}

// Compares only paragraph count, run count, run text and bold.
bool SameDocument(const RtfDocument& a, const RtfDocument& b) {
    if (a.paragraphs.size() != b.paragraphs.size()) return false;
    for (size_t p = 0; p < a.paragraphs.size(); ++p) {
        const auto& runsA = a.paragraphs[p].runs;
        const auto& runsB = b.paragraphs[p].runs;
        if (runsA.size() != runsB.size()) return false;
        for (size_t r = 0; r < runsA.size(); ++r) {
            if (runsA[r].text != runsB[r].text || runsA[r].bold != runsB[r].bold) return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto document = ConvertRtf(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!document) return 0;
    for (const RtfParagraph& paragraph : document->paragraphs) {
        for (const RtfRun& run : paragraph.runs) {
            // Each converted run must carry text and be valid UTF-8.
            K3_FUZZ_CHECK(!run.text.empty());
            std::vector<unsigned> codes;
            K3_FUZZ_CHECK(CodePoints(run.text, codes));
        }
    }
    const std::string written = WriteRtf(*document);
    const auto again = ConvertRtf(written, written.size());
    K3_FUZZ_CHECK(again.has_value());
    K3_FUZZ_CHECK(SameDocument(*document, *again));
    return 0;
}
