#include "anniversaries/anniversary_store.h"

#include "anniversaries/anniversary_file.h"
#include "core/file_change.h"
#include "core/file_writing.h"
#include "core/tsv_warning.h"
#include "core/xdg_folders.h"

std::string AnniversaryFilePath(const char* dataHome, const char* home) {
  return XdgFilePath(XdgDataHome(dataHome, home), "qorvel/anniversaries.tsv");
}

namespace {

constexpr char kNoFolder[] = "no folder for the anniversary file (set XDG_DATA_HOME or HOME)";

// Unseen: the reason a change is refused when `text` has a malformed line
// its reader did not see; empty otherwise, or when there was no reader.
std::string Unseen(const std::string& path, std::string_view text, const MalformedLines* seen) {
  if (seen == nullptr) return {};
  return UnseenMalformedLine(path, text, ParseAnniversaries(text).problems, *seen);
}

}  // namespace

LoadedAnniversaries LoadAnniversaries(const std::string& path) {
  LoadedAnniversaries loaded;
  if (path.empty()) return loaded;
  const WholeFile file = ReadWholeFile(path);
  if (!file.error.empty()) loaded.warnings.push_back(file.error);
  ParsedAnniversaries parsed = ParseAnniversaries(file.text);
  for (const TsvLineProblem& problem : parsed.problems) loaded.warnings.push_back(TsvLineWarning(path, problem));
  loaded.malformed = MalformedLinesOf(file.text, parsed.problems);
  loaded.anniversaries = std::move(parsed.anniversaries);
  return loaded;
}

std::string AddAnniversary(const std::string& path, const Anniversary& a, const MalformedLines* seen) {
  if (path.empty()) return kNoFolder;
  return ChangeFile(path, [&](std::string_view text) -> FileEdit {
    if (std::string unseen = Unseen(path, text, seen); !unseen.empty()) return {std::move(unseen), {}};
    return {{}, WithAnniversaryAdded(text, a)};
  });
}

std::string RemoveAnniversary(const std::string& path, const Anniversary& a, const MalformedLines* seen) {
  if (path.empty()) return kNoFolder;
  return ChangeFile(path, [&](std::string_view text) -> FileEdit {
    if (std::string unseen = Unseen(path, text, seen); !unseen.empty()) return {std::move(unseen), {}};
    std::optional<std::string> edited = WithAnniversaryRemoved(text, a);
    if (!edited) return {"no line of " + path + " names " + a.name + " any more", {}};
    return {{}, std::move(edited)};
  });
}
