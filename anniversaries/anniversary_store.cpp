#include "anniversaries/anniversary_store.h"

#include "anniversaries/anniversary_file.h"
#include "core/file_writing.h"
#include "core/tsv_warning.h"
#include "core/xdg_folders.h"

std::string AnniversaryFilePath(const char* dataHome, const char* home) {
  return XdgFilePath(XdgDataHome(dataHome, home), "qorvel/anniversaries.tsv");
}

LoadedAnniversaries LoadAnniversaries(const std::string& path) {
  LoadedAnniversaries loaded;
  if (path.empty()) return loaded;
  const WholeFile file = ReadWholeFile(path);
  if (!file.error.empty()) loaded.warnings.push_back(file.error);
  ParsedAnniversaries parsed = ParseAnniversaries(file.text);
  for (const TsvLineProblem& problem : parsed.problems) loaded.warnings.push_back(TsvLineWarning(path, problem));
  loaded.anniversaries = std::move(parsed.anniversaries);
  return loaded;
}

std::string AddAnniversary(const std::string& path, const Anniversary& a) {
  if (path.empty()) return "no folder for the anniversary file (set XDG_DATA_HOME or HOME)";
  const WholeFile file = ReadWholeFile(path);
  if (!file.error.empty()) return file.error;
  return ReplaceFile(path, WithAnniversaryAdded(file.text, a));
}

std::string RemoveAnniversary(const std::string& path, const Anniversary& a) {
  if (path.empty()) return "no folder for the anniversary file (set XDG_DATA_HOME or HOME)";
  const WholeFile file = ReadWholeFile(path);
  if (!file.error.empty()) return file.error;
  const std::optional<std::string> edited = WithAnniversaryRemoved(file.text, a);
  if (!edited) return "no line of " + path + " names " + a.name + " any more";
  return ReplaceFile(path, *edited);
}
