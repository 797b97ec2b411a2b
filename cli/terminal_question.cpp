#include "cli/terminal_question.h"

#include <string>

bool AskOnTerminal(std::istream& in, std::ostream& out, std::ostream& err, std::string_view shown,
                   std::string_view question) {
  out << shown << std::flush;
  err << question << std::flush;
  std::string line;
  if (!std::getline(in, line)) {
    err << "\n";  // the end of input leaves the cursor after the question
    return false;
  }
  const std::size_t first = line.find_first_not_of(" \t\r");
  const std::size_t last = line.find_last_not_of(" \t\r");
  std::string answer = first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
  for (char& c : answer) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return answer == "y" || answer == "yes" || answer == "是";
}
