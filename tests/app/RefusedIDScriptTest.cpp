// The program itself, driven headless on a copy of the real views file: the ID fields of the
// dialogs that name a view resource or a class template tell every ID they refuse, each time
// the user tries one, by a click on OK as by Return, not only the first try of the dialog; the
// class-template list refuses the IDs 200 and 202 as the view list does.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/attributes/ScriptRunSupport.h"

namespace {

// One kind of refusal, tried with two values.
struct Refusal {
    const char* first;
    const char* second;
    const char* words;  // what the alert says for the first value
    const char* secondWords;
};

// A dialog with an ID field, opened by the script lines and its field reached.
struct DialogCase {
    const char* what;
    const char* open;  // ends with the ID field selected
    std::vector<Refusal> refusals;
};

const Refusal kNotANumber{"abc", "1x2", "Please enter a whole number.", "Please enter a whole number."};
const Refusal kAboveRange{"99999", "40000", "at most 32767", "at most 32767"};

const DialogCase kDialogs[] = {
    {"New View in the view list",
     "wait-idle\nmenu 8003\nkey tab\n",
     {{"1001", "1005", "Another view resource has the ID 1001.", "Another view resource has the ID 1005."},
      {"200", "202", "cannot have the ID 200", "cannot have the ID 202"},
      {"127", "5", "at least 128", "at least 128"},
      kAboveRange,
      kNotANumber}},
    {"Rename in the view list (View 1001 selected)",
     "wait-idle\nkey left\nmenu 8004\nkey tab\n",
     {{"1005", "1010", "Another view resource has the ID 1005.", "Another view resource has the ID 1010."},
      {"202", "200", "cannot have the ID 202", "cannot have the ID 200"},
      kAboveRange,
      kNotANumber}},
    {"New in the class-template list",
     "wait-idle\nmenu 6100\nwait-idle\nmenu 8003\nkey tab\n",
     {{"200", "202", "cannot have the ID 200", "cannot have the ID 202"}, kAboveRange, kNotANumber}},
    {"Rename in the class-template list (a template just made)",
     "wait-idle\nmenu 6100\nwait-idle\nmenu 8003\nkey return\nwait-idle\nmenu 8004\nkey tab\n",
     {{"202", "200", "cannot have the ID 202", "cannot have the ID 200"}, kAboveRange, kNotANumber}},
};

// The texts of the validation alerts the program told, in order.
std::vector<std::string> ToldRefusals(const std::string& output) {
    std::vector<std::string> told;
    std::istringstream lines(output);
    const std::string head = "alert -3995: ";
    for (std::string line; std::getline(lines, line);)
        if (const size_t at = line.find(head); at != std::string::npos) told.push_back(line.substr(at + head.size()));
    return told;
}

TEST(RefusedIDScript, EveryRefusedIDIsToldEachTimeByOKAndByReturn) {
    for (const DialogCase& dialog : kDialogs) {
        SCOPED_TRACE(dialog.what);
        files_test::TempFolder folder;
        const std::string file = attributes_test::CopyOfRealViewsFile(folder);
        // Each value twice in a row by a click on OK, then twice by Return: the field is
        // selected again after each refusal, so the next value replaces the refused one.
        std::string script = dialog.open;
        std::vector<std::string> expected;
        for (const Refusal& refusal : dialog.refusals)
            for (const char* confirm : {"click @' ok '\n", "key return\n"}) {
                script += std::string("type ") + refusal.first + "\n" + confirm + "wait-idle\n";
                script += std::string("type ") + refusal.second + "\n" + confirm + "wait-idle\n";
                expected.push_back(refusal.words);
                expected.push_back(refusal.secondWords);
            }
        // Saved, the copy lets the program quit without asking.
        script += "answer 'cncl'\nwait-idle\nmenu 30\nwait-idle\nquit\n";
        const std::string scriptFile = folder.Path() + "/script.txt";
        files_test::WriteBytes(scriptFile, files_test::Bytes(script));
        const auto [status, output] = attributes_test::RunProgram(folder, scriptFile, file);
        EXPECT_EQ(status, 0) << output;
        const std::vector<std::string> told = ToldRefusals(output);
        ASSERT_EQ(told.size(), expected.size()) << output;
        for (size_t i = 0; i < told.size(); ++i)
            EXPECT_NE(told[i].find(expected[i]), std::string::npos) << "try " << i + 1 << ": " << told[i];
    }
}

}  // namespace
