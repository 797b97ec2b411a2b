#include "holiday_import/holiday_file_merge.h"

#include <map>
#include <optional>

#include "core/iso_date.h"
#include "holidays/holiday_lines.h"

namespace {

std::string LineOf(const ImportedDay& d) {
  std::string line = IsoDateText(d.year, d.month, d.day) + "\t";
  if (d.status == HolidayStatus::None) return line + "-\n";
  return line + std::string(HolidayMark(d.status)) + "\t" + d.name + "\n";
}

int Key(int year, int month, int day) { return year * 10000 + month * 100 + day; }

std::string CommentPrefix(int year) { return "# " + std::to_string(year) + ": imported from "; }

// ParsedDay: the one day a raw line states, when it states one.
std::optional<HolidayLine> ParsedDay(std::string_view line) {
  ParsedHolidayLines parsed = ParseHolidayLines(line);
  if (parsed.lines.size() != 1) return std::nullopt;
  return std::move(parsed.lines.front());
}

}  // namespace

std::string ImportComment(int year, std::string_view source, std::string_view importDate) {
  std::string text = std::to_string(year) + ": imported from ";
  for (char c : source) {
    const unsigned char u = static_cast<unsigned char>(c);
    text += u < 0x20 || u == 0x7F ? '?' : c;
  }
  return text + " on " + std::string(importDate);
}

std::string MergeArrangement(std::string_view text, int year, const std::vector<ImportedDay>& days,
                             const std::vector<ImportedDay>& removals, std::string_view comment) {
  std::map<int, const ImportedDay*> neighbours;  // the days of other years, by date
  for (const ImportedDay& d : days) {
    if (d.year != year) neighbours[Key(d.year, d.month, d.day)] = &d;
  }
  std::map<int, bool> placed;  // neighbours' dates whose line is in place

  std::string out;
  std::optional<std::size_t> blockAt;
  // Inside an earlier import's block of the year (its comment and the lines
  // right after it), a neighbouring day of this import goes too and is
  // written again in the new block, so that importing again gives the same
  // text.
  bool inBlock = false;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    end = end == std::string_view::npos ? text.size() : end + 1;
    const std::string_view raw = text.substr(start, end - start);
    start = end;
    if (raw.starts_with(CommentPrefix(year))) {
      if (!blockAt) blockAt = out.size();
      inBlock = true;
      continue;
    }
    const std::optional<HolidayLine> line = ParsedDay(raw);
    if (!line) {
      inBlock = false;
      out += raw;
      continue;
    }
    if (line->year == year) {
      if (!blockAt) blockAt = out.size();
      continue;
    }
    const int key = Key(line->year, line->month, line->day);
    const auto neighbour = neighbours.find(key);
    if (neighbour == neighbours.end()) {
      inBlock = false;
      out += raw;
    } else if (!inBlock && !placed[key]) {
      placed[key] = true;
      out += LineOf(*neighbour->second);
    }
  }

  std::string block = "# " + std::string(comment) + "\n";
  std::map<int, std::string> lines;
  for (const ImportedDay& d : days) {
    const int key = Key(d.year, d.month, d.day);
    if (d.year == year || !placed[key]) lines[key] = LineOf(d);
  }
  for (const ImportedDay& d : removals) lines.emplace(Key(d.year, d.month, d.day), LineOf(d));
  for (const auto& [key, line] : lines) block += line;

  if (blockAt) {
    out.insert(*blockAt, block);
  } else {
    if (!out.empty() && out.back() != '\n') out += '\n';
    out += block;
  }
  return out;
}
