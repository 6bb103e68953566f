#include "console_lines.h"

#include <algorithm>

namespace arena::host {
namespace {

bool is_continuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Bytes of the valid UTF-8 sequence at the start of text, 0 when none starts there. The ranges
// are those that UTF-8 allows: no overlong forms, no surrogates, nothing past U+10FFFF.
std::size_t utf8_sequence_length(std::string_view text) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char second_low = 0x80, second_high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) second_low = 0xA0;
    if (lead == 0xED) second_high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) second_low = 0x90;
    if (lead == 0xF4) second_high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < second_low || byte(1) > second_high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (!is_continuation(byte(i))) return 0;
  return length;
}

// A control character of C0 (but the tab), DEL, or one of C1 written in UTF-8 (U+0080 to U+009F,
// which some terminals obey as they do ESC sequences).
bool is_control(std::string_view sequence) {
  auto first = static_cast<unsigned char>(sequence[0]);
  if (sequence.size() == 1) return (first < 0x20 && first != '\t') || first == 0x7F;
  return sequence.size() == 2 && first == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0;
}

void append_escaped(std::string& text, unsigned char byte) {
  static const char digits[] = "0123456789abcdef";
  text += "\\x";
  text.push_back(digits[byte >> 4]);
  text.push_back(digits[byte & 15]);
}

}  // namespace

void LineCollector::add(std::string_view text) {
  for (char c : text) {
    if (c == '\n') {
      end_line();
      continue;
    }
    if (open_.text.size() < console_line_limit) open_.text.push_back(c);
    ++open_.length;
  }
}

void LineCollector::end_line() {
  if (kept_in_step_ < console_step_lines) {
    ++kept_in_step_;
    collected_.lines.push_back(std::move(open_));
  } else {
    ++collected_.dropped;
  }
  open_ = ConsoleLine();
}

CollectedLines LineCollector::take(bool unfinished) {
  if (unfinished && open_.length > 0) end_line();
  CollectedLines taken = std::move(collected_);
  collected_ = CollectedLines();
  return taken;
}

std::string printable_text(std::string_view line) {
  std::string text;
  text.reserve(line.size());
  while (!line.empty()) {
    std::size_t length = utf8_sequence_length(line);
    if (length == 0 || is_control(line.substr(0, length))) {
      // An invalid byte alone, or each byte of a control character's sequence.
      for (std::size_t i = 0; i < std::max<std::size_t>(length, 1); ++i)
        append_escaped(text, static_cast<unsigned char>(line[i]));
    } else {
      text.append(line.substr(0, length));
    }
    line.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return text;
}

}  // namespace arena::host
