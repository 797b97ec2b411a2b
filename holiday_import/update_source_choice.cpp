#include "holiday_import/update_source_choice.h"

#include "core/file_change.h"
#include "core/file_writing.h"
#include "core/tsv_columns.h"
#include "core/tsv_lines.h"
#include "core/xdg_folders.h"
#include "holiday_import/source_address.h"
#include "holiday_import/update_sources.h"

namespace {

constexpr std::string_view kHeader =
    "# Where Qorvel fetches each region's holiday arrangement from (qorvel-cal holidays update, the window's\n"
    "# 从网上更新…): a region's code, a tab, the address; {year} stands for the year.\n";

// ChoiceLine: a data line's region and address, or why it is malformed.
struct ChoiceLine {
  Region region = Region::CN;
  std::string_view address;
  std::string problem;
};

ChoiceLine ParseChoiceLine(std::string_view content) {
  const std::vector<std::string_view> columns = TsvColumns(content);
  if (columns.size() != 2) return {Region::CN, {}, "expected a region's code, a tab and an address"};
  const std::optional<Region> region = RegionFromCode(columns[0]);
  if (!region) return {Region::CN, {}, "not a region's code (CN, HK, MO, TW, SG, MY)"};
  return {*region, columns[1], {}};
}

}  // namespace

std::string SourceChoiceFilePath(const char* configHome, const char* home) {
  return XdgFilePath(XdgConfigHome(configHome, home), "qorvel/holiday-sources.tsv");
}

SourceChoices ReadSourceChoices(const std::string& path) {
  SourceChoices choices;
  if (path.empty()) return choices;
  const WholeFile file = ReadWholeFile(path);
  if (!file.error.empty()) {
    choices.error = file.error;
    return choices;
  }
  for (const TsvLine& line : TsvDataLines(file.text)) {
    const ChoiceLine choice = ParseChoiceLine(line.content);
    if (!choice.problem.empty()) {
      choices.warnings.push_back(path + ":" + std::to_string(line.number) + ": " + choice.problem + "; line skipped");
      continue;
    }
    choices.addresses[choice.region] = std::string(choice.address);
  }
  return choices;
}

std::string KeepSourceChoice(const std::string& path, Region region, std::string_view address) {
  if (!address.empty()) {
    // Checked with a year put in, so that a template refused later is
    // never kept.
    const SourceAddress checked = SourceAddressOf(address, 2000);
    if (!checked.error.empty()) return checked.error;
  }
  if (path.empty()) return "no configuration folder: $XDG_CONFIG_HOME and $HOME are unset or relative";
  const std::string line = address.empty() ? std::string()
                                           : std::string(RegionCode(region)) + "\t" + std::string(address) + "\n";
  return ChangeFile(path, [&](std::string_view text) -> FileEdit {
    std::string edited(text);
    bool placed = false;
    // From the end, so that the positions of the lines before stay good.
    const std::vector<TsvLine> lines = TsvDataLines(text);
    for (auto at = lines.rbegin(); at != lines.rend(); ++at) {
      const ChoiceLine choice = ParseChoiceLine(at->content);
      if (!choice.problem.empty() || choice.region != region) continue;
      // The last line of the region takes the new address; earlier ones go.
      edited.replace(at->start, at->length, placed ? std::string() : line);
      placed = true;
    }
    if (!placed && !line.empty()) {
      if (edited.empty()) edited = kHeader;
      else if (edited.back() != '\n') edited += '\n';
      edited += line;
    }
    if (edited == text) return {};
    return {{}, std::move(edited)};
  });
}

SourceInUse ChosenSource(Region region, std::string_view given, const SourceChoices& choices,
                         const std::string& choicePath) {
  if (!given.empty()) return {std::string(given), "--from"};
  if (const auto chosen = choices.addresses.find(region); chosen != choices.addresses.end()) {
    return {chosen->second, "your choice in " + choicePath};
  }
  const std::span<const UpdateSource> sources = RegionUpdateSources(region);
  if (!sources.empty()) return {std::string(sources.front().address), "the default"};
  return {};
}
