#include "anniversaries/anniversary_store.h"

#include "anniversaries/anniversary_file.h"
#include "anniversaries/replace_file.h"
#include "core/xdg_data_folders.h"

std::string AnniversaryFilePath(const char* dataHome, const char* home) {
  const std::string folder = XdgUserDataFolder(dataHome, home);
  if (folder.empty()) return {};
  return (folder == "/" ? "" : folder) + "/qorvel/anniversaries.tsv";
}

LoadedAnniversaries LoadAnniversaries(const std::string& path) {
  LoadedAnniversaries loaded;
  if (path.empty()) return loaded;
  bool missing = false;
  std::string error;
  const std::string text = ReadWholeFile(path, missing, error);
  if (!error.empty()) loaded.warnings.push_back(error);
  ParsedAnniversaries parsed = ParseAnniversaries(text);
  for (const AnniversaryLineProblem& p : parsed.problems) {
    loaded.warnings.push_back(path + ":" + std::to_string(p.lineNumber) + ": " + p.message + "; line skipped");
  }
  loaded.anniversaries = std::move(parsed.anniversaries);
  return loaded;
}

std::string AddAnniversary(const std::string& path, const Anniversary& a) {
  if (path.empty()) return "no folder for the anniversary file (set XDG_DATA_HOME or HOME)";
  bool missing = false;
  std::string error;
  const std::string text = ReadWholeFile(path, missing, error);
  if (!error.empty()) return error;
  return ReplaceFile(path, WithAnniversaryAdded(text, a));
}

std::string RemoveAnniversary(const std::string& path, const Anniversary& a) {
  if (path.empty()) return "no folder for the anniversary file (set XDG_DATA_HOME or HOME)";
  bool missing = false;
  std::string error;
  const std::string text = ReadWholeFile(path, missing, error);
  if (!error.empty()) return error;
  const std::optional<std::string> edited = WithAnniversaryRemoved(text, a);
  if (!edited) return "no line of " + path + " names " + a.name + " any more";
  return ReplaceFile(path, *edited);
}
