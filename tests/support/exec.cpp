/*
 * Builds one argument list, led by the emulator's words where one is configured, and swaps this
 * process for the program it names.
 */
#include "support/exec.h"

#include <unistd.h>

#include <sstream>

namespace test {

void ExecProgram(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> words;
#ifdef TEST_EMULATOR
  // The emulator and its options, separated by '|'.
  std::istringstream emulator(TEST_EMULATOR);
  for (std::string word; std::getline(emulator, word, '|');) words.push_back(word);
#endif
  words.push_back(program);
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> pointers;
  // The pointers lead into the strings, so `words` must not change from here on.
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  execvp(pointers[0], pointers.data());
  // Only a failed execvp gets here.
  _exit(127);
}

}  // namespace test
