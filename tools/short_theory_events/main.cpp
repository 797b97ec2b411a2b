// short_theory_events: computes the solar terms and the four lunar phases of
// the Gregorian years 100..9999 outside the full theory's table with the
// short lunar theory, exactly as the service computes them at run time, and
// writes them as the C++ source of the service's compact table.
//
// Usage:    short_theory_events OUT.cpp
// Notes:    OUT.cpp is committed as lunar_service/event_table_short_data.cpp.
//           About three minutes on one core. Writes nothing and fails when
//           a step between two moments does not fit the table's 16 bits,
//           when the table read back differs from what was computed, or when
//           the days of a year's new moons found alone (the lunar months ask
//           for those) differ from the days of its precise new moons.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "lunar_service/event_table.h"
#include "lunar_service/event_table_short.h"
#include "lunar_service/year_events.h"

namespace {

constexpr int kFirstTableYear = 100;
constexpr int kLastTableYear = 9999;
constexpr const char* kPhaseNames[4] = {"new moons", "first quarters", "full moons",
                                        "last quarters"};

// One stream as it is written: its keys and steps.
struct EncodedStream {
  std::string name;
  std::vector<LocalSeconds> keys;
  std::vector<std::uint16_t> steps;
  LocalSeconds leastStep = 0;
  LocalSeconds greatestStep = 0;
};

// Encode: the moments as a stream, or a message saying why they do not fit.
bool Encode(const std::vector<LocalSeconds>& moments, EncodedStream& stream) {
  if (moments.empty()) {
    std::cerr << "short_theory_events: " << stream.name << " is empty\n";
    return false;
  }
  LocalSeconds least = 0, greatest = 0;
  for (size_t i = 1; i < moments.size(); ++i) {
    const LocalSeconds step = moments[i] - moments[i - 1];
    if (i == 1 || step < least) least = step;
    if (i == 1 || step > greatest) greatest = step;
  }
  if (moments.size() > 1 && (least <= 0 || greatest - least > UINT16_MAX)) {
    std::cerr << "short_theory_events: the steps of " << stream.name << " run from " << least
              << " to " << greatest << " s, which 16 bits above the least cannot hold\n";
    return false;
  }
  stream.leastStep = least;
  stream.greatestStep = greatest;
  for (size_t i = 0; i < moments.size(); ++i) {
    if (i % kStreamKeyInterval == 0) {
      stream.keys.push_back(moments[i]);
      stream.steps.push_back(0);
    } else {
      stream.steps.push_back(static_cast<std::uint16_t>(moments[i] - moments[i - 1] - least));
    }
  }
  return true;
}

// What one span computes to: its streams, and each year as computed.
struct ComputedSpan {
  int first = 0;
  int last = 0;
  std::vector<YearEvents> years;
  std::vector<PhaseMoments> quarters;  // [3 * (year - first) + quarter - 1]
  EncodedStream term[kTermCount];
  EncodedStream phase[4];
};

bool Compute(ComputedSpan& span) {
  std::vector<LocalSeconds> terms[kTermCount], phases[4];
  for (int year = span.first; year <= span.last; ++year) {
    const YearEvents events = ComputeYearEvents(year, MoonTheory::kShort);
    const PhaseDays days = ComputePhaseDays(year, 0, MoonTheory::kShort);
    bool sameDays = days.count == events.newMoonCount;
    for (int i = 0; sameDays && i < days.count; ++i) sameDays = days.day[i] == events.newMoonDay[i];
    if (!sameDays) {
      std::cerr << "short_theory_events: the new moons' days of " << year
                << " found alone differ from those of the precise moments\n";
      return false;
    }
    for (int k = 0; k < kTermCount; ++k) terms[k].push_back(events.term[k]);
    for (int i = 0; i < events.newMoonCount; ++i) phases[0].push_back(events.newMoon[i]);
    for (int quarter = 1; quarter <= 3; ++quarter) {
      const PhaseMoments p = ComputePhaseMoments(year, quarter, MoonTheory::kShort);
      for (int i = 0; i < p.count; ++i) phases[quarter].push_back(p.moment[i]);
      span.quarters.push_back(p);
    }
    span.years.push_back(events);
    if (year % 250 == 0) std::cerr << "short_theory_events: " << year << "\n";
  }
  const std::string years = std::to_string(span.first) + ".." + std::to_string(span.last);
  for (int k = 0; k < kTermCount; ++k) {
    span.term[k].name = years + " term " + std::to_string(k + 1);
    if (!Encode(terms[k], span.term[k])) return false;
  }
  for (int q = 0; q < 4; ++q) {
    span.phase[q].name = years + " " + kPhaseNames[q];
    if (!Encode(phases[q], span.phase[q])) return false;
  }
  return true;
}

EventStream View(const EncodedStream& s) {
  return {s.keys.data(), s.steps.data(), static_cast<int>(s.steps.size()), s.leastStep};
}

bool SameMoments(const PhaseMoments& a, const PhaseMoments& b) {
  if (a.count != b.count) return false;
  for (int i = 0; i < a.count; ++i)
    if (a.moment[i] != b.moment[i] || a.day[i] != b.day[i]) return false;
  return true;
}

// ReadsBack: every year of the span through the service's own decoder
// equals what was computed.
bool ReadsBack(const ComputedSpan& computed) {
  ShortTableSpan span;
  span.firstYear = computed.first;
  span.lastYear = computed.last;
  for (int k = 0; k < kTermCount; ++k) span.term[k] = View(computed.term[k]);
  for (int q = 0; q < 4; ++q) span.phase[q] = View(computed.phase[q]);
  for (int year = computed.first; year <= computed.last; ++year) {
    const YearEvents& want = computed.years[year - computed.first];
    YearEvents got;
    SpanYearEvents(span, year, got);
    bool same = got.newMoonCount == want.newMoonCount;
    for (int k = 0; same && k < kTermCount; ++k)
      same = got.term[k] == want.term[k] && got.termDay[k] == want.termDay[k];
    for (int i = 0; same && i < want.newMoonCount; ++i)
      same = got.newMoon[i] == want.newMoon[i] && got.newMoonDay[i] == want.newMoonDay[i];
    for (int q = 1; same && q <= 3; ++q) {
      PhaseMoments p;
      SpanPhaseMoments(span, year, q, p);
      same = SameMoments(p, computed.quarters[3 * (year - computed.first) + q - 1]);
    }
    if (!same) {
      std::cerr << "short_theory_events: " << year << " reads back other events than computed\n";
      return false;
    }
  }
  return true;
}

// Numbers separated by commas, in lines of at most about 100 characters.
template <class T>
void WriteNumbers(std::ostream& out, const std::vector<T>& values) {
  int width = 0;
  for (const T value : values) {
    const std::string text = std::to_string(value) + ",";
    if (width > 0 && width + text.size() > 100) {
      out << "\n";
      width = 0;
    }
    out << text;
    width += static_cast<int>(text.size());
  }
  out << "\n";
}

bool Write(const char* path, const std::vector<ComputedSpan>& spans) {
  std::ostringstream out;
  out << "// Generated by tools/short_theory_events; do not edit by hand.\n"
      << "//\n"
      << "// The 24 solar terms and the moments of the four lunar phases of the\n"
      << "// Gregorian years";
  for (size_t s = 0; s < spans.size(); ++s)
    out << (s == 0 ? " " : " and ") << spans[s].first << " to " << spans[s].last;
  out << ", in seconds of Beijing time\n"
      << "// since 1899-12-30 00:00 (each truncated to its second), from\n"
      << "// ERFA's Sun and ERFA's shorter lunar series (eraMoon98), its mean longitude\n"
      << "// corrected as the service's is (lunar_service/ephemeris.h): the values\n"
      << "// ComputeYearEvents and ComputePhaseMoments give with MoonTheory::kShort.\n"
      << "// Each stream (a term year after year; a phase month after month, those\n"
      << "// whose civil days lie in the span) keeps every " << kStreamKeyInterval
      << "th moment whole in kKeys\n"
      << "// and each other as its step from the moment before, less the stream's least\n"
      << "// step, in kSteps (lunar_service/event_table_stream.h).\n"
      << "#include <cstdint>\n\n"
      << "#include \"lunar_service/event_table_short.h\"\n\n"
      << "namespace {\n\n"
      << "const LocalSeconds kKeys[] = {\n";
  std::vector<std::string> descriptors;  // one a stream, with its name
  size_t keyAt = 0, stepAt = 0;
  std::ostringstream steps;
  auto add = [&](const EncodedStream& s) {
    out << "// " << s.name << "\n";
    WriteNumbers(out, s.keys);
    steps << "// " << s.name << "\n";
    WriteNumbers(steps, s.steps);
    descriptors.push_back("{kKeys + " + std::to_string(keyAt) + ", kSteps + " +
                          std::to_string(stepAt) + ", " + std::to_string(s.steps.size()) + ", " +
                          std::to_string(s.leastStep) + "},  // " + s.name);
    keyAt += s.keys.size();
    stepAt += s.steps.size();
  };
  for (const ComputedSpan& span : spans) {
    for (const EncodedStream& s : span.term) add(s);
    for (const EncodedStream& s : span.phase) add(s);
  }
  out << "};\n\nconst std::uint16_t kSteps[] = {\n" << steps.str() << "};\n\n}  // namespace\n\n"
      << "extern const int kShortTableSpanCount = " << spans.size() << ";\n\n"
      << "// {keys, steps, count, least step}: the terms 1..24, then the phases 0..3.\n"
      << "extern const ShortTableSpan kShortTableSpans[] = {\n";
  size_t d = 0;
  for (const ComputedSpan& span : spans) {
    out << "    {" << span.first << ", " << span.last << ",\n     {\n";
    for (int k = 0; k < kTermCount; ++k) out << "      " << descriptors[d++] << "\n";
    out << "     },\n     {\n";
    for (int q = 0; q < 4; ++q) out << "      " << descriptors[d++] << "\n";
    out << "     }},\n";
  }
  out << "};\n";
  std::ofstream file(path);
  file << out.str();
  file.close();
  if (!file) {
    std::cerr << "short_theory_events: cannot write " << path << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: short_theory_events OUT.cpp\n";
    return 2;
  }
  // The years of the full theory's table are left to it.
  std::vector<ComputedSpan> spans(2);
  spans[0].first = kFirstTableYear;
  spans[0].last = kEventTableFirstYear - 1;
  spans[1].first = kEventTableLastYear + 1;
  spans[1].last = kLastTableYear;
  for (ComputedSpan& span : spans) {
    if (!Compute(span) || !ReadsBack(span)) return 1;
    for (const EncodedStream& s : span.phase)
      std::cerr << "short_theory_events: " << s.name << ": " << s.steps.size() << ", steps "
                << s.leastStep << ".." << s.greatestStep << " s\n";
    LocalSeconds least = span.term[0].leastStep, greatest = span.term[0].greatestStep;
    for (const EncodedStream& s : span.term) {
      least = std::min(least, s.leastStep);
      greatest = std::max(greatest, s.greatestStep);
    }
    std::cerr << "short_theory_events: terms of " << span.first << ".." << span.last << ": steps "
              << least << ".." << greatest << " s\n";
  }
  return Write(argv[1], spans) ? 0 : 1;
}
